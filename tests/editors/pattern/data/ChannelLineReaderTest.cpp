// Reading channel lines: one line into a band of the table (the gate's
// verdict and the row it names), and the lines of a whole file or upload
// into the band most of them belong to.

#include "editors/pattern/data/ChannelLineReader.h"

#include "TestChannels.h"
#include "TestProfiles.h"
#include "editors/klx644/Klx644Profile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace pattern;

using patterntest::channel;
using patterntest::cols;
using patterntest::k644;

// ---- the reader ----------------------------------------------------------------------

TEST(ReadLine, GuardLetterLinesNameTheLastRowsOfTheCurrentBand) {
    const QByteArray gd1 = "GD1 CHAN 201  157.0000RX 157.0000TX CTCSS: 12TX DPL: 023TX N";
    ChannelTable table(2, 203);
    table.at(0, 200).rxTone = 5;
    LineRead read = parseChannelLine(k644(), gd1, table, 0, 17);
    ASSERT_EQ(read.result, LineReadResult::Stored);
    EXPECT_EQ(read.row, 200);
    const ChannelRecord& g = table.at(0, 200);
    EXPECT_EQ(g.txTone, 11);
    EXPECT_EQ(g.txCode, 19);
    EXPECT_EQ(g.mode, 0);
    EXPECT_EQ(g.rxTone, 5); // not carried by a guard line

    read = parseChannelLine(k644(), "GD2" + gd1.mid(3), table, read.band, read.row);
    ASSERT_EQ(read.result, LineReadResult::Stored);
    EXPECT_EQ(read.row, 201);

    // Any other third character keeps the current row, read in its layout:
    // a guard line's fields do not pass there, and it names no row to count.
    const QByteArray regular = "GD3 CHAN 34   157.0000RX 157.0000TX CTCSS: 12RX 12TX DPL: 023RX 023TX LOCK  ";
    read = parseChannelLine(k644(), regular, table, read.band, 33);
    ASSERT_EQ(read.result, LineReadResult::Stored);
    EXPECT_EQ(read.row, 33);
    read = parseChannelLine(k644(), "GD3" + gd1.mid(3), table, read.band, 33);
    EXPECT_EQ(read.result, LineReadResult::Rejected);
    EXPECT_EQ(read.row, 0);

    // On the UHF band (no guard rows) "GD1" names the row after its last
    // channel, which it does not have: a guard line is counted as such, and a
    // line in UHF's own form is kept in the spare record out of sight.
    read = parseChannelLine(k644(), gd1, table, 1, read.row);
    EXPECT_EQ(read.result, LineReadResult::NoSuchRow);
    EXPECT_EQ(read.row, 0);
    const ChannelRecord uhf198 = table.at(1, 197);
    read = parseChannelLine(k644(), "GD1" + regular.mid(3).replace("157.0000", "457.0000"), table, 1, read.row);
    EXPECT_EQ(read.result, LineReadResult::NoSuchRow);
    EXPECT_EQ(read.row, 200);
    EXPECT_EQ(table.at(1, 197), uhf198);

    // A "G" line of no row before a UHF channel: the file is UHF's, and the
    // line is passed over there.
    ChannelTable fresh(2, 203);
    ChannelLineReader reader(k644(), fresh);
    reader.read("GD1 x\r\n");
    reader.read(buildChannelLine(k644(), channel("CHAN 1", "450.0000", "450.0000", 0, 1), 1, 0, LineTarget::File));
    reader.finish();
    EXPECT_EQ(reader.band(), 1);
    EXPECT_FALSE(reader.notRead().any());
    EXPECT_EQ(fresh.at(1, 0).description.trimmed(), "CHAN 1");
}

// A line belongs to a band when it names one of the band's rows, is in the
// band's own line form there and the band's check accepts its receive
// field; the band rule takes the value that check judges (the field in the
// band's form, rounded to whole MHz with a half to the even neighbour).  A
// file of one line goes into the band it belongs to, and one that belongs to
// none stores nothing.
TEST(ReadLine, ALineBelongsToTheBandWhoseCheckAcceptsItInItsOwnForm) {
    struct Case {
        const char* name;
        EditorProfile profile;
        const char* rx;
        int band;
        bool belongs; // to `band`, and so chooses it
    };
    using namespace patterntest;
    const std::vector<Case> cases = {
        {"644 top of VHF", klx644::klx644Profile(), "174.0000", 0, true},
        {"644 VHF upper edge", klx644::klx644Profile(), "174.5000", 0, true},
        {"644 above VHF", klx644::klx644Profile(), "174.5025", 1, false},
        {"644 off the raster", klx644::klx644Profile(), "174.0001", 0, false},
        {"644 UHF", klx644::klx644Profile(), "403.0000", 1, true},
        {"644 in no band", klx644::klx644Profile(), "100.0000", 0, false},
        {"644 blank", klx644::klx644Profile(), "        ", 0, false},
        {"684 top of VLO", klx684(), " 50.0000", 1, true},
        {"684 VLO upper edge", klx684(), " 50.5000", 1, true},
        {"684 above VLO", klx684(), " 50.5025", 0, false},
        {"684 VLO by a dropped zero", klx684(), "050.5000", 1, true},
        {"684 VHF", klx684(), "138.0000", 0, true},
        {"611 top of VLO", klx611(), " 88.0000", 1, true},
        {"611 VLO upper edge", klx611(), " 88.5000", 1, true},
        {"611 above VLO", klx611(), " 88.5025", 0, false},
        {"611 VLO in VHF's form", klx611(), "075.0000", 1, false},
        {"664 VHF", klx664(), "174.0000", 0, true},
        {"664 VHF off the raster", klx664(), "174.0001", 0, false},
        {"664 VHF lower edge", klx664(), "137.5000", 0, true},
        {"664 UHF lower edge", klx664(), "402.5025", 1, true},
        {"664 VLO", klx664(), " 50.0000", 2, true},
        {"664 VLO off the raster", klx664(), " 50.0001", 2, false},
        {"664 VLO in VHF's form", klx664(), "045.0000", 2, false},
        {"664 blank", klx664(), "", 2, false},
        {"WORV UHF AM", worv3844(), "402.5000", 4, false},
        {"WORV UHF lower edge", worv3844(), "402.5025", 1, true},
        {"WORV UHF AM upper edge", worv3844(), "400.5000", 4, true},
        {"WORV VHF AM upper edge", worv3844(), "137.4975", 3, true},
        {"WORV VHF lower edge", worv3844(), "137.5000", 0, true},
        {"WORV VLO", worv3844(), " 50.0000", 2, true},
        {"MQB VLO2", mqb744(), " 88.0000", 4, true},
        {"MQB VLO2 upper edge", mqb744(), " 88.5000", 4, true},
        {"MQB VHF lower edge", mqb744(), "137.5000", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray field = QByteArray(c.rx).rightJustified(8, ' ');
        // The tail of the band's own form: a line of another form is in no band.
        const bool letterL = c.profile.band(c.band).lineForm == pattern::LineForm::VloLetterL;
        const QByteArray line = "001 CHAN 1    " + field + "RX " + field + "TX CTCSS: 64RX 64TX DPL: 000RX 000TX " +
                                (letterL ? "L  " : "LOCK  ");
        EXPECT_EQ(lineBand(c.profile, line), c.band);
        for (int band = 0; band < c.profile.bandCount(); ++band)
            EXPECT_EQ(lineBelongsToBand(c.profile, line, band), c.belongs && band == c.band) << band;
        EXPECT_EQ(bandOfLines(c.profile, {line}), c.belongs ? std::optional<int>(c.band) : std::nullopt);
    }
}

namespace {

// A file of the lines named by `rx`, the receive frequency of channel 1, 2,
// ... in turn (both frequencies of a line alike), in the regular form: what
// the reader makes of it.
struct FileOfFrequencies {
    const char* name;
    EditorProfile profile;
    std::vector<const char*> rx;
    std::optional<int> band; // the band chosen
    int refused = 0;
};

QList<QByteArray> regularLines(const std::vector<const char*>& rx) {
    QList<QByteArray> lines;
    for (size_t i = 0; i < rx.size(); ++i) {
        const QByteArray number = QByteArray::number(qsizetype(i + 1)).rightJustified(3, '0');
        const QByteArray field = QByteArray(rx[i]).rightJustified(8, ' ');
        const QByteArray description = ("CHAN " + QByteArray::number(qsizetype(i + 1))).leftJustified(9, ' ');
        lines << number + ' ' + description + ' ' + field + "RX " + field +
                     "TX CTCSS: 05RX 05TX DPL: 023RX 023TX LOCK  \r\n";
    }
    return lines;
}

} // namespace

// The lines of a file or an upload go into the band most of them belong to,
// and every line is read there; a channel 1 of another band's range, or first
// lines of another band's values, neither choose the band nor are lost.  Of
// bands with as many lines, the band of the first such line; a file of no
// band stores nothing and counts its lines.
TEST(ReadLine, TheBandOfALinesFileIsTheBandMostOfThemBelongTo) {
    using namespace patterntest;
    const std::vector<FileOfFrequencies> cases = {
        {"644: UHF values first", klx644::klx644Profile(), {"450.0000", "157.0000", "158.0000"}, 0},
        {"644: one each, the first wins", klx644::klx644Profile(), {"450.0000", "157.0000"}, 1},
        {"644: one each after a line of no band", klx644::klx644Profile(), {"100.0000", "157.0000", "450.0000"}, 0},
        {"644: no line of a band", klx644::klx644Profile(), {"100.0000", "999.0000"}, std::nullopt, 2},
        {"664: VHF after a VLO value in VHF's form", klx664(), {"045.0000", "157.0000", "158.0000"}, 0},
        {"664: VLO values in VHF's form only", klx664(), {"045.0000", "046.0000"}, std::nullopt, 2},
        {"611: VHF after a VLO value in VHF's form", klx611(), {"075.0000", "157.0000"}, 0},
        {"684: the dropped zero is VLO's own form", klx684(), {"045.0000", "046.0000", "157.0000"}, 1, 1},
        {"684: VHF after one such line", klx684(), {"045.0000", "157.0000", "158.0000"}, 0},
        {"WORV: VHF AM values with tones belong to no band", worv3844(), {"129.0000", "157.0000"}, 0},
        {"MQB: a VLO2 value at VLO's edge", mqb744(), {" 50.0125", " 71.0000", " 72.0000"}, 4},
    };
    for (const FileOfFrequencies& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<QByteArray> lines = regularLines(c.rx);
        EXPECT_EQ(bandOfLines(c.profile, lines), c.band);
        ChannelTable table(c.profile.bandCount(), c.profile.recordsPerBand);
        const ChannelTable before = table;
        std::vector<int> switches;
        QList<LineRead> reads;
        ChannelLineReader reader(c.profile, table,
                                 {[&](int band) { switches.push_back(band); }, [&](const LineRead& r) { reads << r; }});
        for (const QByteArray& line : lines) reader.read(line);
        EXPECT_TRUE(switches.empty()) << "nothing is read before the lines end";
        reader.finish();
        reader.finish();
        EXPECT_EQ(reader.band(), c.band.value_or(-1));
        EXPECT_EQ(switches, c.band ? std::vector<int>{*c.band} : std::vector<int>{});
        EXPECT_EQ(reader.notRead().refused, c.refused);
        EXPECT_EQ(reader.notRead().noSuchRow, 0);
        if (!c.band) {
            EXPECT_TRUE(reads.isEmpty());
            for (int band = 0; band < c.profile.bandCount(); ++band)
                for (int row = 0; row < c.profile.recordsPerBand; ++row)
                    ASSERT_EQ(table.at(band, row), before.at(band, row)) << band << ", " << row;
            continue;
        }
        // Every line is read into the band chosen, in order.
        ASSERT_EQ(reads.size(), qsizetype(c.rx.size()));
        int stored = 0;
        for (size_t row = 0; row < c.rx.size(); ++row) {
            if (reads[qsizetype(row)].result != LineReadResult::Stored) continue;
            ++stored;
            EXPECT_EQ(table.at(*c.band, int(row)).description.trimmed(),
                      "CHAN " + QByteArray::number(qsizetype(row + 1)));
        }
        EXPECT_EQ(stored + c.refused, int(c.rx.size()));
    }
}

// Bands of the same limits: a line belongs only to the one the profile's
// rule gives, which may read the window's state, so the rows the other band
// has beyond it do not outvote the rule.
TEST(ReadLine, OfBandsOfTheSameLimitsTheRuleGivesTheOneALineBelongsTo) {
    EditorProfile mqb = patterntest::mqb744();
    mqb.chooseBand = [](double f, const std::any& state) {
        const bool model0 = !state.has_value() || std::any_cast<bool>(state);
        return f > 174 ? 1 : f > 88 ? (model0 ? 0 : 3) : f > 50 ? 4 : 2;
    };
    QList<QByteArray> lines;
    for (int row = 0; row < 122; ++row) {
        const ChannelRecord r = channel("CH", "150.0000", "150.0000", 0, 1);
        QByteArray line = buildChannelLine(mqb, r, 3, row, LineTarget::File);
        lines << line + "\r\n";
    }
    EXPECT_EQ(bandOfLines(mqb, lines, std::any(false)), 3);
    EXPECT_EQ(bandOfLines(mqb, lines, std::any(true)), 0);
    EXPECT_TRUE(lineBelongsToBand(mqb, lines[0], 0, std::any(true)));
    EXPECT_FALSE(lineBelongsToBand(mqb, lines[0], 3, std::any(true)));
}

TEST(ReadLine, ALinesOwnNumberNamesItsRowWhateverBandItChooses) {
    const ChannelRecord r = channel("CHAN 5", "157.0000", "157.0000", 0, 1);
    ChannelTable t644(2, 203);
    int row = -1;
    ChannelLineReader reader(k644(), t644, {{}, [&](const LineRead& read) { row = read.row; }});
    reader.read(buildChannelLine(k644(), r, 0, 4, LineTarget::File));
    reader.finish();
    EXPECT_EQ(reader.band(), 0);
    EXPECT_EQ(row, 4);
    EXPECT_EQ(t644.at(0, 4).description.trimmed(), "CHAN 5");
}

// A line naming a row the band lacks, in any form of the editor, is counted
// as such; the "300" line that closes a download and lines of no row are
// passed over.  No such line belongs to a band.
TEST(ReadLine, RowsTheBandLacksAreCountedAndBelongToNoBand) {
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
        // The spare record keeps the line; rows beyond it store nothing.  Both
        // name channels the band does not have.
        {"203" + tail, LineReadResult::NoSuchRow, 202, -1},
        {"204" + tail, LineReadResult::NoSuchRow, 0, -1},
        {"000" + tail, LineReadResult::Rejected, 0, -1},
        {"300" + tail, LineReadResult::NoSuchRow, 0, -1},
        {"abc" + tail, LineReadResult::Rejected, 0, -1},
        {"-01" + tail, LineReadResult::Rejected, 0, -1},
        {" 7 " + tail, LineReadResult::Stored, 6, 1},
        // VHF's guard lines, by number and by label: rows UHF does not have.
        {vhfGuard, LineReadResult::NoSuchRow, 0, 0},
        {"202" + vhfGuard.mid(3), LineReadResult::NoSuchRow, 0, 0},
        {"GD2" + vhfGuard.mid(3), LineReadResult::NoSuchRow, 0, 0},
        {downloadEndLine(), LineReadResult::Rejected, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.constData());
        const LineRead read = parseChannelLine(k644(), c.line, table, 1, 50);
        EXPECT_EQ(read.result, c.result);
        EXPECT_EQ(read.row, c.row);
        for (int band : {0, 1}) EXPECT_EQ(lineBelongsToBand(k644(), c.line, band), band == c.belongsTo) << band;
    }
}

TEST(ReadLine, ControlBytesInsideTheFieldsReadAsBlanks) {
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
TEST(ReadLine, LenientFieldsAndShortLines) {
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

TEST(ReadLine, FrequenciesAreStoredAsReadUnlessTheEditorDropsAVloPrefix) {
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

TEST(ReadLine, EditorRulesOfTheOtherEditors) {
    using namespace patterntest;
    // Editors without guard rows read "GD1" and "GD2" as rows their bands do
    // not have: counted when they are channel lines, passed over when not.
    const EditorProfile k664 = klx664();
    ChannelTable t664(3, 201);
    LineRead read = parseChannelLine(k664, "GD1 x", t664, 0, 5);
    EXPECT_EQ(read.result, LineReadResult::Rejected);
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
