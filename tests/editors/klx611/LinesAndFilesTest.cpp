// KLX-611 channel lines (the band rule at 88 MHz, frequencies kept exactly as
// read, guard lines chosen by the row they land in) and the channel files,
// text export and printout of the window.

#include "Klx611Fixture.h"
#include "editors/klx611/Klx611Profile.h"
#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/data/ChannelLineGate.h"

using klx611test::kVhf;
using klx611test::kVlo;

using klx611::klx611Profile;

namespace {

// A regular line of 77 characters: lists 1 and 5, narrow.
const QByteArray kLine = "001 CHAN 1     75.0000RX  75.0025TX CTCSS: 03RX 05TX DPL: 023RX 031TX 1___5 N";

QByteArray withField(QByteArray line, int column, const QByteArray& text) {
    return line.replace(column - 1, text.size(), text);
}

// Reads one line into a fresh table with `band` already chosen (-1: as a
// file of this one line, which goes into the band it belongs to).
struct Read {
    pattern::LineReadResult result;
    int band;
    int row;
    pattern::ChannelTable table;
};
Read readLine(const QByteArray& line, int band, int row = 0) {
    Read r{pattern::LineReadResult::Rejected, band, row, pattern::ChannelTable(2, klx611Profile().recordsPerBand)};
    if (band < 0) {
        r.band = pattern::ChannelFile::readInto(klx611Profile(), {line}, r.table,
                                                {{},
                                                 [&r](const pattern::LineRead& read) {
                                                     r.result = read.result;
                                                     r.row = read.row;
                                                 }})
                     .band;
        return r;
    }
    const pattern::LineRead read = pattern::parseChannelLine(klx611Profile(), line, r.table, band, row);
    r.result = read.result;
    r.band = read.band;
    r.row = read.row;
    return r;
}

TEST(Klx611Lines, AFileOfOneLineGoesIntoVhfAboveEightyEightMegahertz) {
    using R = pattern::LineReadResult;
    struct Case {
        QByteArray rx; // columns 15-22, and 26-33 alike
        int band;
        bool chooses; // a band's check accepts the frequency in the band's line form
        R result;     // the VLO line form holds its seven characters after one blank
    };
    const Case cases[] = {
        {"157.0000", kVhf, true, R::Stored},    {" 75.0000", kVlo, true, R::Stored},
        {"88.0000 ", kVlo, false, R::Rejected}, {" 88.0000", kVlo, true, R::Stored},
        {"88.0025 ", kVlo, false, R::Rejected}, {" 88.5000", kVlo, true, R::Stored},
        {" 88.5025", kVhf, false, R::Rejected}, {" 66.0000", kVlo, true, R::Stored},
        {"        ", kVlo, false, R::Rejected}, {"088.0000", kVlo, false, R::Rejected},
    };
    for (const Case& c : cases) {
        const QByteArray line = withField(withField(kLine, 15, c.rx), 26, c.rx);
        EXPECT_EQ(pattern::lineBand(klx611Profile(), line), c.band) << c.rx.toStdString();
        const Read r = readLine(line, -1);
        EXPECT_EQ(r.band, c.chooses ? c.band : -1) << c.rx.toStdString();
        EXPECT_EQ(r.result, c.result) << c.rx.toStdString();
    }
    // A line too short to reach the field reads 0 MHz: VLO.
    EXPECT_EQ(pattern::lineBand(klx611Profile(), "001 SHORT"), kVlo);
}

TEST(Klx611Lines, LineThatChoosesTheBandIsStoredInTheRowItNames) {
    const Read r = readLine(withField(kLine, 1, "005"), -1);
    ASSERT_EQ(r.result, pattern::LineReadResult::Stored);
    EXPECT_EQ(r.band, kVlo);
    EXPECT_EQ(r.row, 4);
    EXPECT_EQ(r.table.at(kVlo, 4).description.trimmed(), QByteArray("CHAN 1"));
    EXPECT_EQ(r.table.at(kVlo, 0).description.trimmed(), QByteArray());
}

TEST(Klx611Lines, FrequenciesAreKeptExactlyAsRead) {
    struct Case {
        const char* field;
        const char* stored;
    };
    const Case cases[] = {
        {" 75.0000", " 75.0000  "}, {"075.0000", "075.0000  "}, {"?75.0000", "?75.0000  "},
        {"75.0000 ", "75.0000   "}, {"  75.000", "  75.000  "},
    };
    // The fields as the reader forms them; the checks then take only a
    // frequency in the band's form (" 75.0000", "75.0000 ").
    for (const Case& c : cases) {
        pattern::ChannelRecord r;
        pattern::readLineFields(klx611Profile(), withField(withField(kLine, 15, c.field), 26, c.field), kVlo, 0, r);
        EXPECT_EQ(r.rxFreq.bytes(), QByteArray(c.stored)) << c.field;
        EXPECT_EQ(r.txFreq.bytes(), QByteArray(c.stored)) << c.field;
    }
    pattern::ChannelRecord vhf;
    pattern::readLineFields(klx611Profile(), withField(kLine, 15, "0157.000"), kVhf, 0, vhf);
    EXPECT_EQ(vhf.rxFreq.bytes(), QByteArray("0157.000  "));
}

TEST(Klx611Lines, RegularLineFieldsTonesScanListsAndMode) {
    struct Case {
        const char* name;
        QByteArray line;
        qint16 rxTone, txTone, rxCode, txCode;
        int scanBits;
        int mode;
    };
    const QByteArray lockLine = withField(kLine.left(70), 71, "LOCK N"); // flag at 76
    const Case cases[] = {
        {"tones 03 and 05, lists 1 and 5, flag at 77", kLine, 2, 4, 023, 031, 0b10001, 0},
        {"tone 64 is Off", withField(kLine, 44, "64"), 63, 4, 023, 031, 0b10001, 0},
        {"tone 70 is Off too", withField(kLine, 49, "70"), 2, 63, 023, 031, 0b10001, 0},
        {"tone 01 is 67.0", withField(kLine, 44, "01"), 0, 4, 023, 031, 0b10001, 0},
        {"lists 1 and 3", withField(kLine, 71, "1_3__"), 2, 4, 023, 031, 0b101, 0},
        {"lists 1 and 3, wide", withField(withField(kLine, 71, "1_3__"), 77, " "), 2, 4, 023, 031, 0b101, 1},
        {"LOCK, flag at 76", lockLine, 2, 4, 023, 031, 0, 0},
        {"LOCK, nothing at 76", lockLine.left(75), 2, 4, 023, 031, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int band : {kVhf, kVlo}) {
            // The fields as read, whether the band's checks take the line or not.
            pattern::ChannelRecord rec;
            pattern::readLineFields(klx611Profile(), c.line, band, 0, rec);
            EXPECT_EQ(rec.rxTone, c.rxTone);
            EXPECT_EQ(rec.txTone, c.txTone);
            EXPECT_EQ(rec.rxCode, c.rxCode);
            EXPECT_EQ(rec.txCode, c.txCode);
            EXPECT_EQ(rec.scanBits, c.scanBits);
            EXPECT_EQ(rec.mode, c.mode);
        }
    }
}

TEST(Klx611Lines, GuardLinesFillGd1AndGd2OfTheVhfBandAndKeepTheirReceiveSide) {
    // Transmit tone at 44-45, transmit code at 54-56, mode flag at 60.
    const QByteArray guard = "GD1 GUARD     156.8000RX 156.8000TX CTCSS: 12TX DPL: 047TX N";
    ASSERT_EQ(guard.size(), 60);
    struct Case {
        QByteArray first3;
        int row;
    };
    for (const Case& c : {Case{"GD1", 200}, Case{"GD2", 201}, Case{"201", 200}, Case{"202", 201}}) {
        SCOPED_TRACE(c.first3.toStdString());
        pattern::ChannelTable table(2, klx611Profile().recordsPerBand);
        pattern::ChannelRecord& before = table.at(kVhf, c.row);
        before.rxTone = 7;
        before.rxCode = 0123;
        before.scanBits = 0b11; // a value no guard line carries: kept as it is
        const pattern::LineRead read =
            pattern::parseChannelLine(klx611Profile(), withField(guard, 1, c.first3), table, kVhf, 0);
        ASSERT_EQ(read.result, pattern::LineReadResult::Stored);
        EXPECT_EQ(read.row, c.row);
        const pattern::ChannelRecord& rec = table.at(kVhf, c.row);
        EXPECT_EQ(rec.description.trimmed(), QByteArray("GUARD"));
        EXPECT_EQ(rec.rxFreq.bytes(), QByteArray("156.8000  "));
        EXPECT_EQ(rec.txTone, 11);
        EXPECT_EQ(rec.txCode, 047);
        EXPECT_EQ(rec.mode, 0);
        EXPECT_EQ(rec.rxTone, 7);
        EXPECT_EQ(rec.rxCode, 0123);
        EXPECT_EQ(rec.scanBits, 0b11);
    }
}

// The VLO band has no guard rows: "GD1" and "GD2" name the rows after its
// 200 channels, which it does not have; a line in its form is kept there out
// of sight, in the regular layout.
TEST(Klx611Lines, LetterLinesOnTheVloBandNameRowsItDoesNotHave) {
    for (const auto& [first3, row] : {std::pair{"GD1", 200}, std::pair{"GD2", 201}}) {
        const Read r = readLine(withField(kLine, 1, first3), kVlo, 17);
        ASSERT_EQ(r.result, pattern::LineReadResult::NoSuchRow) << first3;
        EXPECT_EQ(r.row, row) << first3;
        const pattern::ChannelRecord& rec = r.table.at(kVlo, row);
        EXPECT_EQ(rec.rxTone, 2) << first3;
        EXPECT_EQ(rec.rxCode, 023) << first3;
        EXPECT_EQ(rec.scanBits, 0b10001) << first3;
    }
}

TEST(Klx611Lines, EndLineIsDroppedAndLeavesTheFirstRow) {
    const Read r = readLine(pattern::downloadEndLine(), kVlo, 57);
    EXPECT_EQ(r.result, pattern::LineReadResult::Rejected);
    EXPECT_EQ(r.row, 0);
}

TEST(Klx611Lines, WriterIsTheKlx684sVhfRegularVloWithOneBlankGuardLinesWithoutReceiveSide) {
    pattern::ChannelRecord r;
    r.description.assign("CHAN 1");
    r.rxFreq.assign(" 75.0000");
    r.txFreq.assign("75.0025");
    r.rxTone = 63;
    r.txTone = 4;
    r.scanBits = 0b10001;
    r.mode = 1;
    const QByteArray vlo = "001 CHAN 1     75.0000RX  75.0025TX CTCSS: 64RX 05TX DPL: 000RX 000TX 1___5  ";
    for (auto target : {pattern::LineTarget::File, pattern::LineTarget::Radio})
        EXPECT_EQ(pattern::buildChannelLine(klx611Profile(), r, kVlo, 0, target), vlo);
    r.rxFreq.assign("157.0000");
    r.txFreq.assign("157.0000");
    EXPECT_EQ(pattern::buildChannelLine(klx611Profile(), r, kVhf, 200, pattern::LineTarget::Radio),
              QByteArray("201 CHAN 1    157.0000RX 157.0000TX CTCSS: 05TX DPL: 000TX  "));
}

using Klx611Files = klx611test::Klx611Fixture;

TEST_F(Klx611Files, VloFileSavedReopenedAndSavedAgainIsTheSame) {
    openEditor();
    switchBand(kVlo);
    record(kVlo, 3).rxFreq.assign(" 66.5250");
    record(kVlo, 3).txFreq.assign("67.0000");
    record(kVlo, 200).rxFreq.assign("87.9975");
    services.fileDialogs.saveAnswers.push_back(dir.file("first.611"));
    trigger("mnuSave");
    EXPECT_EQ(services.fileDialogs.saveRequests.value(0).filter,
              QStringLiteral("KLX-611 files (*.611)|*.611|All files (*.*)|*.*"));
    const QByteArray first = readFile("first.611");
    const QList<QByteArray> lines = pattern::ChannelFile::splitLines(first);
    ASSERT_EQ(lines.size(), 200);
    EXPECT_EQ(lines[0], "001 CHAN 1     75.0000RX  75.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  \r\n");
    EXPECT_EQ(lines[2].mid(14, 19), QByteArray(" 66.5250RX  67.0000"));
    EXPECT_EQ(lines[199].mid(14, 8), QByteArray(" 87.9975"));

    // Opened from the VHF band, the file chooses VLO; every frequency keeps the
    // blank it was read with, in the record and in the grid.
    switchBand(kVhf);
    services.fileDialogs.openAnswers.push_back(dir.file("first.611"));
    trigger("mnuOpen");
    EXPECT_EQ(services.fileDialogs.openRequests.value(0).filter, services.fileDialogs.saveRequests.value(0).filter);
    EXPECT_EQ(editor->currentBand(), kVlo);
    EXPECT_TRUE(grid(kVlo).isVisible());
    EXPECT_EQ(record(kVlo, 1).rxFreq.bytes(), QByteArray(" 75.0000  "));
    EXPECT_EQ(cell(kVlo, 1, 6), QStringLiteral(" 75.0000 "));
    EXPECT_EQ(cell(kVlo, 3, 9), QStringLiteral(" 67.0000 "));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-611 [v.1.32]  -  first.611"));
    services.fileDialogs.saveAnswers.push_back(dir.file("second.611"));
    trigger("mnuSave");
    EXPECT_EQ(readFile("second.611"), first);
}

TEST_F(Klx611Files, VhfFileHas202LinesEndingWithTwoSixtyCharacterGuardLines) {
    openEditor();
    services.fileDialogs.saveAnswers.push_back(dir.file("vhf.611"));
    trigger("mnuSave");
    const QList<QByteArray> lines = pattern::ChannelFile::splitLines(readFile("vhf.611"));
    ASSERT_EQ(lines.size(), 202);
    EXPECT_EQ(lines[199], "200 CHAN 200  157.0000RX 157.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  \r\n");
    EXPECT_EQ(lines[200], "201 CHAN 201  157.0000RX 157.0000TX CTCSS: 64TX DPL: 000TX  \r\n");
    EXPECT_EQ(lines[201], "202 CHAN 202  157.0000RX 157.0000TX CTCSS: 64TX DPL: 000TX  \r\n");
    EXPECT_EQ(lines[200].size(), 60 + 2);

    // Opened again, the file fills the guard rows from their numbered lines.
    switchBand(kVlo);
    services.fileDialogs.openAnswers.push_back(dir.file("vhf.611"));
    trigger("mnuOpen");
    EXPECT_EQ(editor->currentBand(), kVhf);
    EXPECT_EQ(cell(kVhf, 201, 2), QStringLiteral("GD1"));
    EXPECT_EQ(cell(kVhf, 202, 4), QStringLiteral("CHAN 202"));
}

TEST_F(Klx611Files, ExportsHaveTheirFilterAndThreeHeadLinesAndPrintoutsFourPages) {
    openEditor();
    struct Case {
        int band;
        int rows;
    };
    for (const Case& c : {Case{kVhf, 202}, Case{kVlo, 200}}) {
        SCOPED_TRACE(c.band);
        switchBand(c.band);
        services.fileDialogs.saveRequests.clear();
        services.fileDialogs.saveAnswers.push_back(dir.file(QStringLiteral("list%1.Txt").arg(c.band)));
        trigger("mnuPrtFile");
        EXPECT_EQ(services.fileDialogs.saveRequests.value(0).filter,
                  QStringLiteral("KLX-611 files (*.Txt)|*.Txt|All files (*.*)|*.*"));
        const QList<QByteArray> lines = readFile(QStringLiteral("list%1.Txt").arg(c.band)).split('\n');
        ASSERT_EQ(lines.size(), 3 + c.rows + 1); // each line ended by CR LF
        EXPECT_TRUE(lines.last().isEmpty());

        services.printer.output.clear();
        services.fileDialogs.printerAnswers.push_back(true);
        trigger("mnuPrtList");
        const QStringList printed = services.printer.output;
        EXPECT_EQ(printed.count(testsupport::FakePrinter::kNewPage), 3);
        // The last page: its rows after the last new page and its head.
        const qsizetype lastPage = printed.lastIndexOf(testsupport::FakePrinter::kNewPage);
        ASSERT_GE(lastPage, 0);
        EXPECT_EQ(printed.size(), 200 + 4 * 4 + 3 + 1 + (c.rows - 200));
        EXPECT_EQ(printed.size() - lastPage - 1 - 4 - 1, c.rows - 180);
        EXPECT_EQ(printed.last(), testsupport::FakePrinter::kEndDoc);
    }
    EXPECT_EQ(readFile("list1.Txt").split('\n').value(3),
              " 001  LOCK   CHAN 1 w  75.0000   Off    000  75.0000   Off    000  \r");
}

} // namespace
