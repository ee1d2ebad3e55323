// Reading the lines of a whole file or upload into the band most of them
// belong to, and the band each line belongs to.

#include "editors/pattern/data/ChannelLineReader.h"

#include "TestChannels.h"
#include "TestProfiles.h"
#include "editors/klx644/Klx644Profile.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace pattern;

using patterntest::channel;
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

    // A guard row's label cut short, before a UHF channel: the file is UHF's,
    // and the line counts as a row UHF does not have.
    ChannelTable fresh(2, 203);
    ChannelLineReader reader(k644(), fresh);
    reader.read("GD1 x\r\n");
    reader.read(buildChannelLine(k644(), channel("CHAN 1", "450.0000", "450.0000", 0, 1), 1, 0, LineTarget::File));
    reader.finish();
    EXPECT_EQ(reader.band(), 1);
    EXPECT_EQ(reader.notRead().noSuchRow, 1);
    EXPECT_EQ(reader.notRead().refused, 0);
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

QList<ReadableLine> regularLines(const std::vector<const char*>& rx) {
    QList<ReadableLine> lines;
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
// bands with as many lines, the band of the first such line.  Lines of which
// none lies inside a band's limits go into a band whose every row they name
// in its form, the band rule's of two; a file of no band stores nothing and
// counts its lines.
TEST(ReadLine, TheBandOfALinesFileIsTheBandMostOfThemBelongTo) {
    using namespace patterntest;
    const std::vector<FileOfFrequencies> cases = {
        {"644: UHF values first", klx644::klx644Profile(), {"450.0000", "157.0000", "158.0000"}, 0},
        {"644: one each, the first wins", klx644::klx644Profile(), {"450.0000", "157.0000"}, 1},
        {"644: one each after a line of no band", klx644::klx644Profile(), {"100.0000", "157.0000", "450.0000"}, 0},
        {"644: no line of a band", klx644::klx644Profile(), {"100.0000", "999.0000"}, std::nullopt, 2},
        {"664: VHF after a VLO value in VHF's form", klx664(), {"045.0000", "157.0000", "158.0000"}, 0},
        {"664: VLO values in VHF's form only", klx664(), {"045.0000", "046.0000"}, std::nullopt, 2},
        {"664: VHF's every channel below every band", klx664(), std::vector<const char*>(200, "045.0000"), 0},
        {"664: VHF's every channel above VHF, by the rule", klx664(), std::vector<const char*>(200, "180.0000"), 1},
        {"664: all but one channel above VHF", klx664(), std::vector<const char*>(199, "180.0000"), std::nullopt, 199},
        {"644: UHF's every channel below both bands", klx644::klx644Profile(),
         std::vector<const char*>(200, "100.0000"), 1},
        {"611: VHF after a VLO value in VHF's form", klx611(), {"075.0000", "157.0000"}, 0},
        {"684: the dropped zero is VLO's own form", klx684(), {"045.0000", "046.0000", "157.0000"}, 1, 1},
        {"684: VHF after one such line", klx684(), {"045.0000", "157.0000", "158.0000"}, 0},
        {"WORV: VHF AM values with tones belong to no band", worv3844(), {"129.0000", "157.0000"}, 0},
        {"MQB: a VLO2 value at VLO's edge", mqb744(), {" 50.0125", " 71.0000", " 72.0000"}, 4},
    };
    for (const FileOfFrequencies& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<ReadableLine> lines = regularLines(c.rx);
        EXPECT_EQ(bandOfLines(c.profile, lines), c.band);
        ChannelTable table(c.profile.bandCount(), c.profile.recordsPerBand);
        const ChannelTable before = table;
        std::vector<int> switches;
        QList<LineRead> reads;
        ChannelLineReader reader(c.profile, table,
                                 {[&](int band) { switches.push_back(band); }, [&](const LineRead& r) { reads << r; }});
        for (const ReadableLine& line : lines) reader.read(line);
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
// rule gives, which may read the window's state, so lines whose rows and form
// both bands have go where the rule sends them.  Lines naming rows the rule's
// band lacks go into the band that has them, whatever the state.
TEST(ReadLine, OfBandsOfTheSameLimitsTheRuleGivesTheOneALineBelongsTo) {
    EditorProfile mqb = patterntest::mqb744();
    mqb.chooseBand = [](double f, const std::any& state) {
        const bool model0 = !state.has_value() || std::any_cast<bool>(state);
        return f > 174 ? 1 : f > 88 ? (model0 ? 0 : 3) : f > 50 ? 4 : 2;
    };
    QList<ReadableLine> lines;
    for (int row = 0; row < 122; ++row) {
        const ChannelRecord r = channel("CH", "150.0000", "150.0000", 0, 1);
        lines << buildChannelLine(mqb, r, 3, row, LineTarget::File) + "\r\n";
    }
    const QList<ReadableLine> inBoth = lines.first(100);
    EXPECT_EQ(bandOfLines(mqb, inBoth, std::any(false)), 3);
    EXPECT_EQ(bandOfLines(mqb, inBoth, std::any(true)), 0);
    EXPECT_EQ(bandOfLines(mqb, inBoth, std::any(true), 3), 0);
    EXPECT_EQ(bandOfLines(mqb, lines, std::any(false)), 3);
    EXPECT_EQ(bandOfLines(mqb, lines, std::any(true)), 3);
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

namespace {

// Rows 0 to rows-1 of `band` as the writer makes them, `freq` on both sides.
QList<ReadableLine> bandLinesOf(const EditorProfile& profile, int band, int rows, const char* freq) {
    QList<ReadableLine> lines;
    for (int row = 0; row < rows; ++row)
        lines << buildChannelLine(profile, channel("CH", freq, freq, 0, 1), band, row, LineTarget::File);
    return lines;
}

// The KLX-644's VHF guard lines, numbered "201" and "202": rows that a band
// without guard rows does not have.
QList<ReadableLine> guardLinesOf644() {
    return {buildChannelLine(k644(), channel("G", "157.0000", "157.0000", 0, 1), 0, 200, LineTarget::File),
            buildChannelLine(k644(), channel("G", "157.0000", "157.0000", 0, 1), 0, 201, LineTarget::File)};
}

// VHF, UHF and a MID band between them, each of 200 channels, VHF with
// `vhfGuardRows` after them, UHF and MID with `guardRows`.
EditorProfile threeBands(int vhfGuardRows, int guardRows) {
    using patterntest::band;
    EditorProfile three;
    three.bands = {band("VHF", 200 + vhfGuardRows, vhfGuardRows, 138, 174, "157.0000"),
                   band("UHF", 200 + guardRows, guardRows, 403, 512, "457.0000"),
                   band("MID", 200 + guardRows, guardRows, 225, 400, "300.0000")};
    three.chooseBand = [](double f, const std::any&) { return f > 400 ? 1 : f > 174 ? 2 : 0; };
    return three;
}

// A case of the band a file or upload goes into: its lines, the band on show
// as they came (-1: none) and the band chosen.
struct LinesOnShow {
    const char* what;
    EditorProfile profile;
    QList<ReadableLine> lines;
    int shown;
    std::optional<int> band;
};

// The band chosen, and every line of a band chosen read into it.
void expectBandOfLines(const LinesOnShow& c) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(bandOfLines(c.profile, c.lines, {}, c.shown), c.band);
    ChannelTable table(c.profile.bandCount(), c.profile.recordsPerBand);
    ChannelLineReader reader(c.profile, table, {}, {}, c.shown);
    for (const ReadableLine& line : c.lines) reader.read(line);
    reader.finish();
    EXPECT_EQ(reader.band(), c.band.value_or(-1));
    if (c.band) {
        EXPECT_FALSE(reader.notRead().any());
    }
}

} // namespace

// Lines of which none lies inside a band's limits (a band copied from such a
// channel 1) go into the band on show where every line that names a row
// names one of it in its own form, however few, unless they name every row
// of another band and not of it; where they do not fit it, into a band whose
// every row they name in its form, the band rule's of two.
TEST(ReadLine, LinesNoBandsLimitsHoldGoIntoTheBandOnShowWhereTheyFitIt) {
    using namespace patterntest;
    const EditorProfile k664 = klx664();
    const EditorProfile worv = worv3844();
    const EditorProfile mqb = mqb744();
    const QList<ReadableLine> vhfAbove = bandLinesOf(k664, 0, 200, "175.0000");
    const QList<ReadableLine> uhfAtZero = bandLinesOf(worv, 1, 200, "000.0000");
    const QList<ReadableLine> vhf2Above = bandLinesOf(mqb, 3, 122, "175.0000");
    const QList<ReadableLine> text = {"CHANNEL LIST\r\n", "\r\n"};
    const EditorProfile k644 = klx644::klx644Profile();
    const QList<ReadableLine> uhfAbove = bandLinesOf(k644, 1, 200, "600.0000");
    const LinesOnShow cases[] = {
        {"664: VHF above VHF, VHF on show", k664, vhfAbove, 0, 0},
        {"664: VHF above VHF, UHF on show", k664, vhfAbove, 1, 1},
        {"664: VHF above VHF, VLO on show, whose form they lack", k664, vhfAbove, 2, 1},
        {"664: VHF above VHF, no band on show", k664, vhfAbove, -1, 1},
        {"664: fewer lines than VHF's rows, VHF on show", k664, vhfAbove.first(120), 0, 0},
        {"664: fewer lines than VHF's rows, no band on show", k664, vhfAbove.first(120), -1, std::nullopt},
        {"WORV: UHF at zero, UHF on show", worv, uhfAtZero, 1, 1},
        {"WORV: UHF at zero, no band on show", worv, uhfAtZero, -1, 0},
        {"MQB: VHF2 above VHF, VHF2 on show", mqb, vhf2Above, 3, 3},
        {"MQB: VHF2 above VHF, VHF on show, which lacks their rows", mqb, vhf2Above, 0, 1},
        {"MQB: VHF2's first 102 lines, VHF on show: channels on its guard rows", mqb, vhf2Above.first(102), 0,
         std::nullopt},
        {"664: text only, VHF on show", k664, text, 0, std::nullopt},
        {"644: UHF above every band, VHF with two rows more on show", k644, uhfAbove, 0, 1},
        {"644: UHF above every band, UHF on show", k644, uhfAbove, 1, 1},
        {"644: UHF's first 150 lines above every band, VHF on show", k644, uhfAbove.first(150), 0, 0},
    };
    for (const LinesOnShow& c : cases) expectBandOfLines(c);
}

// Lines inside a band's limits that name rows that band lacks, or rows of
// the other kind there (guard lines where it has channels, channels where it
// has guard rows), go into a band that has every row they name, in its own
// form: of such bands the one whose limits hold most of their values, then
// the band on show, then the first.  Lines whose rows and form two bands
// have alike go by their frequencies.
TEST(ReadLine, LinesNamingRowsTheirFrequenciesBandLacksGoIntoABandThatHasThem) {
    using namespace patterntest;
    const EditorProfile k644 = klx644::klx644Profile();
    const EditorProfile three = threeBands(0, 2);
    const QList<ReadableLine> vhfOfUhfValues = bandLinesOf(k644, 0, 202, "450.0000");
    const QList<ReadableLine> guardedAtVhf = bandLinesOf(three, 1, 202, "157.0000");
    QList<ReadableLine> firstAtMid = guardedAtVhf;
    firstAtMid[0] = bandLinesOf(three, 1, 1, "300.0000")[0];
    const EditorProfile mqb = mqb744();
    const LinesOnShow cases[] = {
        {"644: VHF of UHF values", k644, vhfOfUhfValues, -1, 0},
        {"644: VHF of UHF values, UHF on show", k644, vhfOfUhfValues, 1, 0},
        {"644: VHF of UHF values but the guard lines", k644, vhfOfUhfValues.first(200), 0, 1},
        {"MQB: VHF's guard lines where UHF, of their values, has channels", mqb, bandLinesOf(mqb, 0, 102, "457.0000"),
         -1, 0},
        {"MQB: VHF2's channels 101 and 102 where VHF, of their values, has guard rows", mqb,
         bandLinesOf(mqb, 3, 102, "150.0000"), -1, 3},
        {"three: guarded lines at VHF values", three, guardedAtVhf, -1, 1},
        {"three: guarded lines at VHF values, MID on show", three, guardedAtVhf, 2, 2},
        {"three: guarded lines at VHF values, VHF on show", three, guardedAtVhf, 0, 1},
        {"three: the first line at MID's value, UHF on show", three, firstAtMid, 1, 2},
    };
    for (const LinesOnShow& c : cases) expectBandOfLines(c);
}

// Lines that leave rows of the band their frequencies choose unnamed, and
// fill another band exactly (every row of it named in its own form, no line
// naming a row it lacks), read whole both ways where the band they choose
// takes every line too: the band on show decides between the two, and with
// neither on show the band they fill takes them.  Of several bands they
// fill, the one on show; where it is none of them, or where the lines fill
// no band (part of a table, a guard line missing, a line repeated in place
// of another), their frequencies decide.  A band of the same rows and form
// as the band the frequencies choose is filled alike: the frequencies
// decide.
TEST(ReadLine, LinesFillingABandTheirFrequenciesDoNotChooseGoWhereTheBandOnShowSays) {
    using namespace patterntest;
    const EditorProfile k644 = klx644::klx644Profile();
    const EditorProfile rnq = klx684rnq();
    const EditorProfile k664 = klx664();
    // Two bands of 200 rows in one form beside a VHF band with guard rows.
    const EditorProfile two = threeBands(2, 0);
    // Byte for byte both a UHF band at VHF values and VHF's 200 channels
    // without its guard lines.
    const QList<ReadableLine> uhfOfVhfValues = bandLinesOf(k644, 1, 200, "157.0000");
    const QList<ReadableLine> vhfChannelsOnly = bandLinesOf(k644, 0, 200, "157.0000");
    for (qsizetype i = 0; i < uhfOfVhfValues.size(); ++i)
        ASSERT_TRUE(uhfOfVhfValues[i].text() == vhfChannelsOnly[i].text()) << i;
    const QList<ReadableLine> alikeAtVhf = bandLinesOf(two, 1, 200, "157.0000");
    const QList<ReadableLine> vhfOfVloValues = bandLinesOf(rnq, 0, 200, "041.0000");
    const QList<ReadableLine> vhfOfVhfValues = bandLinesOf(k644, 0, 202, "157.0000");
    const QList<ReadableLine> vhfOfUhfValues = bandLinesOf(k644, 0, 202, "450.0000");
    // One line VLO's form cannot hold: VLO loses it, VHF takes every line.
    QList<ReadableLine> vhfOfVloValuesButOne = vhfOfVloValues;
    vhfOfVloValuesButOne[7] = bandLinesOf(rnq, 0, 8, "141.0000")[7];
    QList<ReadableLine> uhfRepeatingALine = uhfOfVhfValues;
    uhfRepeatingALine[199] = uhfRepeatingALine[198];
    const LinesOnShow cases[] = {
        {"644: UHF of VHF values, UHF on show", k644, uhfOfVhfValues, 1, 1},
        {"644: UHF of VHF values, VHF on show", k644, uhfOfVhfValues, 0, 0},
        {"644: UHF of VHF values, no band on show", k644, uhfOfVhfValues, -1, 1},
        {"644: UHF's first 199 lines of VHF values, UHF on show", k644, uhfOfVhfValues.first(199), 1, 0},
        {"644: UHF of VHF values, a line repeated for the last, UHF on show", k644, uhfRepeatingALine, 1, 0},
        {"644: UHF of VHF values, a line repeated for the last, no band on show", k644, uhfRepeatingALine, -1, 0},
        {"644: VHF of VHF values with the guard lines, UHF on show", k644, vhfOfVhfValues, 1, 0},
        {"644: VHF of VHF values without GD2, UHF on show", k644, vhfOfVhfValues.first(201), 1, 0},
        {"644: VHF of VHF values without GD2, no band on show", k644, vhfOfVhfValues.first(201), -1, 0},
        {"644: VHF of UHF values without GD2, UHF on show", k644, vhfOfUhfValues.first(201), 1, 0},
        {"644: VHF of UHF values without GD2, no band on show", k644, vhfOfUhfValues.first(201), -1, 0},
        {"684RNQ: VHF of VLO values, VHF on show", rnq, vhfOfVloValues, 0, 0},
        {"684RNQ: VHF of VLO values, VLO with guard rows on show", rnq, vhfOfVloValues, 1, 1},
        {"684RNQ: VHF of VLO values, no band on show", rnq, vhfOfVloValues, -1, 0},
        {"684RNQ: VHF of VLO values but one VHF value, VLO on show", rnq, vhfOfVloValuesButOne, 1, 0},
        {"664: VHF of UHF values, whose band they fill alike", k664, bandLinesOf(k664, 0, 200, "457.0000"), 0, 1},
        {"two filled: UHF on show", two, alikeAtVhf, 1, 1},
        {"two filled: MID on show", two, alikeAtVhf, 2, 2},
        {"two filled: VHF on show", two, alikeAtVhf, 0, 0},
        {"two filled: no band on show", two, alikeAtVhf, -1, 0},
    };
    for (const LinesOnShow& c : cases) expectBandOfLines(c);
}

// The lines of a file or upload end; what the reader stored, counted and
// reached: every line that names a row and is not stored is counted, in the
// band the lines went into or, when they are of no band, in the band most
// of their frequencies go to; lines that name no row are not counted, and a
// source of which nothing is stored says so.  A source reaches the band's
// last row once a line of that row is read, whatever lines follow.
TEST(ReadLine, EveryLineThatNamesARowAndIsNotStoredIsCounted) {
    const EditorProfile k664 = patterntest::klx664();
    const QList<ReadableLine> vhf = bandLinesOf(k664, 0, 200, "157.0000");
    const QList<ReadableLine> vloInVhfForm = bandLinesOf(k664, 0, 200, "045.0000");
    QList<ReadableLine> toneless;
    for (const ReadableLine& line : vhf) toneless << line.text().toByteArray().replace(43, 2, "00");
    const QList<ReadableLine> text = {"CHANNEL LIST\r\n", "Made on the bench\r\n", "\r\n"};
    QList<ReadableLine> lastRefused = vhf;
    lastRefused.last() = lastRefused.last().text().toByteArray().replace(43, 2, "99");
    struct Case {
        const char* what;
        QList<ReadableLine> lines;
        int band;      // the band chosen, -1 for none
        int countedIn; // LinesNotRead::band
        int refused;
        int noSuchRow;
        bool noneStored;
        bool lastRowRead;
    };
    const Case cases[] = {
        {"200 VHF channels", vhf, 0, 0, 0, 0, false, true},
        {"200 VHF channels and the guard lines 201 and 202", vhf + guardLinesOf644(), 0, 0, 0, 2, false, true},
        {"the guard lines first", guardLinesOf644() + vhf, 0, 0, 0, 2, false, true},
        {"199 VHF channels and the guard lines", vhf.first(199) + guardLinesOf644(), 0, 0, 0, 2, false, false},
        {"the last channel not valid", lastRefused, 0, 0, 1, 0, false, true},
        {"text around the channels", text + vhf + text, 0, 0, 0, 0, false, true},
        {"VLO values in VHF's form and the guard lines", vloInVhfForm + guardLinesOf644(), 0, 0, 0, 2, false, true},
        {"VLO values in VHF's form but for the last", vloInVhfForm.first(199), -1, 2, 199, 0, true, false},
        {"a tone no list has and the guard lines", toneless + guardLinesOf644(), -1, 0, 200, 2, true, false},
        {"text only", text, -1, -1, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChannelTable table(k664.bandCount(), k664.recordsPerBand);
        const ChannelTable before = table;
        ChannelLineReader reader(k664, table);
        for (const ReadableLine& line : c.lines) reader.read(line);
        reader.finish();
        EXPECT_EQ(reader.band(), c.band);
        EXPECT_EQ(reader.notRead().band, c.countedIn);
        EXPECT_EQ(reader.notRead().refused, c.refused);
        EXPECT_EQ(reader.notRead().noSuchRow, c.noSuchRow);
        EXPECT_EQ(reader.notRead().noneStored, c.noneStored);
        EXPECT_EQ(reader.lastRowRead(), c.lastRowRead);
        if (c.noneStored) {
            for (int band = 0; band < k664.bandCount(); ++band)
                for (int row = 0; row < k664.recordsPerBand; ++row)
                    ASSERT_EQ(table.at(band, row), before.at(band, row)) << band << ", " << row;
        }
    }
}
