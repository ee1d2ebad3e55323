// KLX-661 transfers through the window against the simulated radio on a
// pseudo-terminal, and the start from the start-up switch: the 66-88 MHz
// band goes out in the "L " form and an upload chooses it by its lines.

#include "Klx661Fixture.h"
#include "editors/pattern/window/RadioEditorFixture.h"
#include "editors/pattern/window/StartUpSwitch.h"

using namespace klx661test;
using testsupport::SimulatedRadio;

namespace {

// Drives KLX-661 uploads and downloads through the editor window against a simulated radio, and
// runs a start from the start-up switch. Both fixtures take kPort, so the editor and the simulated
// radio share one port. Each test fires menu or toolbar commands, then checks the grid, the lines
// the radio received and the messages shown.
constexpr int kPort = 6;

using Klx661Transfer = testsupport::RadioEditorFixture<klx661::klx661Editor, kPort>;

TEST_F(Klx661Transfer, UploadOfVloLinesChoosesTheVloBandAndADownloadSendsThemBack) {
    radio.setBehaviour(SimulatedRadio::Behaviour().uploading(bandText(kVlo, "70.1250", 200)));
    trigger("mnuUpload");
    EXPECT_EQ(services.messages.shown, (QStringList{"Press ENTER on KLX-664\rto start Upload", "Transfer Complete"}));
    EXPECT_EQ(editor->currentBand(), kVlo);
    EXPECT_EQ(cell(kVlo, 200, 6), QStringLiteral("70.1250"));
    EXPECT_EQ(cell(kVhf, 1, 4), QStringLiteral("CHAN 1"));

    // Clearing the messages here lets the download's own messages be checked apart from the
    // upload's.
    services.messages.shown.clear();
    toggleMark(kVlo, 2);
    trigger("mnuDownload");
    const QList<QByteArray> lines = radio.receivedLines();
    // At least three lines make the index size() - 2 valid; the marked channel's line is the one
    // before the last.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[lines.size() - 2], "002 UP 2       70.1250RX  70.1250TX CTCSS: 64RX 64TX DPL: 000RX 000TX L N");
    EXPECT_EQ(services.messages.shown, QStringList{"Transfer Complete"});
}

TEST_F(Klx661Transfer, ChatterBeforeTheFirstLineCostsNoChannel) {
    expectChatterBeforeTheFirstLineCostsNoChannel(kVlo, "70.1250");
}

TEST_F(Klx661Transfer, SilentUploadLeavesTheBandAsItWas) {
    switchBand(kUhf);
    trigger("mnuUpload");
    // value(1) yields an empty string when fewer than two messages were shown, so the check fails
    // instead of reading past the list.
    EXPECT_EQ(services.messages.shown.value(1), QStringLiteral("Timeout Error"));
    EXPECT_EQ(editor->currentBand(), kUhf);
}

using Klx661EndToEnd = testsupport::StartUpSwitchTest;

TEST_F(Klx661EndToEnd, StartUpSwitchWithFiveOpensTheEditorThatKeepsAndSendsAVloChannel) {
    startWith(QStringLiteral("5"), QStringLiteral("frmVRK661"), kPort);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-661 [v.1.32]"));
    QTest::mouseClick(editor->bandOption(kVlo), Qt::LeftButton);
    auto& panel = dynamic_cast<pattern::SidePanel&>(editor->sidePanel());
    panel.boxes().rxFreqBox->setFocus(Qt::MouseFocusReason);
    panel.boxes().rxFreqBox->selectAll();
    QTest::keyClicks(panel.boxes().rxFreqBox, QStringLiteral("86.5"));
    QTest::keyClick(panel.boxes().rxFreqBox, Qt::Key_Tab);
    // Stores the side panel's edit in the shown row, so the save below carries 86.5.
    editor->channelGrid().storeShownRow();

    services.fileDialogs.saveAnswers.push_back(dir.file("boat.661"));
    editor->action(QStringLiteral("mnuSave"))->trigger();
    QTest::mouseClick(editor->bandOption(kVhf), Qt::LeftButton);
    services.fileDialogs.openAnswers.push_back(dir.file("boat.661"));
    editor->action(QStringLiteral("mnuOpen"))->trigger();
    // The open starts from VHF but lands on VLO, the band the saved lines belong to.
    ASSERT_EQ(editor->currentBand(), kVlo);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-661 [v.1.32]  -  boat.661"));

    editor->channelGrid().setMark(kVlo, 0, true);
    editor->commands().toolbarButtonClick(QStringLiteral("down"));
    const QList<QByteArray> lines = radio.receivedLines();
    // Only row 0 is marked, so the middle line is that channel, in the "L  " form with a blank
    // mode flag.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], "001 CHAN 1     86.5000RX  86.5000TX CTCSS: 01RX 01TX DPL: 000RX 000TX L  ");
    EXPECT_EQ(services.messages.shown, QStringList{"Transfer Complete"});
}

} // namespace
