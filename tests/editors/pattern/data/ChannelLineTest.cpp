/*
 * Checks the channel-line writer buildChannelLine, the readers parseChannelLine and
 * readLineFields, and downloadEndLine against exact line texts for each profile's line forms. A
 * regular line is 77 characters with the five-list scan field, or 76 with LOCK. Guard rows drop
 * the receive tone, receive code and, in most profiles, the scan text, which gives 60. VLO bands
 * put a blank before each seven-character frequency, and the letter-L form ends in "L N" at 73.
 * Lines sent to the radio on exchanging bands alter the frequencies' first characters, while lines
 * for files keep the stored texts. The round-trip tests write a record, read the line into a
 * ChannelTable row holding other values, and require the same record and line back.
 */
#include "editors/pattern/data/ChannelLine.h"

#include "TestChannels.h"
#include "TestProfiles.h"
#include "editors/klx644/Klx644Profile.h"
#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/ChannelLineGate.h"
#include "editors/pattern/data/ToneList.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace pattern;

using patterntest::channel;
using patterntest::cols;
using patterntest::k644;

// ---- the writer ---------------------------------------------------------------------

TEST(MakeLine, ChannelFiveInListsOneAndThreeNarrow) {
    // After the frequencies come scan bits and mode, and in later tests receive and transmit tone,
    // then receive and transmit code. Scan bits 5 set lists one and three; mode 0 writes the N
    // flag.
    const ChannelRecord r = channel("CHAN 5", "157.0000", "157.0000", 5, 0);
    // Row index 4 is written as channel number 005. As the expectations here show, cols reads
    // one-based columns with both ends included.
    const QByteArray line = buildChannelLine(k644(), r, 0, 4, LineTarget::File);
    EXPECT_EQ(line, "005 CHAN 5    157.0000RX 157.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX 1_3__ N");
    // The five scan characters at 71-75, a blank and the mode flag end the line at column 77.
    ASSERT_EQ(line.size(), 77);
    EXPECT_EQ(cols(line, 44, 45), "64");
    EXPECT_EQ(cols(line, 49, 50), "64");
    EXPECT_EQ(cols(line, 59, 61), "000");
    EXPECT_EQ(cols(line, 65, 67), "000");
    EXPECT_EQ(cols(line, 71, 75), "1_3__");
    EXPECT_EQ(cols(line, 76, 77), " N");
}

TEST(MakeLine, ChannelInNoListAndWideHasSeventySixCharacters) {
    // With no list bit set the scan field becomes LOCK, one character shorter. Mode 1 leaves the
    // flag column blank, so the line stops at 76.
    const ChannelRecord r = channel("CHAN 5", "157.0000", "157.0000", 0, 1);
    const QByteArray line = buildChannelLine(k644(), r, 0, 4, LineTarget::File);
    EXPECT_EQ(line.size(), 76);
    EXPECT_EQ(cols(line, 71, 76), "LOCK  ");
}

TEST(MakeLine, TonesCodesAndTrimmedFrequencies) {
    // The description is cut to nine characters and the padded receive text is trimmed. Tone
    // indexes are written one higher in two digits (0 gives 01, 12 gives 13), codes in three octal
    // digits (19 gives 023, 511 gives 777). Scan bits 31 show all five lists.
    const ChannelRecord r = channel("ABCDEFGHIJ", " 146.5200 ", "147.1200", 31, 1, 0, 12, 19, 511);
    // Row index 199 is numbered 200.
    const QByteArray line = buildChannelLine(k644(), r, 0, 199, LineTarget::File);
    EXPECT_EQ(line, "200 ABCDEFGHI 146.5200RX 147.1200TX CTCSS: 01RX 13TX DPL: 023RX 777TX 12345  ");
}

TEST(MakeLine, GuardRowLeavesOutTheReceiveToneCodeAndScanText) {
    const ChannelRecord r = channel("CHAN 201", "157.0000", "157.0000", 0, 0, 5, 7, 8, 9);
    const QByteArray line = buildChannelLine(k644(), r, 0, 200, LineTarget::File);
    // Row 200 of band 0 is a guard row, so receive tone 5 and receive code 8 are dropped with
    // their labels. Transmit tone 7 appears as 08, transmit code 9 as octal 011, and the flag sits
    // at column 60.
    EXPECT_EQ(line, "201 CHAN 201  157.0000RX 157.0000TX CTCSS: 08TX DPL: 011TX N");
    EXPECT_EQ(line.size(), 60);
    EXPECT_EQ(cols(line, 44, 45), "08");
    EXPECT_EQ(cols(line, 54, 56), "011");
    // The next guard row, 201, still carries its own number, 202.
    EXPECT_EQ(buildChannelLine(k644(), r, 0, 201, LineTarget::File).left(3), "202");
    // Row 200 of the UHF band is no guard row.
    EXPECT_EQ(buildChannelLine(k644(), r, 1, 199, LineTarget::File).size(), 76);
}

TEST(MakeLine, GuardRowWithScanBitsKeepsItsModeFlagAtColumnSixty) {
    // A guard row can hold scan bits (copied from channel 1); its line carries
    // no scan text, so nothing may push the mode flag past column 60.
    const ChannelRecord r = channel("CHAN 202", "157.0000", "157.0000", 5, 0);
    // Scan bits 5 would make a 77-character regular line; the guard form leaves them out and stays
    // at 60.
    const QByteArray line = buildChannelLine(k644(), r, 0, 201, LineTarget::File);
    EXPECT_EQ(line.size(), 60);
    EXPECT_EQ(line.back(), 'N');

    // Two bands of 203 records. The row already holds scan bits before the read, as a guard row
    // may.
    ChannelTable table(2, 203);
    table.at(0, 201).scanBits = 5;
    // The reader finds the row from the line's number 202, so it lands on row 201 and must take N
    // from column 60 as mode 0.
    ASSERT_EQ(parseChannelLine(k644(), line, table, 0, 0).result, LineReadResult::Stored);
    EXPECT_EQ(table.at(0, 201).mode, 0);
}

TEST(MakeLine, UhfLinesToTheRadioExchangeTheFirstCharacters) {
    const ChannelRecord r = channel("CHAN 1", "450.0000", "512.0000", 0, 1);
    // Band 1 sent to the radio: 450.0000 and 512.0000 go out as 550.0000 and 412.0000.
    const QByteArray radio = buildChannelLine(k644(), r, 1, 0, LineTarget::Radio);
    EXPECT_EQ(cols(radio, 15, 22), "550.0000");
    EXPECT_EQ(cols(radio, 26, 33), "412.0000");
    // The file form of the same record keeps the stored texts.
    const QByteArray file = buildChannelLine(k644(), r, 1, 0, LineTarget::File);
    EXPECT_EQ(cols(file, 15, 22), "450.0000");
    EXPECT_EQ(cols(file, 26, 33), "512.0000");
    // VHF lines to the radio are not exchanged.
    EXPECT_EQ(buildChannelLine(k644(), r, 0, 0, LineTarget::Radio),
              buildChannelLine(k644(), r, 0, 0, LineTarget::File));
}

TEST(MakeLine, VloFormsOfTheOtherEditors) {
    // V1: one blank before each 7-character frequency, scan field as usual.
    const ChannelRecord vlo = channel("CHAN 5", "41.0000", " 41.0000", 5, 0, 0, 0);
    // Band 1 of this profile uses the VLO form. Both the bare 41.0000 and the blank-led 41.0000
    // fill columns 15-22 as a blank plus 41.0000, and tone indexes of 0 are written 01.
    EXPECT_EQ(buildChannelLine(patterntest::klx684(), vlo, 1, 4, LineTarget::File),
              "005 CHAN 5     41.0000RX  41.0000TX CTCSS: 01RX 01TX DPL: 000RX 000TX 1_3__ N");

    // V2: "L " in place of the scan field, whatever scanBits hold.
    const ChannelRecord vloL = channel("CHAN 5", " 75.0000", " 75.0000", 5, 0, 0, 0);
    // Band 2 of this profile uses the letter-L form. Scan bits 5 are not written, and the radio
    // line keeps the 75.0000 texts unchanged.
    const QByteArray v2 = buildChannelLine(patterntest::klx664(), vloL, 2, 4, LineTarget::Radio);
    EXPECT_EQ(v2, "005 CHAN 5     75.0000RX  75.0000TX CTCSS: 01RX 01TX DPL: 000RX 000TX L N");
    // "L " fills columns 71 and 72, and the flag is at 73.
    EXPECT_EQ(v2.size(), 73);

    // V4: the KLX-684RNQ guard rows keep the scan field.
    const ChannelRecord guard = channel("CHAN 201", "41.0000", "41.0000", 5, 0);
    const QByteArray v4 = buildChannelLine(patterntest::klx684rnq(), guard, 1, 200, LineTarget::File);
    // Guard row 200 of band 1 keeps the scan field at columns 60-64, so the blank and flag follow
    // at 65 and 66.
    EXPECT_EQ(v4.size(), 66);
    EXPECT_EQ(cols(v4, 60, 66), "1_3__ N");
    ChannelRecord guardLocked = guard;
    guardLocked.scanBits = 0;
    const QByteArray v4Lock = buildChannelLine(patterntest::klx684rnq(), guardLocked, 1, 201, LineTarget::File);
    // With no list bits, LOCK takes four columns in place of the five, so the flag lands at 65.
    EXPECT_EQ(v4Lock.size(), 65);
    EXPECT_EQ(cols(v4Lock, 60, 65), "LOCK N");

    // MQB-744 guard rows carry their own numbers in every model.
    EXPECT_EQ(buildChannelLine(patterntest::mqb744(), guard, 0, 100, LineTarget::File).left(3), "101");
    // Row 121 of band 3 is a guard row in this profile, giving the 60-character form.
    EXPECT_EQ(
        buildChannelLine(patterntest::mqb744(), channel("G", "157.0000", "157.0000", 0, 0), 3, 121, LineTarget::File)
            .size(),
        60);
    // WORV-3844 exchanges on UHF only, not on UHF AM.
    const ChannelRecord uhf = channel("X", "457.1250", "512.0000", 0, 1);
    // Band 1 exchanges: 457.1250 and 512.0000 go out as 557.1250 and 412.0000.
    EXPECT_EQ(cols(buildChannelLine(patterntest::worv3844(), uhf, 1, 0, LineTarget::Radio), 15, 33),
              "557.1250RX 412.0000");
    // Band 4 sends the texts as stored.
    EXPECT_EQ(cols(buildChannelLine(patterntest::worv3844(), uhf, 4, 0, LineTarget::Radio), 15, 33),
              "457.1250RX 512.0000");
}

TEST(MakeLine, ToneIndexOutsideTheListIsWrittenAsItsNumber) {
    // Tone indexes of -1 lie outside the tone list; adding one gives 0, written as 00.
    const ChannelRecord r = channel("X", "157.0000", "157.0000", 0, 1, -1, -1);
    const QByteArray line = buildChannelLine(k644(), r, 0, 0, LineTarget::File);
    EXPECT_EQ(cols(line, 44, 45), "00");
    EXPECT_EQ(cols(line, 49, 50), "00");
}

// ---- fixed columns whatever the record holds ----------------------------------------

namespace {

// A fixed text and the one-based column where it starts in every line of a variant.
struct Label {
    int column;
    const char* text;
};

// The fixed texts of a line variant, at their columns.
const std::vector<Label> kRegularLabels = {{23, "RX "},      {34, "TX CTCSS: "}, {46, "RX "},
                                           {51, "TX DPL: "}, {62, "RX "},        {68, "TX "}};
// VLO lines add the blank before each frequency, at columns 15 and 26.
const std::vector<Label> kVloLabels = {{15, " "},   {23, "RX "},      {26, " "},   {34, "TX CTCSS: "},
                                       {46, "RX "}, {51, "TX DPL: "}, {62, "RX "}, {68, "TX "}};
// The letter-L form adds "L " at column 71 in place of the scan field.
const std::vector<Label> kLetterLLabels = {{15, " "},        {23, "RX "}, {26, " "},   {34, "TX CTCSS: "}, {46, "RX "},
                                           {51, "TX DPL: "}, {62, "RX "}, {68, "TX "}, {71, "L "}};
// Guard lines lack the receive tone and code, so the DPL label moves to 46 and the last "TX " to
// 57.
const std::vector<Label> kGuardLabels = {{23, "RX "}, {34, "TX CTCSS: "}, {46, "TX DPL: "}, {57, "TX "}};

// One line form: the profile, band and row that select it, the target, and the labels its lines
// must keep.
struct Variant {
    const char* name;
    EditorProfile profile;
    int band;
    int row;
    LineTarget target;
    std::vector<Label> labels;
};

std::vector<Variant> everyVariant() {
    using namespace patterntest;
    // Seven variants: regular to file and to radio, V1, V2, and the guard forms V3 (twice) and V4.
    return {
        {"regular", klx644::klx644Profile(), 0, 4, LineTarget::File, kRegularLabels},
        {"regular, radio exchange", klx644::klx644Profile(), 1, 4, LineTarget::Radio, kRegularLabels},
        {"V1 vlo", klx684(), 1, 4, LineTarget::File, kVloLabels},
        {"V2 letter L", klx664(), 2, 4, LineTarget::Radio, kLetterLLabels},
        {"V3 guard", klx644::klx644Profile(), 0, 200, LineTarget::File, kGuardLabels},
        {"V3 guard, vlo model", mqb744(), 2, 121, LineTarget::File, kGuardLabels},
        {"V4 guard with scan field", klx684rnq(), 1, 200, LineTarget::File, kGuardLabels},
    };
}

} // namespace

// Line length still varies with scan bits and mode (LOCK or lists, flag or blank). So each
// record's expected length comes from an ordinary record that shares only those two fields.
TEST(MakeLine, EveryVariantKeepsItsLengthAndColumnsWhateverTheRecordHolds) {
    std::vector<ChannelRecord> odd;
    // Empty, short, padded, over-long and letter-bearing texts. Each goes into both frequencies of
    // a lists-one-and-three record, and into the transmit frequency of a LOCK record.
    for (const char* freq : {"", "7.0", "  41.0000 ", "1234.56789", "157.0000X"}) {
        odd.push_back(channel("X", freq, freq, 5, 0));
        odd.push_back(channel("X", "157.0000", freq, 0, 1));
    }
    // Tone and code values far outside the list and the octal range, and scan bits above the five
    // lists. 0657 is an octal literal.
    odd.push_back(channel("ABCDEFGHIJ", "146.5200", "146.5200", 31, 0, -100, 1000, -1, 32767));
    odd.push_back(channel("X", "146.5200", "146.5200", 0, 1, -2, 99, 512, 0657));
    odd.push_back(channel("X", "146.5200", "146.5200", 0x7fff, 1, -32768, 32767, -32768, 777));
    // A record made from kStoredSize zero bytes.
    ChannelRecord zeroed = ChannelRecord::fromStored(QByteArray(ChannelRecord::kStoredSize, '\0')).value();
    odd.push_back(zeroed);

    for (const Variant& v : everyVariant()) {
        SCOPED_TRACE(v.name);
        for (const ChannelRecord& r : odd) {
            SCOPED_TRACE(r.rxFreq.bytes().toStdString() + "/" + r.txFreq.bytes().toStdString());
            const ChannelRecord usual = channel("CHAN 5", "157.0000", "157.0000", r.scanBits, r.mode);
            const qsizetype length = buildChannelLine(v.profile, usual, v.band, v.row, v.target).size();
            // Checks the length and every label of the variant at its column.
            const auto expectFixedColumns = [&](const QByteArray& line) {
                EXPECT_EQ(line.size(), length) << line.constData();
                for (const Label& label : v.labels)
                    EXPECT_EQ(cols(line, label.column, label.column + int(strlen(label.text)) - 1), label.text)
                        << "at column " << label.column << " of " << line.constData();
            };
            const QByteArray line = buildChannelLine(v.profile, r, v.band, v.row, v.target);
            expectFixedColumns(line);

            // Its fields read back and written again, it keeps them.
            ChannelRecord back;
            // readLineFields fills a default record from the line's fields. Writing it again must
            // keep the same frame.
            readLineFields(v.profile, line, v.band, v.row, back);
            expectFixedColumns(buildChannelLine(v.profile, back, v.band, v.row, v.target));
        }
    }
}

TEST(MakeLine, ControlBytesOfARecordAreWrittenAsBlanks) {
    // A damaged defaults record can hold any of them; the saved file must
    // still open with every channel, and the radio must get no line cut by a
    // CR or holding bytes it would take for commands.
    ChannelRecord r = channel("", "", "", 0, 1);
    // Newline, NUL, CR, escape and DEL in the description; a newline in the receive text; NUL and
    // tab in the transmit text.
    r.description = FieldText(QByteArrayView("AB\nC\0D\r\x1b\x7f", 9));
    r.rxFreq = FieldText(QByteArrayView("146.\n520", 8));
    r.txFreq = FieldText(QByteArrayView("146\0.\t20", 8));
    for (const LineTarget target : {LineTarget::File, LineTarget::Radio}) {
        const QByteArray line = buildChannelLine(k644(), r, 0, 4, target);
        // Each control byte becomes one blank in place, so every field keeps its width and the
        // line its 76 characters.
        EXPECT_EQ(cols(line, 5, 13), "AB C D   ");
        EXPECT_EQ(cols(line, 15, 22), "146. 520");
        EXPECT_EQ(cols(line, 26, 33), "146 . 20");
        EXPECT_EQ(line.size(), 76);
    }
    // Blanks that end a text are no part of it: the text stands right-aligned.
    r.rxFreq = FieldText(QByteArrayView("146.52\0\x1f", 8));
    // The trailing NUL and 0x1f turn into blanks that are dropped, leaving 146.52 padded in front
    // to eight columns.
    EXPECT_EQ(cols(buildChannelLine(k644(), r, 0, 4, LineTarget::File), 15, 22), "  146.52");

    ChannelTable table(k644().bandCount(), k644().recordsPerBand);
    table.at(0, 4) = r;
    // The band is composed and split again. It yields one line per grid row of band 0, and the
    // damaged row's line holds only its own CR.
    const QList<QByteArray> lines = ChannelFile::splitLines(ChannelFile::compose(k644(), table, 0));
    EXPECT_EQ(lines.size(), k644().band(0).rows);
    EXPECT_EQ(lines.value(4).count('\r'), 1) << "only the line end";
}

TEST(MakeLine, ScanBitsAboveTheFiveListsAreNotWritten) {
    // A damaged defaults record can hold them; the line must still read back
    // with its mode flag where the reader looks for it.
    for (const qint16 bits : {qint16(0x20), qint16(0x7FE0)}) {
        const ChannelRecord r = channel("X", "157.0000", "157.0000", bits, 0);
        const QByteArray line = buildChannelLine(k644(), r, 0, 4, LineTarget::File);
        // Bits from 0x20 up belong to no list, so with the low five clear the field is LOCK, and
        // mode 0 writes N at 76.
        EXPECT_EQ(cols(line, 71, 76), "LOCK N") << bits;
        ChannelTable table(k644().bandCount(), k644().recordsPerBand);
        // Read back, no list bit is set and the flag is found where it belongs.
        ASSERT_EQ(parseChannelLine(k644(), line, table, 0, 0).result, LineReadResult::Stored);
        EXPECT_EQ(table.at(0, 4).mode, 0) << bits;
        EXPECT_EQ(table.at(0, 4).scanBits, 0) << bits;
    }
    // 0x21 shows only bit 0, list one; the higher bit is dropped, not shifted into the field.
    EXPECT_EQ(
        cols(buildChannelLine(k644(), channel("X", "157.0000", "157.0000", 0x21, 1), 0, 4, LineTarget::File), 71, 77),
        "1____  ");
}

// Columns 15-22 hold eight characters: shorter texts are right-aligned with blanks, longer ones
// keep their first eight. In a VLO band the leading blank leaves seven, so 141.0000 becomes
// 141.000.
TEST(MakeLine, FrequencyOfAnotherWidthIsPaddedInFrontOrCut) {
    struct Case {
        const char* name;
        EditorProfile profile;
        int band;
        const char* stored;
        const char* columns15to22;
    };
    using namespace patterntest;
    const std::vector<Case> cases = {
        {"short", klx644::klx644Profile(), 0, "7.0000", "  7.0000"},
        {"blank", klx644::klx644Profile(), 0, "", "        "},
        {"vlo text in a regular band", klx644::klx644Profile(), 0, " 41.0000", " 41.0000"},
        {"long", klx644::klx644Profile(), 0, "1157.00005", "1157.000"},
        {"vlo, short", klx684(), 1, "41.00", "   41.00"},
        {"vlo, eight characters", klx684(), 1, "141.0000", " 141.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray line =
            buildChannelLine(c.profile, channel("X", c.stored, c.stored, 0, 1), c.band, 4, LineTarget::File);
        // Both frequency fields follow the same rule.
        EXPECT_EQ(cols(line, 15, 22), c.columns15to22);
        EXPECT_EQ(cols(line, 26, 33), c.columns15to22);
    }
}

TEST(ChannelLineRoundTrip, FrequencyFieldsOfAnyWidthKeepEveryLaterColumn) {
    // A line whose frequency fields are not in its band's form (short, blank,
    // a VLO text in a regular band, eight characters in a VLO band) is read as
    // it stands; written again, every column after the fields is unchanged.
    using namespace patterntest;
    struct Case {
        const char* name;
        EditorProfile profile;
        int band;
        int row;
        const char* field;   // columns 15-22 and 26-33 as read
        const char* written; // the same columns as written again
    };
    const std::vector<Case> cases = {
        {"short, left", klx644::klx644Profile(), 0, 0, "7.0000  ", "  7.0000"},
        {"short, right", klx644::klx644Profile(), 0, 0, "  7.0000", "  7.0000"},
        {"blank", klx644::klx644Profile(), 0, 0, "        ", "        "},
        {"vlo line in a regular band", klx644::klx644Profile(), 0, 0, " 41.0000", " 41.0000"},
        {"vlo line in a regular band, uhf", klx644::klx644Profile(), 1, 0, " 41.0000", " 41.0000"},
        {"guard row, short", klx644::klx644Profile(), 0, 200, "146.52  ", "  146.52"},
        {"vlo, six characters", klx684(), 1, 0, "  41.000", "  41.000"},
        {"vlo, eight characters", klx684(), 1, 0, "941.0000", " 941.000"},
        {"vlo, blank", klx684(), 1, 0, "        ", "        "},
        {"letter L, short", klx664(), 2, 0, "41.0    ", "    41.0"},
        {"vlo guard with scan field, short", klx684rnq(), 1, 201, " 41.00  ", "   41.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lists 1, 3 and 5, and tones and codes (023 and 0154 are octal literals), fill every
        // later column with values to compare.
        const ChannelRecord original = channel("CHAN 1", "146.5200", "146.5200", 0b10101, 0, 5, 9, 023, 0154);
        QByteArray line = buildChannelLine(c.profile, original, c.band, c.row, LineTarget::File);
        // Offsets 14 and 25 are zero-based, so the odd field replaces columns 15-22 and 26-33.
        line.replace(14, 8, c.field);
        line.replace(25, 8, c.field);

        // The fields as read, whether or not the checks would take them.
        ChannelTable table(c.profile.bandCount(), c.profile.recordsPerBand);
        // The line is handed over with the CR LF ending a file gives it.
        readLineFields(c.profile, line + "\r\n", c.band, c.row, table.at(c.band, c.row));
        const QByteArray written =
            buildChannelLine(c.profile, table.at(c.band, c.row), c.band, c.row, LineTarget::File);
        // Every column before, between and after the fields must come back unchanged. Only the
        // field text may be realigned: trailing blanks dropped, text set right.
        ASSERT_EQ(written.size(), line.size()) << written.constData();
        EXPECT_EQ(written.left(14), line.left(14));
        EXPECT_EQ(cols(written, 15, 22), c.written);
        EXPECT_EQ(cols(written, 23, 25), cols(line, 23, 25));
        EXPECT_EQ(cols(written, 26, 33), c.written);
        EXPECT_EQ(written.mid(33), line.mid(33));

        // Opened again, the row holds what the original line gave it.
        ChannelTable again(c.profile.bandCount(), c.profile.recordsPerBand);
        // Reading the rewritten line must give the same record apart from the frequency texts,
        // whose padding may differ.
        readLineFields(c.profile, written, c.band, c.row, again.at(c.band, c.row));
        ChannelRecord expected = table.at(c.band, c.row);
        expected.rxFreq = again.at(c.band, c.row).rxFreq;
        expected.txFreq = again.at(c.band, c.row).txFreq;
        EXPECT_EQ(again.at(c.band, c.row), expected);
    }
}

TEST(EndLine, IsThreeHundredAndSeventyFourBlanks) {
    // The end line is the number 300 followed by 74 blanks, as long as a regular 77-character
    // line.
    EXPECT_EQ(downloadEndLine(), QByteArray("300") + QByteArray(74, ' '));
    EXPECT_EQ(downloadEndLine().size(), 77);
}

// ---- every variant written, read back and written again --------------------------

namespace {

// One written line: profile, band, row, the record written and the line's expected length.
struct RoundTrip {
    const char* name;
    EditorProfile profile;
    int band;
    int row;
    ChannelRecord record;
    int length;
};

// A record holding the original's fields that the line does not carry and
// other values in every field it does.
ChannelRecord withCarriedFieldsChanged(const EditorProfile& p, int band, int row, ChannelRecord r) {
    const bool guard = p.isGuardRow(band, row);
    r.description = FieldText("OLD");
    r.rxFreq = r.txFreq = FieldText("1.0");
    r.txTone = 40;
    r.txCode = 100;
    r.mode = r.mode == 0 ? 1 : 0;
    // Guard rows carry no receive tone or code, so those keep the original values, which the read
    // must leave alone.
    if (!guard) {
        r.rxTone = 40;
        r.rxCode = 100;
    }
    const bool letterL = p.bands[static_cast<size_t>(band)].lineForm == LineForm::VloLetterL;
    // Scan bits are flipped in their five low bits only where the line has a scan field. That
    // means a non-guard row outside the letter-L form, or a guard row of a profile whose guard
    // lines keep the scan field.
    if ((!guard || p.lineRules.guardLineKeepsScan) && !letterL) r.scanBits = static_cast<qint16>(r.scanBits ^ 0x1f);
    r.portMenuIndex = 9; // never touched by a line
    // Like portMenuIndex, flags gets a recognisable value that the read must leave as the table
    // held it.
    r.flags = 7;
    return r;
}

} // namespace

TEST(ChannelLineRoundTrip, EveryVariantReadsBackIntoTheSameRecordAndLine) {
    using namespace patterntest;
    // Expected lengths: 77 with lists, 76 with LOCK, 73 for letter L, 60 for guard lines, and 66
    // or 65 for guard lines with a scan field.
    const std::vector<RoundTrip> cases = {
        {"regular, lists", klx644::klx644Profile(), 0, 4, channel("CHAN 5", "157.0000", "157.0000", 5, 0), 77},
        {"regular, lock", klx644::klx644Profile(), 1, 199,
         channel("CHAN 200", "450.1250", "455.1250", 0, 1, 3, 7, 8, 63), 76},
        {"V1 vlo", klx684(), 1, 17, channel("RIVER", " 41.0025", " 42.5000", 18, 0, 0, 62, 511, 1), 77},
        {"V1 vlo, lock", klx611(), 1, 0, channel("", " 75.0000", " 75.0000", 0, 1), 76},
        {"V2 letter L", klx664(), 2, 4, channel("CHAN 5", " 41.0000", " 41.0000", 0, 0, 0, 1, 2, 3), 73},
        {"V3 guard", klx644::klx644Profile(), 0, 200, channel("CHAN 201", "157.0000", "158.0000", 0, 0, 2, 9, 4, 77),
         60},
        {"V3 guard, scan bits", klx684(), 0, 201, channel("GD2", "157.0000", "157.0000", 5, 0), 60},
        {"V3 guard, vlo model", mqb744(), 2, 121, channel("CHAN 122", " 41.0000", " 41.0000", 0, 1), 60},
        {"V4 guard, lists", klx684rnq(), 1, 200, channel("CHAN 201", " 41.0000", " 41.0000", 5, 0, 1, 2, 3, 4), 66},
        {"V4 guard, lock", klx684rnq(), 1, 201, channel("CHAN 202", " 41.0000", " 41.0000", 0, 1), 65},
        {"five bands, AM", worv3844(), 3, 9, channel("TOWER", "127.5000", "127.5000", 1, 1, 63, 63, 0, 0), 77},
        {"spare record", klx644::klx644Profile(), 1, 202, channel("SPARE", "457.0000", "457.0000", 2, 0), 77},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray line = buildChannelLine(c.profile, c.record, c.band, c.row, LineTarget::File);
        EXPECT_EQ(line.size(), c.length);

        ChannelTable table(c.profile.bandCount(), c.profile.recordsPerBand);
        // Before the read, the row holds the record with every carried field changed.
        table.at(c.band, c.row) = withCarriedFieldsChanged(c.profile, c.band, c.row, c.record);
        const ChannelRecord before = table.at(c.band, c.row);
        // The band is passed in; the row comes from the number at the front of the line, and the
        // result reports both.
        const LineRead read = parseChannelLine(c.profile, line + "\r\n", table, c.band, 0);
        // A spare record keeps its line, though no grid row shows it.
        const bool spare = c.row >= c.profile.band(c.band).rows;
        // Row 202 of band 1 lies past k644's grid rows, yet its record is still filled, as the
        // checks below require.
        ASSERT_EQ(read.result, spare ? LineReadResult::NoSuchRow : LineReadResult::Stored);
        EXPECT_EQ(read.row, c.row);
        EXPECT_EQ(read.band, c.band);

        // Carried fields must equal the written record; portMenuIndex and flags must equal what
        // the row held.
        ChannelRecord expected = c.record;
        expected.portMenuIndex = before.portMenuIndex;
        expected.flags = before.flags;
        EXPECT_EQ(table.at(c.band, c.row), expected);
        // Writing the row again reproduces the line byte for byte.
        EXPECT_EQ(buildChannelLine(c.profile, table.at(c.band, c.row), c.band, c.row, LineTarget::File), line);
    }
}

TEST(ChannelLineRoundTrip, RadioExchangeUndoesItself) {
    const ChannelRecord r = channel("CHAN 3", "453.1000", "512.5000", 0, 1);
    const QByteArray radio = buildChannelLine(k644(), r, 1, 2, LineTarget::Radio);
    ChannelTable table(2, 203);
    // The radio line for band 1, row index 2 is read into a table of two bands of 203 records.
    ASSERT_EQ(parseChannelLine(k644(), radio, table, 1, 0).result, LineReadResult::Stored);
    // The reader stores the texts as read; sending them again exchanges back.
    EXPECT_EQ(table.at(1, 2).rxFreq.trimmed(), "553.1000");
    // Exchanging the read texts again restores 453.1000 and 512.5000, so the result equals the
    // file line.
    EXPECT_EQ(buildChannelLine(k644(), table.at(1, 2), 1, 2, LineTarget::Radio),
              buildChannelLine(k644(), r, 1, 2, LineTarget::File));
}
