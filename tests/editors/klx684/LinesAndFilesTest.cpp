// KLX-684 channel lines (the VLO form with its leading blank, the "?"/"0"
// strip, the band rule at 50 MHz) and the channel files, text export and
// printout of the window.

#include "Klx684Fixture.h"
#include "editors/klx644/Klx644Profile.h"
#include "editors/klx664/Klx664Profile.h"
#include "editors/klx684/Klx684Profile.h"
#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/data/ChannelLineGate.h"

using klx684test::kVhf;
using klx684test::kVlo;

using klx684::klx684Profile;

namespace {

pattern::ChannelRecord vloRecord(const char* rx, const char* tx) {
    pattern::ChannelRecord r;
    r.description.assign("CHAN 1");
    r.rxFreq.assign(rx);
    r.txFreq.assign(tx);
    r.rxTone = 63;
    r.txTone = 4;
    r.txCode = 0;
    r.mode = 1;
    r.scanBits = 0b10001;
    return r;
}

const QByteArray kVloLine = "001 CHAN 1     41.0000RX  41.0025TX CTCSS: 64RX 05TX DPL: 000RX 000TX 1___5  ";

TEST(Klx684Lines, VloLineCarriesOneBlankBeforeEachFrequencyAndReadsBackUnchanged) {
    ASSERT_EQ(kVloLine.size(), 77);
    for (const pattern::LineTarget target : {pattern::LineTarget::Radio, pattern::LineTarget::File}) {
        EXPECT_EQ(pattern::buildChannelLine(klx684Profile(), vloRecord("41.0000", "41.0025"), kVlo, 0, target),
                  kVloLine);
        // Leading blanks of the stored text do not double the blank.
        EXPECT_EQ(pattern::buildChannelLine(klx684Profile(), vloRecord(" 41.0000", " 41.0025"), kVlo, 0, target),
                  kVloLine);
    }
    EXPECT_EQ(kVloLine.mid(14, 8), QByteArray(" 41.0000"));
    EXPECT_EQ(kVloLine.mid(25, 8), QByteArray(" 41.0025"));

    pattern::ChannelTable table(2, klx684Profile().recordsPerBand);
    ASSERT_EQ(pattern::parseChannelLine(klx684Profile(), kVloLine + "\r\n", table, kVlo, 0).result,
              pattern::LineReadResult::Stored);
    const pattern::ChannelRecord& stored = table.at(kVlo, 0);
    EXPECT_EQ(stored.rxFreq.bytes(), QByteArray(" 41.0000  "));
    EXPECT_EQ(stored.txFreq.bytes(), QByteArray(" 41.0025  "));
    EXPECT_EQ(stored.txTone, 4);
    EXPECT_EQ(stored.scanBits, 0b10001);
    EXPECT_EQ(pattern::buildChannelLine(klx684Profile(), stored, kVlo, 0, pattern::LineTarget::Radio), kVloLine);
}

TEST(Klx684Lines, VloFieldsLoseALeadingQuestionMarkOrZeroOnlyWhenLongerThanSeven) {
    struct Case {
        const char* field; // columns 15-22 (and 26-33)
        const char* stored;
    };
    const Case cases[] = {
        {"041.0000", "41.0000   "}, {"?41.0000", "41.0000   "},
        {" 41.0000", " 41.0000  "}, {"  41.000", "  41.000  "}, // 6 characters once trimmed: as read
        {"0041.000", "041.000   "},                             // one character only
        {"941.0000", "941.0000  "},                             // no "?" or "0": as read
    };
    for (const Case& c : cases) {
        QByteArray line = kVloLine;
        line.replace(14, 8, c.field);
        line.replace(25, 8, c.field);
        // The fields as the reader forms them, whether the checks take them or not.
        pattern::ChannelTable table(2, klx684Profile().recordsPerBand);
        pattern::readLineFields(klx684Profile(), line, kVlo, 0, table.at(kVlo, 0));
        EXPECT_EQ(table.at(kVlo, 0).rxFreq.bytes(), QByteArray(c.stored)) << c.field;
        EXPECT_EQ(table.at(kVlo, 0).txFreq.bytes(), QByteArray(c.stored)) << c.field;
    }
    // The VHF band stores its fields as read.
    QByteArray vhfLine = kVloLine;
    vhfLine.replace(14, 8, "0157.000");
    pattern::ChannelTable table(2, klx684Profile().recordsPerBand);
    pattern::readLineFields(klx684Profile(), vhfLine, kVhf, 0, table.at(kVhf, 0));
    EXPECT_EQ(table.at(kVhf, 0).rxFreq.bytes(), QByteArray("0157.000  "));
}

// VLO's check accepts what rounds to 50 MHz at most, a half to the even
// neighbour: the band rule gives such a line to VLO.
TEST(Klx684Lines, TheBandRuleGivesVloUpToFiftyMegahertz) {
    struct Case {
        QByteArray rx;
        int band;
    };
    const Case cases[] = {
        {" 50.0000", kVlo}, {"50.0000 ", kVlo}, {" 30.0000", kVlo}, {"  9.0000", kVlo}, {" 50.0125", kVlo},
        {" 50.5000", kVlo}, {"050.5000", kVlo}, {"?50.5000", kVlo}, {"50.00001", kVlo}, {" 50.5025", kVhf},
        {"138.0000", kVhf}, {"100.0000", kVhf}, {"457.0000", kVhf},
    };
    for (const Case& c : cases) {
        QByteArray line = kVloLine;
        line.replace(14, 8, c.rx);
        EXPECT_EQ(pattern::lineBand(klx684Profile(), line), c.band) << c.rx.toStdString();
    }
    // A short or empty line reads 0 MHz: VLO.
    EXPECT_EQ(pattern::lineBand(klx684Profile(), "001 SHORT"), kVlo);
    EXPECT_EQ(pattern::lineBand(klx684Profile(), ""), kVlo);
}

// A guard line belongs to the VHF band like any of its lines; in a file of
// VLO channels it names a row VLO does not have.
TEST(Klx684Lines, AGuardLineIsVhfsAndNamesARowVloDoesNotHave) {
    pattern::ChannelTable table(2, klx684Profile().recordsPerBand);
    QList<int> switched;
    const QByteArray gd2 = "GD2 GUARD     157.0000RX 157.0000TX CTCSS: 64TX DPL: 000TX  ";
    EXPECT_TRUE(pattern::lineBelongsToBand(klx684Profile(), gd2, kVhf));
    QByteArray line = kVloLine;
    line.replace(0, 3, "017");
    const QByteArray next = QByteArray(line).replace(0, 3, "018");
    const pattern::ChannelFile::FileRead read =
        pattern::ChannelFile::readInto(klx684Profile(), {gd2, line, next}, table, {[&](int b) { switched << b; }, {}});
    EXPECT_EQ(read.band, kVlo);
    EXPECT_EQ(read.row, 17);
    EXPECT_EQ(switched, QList<int>{kVlo});
    EXPECT_EQ(read.notRead.noSuchRow, 1);
    EXPECT_EQ(read.notRead.refused, 0);
    EXPECT_EQ(table.at(kVlo, 16).rxFreq.trimmed(), QByteArray("41.0000"));
    // Into the VHF band, a guard line names its GD2.
    const pattern::LineRead guard = pattern::parseChannelLine(klx684Profile(), gd2, table, kVhf, read.row);
    EXPECT_EQ(guard.result, pattern::LineReadResult::Stored);
    EXPECT_EQ(guard.row, 201);
    EXPECT_EQ(table.at(kVhf, 201).description.trimmed(), QByteArray("GUARD"));
}

TEST(Klx684Lines, GuardRowsOfTheVhfBandOnly) {
    pattern::ChannelRecord r = vloRecord("157.0000", "157.0000");
    const QByteArray gd1 = pattern::buildChannelLine(klx684Profile(), r, kVhf, 200, pattern::LineTarget::Radio);
    EXPECT_EQ(gd1, QByteArray("201 CHAN 1    157.0000RX 157.0000TX CTCSS: 05TX DPL: 000TX  "));
    // Row 200 of the VLO band is an ordinary channel with its receive fields and scan text.
    EXPECT_EQ(pattern::buildChannelLine(klx684Profile(), vloRecord("41.0000", "41.0025"), kVlo, 199,
                                        pattern::LineTarget::Radio),
              QByteArray("200") + kVloLine.mid(3));
}

TEST(Klx684Lines, VloFileOpenedInTheKlx644EditorChangesNothing) {
    // The VLO lines carry frequencies no band of the KLX-644 takes: no line
    // chooses a band and no row changes.
    pattern::ChannelTable vlo(2, klx684Profile().recordsPerBand);
    for (int row = 0; row < 200; ++row) {
        pattern::ChannelRecord& r = vlo.at(kVlo, row);
        r = vloRecord("41.0000", "42.5000");
        r.rxTone = static_cast<qint16>(row % 64);
        r.txCode = static_cast<qint16>(row);
        r.scanBits = static_cast<qint16>(row % 32);
        r.mode = static_cast<qint16>(row % 2);
    }
    const QByteArray file = pattern::ChannelFile::compose(klx684Profile(), vlo, kVlo);
    const pattern::EditorProfile& k644 = klx644::klx644Profile();

    pattern::ChannelTable opened(2, k644.recordsPerBand);
    const pattern::ChannelTable before = opened;
    EXPECT_EQ(pattern::ChannelFile::readInto(k644, pattern::ChannelFile::splitLines(file), opened).band, -1);
    for (int band = 0; band < 2; ++band)
        for (int r = 0; r < k644.recordsPerBand; ++r) EXPECT_EQ(opened.at(band, r), before.at(band, r)) << r;
}

// The VLO lines of the KLX-664 carry "L " where the KLX-684's carry the scan
// field: a file of the one read in the other's editor belongs to no band and
// is not read (its narrow channels would turn wide), each line counted, and
// no row changes.
TEST(Klx684Lines, AVloFileOfTheOtherVloLineFormIsNotRead) {
    const pattern::EditorProfile& k664 = klx664::klx664Profile();
    struct Case {
        const pattern::EditorProfile& writer;
        int writerBand;
        const pattern::EditorProfile& reader;
        int readerBand;
    };
    const Case cases[] = {{k664, klx664::kVlo, klx684Profile(), kVlo}, {klx684Profile(), kVlo, k664, klx664::kVlo}};
    for (const Case& c : cases) {
        pattern::ChannelTable written(c.writer.bandCount(), c.writer.recordsPerBand);
        for (int row = 0; row < 200; ++row) {
            written.at(c.writerBand, row) = vloRecord("41.0000", "42.5000");
            written.at(c.writerBand, row).scanBits = 0;
            written.at(c.writerBand, row).mode = static_cast<qint16>(row % 2);
        }
        const QByteArray file = pattern::ChannelFile::compose(c.writer, written, c.writerBand);
        pattern::ChannelTable opened(c.reader.bandCount(), c.reader.recordsPerBand);
        const pattern::ChannelTable before = opened;
        const pattern::ChannelFile::FileRead read =
            pattern::ChannelFile::readInto(c.reader, pattern::ChannelFile::splitLines(file), opened);
        EXPECT_EQ(read.band, -1);
        EXPECT_EQ(read.notRead.refused, 200);
        for (int r = 0; r < c.reader.recordsPerBand; ++r)
            ASSERT_EQ(opened.at(c.readerBand, r), before.at(c.readerBand, r)) << r;
    }
}

using Klx684Files = klx684test::Klx684Fixture;

TEST_F(Klx684Files, VloFileSavedAndOpenedAgainGivesBackTheSameLines) {
    openEditor();
    switchBand(kVlo);
    record(kVlo, 3) = vloRecord(" 33.5250", "34.0000");
    record(kVlo, 200) = vloRecord("49.9975", "30.0000");
    services.fileDialogs.saveAnswers.push_back(dir.file("first.684"));
    trigger("mnuSave");
    const QByteArray first = readFile("first.684");
    const QList<QByteArray> lines = pattern::ChannelFile::splitLines(first);
    ASSERT_EQ(lines.size(), 200);
    EXPECT_EQ(lines[0], "001 CHAN 1     41.0000RX  41.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  \r\n");
    EXPECT_EQ(lines[2].mid(14, 8), QByteArray(" 33.5250"));
    EXPECT_EQ(lines[199].mid(14, 19), QByteArray(" 49.9975RX  30.0000"));
    EXPECT_EQ(services.fileDialogs.saveRequests.value(0).filter,
              QStringLiteral("KLX-684 files (*.684)|*.684|All files (*.*)|*.*"));

    // Opened from the VHF band, the file chooses VLO; saved again, it is the same.
    switchBand(kVhf);
    services.fileDialogs.openAnswers.push_back(dir.file("first.684"));
    trigger("mnuOpen");
    EXPECT_EQ(editor->currentBand(), kVlo);
    EXPECT_TRUE(grid(kVlo).isVisible());
    EXPECT_EQ(record(kVlo, 1).rxFreq.bytes(), QByteArray(" 41.0000  "));
    EXPECT_EQ(record(kVlo, 200).rxFreq.bytes(), QByteArray(" 49.9975  "));
    EXPECT_EQ(cell(kVlo, 1, 6), QStringLiteral("41.0000  "));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-684 [v.1.32]  -  first.684"));
    services.fileDialogs.saveAnswers.push_back(dir.file("second.684"));
    trigger("mnuSave");
    EXPECT_EQ(readFile("second.684"), first);
}

TEST_F(Klx684Files, AFileOfOneLineOpensIntoTheBandOfItsFrequency) {
    openEditor();
    const QByteArray line = "001 OPENED    %1RX %1TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  \r\n";
    struct Case {
        const char* rx;
        int band;
    };
    for (const Case& c : {Case{" 50.0000", kVlo}, Case{" 50.5000", kVlo}, Case{"146.5200", kVhf}}) {
        const QString name = QStringLiteral("f%1.684").arg(c.band);
        writeFile(name, QByteArray(line).replace("%1", c.rx));
        switchBand(c.band == kVlo ? kVhf : kVlo);
        services.fileDialogs.openAnswers.push_back(dir.file(name));
        trigger("mnuOpen");
        EXPECT_EQ(editor->currentBand(), c.band) << c.rx;
        EXPECT_EQ(cell(c.band, 1, 4), QStringLiteral("OPENED")) << c.rx;
        EXPECT_EQ(editor->sheet().bandFileName.value(c.band), name) << c.rx;
    }
}

TEST_F(Klx684Files, KlxSixFortyFourUhfFileChangesNoRow) {
    openEditor();
    switchBand(kVlo);
    pattern::ChannelTable table(2, klx644::klx644Profile().recordsPerBand);
    for (int row = 0; row < 200; ++row) {
        pattern::ChannelRecord& r = table.at(1, row);
        r.description.assign("UHF " + QByteArray::number(row + 1));
        r.rxFreq.assign("450.1250");
        r.txFreq.assign("455.1250");
        r.rxTone = r.txTone = 63;
    }
    ASSERT_TRUE(pattern::ChannelFile::write(dir.file("old.644"), klx644::klx644Profile(), table, 1));
    services.fileDialogs.openAnswers.push_back(dir.file("old.644"));
    trigger("mnuOpen");
    // No band takes 450 MHz: the band shown stays, and so do the rows.
    EXPECT_EQ(editor->currentBand(), kVlo);
    EXPECT_EQ(cell(kVhf, 200, 4), QStringLiteral("CHAN 200"));
    EXPECT_EQ(cell(kVlo, 200, 4), QStringLiteral("CHAN 200"));
}

TEST_F(Klx684Files, ExportAndPrintoutOfTheVloBand) {
    openEditor();
    switchBand(kVlo);
    services.fileDialogs.saveAnswers.push_back(dir.file("list.Txt"));
    trigger("mnuPrtFile");
    EXPECT_EQ(services.fileDialogs.saveRequests.value(0).filter,
              QStringLiteral("KLX-684 files (*.Txt)|*.Txt|All files (*.*)|*.*"));
    const QList<QByteArray> lines = readFile("list.Txt").split('\n');
    ASSERT_EQ(lines.size(), 204); // 203 lines, each ended by CR LF
    EXPECT_TRUE(lines.last().isEmpty());
    EXPECT_EQ(lines[3], " 001  LOCK   CHAN 1 w  41.0000   Off    000  41.0000   Off    000  \r");
    EXPECT_EQ(lines[202], " 200  LOCK   CHAN 200 w  41.0000   Off    000  41.0000   Off    000  \r");

    services.fileDialogs.printerAnswers.push_back(true);
    trigger("mnuPrtList");
    const QStringList printed = services.printer.output;
    ASSERT_EQ(printed.size(), 200 + 4 * 4 + 3 + 1);
    EXPECT_EQ(printed[4], QStringLiteral("\t001  LOCK  CHAN 1  \tw   41.0000  Off   000  41.0000  Off   000  "));
    EXPECT_EQ(printed.count(testsupport::FakePrinter::kNewPage), 3);
    EXPECT_EQ(printed.last(), testsupport::FakePrinter::kEndDoc);
}

} // namespace
