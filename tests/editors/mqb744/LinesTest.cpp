// The MQB-744 channel lines: the same line in files and to the radio, regular
// on the KLX-780, KLX-248 and KLX-780B, with a blank before seven-character
// frequencies on the KLX-84 and KLX-11, and guard lines without the receive
// tone, receive code and scan field on every model.

#include "editors/mqb744/Mqb744Profile.h"
#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/data/ChannelLineGate.h"
#include "editors/pattern/data/DefaultsFile.h"

#include <gtest/gtest.h>

#include <string>

using namespace mqb744;

namespace {

pattern::ChannelRecord defaultRecord(int model, int row) {
    pattern::ChannelRecord r = pattern::DefaultsFile::createdRecord(mqb744Profile().band(model));
    r.description.assign("CHAN " + QByteArray::number(row + 1));
    return r;
}

QByteArray line(int model, int row, const pattern::ChannelRecord& r, pattern::LineTarget target) {
    return pattern::buildChannelLine(mqb744Profile(), r, model, row, target);
}

TEST(Mqb744Lines, DefaultAndGuardLinesOfEveryModel) {
    struct Case {
        int model;
        int row;
        const char* expected;
    };
    const Case cases[] = {
        {kKlx780, 0, "001 CHAN 1    157.0000RX 157.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  "},
        {kKlx780, 100, "101 CHAN 101  157.0000RX 157.0000TX CTCSS: 64TX DPL: 000TX  "},
        {kKlx780, 101, "102 CHAN 102  157.0000RX 157.0000TX CTCSS: 64TX DPL: 000TX  "},
        {kKlx248, 119, "120 CHAN 120  457.0000RX 457.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  "},
        {kKlx248, 120, "121 CHAN 121  457.0000RX 457.0000TX CTCSS: 64TX DPL: 000TX  "},
        {kKlx84, 0, "001 CHAN 1     41.0000RX  41.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  "},
        {kKlx84, 121, "122 CHAN 122   41.0000RX  41.0000TX CTCSS: 64TX DPL: 000TX  "},
        {kKlx780B, 1, "002 CHAN 2    157.0000RX 157.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  "},
        {kKlx780B, 121, "122 CHAN 122  157.0000RX 157.0000TX CTCSS: 64TX DPL: 000TX  "},
        {kKlx11, 0, "001 CHAN 1     71.0000RX  71.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  "},
        {kKlx11, 120, "121 CHAN 121   71.0000RX  71.0000TX CTCSS: 64TX DPL: 000TX  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model * 1000 + c.row);
        const pattern::ChannelRecord r = defaultRecord(c.model, c.row);
        const QByteArray file = line(c.model, c.row, r, pattern::LineTarget::File);
        EXPECT_EQ(file, QByteArray(c.expected));
        EXPECT_EQ(file.size(), mqb744Profile().isGuardRow(c.model, c.row) ? 60 : 76);
        EXPECT_EQ(line(c.model, c.row, r, pattern::LineTarget::Radio), file);
    }
}

TEST(Mqb744Lines, TheWorkedLineOfRecordFive) {
    pattern::ChannelRecord r = defaultRecord(kKlx780, 5);
    r.scanBits = 0b101;
    r.rxTone = 0;
    r.txTone = 63;
    r.rxCode = 0;
    r.txCode = 027;
    const QByteArray l = line(kKlx780, 5, r, pattern::LineTarget::File);
    ASSERT_EQ(l.size(), 77);
    EXPECT_EQ(l.left(4), QByteArray("006 "));
    EXPECT_EQ(l.mid(43, 2), QByteArray("01"));
    EXPECT_EQ(l.mid(48, 2), QByteArray("64"));
    EXPECT_EQ(l.mid(58, 3), QByteArray("000"));
    EXPECT_EQ(l.mid(64, 3), QByteArray("027"));
    EXPECT_EQ(l.mid(70, 7), QByteArray("1_3__  "));
}

TEST(Mqb744Lines, SevenCharacterFrequenciesGoOutWithOneBlankAndComeBackWithIt) {
    for (const char* stored : {"41.0000", " 41.0000", "   41.0000"}) {
        pattern::ChannelRecord r = defaultRecord(kKlx84, 4);
        r.rxFreq.assign(stored);
        const QByteArray l = line(kKlx84, 4, r, pattern::LineTarget::File);
        EXPECT_EQ(l.mid(14, 8), QByteArray(" 41.0000")) << stored;
        pattern::ChannelTable table(5, 123);
        ASSERT_EQ(pattern::parseChannelLine(mqb744Profile(), l, table, kKlx84, 0).result,
                  pattern::LineReadResult::Stored);
        EXPECT_EQ(table.at(kKlx84, 4).rxFreq.bytes(), QByteArray(" 41.0000  ")) << stored;
    }
    pattern::ChannelRecord uhf = defaultRecord(kKlx248, 0);
    uhf.rxFreq.assign(" 457.0000");
    EXPECT_EQ(line(kKlx248, 0, uhf, pattern::LineTarget::File).mid(14, 8), QByteArray("457.0000"));
}

TEST(Mqb744Lines, WriteReadWriteLeavesEveryModelAndRowKindUnchanged) {
    for (int m = 0; m < kModelCount; ++m) {
        const int rows = mqb744Profile().band(m).rows;
        for (int row : {0, 7, rows - 3, rows - 2, rows - 1}) {
            SCOPED_TRACE(m * 1000 + row);
            pattern::ChannelRecord r = defaultRecord(m, row);
            r.scanBits = mqb744Profile().isGuardRow(m, row) ? 0 : 0b10010;
            r.mode = 0;
            r.rxTone = mqb744Profile().isGuardRow(m, row) ? 63 : 12;
            r.txTone = 40;
            r.rxCode = mqb744Profile().isGuardRow(m, row) ? 0 : 0123;
            r.txCode = 0754;
            const QByteArray first = line(m, row, r, pattern::LineTarget::File);
            pattern::ChannelTable table(5, 123);
            const pattern::LineRead read = pattern::parseChannelLine(mqb744Profile(), first, table, m, 0);
            ASSERT_EQ(read.result, pattern::LineReadResult::Stored);
            EXPECT_EQ(read.row, row);
            EXPECT_EQ(line(m, row, table.at(m, row), pattern::LineTarget::File), first);
        }
    }
}

struct ReadCase {
    int bandBefore;
    QByteArray text;
    pattern::LineReadResult result;
    int bandAfter;
    int rowAfter;
};

TEST(Mqb744Lines, WhichRowALineNames) {
    const QByteArray body = " CHAN X    157.0000RX 157.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  ";
    const QByteArray guard = " GUARD     457.1000RX 457.1000TX CTCSS: 12TX DPL: 000TX  ";
    // Rows from GD1 on, spare slots included, read in the guard layout.
    const QByteArray vhfGuard = " GUARD     157.1000RX 157.1000TX CTCSS: 12TX DPL: 000TX  ";
    using R = pattern::LineReadResult;
    const ReadCase cases[] = {
        {kKlx780, "005" + body, R::Stored, kKlx780, 4},
        // A spare slot no row shows keeps a line; a channel's line for a row
        // of no channel of the model stores nothing.  Each names a channel
        // the model does not have.
        {kKlx780, "103" + vhfGuard, R::NoSuchRow, kKlx780, 102},
        {kKlx780, "123" + vhfGuard, R::NoSuchRow, kKlx780, 122},
        // A channel's line on a guard row is no valid line of that row.
        {kKlx780, "101" + body, R::Refused, kKlx780, 100},
        {kKlx780, "103" + body, R::NoSuchRow, kKlx780, 0},
        {kKlx780, "124" + body, R::NoSuchRow, kKlx780, 0},
        {kKlx780, "abc" + body, R::Rejected, kKlx780, 0},
        {kKlx248, "GD2" + guard, R::Stored, kKlx248, 121},
        // A file of one line: a guard line belongs to its model as any line
        // does, and every line is stored in the row it names.
        {-1, "GD1" + guard, R::Stored, kKlx248, 120},
        {-1, "005" + body, R::Stored, kKlx780, 4},
        {-1, "000" + body, R::Rejected, -1, 0}, // names no row: belongs to no model
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text.left(3).toStdString() + " on " + std::to_string(c.bandBefore));
        pattern::ChannelTable table(5, 123);
        pattern::LineRead read;
        if (c.bandBefore < 0) {
            read.band = pattern::ChannelFile::readInto(mqb744Profile(), {c.text}, table,
                                                       {{}, [&](const pattern::LineRead& r) { read = r; }})
                            .band;
        } else {
            read = pattern::parseChannelLine(mqb744Profile(), c.text, table, c.bandBefore, 7);
        }
        EXPECT_EQ(read.result, c.result);
        EXPECT_EQ(read.band, c.bandAfter);
        EXPECT_EQ(read.row, c.rowAfter);
    }
    pattern::ChannelTable table(5, 123);
    pattern::parseChannelLine(mqb744Profile(), "GD2" + guard, table, kKlx248, 0);
    EXPECT_EQ(table.at(kKlx248, 121).txTone, 11);
    EXPECT_EQ(table.at(kKlx248, 121).rxFreq.trimmed(), QByteArray("457.1000"));
}

TEST(Mqb744Lines, TheModelOfAFileOfOneLine) {
    struct Case {
        const char* freq;
        int model;
    };
    // -1: the line belongs to no model (the model's check refuses it, or it
    // is not in the model's form: a seven-character frequency stands after a
    // blank).
    const Case cases[] = {{"174.0000", kKlx780}, {"174.5000", kKlx780}, {"174.5025", -1},     {"402.5025", kKlx248},
                          {"150.0000", kKlx780}, {" 88.0000", kKlx11},  {" 88.5000", kKlx11}, {"88.0000 ", -1},
                          {" 50.0000", kKlx84},  {" 50.5000", kKlx84},  {"50.0000 ", -1},     {"        ", -1},
                          {"174.0001", -1}};
    for (const Case& c : cases) {
        const QByteArray l = "001 CHAN 1    " + QByteArray(c.freq) + "RX " + QByteArray(c.freq) +
                             "TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  ";
        pattern::ChannelTable table(5, 123);
        EXPECT_EQ(pattern::ChannelFile::readInto(mqb744Profile(), {l}, table).band, c.model) << c.freq;
    }
}

// A tone field reads an entry of the tone list or Off: "01" is the list's
// first entry and "64" is Off; the list has no "00" and nothing past Off,
// and such a line, whichever its source, leaves its row as it was.
TEST(Mqb744Lines, ToneNumbersOutsideTheListAreNotRead) {
    struct Case {
        const char* tone;
        const char* rule;
        pattern::LineRule refusedBy; // None: the line is stored
        qint16 index;                // the tone stored
    };
    using pattern::LineRule;
    const Case cases[] = {
        {"00", "no entry below the first", LineRule::ToneEntry, 0},
        {"01", "the first entry", LineRule::None, 0},
        {"64", "Off, the last value", LineRule::None, 63},
        {"65", "nothing past Off", LineRule::ToneEntry, 0},
        {"99", "nothing past Off, however far", LineRule::ToneEntry, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tone) + ": " + c.rule);
        const QByteArray l = "001 CHAN 1    157.0000RX 157.0000TX CTCSS: " + QByteArray(c.tone) + "RX " +
                             QByteArray(c.tone) + "TX DPL: 000RX 000TX LOCK  ";
        EXPECT_EQ(pattern::lineFieldsPass(mqb744Profile(), l, kKlx780, 0).refusedBy, c.refusedBy);
        pattern::ChannelTable table(5, 123);
        const pattern::LineRead read = pattern::parseChannelLine(mqb744Profile(), l, table, kKlx780, 0);
        if (c.refusedBy != LineRule::None) {
            EXPECT_EQ(read.result, pattern::LineReadResult::Refused);
            EXPECT_EQ(table.at(kKlx780, 0), pattern::ChannelRecord{});
            continue;
        }
        EXPECT_EQ(read.result, pattern::LineReadResult::Stored);
        EXPECT_EQ(table.at(kKlx780, 0).rxTone, c.index);
        EXPECT_EQ(table.at(kKlx780, 0).txTone, c.index);
    }
}

} // namespace

namespace {

// The band rule of a line is the profile's; the window's own state tells the
// two VHF models apart.
TEST(Mqb744Lines, TheWindowStateChoosesBetweenTheTwoVhfModels) {
    const QByteArray vhf = line(kKlx780, 0, defaultRecord(kKlx780, 0), pattern::LineTarget::File);
    const QByteArray uhf = line(kKlx248, 0, defaultRecord(kKlx248, 0), pattern::LineTarget::File);
    EXPECT_EQ(pattern::lineBand(mqb744Profile(), vhf), kKlx780);
    EXPECT_EQ(pattern::lineBand(mqb744Profile(), vhf, std::any(VhfShare{true})), kKlx780);
    EXPECT_EQ(pattern::lineBand(mqb744Profile(), vhf, std::any(VhfShare{false})), kKlx780B);
    EXPECT_EQ(pattern::lineBand(mqb744Profile(), uhf, std::any(VhfShare{false})), kKlx248);
}

// The lines of the two VHF models belong to the one the window's state
// names, where that model has every row they name: a KLX-780B table's first
// 100 channels go into the KLX-780 while it is the VHF model, the whole
// table (channels 103 to 120 the KLX-780 lacks, 101 and 102 where it has its
// guard rows) into the KLX-780B whatever the state.
TEST(Mqb744Lines, TheVhfModelOfAFileIsTheOneTheWindowChoseWhereItHasTheRows) {
    QList<QByteArray> lines;
    for (int row = 0; row < 122; ++row)
        lines << line(kKlx780B, row, defaultRecord(kKlx780B, row), pattern::LineTarget::File) + "\r\n";
    struct Case {
        qsizetype lines;
        bool toModel0;
        int model;
    };
    const Case cases[] = {{100, true, kKlx780}, {100, false, kKlx780B}, {122, true, kKlx780B}, {122, false, kKlx780B}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lines) + (c.toModel0 ? " lines, KLX-780" : " lines, KLX-780B"));
        pattern::ChannelTable table(5, 123);
        const pattern::ChannelFile::FileRead read = pattern::ChannelFile::readInto(
            mqb744Profile(), lines.first(c.lines), table, {}, std::any(VhfShare{c.toModel0}));
        EXPECT_EQ(read.band, c.model);
        EXPECT_FALSE(read.notRead.any());
    }
}

// A KLX-11 radio's channel 1 at 50.0125 MHz is a value of the KLX-84's range
// in the same form: the KLX-11 channels after it take the file, channel 1
// included.
TEST(Mqb744Lines, AKlx11ChannelOneInTheKlx84sRangeGoesWithTheKlx11Channels) {
    QList<QByteArray> lines;
    for (int row = 0; row < 122; ++row) {
        pattern::ChannelRecord r = defaultRecord(kKlx11, row);
        if (row == 0) r.rxFreq.assign(" 50.0125");
        lines << line(kKlx11, row, r, pattern::LineTarget::File) + "\r\n";
    }
    pattern::ChannelTable table(5, 123);
    const pattern::ChannelFile::FileRead read = pattern::ChannelFile::readInto(mqb744Profile(), lines, table);
    EXPECT_EQ(read.band, kKlx11);
    EXPECT_FALSE(read.notRead.any());
    EXPECT_EQ(table.at(kKlx11, 0).rxFreq.trimmed(), QByteArray("50.0125"));
    EXPECT_EQ(table.at(kKlx84, 0), pattern::ChannelRecord{});
}

} // namespace
