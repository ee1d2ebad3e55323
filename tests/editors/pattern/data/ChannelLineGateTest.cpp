// The gate of one channel line: each rule it judges a line by, the row a
// line names, and the reading of one line into a band of the table.

#include "editors/pattern/data/ChannelLineGate.h"

#include "TestChannels.h"
#include "TestProfiles.h"
#include "editors/klx644/Klx644Profile.h"
#include "editors/pattern/data/ToneList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace pattern;

using patterntest::channel;
using patterntest::cols;
using patterntest::k644;

namespace {

// The line the writer makes of row `row` (0-based) of `band`: the band's
// default frequency on both sides, tones "12" and "13" and codes "023" and
// "154" on a band with tones (Off and "000" on one without), narrow and in
// lists 1 and 3 on an even row, wide and in no list on an odd one.  On the
// KLX-644's VHF band, rows 4 and 5:
// "005 CHAN 5    157.0000RX 157.0000TX CTCSS: 12RX 13TX DPL: 023RX 154TX 1_3__ N"
// "006 CHAN 6    157.0000RX 157.0000TX CTCSS: 12RX 13TX DPL: 023RX 154TX LOCK  "
QByteArray writtenLine(const EditorProfile& profile, int band, int row) {
    const BandProfile& b = profile.band(band);
    const QByteArray description = "CHAN " + QByteArray::number(row + 1);
    const QByteArray freq = b.defaultFreqText;
    const bool even = row % 2 == 0;
    ChannelRecord r = channel(description, freq, freq, even ? 0b101 : 0, even ? 0 : 1);
    if (b.carriesTones) {
        r.rxTone = 11;
        r.txTone = 12;
        r.rxCode = 023;
        r.txCode = 0154;
    }
    return buildChannelLine(profile, r, band, row, LineTarget::File);
}

} // namespace

// Each rule of the gate, pinned by a line the writer made with one edit: the
// text `from` at `column` replaced by `to` (column 0: the line as written).
// The verdict is lineFieldsPass's, which names the rule that refuses a line,
// and the reader's: a line that passes is stored, one that does not is
// refused and its row stays as it was.
TEST(LineGate, EachRuleJudgesALineTheWriterMadeWithOneEdit) {
    const EditorProfile k684 = patterntest::klx684();
    const EditorProfile k611 = patterntest::klx611();
    const EditorProfile k664 = patterntest::klx664();
    const EditorProfile worv = patterntest::worv3844();
    struct Case {
        const char* rule;
        const EditorProfile* profile;
        int band;
        int row;
        int column;
        const char* from;
        const char* to;
        LineRule refusedBy; // None: the line passes
    };
    const EditorProfile* vhf644 = &k644();
    const Case cases[] = {
        {"a line as the writer made it passes", vhf644, 0, 4, 0, "", "", LineRule::None},
        // Tone fields: an entry of the tone list ("01" to "63") or Off ("64").
        {"tone range: no entry below 01", vhf644, 0, 4, 44, "12", "00", LineRule::ToneEntry},
        {"tone range: 01 is the first entry", vhf644, 0, 4, 44, "12", "01", LineRule::None},
        {"tone range: 64 is Off", vhf644, 0, 4, 44, "12", "64", LineRule::None},
        {"tone range: nothing past Off", vhf644, 0, 4, 44, "12", "65", LineRule::ToneEntry},
        {"tone range: nothing past Off, 99", vhf644, 0, 4, 44, "12", "99", LineRule::ToneEntry},
        {"tone range: the transmit tone alike", vhf644, 0, 4, 49, "13", "99", LineRule::ToneEntry},
        {"tone range: a guard line's one tone alike", vhf644, 0, 200, 44, "13", "00", LineRule::ToneEntry},
        // Code fields: three octal digits.
        {"octal code: an 8", vhf644, 0, 4, 59, "023", "028", LineRule::OctalCode},
        {"octal code: a 9 in the transmit code", vhf644, 0, 4, 65, "154", "194", LineRule::OctalCode},
        {"octal code: 777 is the largest", vhf644, 0, 4, 65, "154", "777", LineRule::None},
        // A band without tones and codes: its lines carry Off and "000".
        {"AM band: a line as the writer made it", &worv, 3, 4, 0, "", "", LineRule::None},
        {"AM band: a receive tone", &worv, 3, 4, 44, "64", "01", LineRule::ToneFreeBand},
        {"AM band: a transmit tone", &worv, 3, 4, 49, "64", "12", LineRule::ToneFreeBand},
        {"AM band: a receive code", &worv, 3, 4, 59, "000", "001", LineRule::ToneFreeBand},
        {"AM band: a transmit code", &worv, 3, 4, 65, "000", "023", LineRule::ToneFreeBand},
        // The band's own form: "L " on one VLO form, a scan field on the other.
        {"own form: a scan field on a letter-L band", &k664, 2, 4, 71, "L ", "1_3__ ", LineRule::OwnForm},
        {"own form: \"L \" on a scan-field band", &k684, 1, 4, 71, "1_3__ ", "L ", LineRule::OwnForm},
        {"own form: the mode flag a column later", vhf644, 0, 4, 77, "N", " N", LineRule::OwnForm},
        {"own form: a label in another case", vhf644, 0, 4, 23, "RX ", "Rx ", LineRule::OwnForm},
        {"own form: blanks after the last field", vhf644, 0, 4, 78, "", "   ", LineRule::None},
        {"own form: a wide line without its last blank", vhf644, 0, 5, 76, " ", "", LineRule::None},
        // Frequencies: a number in the band's form, whatever its value.
        {"frequency form: seven characters on an eight-character band", vhf644, 0, 4, 15, "157.0000", " 57.0000",
         LineRule::FrequencyForm},
        {"frequency form: not a number", vhf644, 0, 4, 15, "157.0000", "15A.0000", LineRule::FrequencyForm},
        {"frequency form: a transmit frequency of three decimals", vhf644, 0, 4, 26, "157.0000", "1570.000",
         LineRule::FrequencyForm},
        {"frequency form: off the raster", vhf644, 0, 4, 15, "157.0000", "157.0001", LineRule::None},
        {"frequency form: outside the band's limits", vhf644, 0, 4, 15, "157.0000", "100.0000", LineRule::None},
        // The editors that drop a VLO frequency's leading "?" or "0".
        {"dropped VLO character: a question mark", &k684, 1, 4, 15, " 41.0000", "?41.0000", LineRule::None},
        {"dropped VLO character: a zero", &k684, 1, 4, 26, " 41.0000", "041.0000", LineRule::None},
        {"dropped VLO character: not on an eight-character band", &k684, 0, 4, 15, "157.0000", "?57.0000",
         LineRule::FrequencyForm},
        {"dropped VLO character: not in an editor that keeps it", &k611, 1, 4, 15, " 75.0000", "075.0000",
         LineRule::FrequencyForm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const EditorProfile& profile = *c.profile;
        QByteArray line = writtenLine(profile, c.band, c.row);
        if (c.column > 0) {
            ASSERT_EQ(line.mid(c.column - 1, qstrlen(c.from)), c.from) << line.constData();
            line.replace(c.column - 1, qstrlen(c.from), c.to);
        }
        EXPECT_EQ(lineFieldsPass(profile, line, c.band, c.row).refusedBy, c.refusedBy) << line.constData();
        const bool passes = c.refusedBy == LineRule::None;

        ChannelTable table(profile.bandCount(), profile.recordsPerBand);
        const ChannelRecord before = table.at(c.band, c.row);
        const LineRead read = parseChannelLine(profile, line + "\r\n", table, c.band, 0);
        EXPECT_EQ(read.result, passes ? LineReadResult::Stored : LineReadResult::Refused);
        EXPECT_EQ(read.row, c.row);
        if (!passes) {
            EXPECT_EQ(table.at(c.band, c.row), before);
        }
    }
}

// The line format's original writer put a guard row that holds scan bits one
// column longer where its guard lines carry no scan field: a blank at 60 and
// the mode flag at 61.  Such a line reads with its flag and its transmit
// fields, leaves the row's scan bits as they were, and writes back in the
// program's own 60-column form.  A blank before the flag is no part of any
// other form: a guard line that keeps its scan field, a channel's line, and
// a guard line with something else than "N" after the blank, or with its
// flag at 61 after another character than a blank, stay refused.
TEST(LineGate, AGuardLineWithItsFlagAfterABlankReadsAsTheOriginalWriterPutIt) {
    const EditorProfile k684 = patterntest::klx684();
    const EditorProfile k611 = patterntest::klx611();
    const EditorProfile rnq = patterntest::klx684rnq();
    const EditorProfile mqb = patterntest::mqb744();
    struct Case {
        const char* what;
        const EditorProfile* profile;
        int band;
        int row;          // on an even row writtenLine ends in "N", on an odd one in a blank
        const char* tail; // in place of the written line's last character
        LineRule refusedBy;
        qint16 mode;
    };
    const qint16 narrow = Mode::kNarrow;
    const qint16 wide = Mode::kWide;
    const Case cases[] = {
        {"KLX-644 GD1, narrow", &k644(), 0, 200, " N", LineRule::None, narrow},
        {"KLX-644 GD2, wide", &k644(), 0, 201, "  ", LineRule::None, wide},
        {"KLX-684 GD1, narrow", &k684, 0, 200, " N", LineRule::None, narrow},
        {"KLX-611 GD2, narrow", &k611, 0, 201, " N", LineRule::None, narrow},
        {"MQB-744 VLO model's GD2, narrow", &mqb, 2, 121, " N", LineRule::None, narrow},
        {"a lower-case flag after the blank", &k644(), 0, 200, " n", LineRule::OwnForm, narrow},
        {"a flag and more after the blank", &k644(), 0, 200, " NN", LineRule::OwnForm, narrow},
        {"the flag after two blanks", &k644(), 0, 201, "  N", LineRule::OwnForm, narrow},
        {"the flag after a character other than a blank", &k644(), 0, 200, "XN", LineRule::OwnForm, narrow},
        {"a guard line that keeps its scan field", &rnq, 1, 200, " N", LineRule::OwnForm, narrow},
        {"a channel in no list", &k644(), 0, 5, " N", LineRule::OwnForm, narrow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EditorProfile& profile = *c.profile;
        const QByteArray written = writtenLine(profile, c.band, c.row);
        const QByteArray line = written.chopped(1) + c.tail;
        EXPECT_EQ(lineFieldsPass(profile, line, c.band, c.row).refusedBy, c.refusedBy) << line.constData();

        ChannelTable table(profile.bandCount(), profile.recordsPerBand);
        ChannelRecord& record = table.at(c.band, c.row);
        record.scanBits = 0b10010;
        record.mode = c.mode == narrow ? wide : narrow;
        const ChannelRecord before = record;
        const bool passes = c.refusedBy == LineRule::None;
        EXPECT_EQ(parseChannelLine(profile, line, table, c.band, 0).result,
                  passes ? LineReadResult::Stored : LineReadResult::Refused);
        if (!passes) {
            EXPECT_EQ(record, before);
            continue;
        }
        EXPECT_EQ(record.mode, c.mode);
        EXPECT_EQ(record.txTone, 12);
        EXPECT_EQ(record.txCode, 0154);
        EXPECT_EQ(record.scanBits, before.scanBits);
        EXPECT_EQ(buildChannelLine(profile, record, c.band, c.row, LineTarget::File), written.chopped(1) + c.tail[1]);
    }
}

// Every line that names a row and is not stored is counted once: as a row
// the band does not have when its row lies beyond the band's or before its
// first ("000"), whatever else is wrong with it, and as not valid otherwise.  Each defect
// is one edit of UHF's row 5 as the writer made it:
// "005 CHAN 5    457.0000RX 457.0000TX CTCSS: 12RX 13TX DPL: 023RX 154TX 1_3__ N"
TEST(LineGate, EveryLineThatNamesARowIsStoredOrCountedWithItsReason) {
    struct Defect {
        const char* what;
        std::function<QByteArray(QByteArray)> edit;
    };
    const auto replaced = [](int column, const char* from, const char* to) {
        return [=](QByteArray line) {
            EXPECT_EQ(line.mid(column - 1, qstrlen(from)), from) << line.constData();
            return line.replace(column - 1, qstrlen(from), to);
        };
    };
    const Defect defects[] = {
        {"none", [](QByteArray line) { return line; }},
        {"mode flag n", replaced(77, "N", "n")},
        {"mode flag W", replaced(77, "N", "W")},
        {"tone 99", replaced(44, "12", "99")},
        {"code 8a8", replaced(65, "154", "8a8")},
        {"a scan field of another kind", replaced(71, "1_3__", "1-3--")},
        {"cut at 60 characters", [](QByteArray line) { return line.left(60); }},
        {"one character more", [](QByteArray line) { return line + "N"; }},
        {"a guard row's form", [](QByteArray line) { return line.remove(58, 6).remove(43, 5); }},
        {"frequency 45x.1250", replaced(15, "457.0000", "45x.1250")},
    };
    struct Row {
        const char* number;
        LineReadResult perfect; // the line without defect
        int perfectRow;         // where it is read (a spare record's row beyond the band's)
        LineReadResult defective;
        int defectiveRow;
    };
    using enum LineReadResult;
    const Row rows[] = {
        {"005", Stored, 4, Refused, 4},        {"200", Stored, 199, Refused, 199},
        {"000", NoSuchRow, 0, NoSuchRow, 0},   {"201", NoSuchRow, 200, NoSuchRow, 0},
        {"203", NoSuchRow, 202, NoSuchRow, 0}, {"204", NoSuchRow, 0, NoSuchRow, 0},
        {"GD1", NoSuchRow, 200, NoSuchRow, 0},
    };
    const QByteArray written = writtenLine(k644(), 1, 4);
    for (const Defect& d : defects) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(d.what) + " on row " + r.number);
            const QByteArray line = r.number + d.edit(written).mid(3);
            EXPECT_TRUE(lineNamesRow(line));
            ChannelTable table(2, 203);
            const ChannelTable before = table;
            const LineRead read = parseChannelLine(k644(), line + "\r\n", table, 1, 50);
            if (std::string(d.what) == "none") {
                EXPECT_EQ(read.result, r.perfect);
                EXPECT_EQ(read.row, r.perfectRow);
                continue;
            }
            EXPECT_EQ(read.result, r.defective);
            EXPECT_EQ(read.row, r.defectiveRow);
            for (int row = 0; row < 203; ++row) ASSERT_EQ(table.at(1, row), before.at(1, row)) << row;
        }
    }
}

// Lines that name no row are passed over: a heading, a number alone (the
// "300" line that closes a download), a blank line.  VHF's guard lines name
// rows UHF does not have.  A line belongs to a band only when it names a
// row of that band.
TEST(LineGate, LinesOfNoRowArePassedOverAndBelongToNoBand) {
    ChannelTable table(2, 203);
    const QByteArray tail = " CHAN X    450.0000RX 450.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  ";
    const QByteArray vhfGuard = "201 CHAN 201  157.0000RX 157.0000TX CTCSS: 12TX DPL: 023TX N";
    struct Case {
        QByteArray line;
        LineReadResult result; // read into UHF
        int row;
        int belongsTo; // -1: no band
    };
    const Case cases[] = {
        {"abc" + tail, LineReadResult::Rejected, 0, -1},
        {"-01" + tail, LineReadResult::NoSuchRow, 0, -1},
        {" 7 " + tail, LineReadResult::Stored, 6, 1},
        {vhfGuard, LineReadResult::NoSuchRow, 0, 0},
        {"202" + vhfGuard.mid(3), LineReadResult::NoSuchRow, 0, 0},
        {"GD2" + vhfGuard.mid(3), LineReadResult::NoSuchRow, 0, 0},
        {downloadEndLine(), LineReadResult::Rejected, 0, -1},
        {"GD1", LineReadResult::Rejected, 0, -1},
        {"", LineReadResult::Rejected, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.constData());
        const LineRead read = parseChannelLine(k644(), c.line, table, 1, 50);
        EXPECT_EQ(read.result, c.result);
        EXPECT_EQ(read.row, c.row);
        EXPECT_EQ(lineNamesRow(c.line), c.result != LineReadResult::Rejected);
        for (int band : {0, 1}) EXPECT_EQ(lineBelongsToBand(k644(), c.line, band), band == c.belongsTo) << band;
    }
}

TEST(LineGate, ControlBytesInsideTheFieldsReadAsBlanks) {
    // Each case puts control bytes into one field of a line; read as a file
    // line, as an upload line (the CR before its LF kept) and bare, the record
    // writes the line again with blanks in their place, and nothing else
    // changes: lower case, commas and bytes above 127 stay as read.  A value
    // field with a blank in it is then no value the checks take: the line is
    // refused and its row stays as it was.
    const QByteArray base = "005 CHAN 5    157.0000RX 157.0000TX CTCSS: 12RX 13TX DPL: 023RX 154TX 1_3__ N";
    struct Case {
        const char* what;
        int column;
        QByteArray read;
        QByteArray written;
        LineReadResult result;
    };
    const LineReadResult stored = LineReadResult::Stored;
    const LineReadResult refused = LineReadResult::Refused;
    const Case cases[] = {
        {"description: CR, TAB, ESC, BEL", 5, "AB\rCD\t\033\aE", "AB CD   E", stored},
        {"description: DEL, 0x1F among lower case, commas and a byte above 127", 5, "a,\x7f\x1f\xe9x,yz",
         "a,  \xe9x,yz", stored},
        {"description: NUL and LF", 5, QByteArray("N\0UL\nLF", 7), "N UL LF", stored},
        {"receive frequency", 15, "157.\033000", "157. 000", refused},
        {"transmit frequency", 26, "\t57.0000", " 57.0000", refused},
        {"row number", 1, "\a05", "005", stored},
        {"receive tone", 44, "\0335", "05", refused},
    };
    struct Ending {
        const char* bytes;
        const char* as;
    };
    const Ending endings[] = {{"\r\n", "a file line"}, {"\r", "an upload line"}, {"", "a bare line"}};
    for (const Case& c : cases) {
        for (const Ending& ending : endings) {
            SCOPED_TRACE(std::string(c.what) + ", " + ending.as);
            QByteArray line = base;
            line.replace(c.column - 1, c.read.size(), c.read);
            QByteArray expected = base;
            expected.replace(c.column - 1, c.written.size(), c.written);

            ChannelTable table(k644().bandCount(), k644().recordsPerBand);
            const ChannelRecord before = table.at(0, 4);
            const LineRead read = parseChannelLine(k644(), line + ending.bytes, table, 0, 0);
            ASSERT_EQ(read.result, c.result);
            EXPECT_EQ(read.row, 4);
            ChannelRecord fields;
            ChannelRecord blanked;
            readLineFields(k644(), line + ending.bytes, 0, 4, fields);
            readLineFields(k644(), expected, 0, 4, blanked);
            EXPECT_EQ(fields, blanked);
            EXPECT_EQ(table.at(0, 4), c.result == stored ? fields : before);
            EXPECT_EQ(buildChannelLine(k644(), fields, 0, 4, LineTarget::File), expected);
        }
    }
}

// The field reader takes what it can of any field; the line reader refuses
// such lines from a file and from the radio, and their rows stay as they were.
TEST(LineGate, LenientFieldsAndShortLines) {
    ChannelTable table(2, 203);
    // Tone fields: "00" and blanks give -1; above 64 gives Off.
    const QByteArray base = "010 CHAN 10   157.0000RX 157.0000TX CTCSS: 00RX   TX DPL: 7a RX 017TX LOCK N";
    ChannelTable untouched(2, 203);
    const LineRead refused = parseChannelLine(k644(), base, untouched, 0, 0);
    EXPECT_EQ(refused.result, LineReadResult::Refused);
    EXPECT_EQ(refused.row, 9);
    EXPECT_EQ(untouched.at(0, 9), table.at(0, 9));
    readLineFields(k644(), base, 0, 9, table.at(0, 9));
    const ChannelRecord& r = table.at(0, 9);
    EXPECT_EQ(r.rxTone, -1);
    EXPECT_EQ(r.txTone, -1);
    EXPECT_EQ(r.rxCode, 0);
    EXPECT_EQ(r.txCode, 15);
    EXPECT_EQ(r.mode, 0);
    EXPECT_EQ(cols(buildChannelLine(k644(), r, 0, 9, LineTarget::File), 44, 50), "00RX 00");

    QByteArray high = base;
    high.replace(43, 2, "65");
    high.replace(48, 2, "99");
    readLineFields(k644(), high, 0, 9, table.at(0, 9));
    EXPECT_EQ(table.at(0, 9).rxTone, 63);
    EXPECT_EQ(table.at(0, 9).txTone, 63);

    // A short line: what is missing reads empty.
    table.at(0, 4).scanBits = 9;
    table.at(0, 4).mode = 0;
    const ChannelRecord kept = table.at(0, 4);
    EXPECT_EQ(parseChannelLine(k644(), "005 CHAN 5\r\n", table, 0, 0).result, LineReadResult::Refused);
    EXPECT_EQ(table.at(0, 4), kept);
    readLineFields(k644(), "005 CHAN 5\r\n", 0, 4, table.at(0, 4));
    const ChannelRecord& s = table.at(0, 4);
    EXPECT_EQ(s.description.bytes(), "CHAN 5    ");
    EXPECT_EQ(s.rxFreq.bytes(), FieldText().bytes());
    EXPECT_EQ(s.rxTone, -1);
    EXPECT_EQ(s.txCode, 0);
    EXPECT_EQ(s.scanBits, 0);
    EXPECT_EQ(s.mode, 1);
}

TEST(LineGate, FrequenciesAreStoredAsReadUnlessTheEditorDropsAVloPrefix) {
    const QByteArray rest = "RX  41.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  ";
    struct Case {
        const char* name;
        EditorProfile profile;
        const char* rx;
        const char* stored;
    };
    using namespace patterntest;
    const std::vector<Case> cases = {
        {"684 zero", klx684(), "041.0000", "41.0000   "},  {"684 question", klx684(), "?41.0000", "41.0000   "},
        {"684 blank", klx684(), " 41.0000", " 41.0000  "}, {"684 too high", klx684(), "141.0000", "141.0000  "},
        {"611 zero", klx611(), "075.0000", "075.0000  "},  {"684 VHF band", klx684(), "041.0000", "041.0000  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int bandOfCase = QByteArray(c.name).contains("VHF") ? 0 : 1;
        ChannelRecord r;
        readLineFields(c.profile, "003 CHAN 3    " + QByteArray(c.rx) + rest, bandOfCase, 2, r);
        EXPECT_EQ(r.rxFreq.bytes(), c.stored);
        EXPECT_EQ(r.txFreq.bytes(), " 41.0000  ");
    }
}

TEST(LineGate, EditorRulesOfTheOtherEditors) {
    using namespace patterntest;
    // Editors without guard rows read "GD1" and "GD2" as rows their bands do
    // not have, whatever the rest of the line.
    const EditorProfile k664 = klx664();
    ChannelTable t664(3, 201);
    LineRead read = parseChannelLine(k664, "GD1 x", t664, 0, 5);
    EXPECT_EQ(read.result, LineReadResult::NoSuchRow);
    EXPECT_EQ(read.row, 0);
    const QByteArray vhf = buildChannelLine(k664, channel("A", "157.0000", "157.0000", 0, 1), 0, 9, LineTarget::File);
    read = parseChannelLine(k664, "GD2" + vhf.mid(3), t664, 0, 5);
    EXPECT_EQ(read.result, LineReadResult::NoSuchRow);
    EXPECT_EQ(read.row, 0);

    // "L " lines read with no scan lists and the mode flag at 73.
    t664.at(2, 4).scanBits = 31;
    read =
        parseChannelLine(k664, buildChannelLine(k664, channel("B", "41.0000", "41.0000", 7, 0), 2, 4, LineTarget::File),
                         t664, 2, read.row);
    EXPECT_EQ(t664.at(2, 4).scanBits, 0);
    EXPECT_EQ(t664.at(2, 4).mode, 0);

    // MQB-744: "GD2" on model 1 names record 121; numbered guard lines read alike.
    const EditorProfile mqb = mqb744();
    ChannelTable tm(5, 123);
    const QByteArray guard =
        buildChannelLine(mqb, channel("G", "457.0000", "457.0000", 0, 0, 63, 8, 0, 9), 1, 121, LineTarget::File);
    read = parseChannelLine(mqb, "GD2" + guard.mid(3), tm, 1, read.row);
    ASSERT_EQ(read.result, LineReadResult::Stored);
    EXPECT_EQ(read.row, 121);
    EXPECT_EQ(tm.at(1, 121).txTone, 8);
    EXPECT_EQ(tm.at(1, 121).txCode, 9);
    // A guard line numbered past the table names a row the model does not have.
    EXPECT_EQ(parseChannelLine(mqb, "124" + guard.mid(3), tm, read.band, read.row).result, LineReadResult::NoSuchRow);
    // A line in a channel's form on a guard row is no valid line of that row.
    const QByteArray regular =
        buildChannelLine(mqb, channel("R", "457.0000", "457.0000", 0, 1), 1, 9, LineTarget::File);
    read = parseChannelLine(mqb, "121" + regular.mid(3), tm, 1, 0);
    EXPECT_EQ(read.result, LineReadResult::Refused);
    EXPECT_EQ(read.row, 120);
}
