// The rules of grid rows and keys without widgets: the cells of each row kind
// and frequency form and back, the numbered descriptions, the guard-mark
// policies and the description and code keys.

#include "editors/pattern/data/GridRules.h"

#include "TestProfiles.h"
#include "editors/pattern/data/KeyRules.h"
#include "editors/pattern/data/ToneList.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

using namespace pattern;

namespace {

ChannelRecord sample(const char* rx, const char* tx) {
    ChannelRecord r;
    r.scanBits = 0b00101;
    r.description.assign("HOME");
    r.mode = Mode::kNarrow;
    r.rxFreq.assign(rx);
    r.txFreq.assign(tx);
    r.rxTone = 12;
    r.rxCode = 0;
    r.txTone = 63;
    r.txCode = 023;
    return r;
}

QStringList asList(const RowTexts& texts) { return QStringList(texts.begin(), texts.end()); }

} // namespace

TEST(GridRules, CellsOfEachRowKindAndFrequencyForm) {
    EditorProfile p = patterntest::klx684(); // VHF with guard rows, VLO of seven characters
    BandProfile plain = p.bands[1];
    plain.cellForm = FreqCellForm::Plain8;
    p.bands.push_back(plain);
    BandProfile trimmed = p.bands[1];
    trimmed.cellForm = FreqCellForm::Trimmed;
    p.bands.push_back(trimmed);
    const QString tone12 = QStringLiteral("103.5 ");
    struct Case {
        const char* what;
        int band, row;
        ChannelRecord record;
        QStringList cells;
    };
    const Case cases[] = {
        {"regular",
         0,
         4,
         sample("157.0250", "157.6250"),
         {"1", "005 ", "1_3__ ", "HOME", "n ", "157.0250 ", tone12, "000 ", "157.6250 ", "Off   ", "023 "}},
        {"guard row",
         0,
         201,
         sample("157.0250", "157.0250"),
         {"1", "GD2", "1_3__ ", "HOME", "n ", "157.0250 ", "", "          ", "157.0250 ", "Off   ", "023 "}},
        {"seven characters",
         1,
         0,
         sample(" 41.0025", "41.0050"),
         {"1", "001 ", "1_3__ ", "HOME", "n ", "41.0025  ", tone12, "000 ", "41.0050  ", "Off   ", "023 "}},
        {"plain cell on seven",
         2,
         0,
         sample(" 41.0025", "41.0050"),
         {"1", "001 ", "1_3__ ", "HOME", "n ", " 41.0025 ", tone12, "000 ", "41.0050  ", "Off   ", "023 "}},
        {"trimmed cell on seven",
         3,
         0,
         sample(" 41.0025", "41.0050 "),
         {"1", "001 ", "1_3__ ", "HOME", "n ", "41.0025", tone12, "000 ", "41.0050", "Off   ", "023 "}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(asList(rowTexts(p, c.band, c.row, c.record, 1)), c.cells) << c.what;
        // What a row shows stores back as the same channel (the frequency as
        // its cell shows it).
        const std::optional<ChannelRecord> back = storeRowTexts(rowTexts(p, c.band, c.row, c.record, 1), {});
        ASSERT_TRUE(back.has_value()) << c.what;
        EXPECT_EQ(back->scanBits, c.record.scanBits) << c.what;
        EXPECT_EQ(back->description, c.record.description) << c.what;
        EXPECT_EQ(back->txCode, c.record.txCode) << c.what;
        EXPECT_EQ(back->rxFreq.trimmed(), c.record.rxFreq.trimmed()) << c.what;
    }

    // The side panel's boxes: the stored text, or with the trimmed form without
    // its leading blanks and cut to the band's length.
    const FieldText stored(" 41.00259");
    EXPECT_EQ(freqBoxText(p.bands[1], stored), QStringLiteral(" 41.0025"));
    EXPECT_EQ(freqBoxText(p.bands[3], stored), QStringLiteral("41.0025"));
    EXPECT_EQ(freqBoxText(p.bands[0], FieldText("157.0250")), QStringLiteral("157.0250"));

    // A guard row that keeps its receive tone shows it.
    EditorProfile toned = patterntest::klx684();
    toned.bands[0].guard.rxTone = true;
    EXPECT_EQ(rowTexts(toned, 0, 200, sample("157.0250", "157.0250"), 0)[kColRxTone - 1], tone12);
}

TEST(GridRules, ABandWithoutTonesShowsBlanksAndKeepsItsRecordsTonesAndCodes) {
    const EditorProfile p = patterntest::worv3844();          // bands 3 and 4 carry no tones
    const ChannelRecord rec = sample("127.5000", "127.5000"); // tone 12, code 023, as a file may bring
    const RowTexts cells = rowTexts(p, 3, 9, rec, 0);
    EXPECT_EQ(asList(cells), (QStringList{"0", "010 ", "1_3__ ", "HOME", "n ", "127.5000 ", "      ", "  ", "127.5000 ",
                                          "      ", "  "}));

    RowTexts typed = cells;
    typed[kColDescription - 1] = QStringLiteral("TOWER");
    typed[kColRxTone - 1] = QStringLiteral("71.9");
    typed[kColTxCode - 1] = QStringLiteral("777");
    const std::optional<ChannelRecord> back = storeRowTexts(typed, rec, false);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->description.trimmed(), QByteArray("TOWER"));
    EXPECT_EQ(back->rxTone, rec.rxTone);
    EXPECT_EQ(back->rxCode, rec.rxCode);
    EXPECT_EQ(back->txTone, rec.txTone);
    EXPECT_EQ(back->txCode, rec.txCode);

    for (int col = 1; col <= kColumnCount; ++col) {
        EXPECT_TRUE(bandUsesColumn(p.bands[0], col)) << col;
        EXPECT_EQ(bandUsesColumn(p.bands[3], col), !isToneOrCodeColumn(col)) << col;
    }
}

TEST(GridRules, AnUnreadableScanCellStoresNothingAndTheMarkCellIsNotRead) {
    const EditorProfile p = patterntest::klx684();
    const ChannelRecord before = sample("157.0250", "157.6250");
    RowTexts cells = rowTexts(p, 0, 4, before, 0);

    cells[kColScan - 1] = QStringLiteral("1 3"); // a blank inside the lists
    EXPECT_FALSE(storeRowTexts(cells, before).has_value()) << "nothing is stored";

    // The mark cell is no part of the record: whatever it holds, the row stores.
    cells[kColScan - 1] = QStringLiteral("LOCK ");
    cells[kColDescription - 1] = QStringLiteral("NEW NAME 12");
    cells[kColMark - 1] = QStringLiteral("x");
    const std::optional<ChannelRecord> rec = storeRowTexts(cells, before);
    ASSERT_TRUE(rec.has_value());
    EXPECT_EQ(rec->scanBits, 0) << "the fields are stored all the same";
    EXPECT_EQ(rec->description.trimmed(), QByteArray("NEW NAME"));
}

// A row stored from cells that still show what its record gives them keeps
// the record as it was read (a description with a blank in front, a guard
// row's receive side); only an edited cell changes its field.
TEST(GridRules, OnlyEditedCellsChangeTheRecordTheyAreStoredInto) {
    const EditorProfile p = patterntest::klx684();
    ChannelRecord read = sample("157.0250", "157.6250");
    read.description.assign(" LEAD 1");
    for (const int row : {4, 200}) { // a channel and a guard row
        SCOPED_TRACE(row);
        RowTexts cells = rowTexts(p, 0, row, read, 1);
        EXPECT_EQ(cells[kColDescription - 1], QStringLiteral("LEAD 1"));
        // The cells' own forms, blanks included, are no edit.
        cells[kColScan - 1] = cells[kColScan - 1].trimmed();
        cells[kColTxFreq - 1] = QStringLiteral(" 157.6250");
        EXPECT_EQ(storeEditedRowTexts(p, 0, row, cells, read), read);

        cells[kColMode - 1] = QStringLiteral("w");
        cells[kColTxCode - 1] = QStringLiteral("754 ");
        ChannelRecord edited = read;
        edited.mode = Mode::kWide;
        edited.txCode = 0754;
        EXPECT_EQ(storeEditedRowTexts(p, 0, row, cells, read), edited);

        cells[kColDescription - 1] = QStringLiteral("LEAD 2");
        edited.description.assign("LEAD 2");
        EXPECT_EQ(storeEditedRowTexts(p, 0, row, cells, read), edited);

        cells[kColScan - 1] = QStringLiteral("1 3");
        EXPECT_FALSE(storeEditedRowTexts(p, 0, row, cells, read).has_value());
    }
}

TEST(GridRules, NumberedDescriptions) {
    struct Case {
        const char* description;
        bool on;
        const char* row1;
        const char* row12;
    };
    const Case cases[] = {
        {"CHAN 1", true, "CHAN 1", "CHAN 12"},
        {"CHAN  7", true, "CHAN  7", "CHAN  18"},
        {"7", true, "7", "18"},
        {"PORT 2.5", true, "PORT 2", "PORT 13"},       // rounded half to even
        {"ABCDE 999", true, "ABCDE 999", "ABCDE 101"}, // the nine characters a channel line carries
        {"AB 12345678", true, "AB 123456", "AB 123456"},
        {"HOME", false, "", ""},
        {"CH 1A", false, "", ""},
        {"", false, "", ""},
    };
    for (const Case& c : cases) {
        const DescriptionNumbering n = numberingOf(QString::fromLatin1(c.description));
        EXPECT_EQ(n.on, c.on) << c.description;
        if (!c.on) continue;
        EXPECT_EQ(n.numbered(1), QString::fromLatin1(c.row1)) << c.description;
        EXPECT_EQ(n.numbered(12), QString::fromLatin1(c.row12)) << c.description;
    }
}

TEST(GridRules, GuardMarkPolicies) {
    using M = GuardPolicy::Marks;
    struct Case {
        M policy;
        GuardMarks before;
        MarkEdit edited;
        GuardMarks after;
    };
    const Case cases[] = {
        {M::LinkedToLastChannel, {0, 0, 1}, MarkEdit::Gd2, {1, 1, 1}}, // a guard row marks all three
        {M::LinkedToLastChannel, {1, 0, 1}, MarkEdit::Gd1, {1, 0, 0}}, // one off clears both
        {M::LinkedToLastChannel, {0, 1, 1}, MarkEdit::LastChannel, {0, 0, 0}},
        {M::LinkedToLastChannel, {1, 0, 0}, MarkEdit::LastChannel, {1, 0, 0}}, // the channel alone
        {M::LinkedToLastChannel, {0, 1, 0}, MarkEdit::None, {1, 1, 1}},
        {M::LinkedToLastChannel, {0, 0, 0}, MarkEdit::OtherRow, {0, 0, 0}},
        {M::AlwaysOn, {0, 0, 0}, MarkEdit::OtherRow, {0, 1, 1}},
        {M::AlwaysOn, {1, 1, 1}, MarkEdit::Gd1, {1, 1, 1}},
        {M::AlwaysOn, {1, 0, 1}, MarkEdit::LastChannel, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        const GuardMarks got = linkGuardMarks(c.policy, c.before, c.edited);
        EXPECT_EQ(got, c.after) << int(c.policy) << ' ' << c.before.last << c.before.gd1 << c.before.gd2 << " edit "
                                << int(c.edited) << " gave " << got.last << got.gd1 << got.gd2;
    }
}

TEST(KeyRules, DescriptionAndCodeKeys) {
    const QByteArray passDescription = "ABZ09-./:+?_ ";
    for (char c : passDescription) EXPECT_EQ(descriptionKey(c), c) << c;
    EXPECT_EQ(descriptionKey('a'), 'A');
    EXPECT_EQ(descriptionKey('z'), 'Z');
    EXPECT_EQ(descriptionKey(8), 8);
    for (char c : QByteArray("*#,;!\"@(")) EXPECT_EQ(descriptionKey(c), 0) << c;
    EXPECT_EQ(descriptionKey(0xE9), 0); // é

    for (char c : QByteArray("01234567")) EXPECT_EQ(codeKey(c), c);
    EXPECT_EQ(codeKey(8), 8);
    EXPECT_EQ(codeKey(13), 13);
    for (char c : QByteArray("89a -")) EXPECT_EQ(codeKey(c), 0) << c;
}

// The forms a paste must leave in a checked box: a frequency is digits with
// at most one point (after one leading blank on a seven-character band), a
// code the digits 0 to 7; anything else holds a character the box cannot.
TEST(KeyRules, CheckedBoxFormsTakeOnlyWhatTheBoxHolds) {
    const BandProfile vhf = patterntest::band("VHF", 202, 2, 138, 174, "157.0000");
    const BandProfile vlo = patterntest::band("VLO", 200, 0, 30, 50, "41.0000", 7, LineForm::Vlo);
    struct Case {
        QString form;
        const char* text;
        bool holds;
    };
    const Case cases[] = {
        {freqBoxForm(vhf), "146.5250", true},
        {freqBoxForm(vhf), "146", true},
        {freqBoxForm(vhf), ".5", true},
        {freqBoxForm(vhf), "", true},
        {freqBoxForm(vhf), " 146.5", false},
        {freqBoxForm(vhf), "146..5", false},
        {freqBoxForm(vhf), "1.4.6", false},
        {freqBoxForm(vhf), "146,5", false},
        {freqBoxForm(vhf), "146.5\n", false},
        {freqBoxForm(vhf), "+146", false},
        {freqBoxForm(vhf), "146.5x", false},
        {freqBoxForm(vhf), "\xd9\xa1", false},
        {freqBoxForm(vlo), " 41.0000", true},
        {freqBoxForm(vlo), "41.0000", true},
        {freqBoxForm(vlo), "  41.0", false},
        {freqBoxForm(vlo), "41.0 ", false},
        {freqBoxForm(vlo), "4 1", false},
        {codeBoxForm(), "017", true},
        {codeBoxForm(), "", true},
        {codeBoxForm(), "018", false},
        {codeBoxForm(), " 17", false},
        {codeBoxForm(), "1\t7", false},
    };
    for (const Case& c : cases) {
        const QRegularExpression form(QRegularExpression::anchoredPattern(c.form));
        ASSERT_TRUE(form.isValid()) << c.form.toStdString();
        EXPECT_EQ(form.match(QString::fromUtf8(c.text)).hasMatch(), c.holds)
            << c.form.toStdString() << " \"" << c.text << '"';
    }
}
