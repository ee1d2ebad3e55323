// KLX-611 transfers through the window against the simulated radio on a
// pseudo-terminal, with a virtual clock: an upload goes into the band its
// lines belong to and completes with the last row of that band; an answer
// first read in the poll in which the time limit passes comes too late.

#include "Klx611Fixture.h"
#include "editors/klx684/Klx684Editor.h"
#include "editors/pattern/window/LateAnswer.h"
#include "editors/pattern/window/RadioEditorFixture.h"

using klx611test::kVhf;
using klx611test::kVlo;
using testsupport::answerInThePollThatPassesTheLimit;
using testsupport::enqInThePollThatPassesTheLimit;
using testsupport::SimulatedRadio;

namespace {

// This port number is given to the fixture type as a template argument.
constexpr int kTransferPort = 7;

using Klx611Transfer = testsupport::RadioEditorFixture<klx611::klx611Editor, kTransferPort>;

// The upload starts while VLO is shown, and the radio sends a 202-line VHF band at 146.5200. The
// editor sends "ul\r", shows the prompt and then the completion message, and switches to VHF. The
// guard record keeps scanBits 0, and the VLO band is left untouched.
TEST_F(Klx611Transfer, UploadOfTheVhfBandCompletesWithItsGd2Line) {
    switchBand(kVlo);
    radio.setBehaviour(SimulatedRadio::Behaviour().uploading(bandText(kVhf, "146.5200", 202)));
    trigger("mnuUpload");
    EXPECT_EQ(radio.received(), QByteArray("ul\r"));
    EXPECT_EQ(services.messages.shown, (QStringList{"Press ENTER on KLX-644\rto start Upload", "Transfer Complete"}));
    EXPECT_EQ(editor->currentBand(), kVhf);
    EXPECT_TRUE(grid(kVhf).isVisible());
    EXPECT_EQ(cell(kVhf, 200, 4), QStringLiteral("UP 200"));
    EXPECT_EQ(cell(kVhf, 201, 2), QStringLiteral("GD1"));
    EXPECT_EQ(cell(kVhf, 202, 4), QStringLiteral("UP 202"));
    EXPECT_EQ(cell(kVhf, 202, 6), QStringLiteral("146.5200 "));
    EXPECT_EQ(record(kVhf, 202).scanBits, 0) << "a guard record keeps its own scan lists";
    EXPECT_EQ(cell(kVlo, 1, 4), QStringLiteral("CHAN 1"));
}

// A VHF text of only 200 lines ends in a timeout. Rows up to 200 hold the uploaded lines, while
// row 201 keeps its default.
TEST_F(Klx611Transfer, UploadOfTheVhfBandEndingAtChannel200TimesOut) {
    radio.setBehaviour(SimulatedRadio::Behaviour().uploading(bandText(kVhf, "146.5200", 200)));
    trigger("mnuUpload");
    EXPECT_EQ(services.messages.shown.value(1), QStringLiteral("Timeout Error"));
    EXPECT_EQ(cell(kVhf, 200, 4), QStringLiteral("UP 200"));
    EXPECT_EQ(cell(kVhf, 201, 4), QStringLiteral("CHAN 201"));
}

// A first line whose frequency holds a leading blank and 75 puts the upload into VLO. The band
// option and the visible grid follow, and the blank stays in both the record and the cells.
TEST_F(Klx611Transfer, UploadWhoseFirstLineHoldsABlankAnd75FillsTheVloBandWhileVhfIsShown) {
    ASSERT_EQ(editor->currentBand(), kVhf);
    radio.setBehaviour(SimulatedRadio::Behaviour().uploading(bandText(kVlo, "75.0000", 200)));
    trigger("mnuUpload");
    EXPECT_EQ(services.messages.shown.value(1), QStringLiteral("Transfer Complete"));
    EXPECT_EQ(editor->currentBand(), kVlo);
    EXPECT_TRUE(editor->bandOption(kVlo)->isChecked());
    EXPECT_TRUE(grid(kVlo).isVisible());
    EXPECT_FALSE(grid(kVhf).isVisible());
    EXPECT_EQ(record(kVlo, 2).rxFreq.bytes(), QByteArray(" 75.0000  "));
    EXPECT_EQ(cell(kVlo, 2, 6), QStringLiteral(" 75.0000 "));
    EXPECT_EQ(cell(kVlo, 2, 9), QStringLiteral(" 75.0000 "));
    EXPECT_EQ(cell(kVlo, 200, 4), QStringLiteral("UP 200"));
    EXPECT_EQ(cell(kVlo, 200, 3), QStringLiteral("__3__ "));
    EXPECT_EQ(cell(kVhf, 1, 4), QStringLiteral("CHAN 1"));
}

TEST_F(Klx611Transfer, AnEnqFirstReadInThePollThatPassesTheLimitIsATimeout) {
    // Row 5 is marked so the download has a row to send. With the virtual clock, the ENQ is first
    // read in the poll in which the time limit passes. The editor reports a timeout and closes the
    // port.
    setMark(kVhf, 5);
    enqInThePollThatPassesTheLimit(services.clock, radio);
    trigger("mnuDownload");
    EXPECT_EQ(services.messages.shown, QStringList{"Timeout Error"});
    EXPECT_FALSE(editor->transfer().serialPort().portOpen());

    // The KLX-684 editor takes the same answer as an acknowledgement.
    pattern::PatternEditor klx684(klx684::klx684Editor());
    klx684.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&klx684));
    testsupport::chooseComPort(klx684, 1);
    // The second window marks its own row before the download. It is set to saved at the end
    // before it is destroyed.
    klx684.channelGrid().setMark(kVhf, 4, true);
    services.messages.shown.clear();
    enqInThePollThatPassesTheLimit(services.clock, radio);
    klx684.action(QStringLiteral("mnuDownload"))->trigger();
    EXPECT_EQ(services.messages.shown, QStringList{"Transfer Complete"});
    klx684.sheet().dataSaved = true;
}

// An upload of the VHF band whose GD2 line arrives only when the limit passes.
TEST_F(Klx611Transfer, AnLfFirstReadInThePollThatPassesTheLimitEndsTheUploadAsATimeout) {
    const QByteArray text = bandText(kVhf, "146.5200", 202);
    // The text is cut just before the GD2 line. That line is sent only after 201 uploaded lines
    // are taken, in the poll that passes the limit.
    const qsizetype last = text.lastIndexOf("GD2 UP 202");
    ASSERT_GT(last, 0);
    auto uploadEndingLate = [&](pattern::PatternEditor& window) {
        radio.setBehaviour(SimulatedRadio::Behaviour().uploading(text.left(last)));
        answerInThePollThatPassesTheLimit(services.clock, radio, testsupport::uploadedLinesTaken(radio, 201),
                                          [this, &text, last] { radio.send(text.mid(last)); });
        services.messages.shown.clear();
        window.action(QStringLiteral("mnuUpload"))->trigger();
    };
    uploadEndingLate(*editor);
    // This editor stores row 201 but reports a timeout, so row 202 keeps its default. The
    // klx684Editor window stores row 202 and completes.
    EXPECT_EQ(services.messages.shown.value(1), QStringLiteral("Timeout Error"));
    EXPECT_EQ(cell(kVhf, 201, 4), QStringLiteral("UP 201"));
    EXPECT_EQ(cell(kVhf, 202, 4), QStringLiteral("CHAN 202"));

    // The KLX-684 editor stores that line and completes.
    pattern::PatternEditor klx684(klx684::klx684Editor());
    klx684.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&klx684));
    testsupport::chooseComPort(klx684, 1);
    uploadEndingLate(klx684);
    EXPECT_EQ(services.messages.shown.value(1), QStringLiteral("Transfer Complete"));
    EXPECT_EQ(klx684.grid(kVhf)->cellText(202, 4), QStringLiteral("UP 202"));
    klx684.sheet().dataSaved = true;
}

} // namespace
