// From the start-up switch to the radio: with "3" recorded, Chanmira's start
// opens the KLX-664 editor; a VLO channel typed into the grid and the side
// panel is saved, opened again and downloaded to the simulated radio.

#include "Klx664Fixture.h"
#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/window/StartUpSwitch.h"
#include "platform/grid/CellGrid.h"
#include "platform/textbox/TextBox.h"
#include "support/FileBytes.h"

#include <QTest>

using klx664::kVhf;
using klx664::kVlo;

namespace {

constexpr int kEndToEndPort = 5;

using Klx664EndToEnd = testsupport::StartUpSwitchTest;

TEST_F(Klx664EndToEnd, StartUpSwitchWithThreeOpensTheEditorThatKeepsAndSendsAVloChannel) {
    startWith(QStringLiteral("3"), QStringLiteral("frmVRK664"), kEndToEndPort);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-664 [v.1.32]"));
    EXPECT_TRUE(QFile::exists(dir.file("VRK664b")));

    QTest::mouseClick(editor->bandOption(kVlo), Qt::LeftButton);
    ASSERT_EQ(editor->currentBand(), kVlo);
    auto& panel = dynamic_cast<pattern::SidePanel&>(editor->sidePanel());
    auto& cells = dynamic_cast<pattern::CellEditor&>(editor->cellEditor());
    platform::CellGrid* g = editor->grid(kVlo);

    // Row 2: the description typed in place, the frequency in the side panel.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(1, 3)).center());
    cells.editBox()->selectAll();
    QTest::keyClicks(cells.editBox(), QStringLiteral("RIVER"));
    panel.boxes().rxFreqBox->setFocus(Qt::MouseFocusReason);
    panel.boxes().rxFreqBox->selectAll();
    QTest::keyClicks(panel.boxes().rxFreqBox, QStringLiteral("33.525"));
    QTest::keyClick(panel.boxes().rxFreqBox, Qt::Key_Tab);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(2, 3)).center());
    ASSERT_EQ(g->cellText(2, 6), QStringLiteral("33.5250"));

    services.fileDialogs.saveAnswers.push_back(dir.file("river.664"));
    editor->action(QStringLiteral("mnuSave"))->trigger();
    const QByteArray saved = testsupport::fileBytesOrEmpty(dir.file("river.664"));
    const QByteArray riverLine = "002 RIVER      33.5250RX  33.5250TX CTCSS: 01RX 01TX DPL: 000RX 000TX L  ";
    ASSERT_EQ(pattern::ChannelFile::splitLines(saved).value(1), riverLine + "\r\n");

    // Opened again from the VHF band, then sent to the radio.
    QTest::mouseClick(editor->bandOption(kVhf), Qt::LeftButton);
    services.fileDialogs.openAnswers.push_back(dir.file("river.664"));
    editor->action(QStringLiteral("mnuOpen"))->trigger();
    ASSERT_EQ(editor->currentBand(), kVlo);
    editor->action(QStringLiteral("mnuClearAll"))->trigger();
    editor->channelGrid().setMark(kVlo, 1, true);
    editor->commands().toolbarButtonClick(QStringLiteral("down"));
    const QList<QByteArray> lines = radio.receivedLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QByteArray("dl"));
    EXPECT_EQ(lines[1], riverLine);
    EXPECT_EQ(services.messages.shown, QStringList{"Transfer Complete"});
}

} // namespace
