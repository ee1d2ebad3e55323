// KLX-684 transfers through the window against the simulated radio on a
// pseudo-terminal, with a virtual clock: the VLO lines go out as they are
// written to files, and an upload goes into the band its lines belong to.

#include "Klx684Fixture.h"
#include "editors/pattern/window/RadioEditorFixture.h"
#include "support/radio/RadioText.h"

using klx684test::kVhf;
using klx684test::kVlo;
using testsupport::SimulatedRadio;

namespace {

// Port number that the fixture template uses for this file's simulated radio.
constexpr int kTransferPort = 7;
using testsupport::kEndLine;

using Klx684Transfer = testsupport::RadioEditorFixture<klx684::klx684Editor, kTransferPort>;

TEST_F(Klx684Transfer, DownloadSendsVloLinesAsTheyStandInAFile) {
    switchBand(kVlo);
    record(kVlo, 2).rxFreq.assign("33.5250");
    record(kVlo, 2).txFreq.assign("34.5250");
    // Clears every mark so that only rows 2 and 200 are sent. The radio receives "dl", one line
    // per marked row in row order, and the end line, four lines in all.
    editor->channelGrid().markAllRows(0);
    setMark(kVlo, 2);
    setMark(kVlo, 200);
    trigger("mnuDownload");

    const QList<QByteArray> lines = radio.receivedLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QByteArray("dl"));
    // In a line, each frequency is right-aligned in eight characters before RX or TX. The name
    // "CHAN 2" fills a nine-character field and is followed by a blank, so the seven-character VLO
    // value " 33.5250" is preceded by five blanks.
    EXPECT_EQ(lines[1], "002 CHAN 2     33.5250RX  34.5250TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  ");
    EXPECT_EQ(lines[2], "200 CHAN 200   41.0000RX  41.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  ");
    EXPECT_EQ(lines[3], kEndLine);
    EXPECT_EQ(services.messages.shown, QStringList{"Transfer Complete"});
    // The line for the radio is the file's line.
    EXPECT_EQ(editor->channelGrid().writeChannelLine(kVlo, 1, pattern::LineTarget::Radio), lines[1]);
    EXPECT_EQ(editor->channelGrid().writeChannelLine(kVlo, 1, pattern::LineTarget::File), lines[1]);
}

TEST_F(Klx684Transfer, UploadWithVhfLinesWhileVloIsShownFillsTheVhfBand) {
    switchBand(kVlo);
    editor->sheet().pendingFileName = QStringLiteral("last.684");
    // Lines of the VHF band while VLO is shown. The editor sends "ul" with a carriage return,
    // shows the prompt, then switches to VHF, checking its option and showing its grid. All 202
    // VHF rows, including the guard rows, are filled.
    radio.setBehaviour(SimulatedRadio::Behaviour().uploading(bandText(kVhf, "146.5200", 202)));
    trigger("mnuUpload");

    EXPECT_EQ(radio.received(), QByteArray("ul\r"));
    EXPECT_EQ(services.messages.shown, (QStringList{"Press ENTER on KLX-644\rto start Upload", "Transfer Complete"}));
    EXPECT_EQ(editor->currentBand(), kVhf);
    EXPECT_TRUE(editor->bandOption(kVhf)->isChecked());
    EXPECT_TRUE(grid(kVhf).isVisible());
    EXPECT_FALSE(grid(kVlo).isVisible());
    EXPECT_EQ(cell(kVhf, 1, 4), QStringLiteral("UP 1"));
    EXPECT_EQ(cell(kVhf, 200, 6), QStringLiteral("146.5200 "));
    EXPECT_EQ(cell(kVhf, 202, 4), QStringLiteral("UP 202"));
    EXPECT_EQ(cell(kVlo, 1, 4), QStringLiteral("CHAN 1")); // the VLO band is untouched
    // The band chosen by the upload takes the pending file name, as a file would.
    EXPECT_EQ(editor->sheet().bandFileName.value(kVhf), QStringLiteral("last.684"));
}

TEST_F(Klx684Transfer, UploadOfTheVloBandEndsWithChannelTwoHundred) {
    radio.setBehaviour(SimulatedRadio::Behaviour().uploading(bandText(kVlo, "49.9975", 200)));
    trigger("mnuUpload");
    EXPECT_EQ(services.messages.shown.value(1), QStringLiteral("Transfer Complete"));
    EXPECT_EQ(editor->currentBand(), kVlo);
    // The grid's current row is one above the editor's zero-based row.
    EXPECT_EQ(editor->currentRow(), grid(kVlo).currentRow() - 1);
    EXPECT_EQ(cell(kVlo, 200, 6), QStringLiteral("49.9975  "));
    EXPECT_EQ(cell(kVlo, 200, 3), QStringLiteral("__3__ "));
    // The uploaded record keeps a leading blank, " 49.9975  ", unlike the defaults built at
    // creation.
    EXPECT_EQ(record(kVlo, 200).rxFreq.bytes(), QByteArray(" 49.9975  "));
}

TEST_F(Klx684Transfer, ShortUploadChoosesTheBandButTimesOut) {
    // 150 VLO lines are enough to choose VLO but not to finish the transfer. It times out, rows 1
    // to 150 keep the received values and row 151 on keep the defaults.
    radio.setBehaviour(SimulatedRadio::Behaviour().uploading(bandText(kVlo, "35.0000", 150)));
    trigger("mnuUpload");
    EXPECT_EQ(services.messages.shown.value(1), QStringLiteral("Timeout Error"));
    EXPECT_EQ(editor->currentBand(), kVlo);
    EXPECT_EQ(cell(kVlo, 150, 6), QStringLiteral("35.0000  "));
    EXPECT_EQ(cell(kVlo, 151, 6), QStringLiteral("41.0000  ")); // rows received before stay
}

TEST_F(Klx684Transfer, VhfUploadWithoutItsGuardRowsTimesOut) {
    switchBand(kVlo);
    // 200 VHF lines lack the two guard rows, so the transfer times out. The band still switches to
    // VHF, and row 200 keeps what arrived.
    radio.setBehaviour(SimulatedRadio::Behaviour().uploading(bandText(kVhf, "146.5200", 200)));
    trigger("mnuUpload");
    EXPECT_EQ(services.messages.shown.value(1), QStringLiteral("Timeout Error"));
    EXPECT_EQ(editor->currentBand(), kVhf);
    EXPECT_EQ(cell(kVhf, 200, 6), QStringLiteral("146.5200 "));
}

TEST_F(Klx684Transfer, SilentUploadRestoresTheBandInForce) {
    switchBand(kVlo);
    // No lines arrive. After the timeout VLO is restored with its grid and option, and the port is
    // closed.
    trigger("mnuUpload");
    EXPECT_EQ(services.messages.shown, (QStringList{"Press ENTER on KLX-644\rto start Upload", "Timeout Error"}));
    EXPECT_EQ(editor->currentBand(), kVlo);
    EXPECT_TRUE(grid(kVlo).isVisible());
    EXPECT_TRUE(editor->bandOption(kVlo)->isChecked());
    EXPECT_FALSE(editor->transfer().serialPort().portOpen());

    // The band in force still works: a download sends from it.
    setMark(kVlo, 1);
    services.messages.shown.clear();
    trigger("mnuDownload");
    const QList<QByteArray> lines = radio.receivedLines();
    // The radio still holds the "ul" of the failed upload, so "dl" is second, followed by channel
    // 1 and the end line.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], QByteArray("dl"));
    EXPECT_EQ(lines[2].left(22), QByteArray("001 CHAN 1     41.0000"));
    EXPECT_EQ(services.messages.shown, QStringList{"Transfer Complete"});
}

} // namespace
