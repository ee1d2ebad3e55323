// WORV-3844 channel lines, literal line by literal line: the regular line of
// every band but VLO, the VLO line with "L " and its mode flag at 73, the
// first-character exchange on UHF towards the radio only, the five bands a
// file of one line may go into, tone numbers and row numbers.

#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/data/ChannelLineGate.h"
#include "editors/pattern/data/DefaultsFile.h"
#include "editors/pattern/data/ToneList.h"
#include "editors/worv3844/Worv3844Profile.h"

#include <QList>

#include <gtest/gtest.h>

using namespace worv3844;

namespace {

pattern::ChannelRecord channel(const char* description, const char* rx, const char* tx, int scanBits, int mode,
                               int tone = 0) {
    pattern::ChannelRecord r;
    r.description.assign(description);
    r.rxFreq.assign(rx);
    r.txFreq.assign(tx);
    r.rxTone = r.txTone = static_cast<qint16>(tone);
    r.scanBits = static_cast<qint16>(scanBits);
    r.mode = static_cast<qint16>(mode);
    return r;
}

// Lines read in turn: the first as a file of that one line, which goes into
// the band it belongs to, the next into the band so chosen.
struct Reading {
    pattern::ChannelTable table{5, worv3844Profile().recordsPerBand};
    int band = -1;
    int row = 0;
    QList<int> switched;
    pattern::LineReadResult read(const QByteArray& line) {
        if (band < 0) {
            pattern::LineReadResult result = pattern::LineReadResult::Rejected;
            band = pattern::ChannelFile::readInto(worv3844Profile(), {line}, table,
                                                  {[this](int b) { switched << b; },
                                                   [&](const pattern::LineRead& read) {
                                                       row = read.row;
                                                       result = read.result;
                                                   }})
                       .band;
            return result;
        }
        const pattern::LineRead read = pattern::parseChannelLine(worv3844Profile(), line, table, band, row);
        band = read.band;
        row = read.row;
        return read.result;
    }
};

TEST(Worv3844Lines, DefaultRowOfEveryBandInFileAndRadioForm) {
    struct Case {
        int band;
        QByteArray file;
        QByteArray radio;
    };
    const Case cases[] = {
        {kVhf, "001 CHAN 1    157.0000RX 157.0000TX CTCSS: 01RX 01TX DPL: 000RX 000TX LOCK  ", {}},
        {kUhf, "001 CHAN 1    457.0000RX 457.0000TX CTCSS: 01RX 01TX DPL: 000RX 000TX LOCK  ", {}},
        {kVlo, "001 CHAN 1     41.0000RX  41.0000TX CTCSS: 01RX 01TX DPL: 000RX 000TX L  ", {}},
        {kVhfAm, "001 CHAN 1    118.0000RX 118.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  ", {}},
        {kUhfAm, "001 CHAN 1    300.0000RX 300.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  ", {}},
    };
    const std::vector<pattern::ChannelRecord> defaults = pattern::DefaultsFile::createdRecords(worv3844Profile());
    for (const Case& c : cases) {
        pattern::ChannelRecord r = defaults[size_t(c.band)];
        r.description.assign("CHAN 1");
        if (!worv3844Profile().band(c.band).carriesTones) r.rxTone = r.txTone = 63;
        EXPECT_EQ(pattern::buildChannelLine(worv3844Profile(), r, c.band, 0, pattern::LineTarget::File), c.file)
            << c.band;
        // The same record's default frequencies are alike on both sides, so
        // the exchange on UHF changes nothing here.
        EXPECT_EQ(pattern::buildChannelLine(worv3844Profile(), r, c.band, 0, pattern::LineTarget::Radio), c.file)
            << c.band;
    }
}

TEST(Worv3844Lines, ScanListsAndModeFlagDecideTheLength) {
    const QByteArray wide = "005 CHAN 5    157.0000RX 157.0000TX CTCSS: 01RX 01TX DPL: 000RX 000TX 1_3__  ";
    const QByteArray narrow = "005 CHAN 5    157.0000RX 157.0000TX CTCSS: 01RX 01TX DPL: 000RX 000TX LOCK N";
    ASSERT_EQ(wide.size(), 77);
    ASSERT_EQ(narrow.size(), 76);
    EXPECT_EQ(pattern::buildChannelLine(worv3844Profile(), channel("CHAN 5", "157.0000", "157.0000", 0b101, 1), kVhf, 4,
                                        pattern::LineTarget::File),
              wide);
    EXPECT_EQ(pattern::buildChannelLine(worv3844Profile(), channel("CHAN 5", "157.0000", "157.0000", 0, 0), kVhf, 4,
                                        pattern::LineTarget::File),
              narrow);

    // A VLO channel in scan lists writes "L " and reads back in none, narrow.
    const QByteArray vlo = "007 LOW        41.0000RX  41.0250TX CTCSS: 01RX 01TX DPL: 000RX 000TX L N";
    ASSERT_EQ(vlo.size(), 73);
    EXPECT_EQ(pattern::buildChannelLine(worv3844Profile(), channel("LOW", " 41.0000", "41.0250", 0b11, 0), kVlo, 6,
                                        pattern::LineTarget::Radio),
              vlo);
    Reading r;
    r.band = kVlo;
    ASSERT_EQ(r.read(vlo + "\r\n"), pattern::LineReadResult::Stored);
    const pattern::ChannelRecord& back = r.table.at(kVlo, 6);
    EXPECT_EQ(back.rxFreq.bytes(), QByteArray(" 41.0000  "));
    EXPECT_EQ(back.txFreq.bytes(), QByteArray(" 41.0250  "));
    EXPECT_EQ(back.mode, 0);
    EXPECT_EQ(back.scanBits, 0);
}

TEST(Worv3844Lines, UhfExchangesTowardsTheRadioOnly) {
    const pattern::ChannelRecord r = channel("SITE", "457.1250", "512.0000", 0, 1);
    auto freqs = [&](int band, pattern::LineTarget target) {
        return pattern::buildChannelLine(worv3844Profile(), r, band, 0, target).mid(14, 19);
    };
    EXPECT_EQ(freqs(kUhf, pattern::LineTarget::Radio), QByteArray("557.1250RX 412.0000"));
    EXPECT_EQ(freqs(kUhf, pattern::LineTarget::File), QByteArray("457.1250RX 512.0000"));
    EXPECT_EQ(freqs(kUhfAm, pattern::LineTarget::Radio), QByteArray("457.1250RX 512.0000"));
    EXPECT_EQ(freqs(kVhf, pattern::LineTarget::Radio), QByteArray("457.1250RX 512.0000"));
}

// The band rule takes the value the check of each band judges (whole MHz, a
// half to the even neighbour): a file of one channel at an edge its band's
// check accepts goes into that band.
TEST(Worv3844Lines, AFileOfOneLineGoesIntoOneOfFiveBands) {
    struct Case {
        const char* rx;
        int band; // -1: the band's check refuses the line, which belongs to no band
    };
    const Case cases[] = {
        {"174.0000", kVhf},   {"174.5000", kVhf},   {"174.5025", -1},   {"400.5000", kUhfAm}, {"402.5000", -1},
        {"402.5025", kUhf},   {"403.0000", kUhf},   {"138.0000", kVhf}, {"137.5000", kVhf},   {"137.4975", kVhfAm},
        {"117.5000", kVhfAm}, {"224.5025", kUhfAm}, {" 50.0000", kVlo}, {" 50.5000", kVlo},   {" 29.5000", kVlo},
        {"        ", -1},     {"ABC.DEFG", -1},     {"174.0001", -1},   {"137.9999", -1},
    };
    for (const Case& c : cases) {
        QByteArray line = "001 CHAN 1    157.0000RX 157.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  ";
        line.replace(14, 8, c.rx);
        line.replace(25, 8, c.rx);
        if (c.band == kVlo) line.replace(70, 6, "L  "); // the VLO line form
        Reading r;
        EXPECT_EQ(r.read(line), c.band < 0 ? pattern::LineReadResult::Rejected : pattern::LineReadResult::Stored)
            << c.rx;
        EXPECT_EQ(r.band, c.band) << c.rx;
        EXPECT_EQ(r.switched, c.band < 0 ? QList<int>{} : QList<int>{c.band}) << c.rx;
    }
}

// A VHF AM value with tones is no line of the AM band: a radio's VHF channel
// 1 at 129 MHz with tones goes with the VHF channels after it, and is read
// there whole.
TEST(Worv3844Lines, AChannelOneInVhfAmRangeWithTonesGoesWithTheVhfChannels) {
    QList<QByteArray> lines;
    for (int row = 0; row < 200; ++row) {
        const QByteArray freq = row == 0 ? "129.0000" : "157.0000";
        const pattern::ChannelRecord r = channel("UP", freq, freq, 0, 1, 4);
        lines << pattern::buildChannelLine(worv3844Profile(), r, kVhf, row, pattern::LineTarget::File) + "\r\n";
    }
    pattern::ChannelTable table(5, worv3844Profile().recordsPerBand);
    const pattern::ChannelFile::FileRead read = pattern::ChannelFile::readInto(worv3844Profile(), lines, table);
    EXPECT_EQ(read.band, kVhf);
    EXPECT_FALSE(read.notRead.any());
    EXPECT_EQ(table.at(kVhf, 0).rxFreq.trimmed(), QByteArray("129.0000"));
    EXPECT_EQ(table.at(kVhf, 0).rxTone, 4);
}

TEST(Worv3844Lines, ToneNumbersAndRowNumbers) {
    struct Tone {
        const char* field;
        int index;
    };
    // "01" is 67.0 Hz: the number minus 1, as every pattern editor reads it.
    // The list has no entry for "00" or "65" to "99": such a line leaves its row.
    const Tone tones[] = {{"01", 0}, {"02", 1}, {"64", 63}, {"65", -2}, {"99", -2}, {"00", -2}};
    for (const Tone& t : tones) {
        QByteArray line = "003 TONE      157.0000RX 157.0000TX CTCSS: 01RX 01TX DPL: 000RX 000TX LOCK  ";
        line.replace(43, 2, t.field);
        line.replace(48, 2, t.field);
        Reading r;
        r.band = kVhf;
        const pattern::ChannelRecord before = r.table.at(kVhf, 2);
        if (t.index == -2) {
            EXPECT_EQ(r.read(line), pattern::LineReadResult::Refused) << t.field;
            EXPECT_EQ(r.table.at(kVhf, 2), before) << t.field;
            continue;
        }
        ASSERT_EQ(r.read(line), pattern::LineReadResult::Stored) << t.field;
        EXPECT_EQ(r.table.at(kVhf, 2).rxTone, t.index) << t.field;
        EXPECT_EQ(r.table.at(kVhf, 2).txTone, t.index) << t.field;
    }

    const QByteArray body = " NUMBERED  157.5000RX 157.5000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  ";
    // Channels "202" and "000", which the band does not have, are counted
    // apart, and "ABC" names none; no row changes.
    struct Numbered {
        const char* number;
        pattern::LineReadResult result;
    };
    for (const Numbered n :
         {Numbered{"000", pattern::LineReadResult::NoSuchRow}, Numbered{"ABC", pattern::LineReadResult::Rejected},
          Numbered{"202", pattern::LineReadResult::NoSuchRow}}) {
        const char* number = n.number;
        Reading r;
        r.band = kVhf;
        const pattern::ChannelTable before = r.table;
        EXPECT_EQ(r.read(QByteArray(number) + body), n.result) << number;
        EXPECT_EQ(r.row, 0) << number;
        for (int row = 0; row < worv3844Profile().recordsPerBand; ++row)
            ASSERT_EQ(r.table.at(kVhf, row), before.at(kVhf, row)) << number << " row " << row;
    }
    // "201" lands in the spare record no grid row shows, and counts as a
    // channel the band does not have.
    Reading r;
    r.band = kVhf;
    ASSERT_EQ(r.read("201" + body), pattern::LineReadResult::NoSuchRow);
    EXPECT_EQ(r.row, 200);
    EXPECT_EQ(r.table.at(kVhf, 200).description.trimmed(), QByteArray("NUMBERED"));
}

// The AM bands carry no tones and codes: their lines hold "64" and "000"
// there, and a line with anything else, or cut before those fields, leaves
// its row as it was.
TEST(Worv3844Lines, AnAmLineWithOtherToneOrCodeFieldsIsRefused) {
    struct Case {
        int at; // 0-based column
        const char* field;
    };
    const Case cases[] = {{43, "ab"}, {48, "xy"}, {43, "00"}, {48, "05"}, {58, "999"}, {64, "8a8"}, {58, "023"}};
    for (const int band : {kVhfAm, kUhfAm}) {
        const QByteArray freq = band == kVhfAm ? "127.5000" : "300.0125";
        QByteArray good = "004 AIR       " + freq + "RX " + freq + "TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  ";
        QList<QByteArray> bad;
        for (const Case& c : cases) bad << QByteArray(good).replace(c.at, qstrlen(c.field), c.field);
        bad << good.left(40);
        for (const QByteArray& line : bad) {
            Reading r;
            r.band = band;
            const pattern::ChannelRecord before = r.table.at(band, 3);
            EXPECT_EQ(r.read(line), pattern::LineReadResult::Refused) << band << " " << line.toStdString();
            EXPECT_EQ(r.table.at(band, 3), before) << band << " " << line.toStdString();
        }
        Reading r;
        r.band = band;
        ASSERT_EQ(r.read(good), pattern::LineReadResult::Stored) << band;
        EXPECT_EQ(pattern::buildChannelLine(worv3844Profile(), r.table.at(band, 3), band, 3, pattern::LineTarget::File),
                  good);
    }
}

TEST(Worv3844Lines, EveryBandWritesReadsAndWritesTheSameLine) {
    const pattern::ChannelRecord samples[] = {
        channel("A", "157.0250", "158.0000", 0b10101, 1, 12), channel("B", "457.1250", "512.0000", 0, 0, 63),
        channel("C", " 33.5250", "34.0000", 0b1, 0, 5),       channel("D", "127.5000", "127.5000", 0b11111, 1, 63),
        channel("E", "300.0125", "301.0000", 0, 1, 63),
    };
    for (int band = 0; band < 5; ++band) {
        pattern::ChannelRecord rec = samples[band];
        rec.rxCode = band == kVhf ? 023 : 0;
        if (band == kVlo) rec.scanBits = 0; // VLO lines carry no scan lists
        const QByteArray line = pattern::buildChannelLine(worv3844Profile(), rec, band, 9, pattern::LineTarget::File);
        Reading r;
        r.band = band;
        ASSERT_EQ(r.read(line + "\r\n"), pattern::LineReadResult::Stored) << band;
        const pattern::ChannelRecord& back = r.table.at(band, 9);
        EXPECT_EQ(pattern::buildChannelLine(worv3844Profile(), back, band, 9, pattern::LineTarget::File), line) << band;
        // Only UHF lines to the radio differ from the file's.
        EXPECT_EQ(pattern::buildChannelLine(worv3844Profile(), back, band, 9, pattern::LineTarget::Radio) == line,
                  band != kUhf)
            << band;
    }
}

} // namespace
