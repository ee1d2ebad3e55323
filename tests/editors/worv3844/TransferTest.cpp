// WORV-3844 transfers through the window against the simulated radio on a
// pseudo-terminal, with a virtual clock: the marks are checked before the port
// is touched, UHF lines go out exchanged, an upload goes into the one of the
// five bands its lines belong to, and an answer first read in the poll in
// which the time limit passes comes too late.

#include "Worv3844Fixture.h"
#include "editors/pattern/window/LateAnswer.h"
#include "editors/pattern/window/RadioEditorFixture.h"
#include "support/radio/RadioText.h"

using namespace worv3844test;
using testsupport::SimulatedRadio;

namespace {

// The port number the fixture maps the simulated radio to.
constexpr int kTransferPort = 6;
using testsupport::kEndLine;
// The prompt shown before an upload; the \r splits it into two lines.
const QString kPrompt = QStringLiteral("Press HOME on WORV-3844\rto start Upload");

using Worv3844Transfer = testsupport::RadioEditorFixture<worv3844::worv3844Editor, kTransferPort>;

// Clears all marks and then marks rows 3, 7 and 200 of UHF. The current row and the grid's shown
// record are moved elsewhere first, so only the marks decide what goes out.
TEST_F(Worv3844Transfer, MarkedUhfRowsGoOutExchanged) {
    switchBand(kUhf);
    record(kUhf, 3).rxFreq.assign("457.1250");
    record(kUhf, 3).txFreq.assign("512.0000");
    editor->transfer().setCurrentRow(2);
    editor->channelGrid().showRecordInRow(0);
    trigger("mnuClearAll");
    for (int row : {3, 7, 200}) setMark(kUhf, row);
    trigger("tb_down");
    const QList<QByteArray> lines = radio.receivedLines();
    // The radio receives "dl", one line per marked row in row order, then the end line, so three
    // marks give five lines.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QByteArray("dl"));
    // Row 3's line carries frequencies other than those stored in its record, which is the
    // exchange applied to UHF lines.
    EXPECT_EQ(lines[1], "003 CHAN 3    557.1250RX 412.0000TX CTCSS: 01RX 01TX DPL: 000RX 000TX LOCK  ");
    EXPECT_EQ(lines[2], "007 CHAN 7    457.0000RX 457.0000TX CTCSS: 01RX 01TX DPL: 000RX 000TX LOCK  ");
    EXPECT_EQ(lines[3], "200 CHAN 200  457.0000RX 457.0000TX CTCSS: 01RX 01TX DPL: 000RX 000TX LOCK  ");
    EXPECT_EQ(lines[4], kEndLine);
    EXPECT_EQ(services.messages.shown, QStringList{"Transfer Complete"});
    // The port is closed after a completed transfer.
    EXPECT_FALSE(editor->transfer().serialPort().portOpen());
}

TEST_F(Worv3844Transfer, NothingMarkedSaysSoWithoutTouchingThePort) {
    trigger("mnuClearAll");
    trigger("mnuDownload");
    EXPECT_EQ(services.messages.shown, QStringList{"No channels selected for Download!"});
    // received() covers every byte the radio got, so an empty result proves the port was never
    // written.
    EXPECT_TRUE(radio.received().isEmpty()) << "not even \"dl\" is sent";
}

TEST_F(Worv3844Transfer, ASilentRadioTimesOutWithoutTheEndLine) {
    radio.setBehaviour(SimulatedRadio::Behaviour().silent());
    toggleMark(kVhf, 2);
    trigger("mnuDownload");
    EXPECT_EQ(services.messages.shown, QStringList{"Timeout Error"});
    const QList<QByteArray> lines = radio.receivedLines();
    // Only "dl" and the line for row 2 arrive; with no answer from the radio, the end line is
    // never sent.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1].left(4), QByteArray("002 "));
    EXPECT_FALSE(editor->transfer().serialPort().portOpen());
}

TEST_F(Worv3844Transfer, AnEnqFirstReadInThePollThatPassesTheLimitIsATimeout) {
    toggleMark(kVhf, 5);
    // The helper arranges for the radio's ENQ to be read first in the very poll whose clock
    // reading passes the limit. That answer must count as a timeout.
    testsupport::enqInThePollThatPassesTheLimit(services.clock, radio);
    trigger("mnuDownload");
    EXPECT_EQ(services.messages.shown, QStringList{"Timeout Error"});
    EXPECT_FALSE(editor->transfer().serialPort().portOpen());
}

TEST_F(Worv3844Transfer, UploadWithABannerChoosesUhfAmWhileVhfIsShown) {
    ASSERT_EQ(editor->currentBand(), kVhf);
    QByteArray text = bandText(kUhfAm, "300.0125", 200);
    // Channel 9 transmits elsewhere: it no longer follows.
    const qsizetype nine = text.indexOf("\n009 ") + 1;
    // Offset 25 skips "009 ", the 10-character description, the 8-character receive frequency and
    // "RX ". It lands on the transmit frequency, whose 8 characters are replaced.
    text.replace(nine + 25, 8, "301.0000");
    radio.setBehaviour(SimulatedRadio::Behaviour().uploading(text));
    trigger("tb_up");
    EXPECT_EQ(radio.received(), QByteArray("ul\r"));
    EXPECT_EQ(services.messages.shown, (QStringList{kPrompt, "Transfer Complete"}));
    // The lines' frequencies select UHF AM even though VHF was shown, and the window switches to
    // that band.
    EXPECT_EQ(editor->currentBand(), kUhfAm);
    EXPECT_TRUE(editor->bandOption(kUhfAm)->isChecked());
    EXPECT_TRUE(grid(kUhfAm).isVisible());
    EXPECT_EQ(cell(kUhfAm, 200, pattern::kColDescription), QStringLiteral("UP 200"));
    // An AM row shows a blank receive tone.
    EXPECT_EQ(cell(kUhfAm, 200, pattern::kColRxTone), QStringLiteral("      "));
    EXPECT_FALSE(follows(kUhfAm, 9));
    EXPECT_TRUE(follows(kUhfAm, 8));
    // VHF is left untouched by the upload.
    EXPECT_EQ(cell(kVhf, 1, pattern::kColDescription), QStringLiteral("CHAN 1"));
}

TEST_F(Worv3844Transfer, UploadEndings) {
    struct Case {
        const char* what;
        QByteArray text;
        const char* message;
        int lastRowRead;
    };
    const QByteArray full = bandText(kVhf, "146.5200", 200);
    auto firstLines = [&full](int lines) {
        qsizetype at = full.indexOf('\n'); // the banner
        for (int i = 0; i < lines; ++i) at = full.indexOf('\n', at + 1);
        return full.left(at + 1);
    };
    QByteArray spare = full;
    // Copies the last line, which starts "200 UP 200", to the end and renumbers it 201.
    spare += QByteArray(full.mid(full.lastIndexOf("200 UP 200"))).replace(0, 3, "201");
    // The guard lines "201" and "202" of a radio whose band has guard rows:
    // without receive tone and code.
    QByteArray guards = full;
    for (const char* number : {"201", "202"})
        guards +=
            QByteArray(full.mid(full.lastIndexOf("200 UP 200"))).replace(0, 3, number).remove(58, 6).remove(43, 5);
    QByteArray overlong = full;
    // Twelve extra lines after the full 200 make 212 lines. That ends in a communication error
    // with rows 1 to 200 already read.
    for (int i = 0; i < 12; ++i)
        overlong += "201 EXTRA     146.5200RX 146.5200TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  \r\n";
    const Case cases[] = {
        {"200 lines", full, "Transfer Complete", 200},
        {"a line 201", spare, "Transfer Complete", 200},
        {"150 lines", firstLines(150), "Timeout Error", 150},
        {"an end line", full + kEndLine + "\r\n", "Transfer Complete", 200},
        {"the guard lines 201 and 202", guards, "Transfer Complete", 200},
        {"212 lines", overlong, "Communication Error", 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Resets every description to OLD and clears all marks, so each case shows exactly which
        // rows it overwrote.
        for (int row = 1; row <= 200; ++row) record(kVhf, row).description.assign("OLD");
        editor->channelGrid().markAllRows(0);
        services.messages.shown.clear();
        radio.setBehaviour(SimulatedRadio::Behaviour().uploading(c.text));
        trigger("mnuUpload");
        // Index 1 is the message after the prompt. value() yields an empty string when it is
        // missing, so the check fails without crashing.
        EXPECT_EQ(services.messages.shown.value(1), QLatin1String(c.message));
        EXPECT_EQ(editor->currentBand(), kVhf);
        EXPECT_EQ(record(kVhf, c.lastRowRead).description.trimmed(), "UP " + QByteArray::number(c.lastRowRead));
        // A short upload stops after its last line, so the next row keeps OLD.
        if (c.lastRowRead < 200) {
            EXPECT_EQ(record(kVhf, c.lastRowRead + 1).description.trimmed(), QByteArray("OLD"));
        }
        EXPECT_FALSE(editor->transfer().serialPort().portOpen());
    }
}

TEST_F(Worv3844Transfer, ChatterBeforeTheFirstLineCostsNoChannel) {
    // A shared check for radios of this pattern, run here on the UHF band with this frequency.
    expectChatterBeforeTheFirstLineCostsNoChannel(kUhf, "457.1250");
}

// Leaves VLO shown. A silent upload must return to it, with its grid visible and its option
// checked.
TEST_F(Worv3844Transfer, ASilentUploadRestoresTheBandInForce) {
    switchBand(kVlo);
    radio.setBehaviour(SimulatedRadio::Behaviour().silent());
    trigger("mnuUpload");
    EXPECT_EQ(services.messages.shown, (QStringList{kPrompt, "Timeout Error"}));
    EXPECT_EQ(editor->currentBand(), kVlo);
    EXPECT_TRUE(grid(kVlo).isVisible());
    EXPECT_TRUE(editor->bandOption(kVlo)->isChecked());
}

} // namespace
