// KLX-664 transfers through the window against the simulated radio on a
// pseudo-terminal, with a virtual clock: UHF lines go out exchanged, VLO
// lines in the "L " form, and an upload goes into the band its lines belong to.

#include "Klx664Fixture.h"
#include "editors/pattern/window/RadioEditorFixture.h"
#include "support/radio/RadioText.h"

using namespace klx664test;
using testsupport::SimulatedRadio;

namespace {

constexpr int kTransferPort = 4;
using testsupport::kEndLine;
// The prompt has a CR between its two lines and is shown before each upload's result message.
const QString kPrompt = QStringLiteral("Press ENTER on KLX-664\rto start Upload");

using Klx664Transfer = testsupport::RadioEditorFixture<klx664::klx664Editor, kTransferPort>;

// Rows 3 and 7 are marked. Row 3 is edited first, so its line differs from the default line sent
// for row 7.
TEST_F(Klx664Transfer, DownloadOfTwoUhfRowsSendsTheirExchangedLines) {
    switchBand(kUhf);
    record(kUhf, 3).rxFreq.assign("453.1000");
    record(kUhf, 3).txFreq.assign("512.5000");
    editor->transfer().setCurrentRow(2);
    editor->channelGrid().showRecordInRow(0);
    toggleMark(kUhf, 3);
    toggleMark(kUhf, 7);
    // Only the marked rows go out, in row order, between "dl" and the end line, each starting with
    // its three-digit channel number.
    trigger("mnuDownload");

    const QList<QByteArray> lines = radio.receivedLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QByteArray("dl"));
    EXPECT_EQ(lines[1], "003 CHAN 3    553.1000RX 412.5000TX CTCSS: 01RX 01TX DPL: 000RX 000TX LOCK  ");
    EXPECT_EQ(lines[2], "007 CHAN 7    457.0000RX 457.0000TX CTCSS: 01RX 01TX DPL: 000RX 000TX LOCK  ");
    EXPECT_EQ(lines[3], kEndLine);
    EXPECT_EQ(services.messages.shown, QStringList{"Transfer Complete"});
    // The editor counts rows one lower than the grid, and the transfer leaves the two pointing at
    // the same row.
    EXPECT_EQ(editor->currentRow(), grid(kUhf).currentRow() - 1);
}

TEST_F(Klx664Transfer, DownloadWithNoMarkStillSendsTheCommand) {
    trigger("mnuDownload");
    // With nothing marked, the command still goes out before the notice, and the port is closed
    // again afterwards.
    EXPECT_EQ(radio.received(), QByteArray("dl\r"));
    EXPECT_EQ(services.messages.shown, QStringList{"No channels selected for Download!"});
    EXPECT_FALSE(editor->transfer().serialPort().portOpen());
}

TEST_F(Klx664Transfer, RadioAnsweringOnlyTheFirstLineTimesOut) {
    SimulatedRadio::Behaviour b;
    // With answerLimit 1 the radio stops answering early. The editor still sends row 2's line,
    // then times out and never sends the end line.
    b.answerLimit = 1;
    radio.setBehaviour(b);
    toggleMark(kVhf, 1);
    toggleMark(kVhf, 2);
    trigger("mnuDownload");
    const QList<QByteArray> lines = radio.receivedLines();
    ASSERT_EQ(lines.size(), 3); // no downloadEndLine
    EXPECT_EQ(lines[2].left(3), QByteArray("002"));
    EXPECT_EQ(services.messages.shown, QStringList{"Timeout Error"});
}

// The uploaded lines are UHF lines, so the editor leaves VLO for UHF, checks UHF's option and
// shows UHF's grid.
TEST_F(Klx664Transfer, UploadChoosesUhfWhileVloIsShown) {
    switchBand(kVlo);
    radio.setBehaviour(SimulatedRadio::Behaviour().uploading(bandText(kUhf, "462.5500", 200)));
    trigger("mnuUpload");
    EXPECT_EQ(radio.received(), QByteArray("ul\r"));
    EXPECT_EQ(services.messages.shown, (QStringList{kPrompt, "Transfer Complete"}));
    EXPECT_EQ(editor->currentBand(), kUhf);
    EXPECT_TRUE(editor->bandOption(kUhf)->isChecked());
    EXPECT_TRUE(grid(kUhf).isVisible());
    EXPECT_EQ(cell(kUhf, 200, 6), QStringLiteral("462.5500 "));
    EXPECT_EQ(cell(kUhf, 1, 4), QStringLiteral("UP 1"));
    // VLO's rows stay as they were, because the upload writes only into the band its lines belong
    // to.
    EXPECT_EQ(cell(kVlo, 1, 4), QStringLiteral("CHAN 1"));
    EXPECT_TRUE(follows(kUhf, 200));
    // Unlike the start-up fill, an upload counts as an edit.
    EXPECT_FALSE(editor->sheet().dataSaved);
    // After the upload the editor row is still one below the grid row, as it is after a download.
    EXPECT_EQ(editor->currentRow(), grid(kUhf).currentRow() - 1);
}

// Each case uploads into VLO with a different tail after row 200. Only the case that runs on for
// too many lines ends in an error.
TEST_F(Klx664Transfer, UploadsEndingOnTheLastRowsAndAfterThem) {
    const QByteArray vlo200 = bandText(kVlo, "33.5250", 200);
    QByteArray spare = bandText(kVlo, "33.5250", 201);
    // A line numbered 300 and otherwise blank follows row 200.
    QByteArray later = vlo200 + "300" + QByteArray(74, ' ') + "\r\n";
    // The guard lines "201" and "202" of a radio whose band has guard rows:
    // without receive tone and code.
    QByteArray guards = vlo200;
    for (const QByteArray& line : bandText(kVlo, "33.5250", 202).split('\n').mid(201, 2))
        guards += QByteArray(line).remove(58, 6).remove(43, 5) + "\n";
    QByteArray tooMany = bandText(kVlo, "33.5250", 201);
    // Row 201 followed by eleven extra lines gives 212 lines in all, as the case name says.
    for (int i = 0; i < 11; ++i) tooMany += "201 MORE\r\n";
    struct Case {
        const char* name;
        QByteArray text;
        const char* message;
    };
    const Case cases[] = {
        {"ends on 200", vlo200, "Transfer Complete"},
        {"ends on 201", spare, "Transfer Complete"},
        {"a 300 line after 200", later, "Transfer Complete"},
        {"the guard lines 201 and 202 after 200", guards, "Transfer Complete"},
        {"212 lines", tooMany, "Communication Error"},
    };
    for (const Case& c : cases) {
        // The list is cleared for each case, so value(1) holds this upload's result and value(0)
        // holds the prompt.
        services.messages.shown.clear();
        radio.setBehaviour(SimulatedRadio::Behaviour().uploading(c.text));
        trigger("mnuUpload");
        EXPECT_EQ(services.messages.shown.value(1), QString::fromLatin1(c.message)) << c.name;
        EXPECT_EQ(editor->currentBand(), kVlo) << c.name;
        // In every case row 200 holds the uploaded frequency, whatever follows it.
        EXPECT_EQ(cell(kVlo, 200, 6), QStringLiteral("33.5250")) << c.name;
        // The port is closed after each case, the failing one included.
        EXPECT_FALSE(editor->transfer().serialPort().portOpen()) << c.name;
        // "201" lands in the spare record no grid row shows.
        if (c.text == spare) {
            // The spare record keeps the leading blank and trailing padding of a stored VLO
            // frequency.
            EXPECT_EQ(record(kVlo, 201).rxFreq.bytes(), QByteArray(" 33.5250  "));
        }
    }
}

TEST_F(Klx664Transfer, ChatterBeforeTheFirstLineCostsNoChannel) {
    expectChatterBeforeTheFirstLineCostsNoChannel(kVlo, "33.5250");
}

// No behaviour is set, so the radio sends nothing. The upload times out after the prompt, and the
// band, grid and saved flag stay as they were.
TEST_F(Klx664Transfer, SilentUploadRestoresTheBandInForce) {
    switchBand(kUhf);
    trigger("mnuUpload");
    EXPECT_EQ(services.messages.shown, (QStringList{kPrompt, "Timeout Error"}));
    EXPECT_EQ(editor->currentBand(), kUhf);
    EXPECT_TRUE(grid(kUhf).isVisible());
    EXPECT_TRUE(editor->sheet().dataSaved);
}

} // namespace
