// MQB-744 channel files, the text export and the printout: each model saved as
// its own lines, a file going into the model of its lines and its length,
// and the shown model's grid exported and printed.

#include "Mqb744Fixture.h"
#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/ChannelLine.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>

using namespace mqb744test;

namespace {

using Mqb744Files = Mqb744Fixture;

// Caption with no file; each save or open appends "  -  " and the file name.
const QString kCaption = QStringLiteral("Chanmira / MQB-744 [v.1.32]");

// The lines a default table of `model` saves as, with CR LF.
QByteArray defaultFile(int model) {
    const pattern::EditorProfile& profile = mqb744::mqb744Profile();
    const pattern::BandProfile& band = profile.band(model);
    // Bands with 7 frequency digits put a blank before the trimmed default text. The KLX-84's "
    // 41.0000", for example, keeps the field as wide as the 8-digit bands' one.
    const QByteArray freq = band.freqDigits == 7 ? " " + band.defaultFreqText.trimmed() : band.defaultFreqText;
    QByteArray text;
    for (int row = 0; row < band.rows; ++row) {
        // Guard rows are the last two and take the shorter tail, without receive tone, receive
        // code or LOCK.
        const bool guard = row >= band.rows - 2;
        // For row 1 this gives "001 CHAN 1    " followed by the frequency: the number is padded to
        // three digits, and the description to nine characters plus a separating blank.
        text += QByteArray::number(row + 1).rightJustified(3, '0') + ' ' +
                ("CHAN " + QByteArray::number(row + 1)).leftJustified(9, ' ') + ' ' + freq + "RX " + freq +
                (guard ? "TX CTCSS: 64TX DPL: 000TX  " : "TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  ") + "\r\n";
    }
    return text;
}

// A file of `lines` lines for a VHF model, each "146.5200".
QByteArray vhfFile(int lines) {
    // Every line is alike apart from its 3-digit number; each ends in CR LF, so a count of '\n'
    // gives the line count.
    QByteArray text;
    for (int row = 0; row < lines; ++row)
        text += QByteArray::number(row + 1).rightJustified(3, '0') + " OPENED    146.5200RX 146.5200TX CTCSS: "
                                                                     "64RX 64TX DPL: 000RX 000TX LOCK  \r\n";
    return text;
}

// Each model is saved over a 20000-byte file of 'x'. The result must equal the default lines
// exactly, so nothing of the longer old content may remain. The KLX-780 writes 102 lines and the
// others 122.
TEST_F(Mqb744Files, EachModelSavesItsRowsOverALongerFile) {
    openEditor();
    for (int m = 0; m < 5; ++m) {
        SCOPED_TRACE(m);
        switchBand(m);
        const QString name = QStringLiteral("model%1.744").arg(m);
        writeFile(name, QByteArray(20000, 'x'));
        services.fileDialogs.saveAnswers.push_back(dir.file(name));
        trigger("mnuSave");
        const QByteArray saved = readFile(name);
        EXPECT_EQ(saved.count('\n'), m == kKlx780 ? 102 : 122);
        EXPECT_EQ(saved, defaultFile(m));
        EXPECT_EQ(services.fileDialogs.saveRequests.last().filter,
                  mqb744::mqb744Profile().band(m).label + QStringLiteral(" files (*.744)|*.744|All files (*.*)|*.*"));
        EXPECT_EQ(editor->windowTitle(), kCaption + QStringLiteral("  -  ") + name);
        EXPECT_EQ(editor->sheet().bandFileName.value(m), name);
    }
}

TEST_F(Mqb744Files, AVhfFileChoosesItsModelByItsLength) {
    openEditor();
    struct Case {
        int lines;
        int shownBefore;
        int model;
    };
    // Fewer than 120 lines go into the KLX-780 where it has every row they
    // name; channels 101 to 119 in a channel's form it has not.
    const Case cases[] = {{100, kKlx780B, kKlx780}, {120, kKlx780, kKlx780B}, {119, kKlx780, kKlx780B}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        switchBand(c.shownBefore);
        const QString name = QStringLiteral("vhf%1.744").arg(c.lines);
        // The trailing "121 NOT ENDED" has no LF, so it is never read (checked after the loop).
        writeFile(name, vhfFile(c.lines) + "121 NOT ENDED");
        services.fileDialogs.openAnswers.push_back(dir.file(name));
        trigger("mnuOpen");
        EXPECT_EQ(editor->currentBand(), c.model);
        EXPECT_TRUE(grid(c.model).isVisible());
        EXPECT_EQ(cell(c.model, 1, 4), QStringLiteral("OPENED"));
        EXPECT_EQ(cell(c.model, 1, 6), QStringLiteral("146.5200 "));
        EXPECT_EQ(editor->sheet().bandFileName.value(c.model), name);
        EXPECT_EQ(editor->windowTitle(), kCaption + QStringLiteral("  -  ") + name);
        // The editor's row is zero-based, one less than the grid's.
        EXPECT_EQ(editor->currentRow(), grid(c.model).currentRow() - 1);
    }
    // The last line without LF was not read.
    EXPECT_EQ(cell(kKlx780B, 121, 4), QStringLiteral("CHAN 121"));
}

TEST_F(Mqb744Files, ANulEndsTheCountAndTheReading) {
    openEditor();
    // 130 lines, but a NUL after the 100th: 100 lines choose the KLX-780,
    // which has every row they name; the 30 after them would have chosen the
    // KLX-780B.
    QByteArray text = vhfFile(130);
    const qsizetype cut = text.indexOf("101 ");
    text[cut] = '\0';
    writeFile("nul.744", text);
    switchBand(kKlx780B);
    const pattern::ChannelRecord gd1 = record(kKlx780, 101);
    services.fileDialogs.openAnswers.push_back(dir.file("nul.744"));
    trigger("mnuOpen");
    EXPECT_EQ(editor->currentBand(), kKlx780);
    EXPECT_EQ(record(kKlx780, 100).description.trimmed(), QByteArray("OPENED"));
    // Reading stops at the NUL, so the KLX-780's guard row 101 keeps the record it had before
    // opening.
    EXPECT_EQ(record(kKlx780, 101), gd1);
    EXPECT_EQ(record(kKlx780B, 101).description.trimmed(), QByteArray("CHAN 101"));
    EXPECT_TRUE(mqb744::vhfToModel0(*editor));
}

// An empty file and a missing file both leave the shown model. The empty file still names the
// caption but is stored for no model. A cancelled dialog shows no message, so `shown` holds
// exactly two entries.
TEST_F(Mqb744Files, AnEmptyFileAMissingNameAndACancelKeepTheModel) {
    openEditor();
    switchBand(kKlx84);
    writeFile("empty.744", QByteArray());
    services.fileDialogs.openAnswers.push_back(dir.file("empty.744"));
    trigger("mnuOpen");
    EXPECT_EQ(editor->currentBand(), kKlx84);
    EXPECT_EQ(services.fileDialogs.openRequests.last().filter,
              QStringLiteral("KLX-84 files (*.744)|*.744|All files (*.*)|*.*"));

    services.fileDialogs.openAnswers.push_back(dir.file("missing.744"));
    trigger("mnuOpen");
    EXPECT_FALSE(QFile::exists(dir.file("missing.744")));
    EXPECT_EQ(editor->currentBand(), kKlx84);
    // No line chose a model: the caption names the file, no model keeps it.
    EXPECT_EQ(editor->windowTitle(), kCaption + QStringLiteral("  -  empty.744"));
    EXPECT_EQ(editor->sheet().bandFileName.value(kKlx84), QString());

    services.fileDialogs.openAnswers.push_back(std::nullopt);
    trigger("mnuOpen");
    EXPECT_EQ(editor->currentBand(), kKlx84);
    // The empty file and the missing name say so, the cancel does not.
    EXPECT_EQ(services.messages.shown,
              (QStringList{"No channel was read from the file. Every channel is left as it was.",
                           dir.file("missing.744") + "\nThe file was not opened."}));
}

TEST_F(Mqb744Files, OpeningRecomputesTheLinksOfEveryModel) {
    openEditor();
    switchBand(kKlx11);
    // Index 3 is row 4 in the one-based `follows`, so every model's row 4 starts unlinked.
    for (int m = 0; m < 5; ++m) editor->sheet().table.setTxFollowsRx(m, 3, false);
    QByteArray text = vhfFile(1);
    // Differing receive and transmit frequencies make the opened row 1 unlinked. Row 4 of every
    // model follows again afterwards, so opening recomputes links in all five models, not only the
    // one read into.
    text.replace("RX 146.5200TX", "RX 147.5200TX");
    writeFile("one.744", text);
    services.fileDialogs.openAnswers.push_back(dir.file("one.744"));
    trigger("mnuOpen");
    EXPECT_FALSE(follows(kKlx780, 1));
    for (int m = 0; m < 5; ++m) EXPECT_TRUE(follows(m, 4)) << m;
}

TEST_F(Mqb744Files, ExportOfTheFirstModel) {
    openEditor();
    services.fileDialogs.saveAnswers.push_back(dir.file("list.Txt"));
    trigger("mnuPrtFile");
    EXPECT_EQ(services.fileDialogs.saveRequests.value(0).filter,
              QStringLiteral("MQB-744 files (*.Txt)|*.Txt|All files (*.*)|*.*"));
    const QList<QByteArray> lines = readFile("list.Txt").split('\n');
    // 3 header lines plus 102 rows give 105 lines, and the final LF adds one empty part, 106 in
    // all; each line ends in CR.
    ASSERT_EQ(lines.size(), 3 + 102 + 1);
    EXPECT_TRUE(lines.last().isEmpty());
    EXPECT_EQ(lines[0], "   Basic Information     Rx Information     Tx Information   \r");
    EXPECT_EQ(lines[3], " 001  LOCK   CHAN 1 w 157.0000 Off    000  157.0000 Off    000  \r");
    EXPECT_EQ(lines[4], " 002  LOCK   CHAN 2 w  157.0000  Off    000  157.0000  Off    000  \r");
    EXPECT_EQ(lines[103], " GD1 LOCK   CHAN 101 w  157.0000              157.0000  Off    000  \r");
    EXPECT_EQ(lines[104], " GD2 LOCK   CHAN 102 w  157.0000              157.0000  Off    000  \r");
}

TEST_F(Mqb744Files, PrintoutOfAModelOf122Rows) {
    openEditor();
    switchBand(kKlx11);
    services.fileDialogs.printerAnswers.push_back(true);
    trigger("mnuPrtList");
    const QStringList printed = services.printer.output;
    // 122 rows on pages of 60 need 3 pages (60 + 60 + 2). Each page takes 4 header entries, there
    // are 2 new-page markers between pages, and one end-of-document entry follows: 122 + 12 + 2 +
    // 1 = 137.
    ASSERT_EQ(printed.size(), 122 + 3 * 4 + 2 + 1);
    EXPECT_EQ(printed.count(testsupport::FakePrinter::kNewPage), 2);
    EXPECT_EQ(printed[4].left(5), QStringLiteral("\t001 "));
    // Row 1 sits at index 4 after the header, so the first new page comes after 60 rows, at 64.
    // Row 61 is then at 65 + 4 = 69.
    EXPECT_EQ(printed.indexOf(testsupport::FakePrinter::kNewPage), 4 + 60);
    EXPECT_EQ(printed[65 + 4].left(5), QStringLiteral("\t061 "));
    EXPECT_EQ(printed[printed.size() - 2].left(5), QStringLiteral("\tGD2 "));
    EXPECT_EQ(printed.last(), testsupport::FakePrinter::kEndDoc);
}

TEST_F(Mqb744Files, AnInterruptedSaveLeavesTheOldFileWhole) {
    openEditor();
    writeFile("old.744", "OLD CONTENT\r\n");
    services.fileDialogs.saveAnswers.push_back(dir.file("old.744"));
    {
        // A 4096-byte limit is below the size of the KLX-780 file, so the write fails partway.
        const testsupport::FileSizeLimit limit(4096); // the KLX-780's file is some 7.8 KB
        trigger("mnuSave");
    }
    EXPECT_EQ(readFile("old.744"), QByteArray("OLD CONTENT\r\n"));
    // The failed save leaves no extra file beside the old one, and the caption and `dataSaved`
    // stay as before the attempt.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"MQB744b", "old.744"}));
    EXPECT_EQ(editor->windowTitle(), kCaption);
    EXPECT_FALSE(editor->sheet().dataSaved);
}

} // namespace
