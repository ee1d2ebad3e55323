// KLX-684RNQ channel lines: the guard lines of the VLO band with their scan
// field, guard letters and numbers, the band rule at 50 MHz, the VLO field
// strip, and every line reading back into the line it came from.

#include "editors/klx684rnq/Klx684RnqProfile.h"
#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/data/ChannelLineGate.h"
#include "editors/pattern/data/GridRules.h"

#include <QList>

#include <gtest/gtest.h>

using klx684rnq::klx684RnqProfile;

namespace {

// Band indexes as the profile and ChannelTable use them. Unlike the window fixture's grid, rows
// here are 0-based, so kGd1 (200) carries the line head "201" and kGd2 (201) carries "202".
constexpr int kVhf = 0;
constexpr int kVlo = 1;
constexpr int kGd1 = 200; // 0-based rows of the VLO band
constexpr int kGd2 = 201;

// Builds a record shaped like a created default: the same frequency on both sides, both tones 63
// (written "64" in a line) and mode 1. Each case then changes only the fields it tests.
pattern::ChannelRecord record(const char* description, const char* freq) {
    pattern::ChannelRecord r;
    r.description.assign(description);
    r.rxFreq.assign(freq);
    r.txFreq.assign(freq);
    r.rxTone = r.txTone = 63;
    r.mode = 1;
    return r;
}

// Builds the file form of a line without CR LF. The reads below append "\r\n" themselves, as a
// file line has it.
QByteArray line(const pattern::ChannelRecord& r, int band, int row) {
    return pattern::buildChannelLine(klx684RnqProfile(), r, band, row, pattern::LineTarget::File);
}

// A guard line with one tone field ("05" for txTone 4) and one code field, both on the transmit
// side, plus scan lists 1 and 3 and a trailing N for mode 0. The next test builds exactly this
// line.
const QByteArray kGd1Line = "201 CHAN 201   41.0000RX  41.0000TX CTCSS: 05TX DPL: 023TX 1_3__ N";

TEST(Klx684RnqLines, DefaultLinesOfBothBandsAndOfTheGuardRows) {
    struct Case {
        int band, row;
        const char* freq;
        QByteArray expected;
    };
    const Case cases[] = {
        {kVhf, 0, "157.0000", "001 CHAN 1    157.0000RX 157.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  "},
        {kVhf, 199, "157.0000", "200 CHAN 200  157.0000RX 157.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  "},
        {kVlo, 0, "41.0000", "001 CHAN 1     41.0000RX  41.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  "},
        {kVlo, 199, "41.0000", "200 CHAN 200   41.0000RX  41.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  "},
        {kVlo, kGd1, "41.0000", "201 CHAN 201   41.0000RX  41.0000TX CTCSS: 64TX DPL: 000TX LOCK  "},
        {kVlo, kGd2, "41.0000", "202 CHAN 202   41.0000RX  41.0000TX CTCSS: 64TX DPL: 000TX LOCK  "},
    };
    // The description follows the 0-based row, e.g. row 199 gives "CHAN 200", the same number the
    // builder writes in the head.
    for (const Case& c : cases) {
        const QByteArray description = "CHAN " + QByteArray::number(c.row + 1);
        EXPECT_EQ(line(record(description, c.freq), c.band, c.row), c.expected) << c.band << "/" << c.row;
        // For these default records the radio form equals the file form.
        EXPECT_EQ(pattern::buildChannelLine(klx684RnqProfile(), record(description, c.freq), c.band, c.row,
                                            pattern::LineTarget::Radio),
                  c.expected);
    }
    // A guard line drops the receive tone and code fields. With mode 1 the default guard line ends
    // after the scan field at 65 bytes, while kGd1Line, with its N, is 66.
    EXPECT_EQ(cases[4].expected.size(), 65);
}

TEST(Klx684RnqLines, GuardLineKeepsItsScanListsAndReadsBackWithoutTouchingTheReceiveSide) {
    pattern::ChannelRecord gd1 = record("CHAN 201", "41.0000");
    gd1.scanBits = 0b00101;
    gd1.mode = 0;
    gd1.txTone = 4;
    gd1.txCode = 023;
    // Asserted so that the offsets checked below refer to the line the builder really produces.
    ASSERT_EQ(line(gd1, kVlo, kGd1), kGd1Line);
    ASSERT_EQ(kGd1Line.size(), 66);
    // The scan field sits at 59 to 63. Bit 0 gives list 1 and bit 2 gives list 3, so 0b00101 reads
    // "1_3__".
    EXPECT_EQ(kGd1Line.mid(59, 5), QByteArray("1_3__"));
    EXPECT_EQ(kGd1Line.at(64), ' ');
    EXPECT_EQ(kGd1Line.at(65), 'N');

    // Read on band 1 as "GD1", "GD2", "201" and "202": each names its guard row.
    struct Case {
        const char* head;
        int row;
    };
    for (const Case c : {Case{"GD1", kGd1}, Case{"GD2", kGd2}, Case{"201", kGd1}, Case{"202", kGd2}}) {
        // A fresh table for each head. The target row is preloaded with receive values and a scan
        // list that differ from the line, to show which fields the reader overwrites.
        pattern::ChannelTable table(2, klx684RnqProfile().recordsPerBand);
        pattern::ChannelRecord& target = table.at(kVlo, c.row);
        target.rxTone = 17;
        target.rxCode = 0754;
        target.scanBits = 0b11000;
        const pattern::LineRead read = pattern::parseChannelLine(
            klx684RnqProfile(), QByteArray(kGd1Line).replace(0, 3, c.head) + "\r\n", table, kVlo, 0);
        ASSERT_EQ(read.result, pattern::LineReadResult::Stored) << c.head;
        EXPECT_EQ(read.row, c.row) << c.head;
        // Scan lists, mode and transmit tone and code are taken from the line.
        EXPECT_EQ(target.scanBits, 0b00101) << c.head;
        EXPECT_EQ(target.mode, 0) << c.head;
        EXPECT_EQ(target.txTone, 4) << c.head;
        EXPECT_EQ(target.txCode, 023) << c.head;
        // The receive tone and code keep their preloaded values, because the guard line carries no
        // receive fields.
        EXPECT_EQ(target.rxTone, 17) << c.head;
        EXPECT_EQ(target.rxCode, 0754) << c.head;
        EXPECT_EQ(target.description.trimmed(), QByteArray("CHAN 201")) << c.head;
    }
}

TEST(Klx684RnqLines, GuardLetterLinesOnTheVhfBandAndInAFileOfVhfChannels) {
    // The same line is reused below with head "002", which puts it in row 1.
    const QByteArray vhfLine = "001 GLINE     146.5200RX 146.5200TX CTCSS: 05RX 64TX DPL: 000RX 023TX __3__ N";
    // The VHF band has no guard rows: "GD1" and "GD2" name the two rows after
    // its 200 channels, which it does not have; a line in its own form is kept
    // there out of sight.
    for (const auto& [head, wanted] : {std::pair{"GD1", 200}, std::pair{"GD2", 201}}) {
        pattern::ChannelTable table(2, klx684RnqProfile().recordsPerBand);
        // A copy kept to prove afterwards that no VHF channel changed.
        const pattern::ChannelTable before = table;
        const pattern::LineRead read =
            pattern::parseChannelLine(klx684RnqProfile(), QByteArray(vhfLine).replace(0, 3, head), table, kVhf, 0);
        // NoSuchRow still reports the row the head named (200 or 201) and fills that record, which
        // lies past VHF's channels. For example, the receive tone "05" gives 4.
        ASSERT_EQ(read.result, pattern::LineReadResult::NoSuchRow);
        EXPECT_EQ(read.row, wanted);
        for (int row = 0; row < 200; ++row) ASSERT_EQ(table.at(kVhf, row), before.at(kVhf, row)) << row;
        const pattern::ChannelRecord& r = table.at(kVhf, wanted);
        EXPECT_EQ(r.rxTone, 4);
        EXPECT_EQ(r.txCode, 023);
    }

    // A VLO guard line in a file of VHF channels names a row VHF does not have.
    pattern::ChannelTable table(2, klx684RnqProfile().recordsPerBand);
    QList<int> switched;
    // Three lines: a guard line with head GD2 in VLO form, then two VHF lines. The per-line
    // callback is left empty.
    const pattern::ChannelFile::FileRead read = pattern::ChannelFile::readInto(
        klx684RnqProfile(), {"GD2" + kGd1Line.mid(3), vhfLine, QByteArray(vhfLine).replace(0, 3, "002")}, table,
        {[&](int b) { switched << b; }, {}});
    // The band callback fires once, for VHF, and the file is read as VHF. The guard line then
    // names a row VHF lacks and counts under noSuchRow rather than as refused.
    EXPECT_EQ(switched, QList<int>{kVhf});
    EXPECT_EQ(read.band, kVhf);
    EXPECT_EQ(read.notRead.noSuchRow, 1);
    EXPECT_EQ(read.notRead.refused, 0);
    // The "002" line lands in 0-based row 1.
    EXPECT_EQ(table.at(kVhf, 1).description.trimmed(), QByteArray("GLINE"));
}

TEST(Klx684RnqLines, AFileOfOneLineGoesIntoItsBandAndTheRowItNames) {
    struct Case {
        const char* rx;
        int band;
    };
    for (const Case c :
         {Case{" 50.0000", kVlo}, Case{" 50.5000", kVlo}, Case{"146.5200", kVhf}, Case{" 33.5000", kVlo}}) {
        // Each case starts from row 4's line, whose head "005" fixes the row. Both 8-byte
        // frequency fields are then overwritten, at offsets 14 and 25.
        QByteArray text = line(record("FIFTH", "41.0000"), kVlo, 4);
        text.replace(14, 8, c.rx);
        text.replace(25, 8, c.rx);
        ASSERT_TRUE(text.startsWith("005 "));
        // lineBand picks the band from the line alone, and the file read below must land in the
        // same band.
        EXPECT_EQ(pattern::lineBand(klx684RnqProfile(), text), c.band) << c.rx;
        pattern::ChannelTable table(2, klx684RnqProfile().recordsPerBand);
        pattern::LineRead read;
        const pattern::ChannelFile::FileRead file = pattern::ChannelFile::readInto(
            klx684RnqProfile(), {text}, table, {{}, [&](const pattern::LineRead& r) { read = r; }});
        ASSERT_EQ(read.result, pattern::LineReadResult::Stored) << c.rx;
        EXPECT_EQ(file.band, c.band) << c.rx;
        EXPECT_EQ(read.row, 4) << c.rx;
        EXPECT_EQ(table.at(c.band, 4).description.trimmed(), QByteArray("FIFTH")) << c.rx;
        // Row 0 stays blank, so the line went only into row 4.
        EXPECT_TRUE(table.at(c.band, 0).description.trimmed().isEmpty()) << c.rx;
    }
}

TEST(Klx684RnqLines, VloFieldsLoseALeadingZeroOrQuestionMark) {
    struct Case {
        const char* field;
        const char* stored;
    };
    // Stored frequencies are 10 bytes. A leading "0" or "?" is dropped and the rest left-aligned,
    // so "041.0000" becomes "41.0000   ". A leading blank or a "1" is kept.
    for (const Case c : {Case{"041.0000", "41.0000   "}, Case{"?41.0000", "41.0000   "}, Case{" 41.0000", " 41.0000  "},
                         Case{"141.0000", "141.0000  "}}) {
        QByteArray text = line(record("CHAN 3", "41.0000"), kVlo, 2);
        text.replace(14, 8, c.field);
        text.replace(25, 8, c.field);
        for (const int row : {2, kGd2}) {
            pattern::ChannelTable table(2, klx684RnqProfile().recordsPerBand);
            // For the guard case the head is also rewritten, so the same fields are read on row
            // 202.
            if (row == kGd2) text.replace(0, 3, "202");
            // The fields as the reader forms them, whether the checks take them or not.
            pattern::readLineFields(klx684RnqProfile(), text, kVlo, row, table.at(kVlo, row));
            EXPECT_EQ(table.at(kVlo, row).rxFreq.bytes(), QByteArray(c.stored)) << c.field << " row " << row;
            EXPECT_EQ(table.at(kVlo, row).txFreq.bytes(), QByteArray(c.stored)) << c.field << " row " << row;
        }
    }
}

TEST(Klx684RnqLines, ToneFieldsBeyondTheListGiveOffAndZeroIsShownSafely) {
    struct Case {
        const char* field;
        int tone;
    };
    // Tone fields run one above the index: "01" gives 0 and "64" gives 63. "99" also gives 63,
    // while "00" and blanks give -1.
    for (const Case c : {Case{"99", 63}, Case{"64", 63}, Case{"01", 0}, Case{"00", -1}, Case{"  ", -1}}) {
        QByteArray text = line(record("TONES", "41.0000"), kVlo, 6);
        // Offsets 43 and 48 are the receive and transmit tone fields of an ordinary line; each
        // case writes the same text into both.
        text.replace(43, 2, c.field);
        text.replace(48, 2, c.field);
        pattern::ChannelTable table(2, klx684RnqProfile().recordsPerBand);
        // The fields as read: such tones come from a radio (a file gives 01 to 64 only).
        pattern::readLineFields(klx684RnqProfile(), text, kVlo, 6, table.at(kVlo, 6));
        const pattern::ChannelRecord& r = table.at(kVlo, 6);
        EXPECT_EQ(r.rxTone, c.tone) << c.field;
        EXPECT_EQ(r.txTone, c.tone) << c.field;
        // A tone the list does not hold shows as an empty tone and goes out as "00".
        const pattern::RowTexts cells = pattern::rowTexts(klx684RnqProfile(), kVlo, 6, r, 0);
        if (c.tone < 0) {
            // Index 6 is the receive tone cell, which the grid shows as column 7.
            EXPECT_EQ(cells[6].trimmed(), QString()) << c.field;
            EXPECT_EQ(line(r, kVlo, 6).mid(43, 2), QByteArray("00"));
        }
    }
}

TEST(Klx684RnqLines, EveryLineReadsBackIntoTheSameLine) {
    struct Case {
        int band, row;
        const char* freq;
        qint16 scanBits, mode, rxTone, txTone, rxCode, txCode;
    };
    // The cases include frequencies with a leading blank, the top VLO step 49.9975, octal codes
    // such as 0754 and 0777, and guard rows with both modes.
    const Case cases[] = {
        {kVhf, 0, "157.0000", 0, 1, 63, 63, 0, 0},
        {kVhf, 198, "138.0125", 0b11111, 0, 0, 31, 0, 0},
        {kVhf, 199, "173.9975", 0b00001, 1, 63, 63, 0754, 0023},
        {kVlo, 0, "41.0000", 0, 1, 63, 63, 0, 0},
        {kVlo, 199, " 30.0050", 0b10000, 0, 4, 5, 0, 0},
        {kVlo, kGd1, "41.0000", 0, 1, 63, 63, 0, 0},
        {kVlo, kGd1, "49.9975", 0b00101, 0, 63, 4, 0, 023},
        {kVlo, kGd2, " 35.0000", 0b11111, 1, 63, 62, 0, 0777},
    };
    for (const Case& c : cases) {
        pattern::ChannelRecord r = record("ROUND", c.freq);
        r.scanBits = c.scanBits;
        r.mode = c.mode;
        r.rxTone = c.rxTone;
        r.txTone = c.txTone;
        r.rxCode = c.rxCode;
        r.txCode = c.txCode;
        const QByteArray first = line(r, c.band, c.row);
        pattern::ChannelTable table(2, klx684RnqProfile().recordsPerBand);
        // Row argument 0 again; the head puts the record into c.row.
        const pattern::LineRead read = pattern::parseChannelLine(klx684RnqProfile(), first + "\r\n", table, c.band, 0);
        ASSERT_EQ(read.result, pattern::LineReadResult::Stored);
        ASSERT_EQ(read.row, c.row);
        // The test compares a rebuilt line rather than single fields. Fields a guard line does not
        // carry, its receive side, therefore cannot make the result differ.
        EXPECT_EQ(line(table.at(c.band, c.row), c.band, c.row), first) << first.toStdString();
    }
}

} // namespace
