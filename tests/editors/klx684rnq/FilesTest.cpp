// KLX-684RNQ channel files, text export and printout: a VLO file of 202 lines
// whose last two are the guard lines, a VHF file of 200, the dialogs' filters,
// and what an opened file does with lines the band does not expect.

#include "Klx684RnqFixture.h"
#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/ToneList.h"

using klx684rnqtest::kVhf;
using klx684rnqtest::kVlo;

namespace {

using Klx684RnqFiles = klx684rnqtest::Klx684RnqFixture;

// A save writes every row of the band shown, each ended by CR LF: 200 lines for VHF and 202 for
// VLO, whose guard lines carry only transmit tone fields.
TEST_F(Klx684RnqFiles, SavedFilesHoldEveryRowOfTheBandShownEachEndedByCrLf) {
    openEditor();
    struct Case {
        int band;
        const char* name;
        int lines;
        QByteArray last;
    };
    const Case cases[] = {
        {kVhf, "vhf.68m", 200, "200 CHAN 200  157.0000RX 157.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  \r\n"},
        {kVlo, "vlo.68m", 202, "202 CHAN 202   41.0000RX  41.0000TX CTCSS: 64TX DPL: 000TX LOCK  \r\n"},
    };
    for (const Case& c : cases) {
        switchBand(c.band);
        services.fileDialogs.saveAnswers.push_back(dir.file(c.name));
        trigger("mnuSave");
        const QByteArray bytes = readFile(c.name);
        const QList<QByteArray> lines = pattern::ChannelFile::splitLines(bytes);
        ASSERT_EQ(lines.size(), c.lines) << c.name;
        EXPECT_EQ(bytes.count("\r\n"), c.lines) << c.name;
        EXPECT_EQ(lines.last(), c.last) << c.name;
        EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-684RNQ [v.1.32]  -  %1").arg(c.name));
    }
    // Index 200 is the first guard line, 201, which has no receive tone fields.
    EXPECT_EQ(pattern::ChannelFile::splitLines(readFile("vlo.68m")).value(200),
              "201 CHAN 201   41.0000RX  41.0000TX CTCSS: 64TX DPL: 000TX LOCK  \r\n");
    ASSERT_EQ(services.fileDialogs.saveRequests.size(), 2);
    EXPECT_EQ(services.fileDialogs.saveRequests[0].filter,
              QStringLiteral("KLX-684RNQ files (*.68m)|*.68m|All files (*.*)|*.*"));

    // Opening the VHF file while VLO is shown switches the window to VHF.
    services.fileDialogs.openAnswers.push_back(dir.file("vhf.68m"));
    trigger("mnuOpen");
    ASSERT_EQ(services.fileDialogs.openRequests.size(), 1);
    // The expected open filter spells the model in lower case, while the save filter uses upper
    // case.
    EXPECT_EQ(services.fileDialogs.openRequests[0].filter,
              QStringLiteral("KLX-684rnq files (*.68m)|*.68m|All files (*.*)|*.*"));
    EXPECT_EQ(editor->currentBand(), kVhf);
}

TEST_F(Klx684RnqFiles, OpenedFileStoresEachLineInTheRowItNamesAndIgnoresRowsBeyondTheBand) {
    openEditor();
    switchBand(kVlo);
    // Builds a file line from a three-character head, the description left-justified to nine,
    // fixed VHF frequencies and receive tone 05.
    const auto line = [](const char* head, const char* description) {
        return QByteArray(head) + " " + QByteArray(description).leftJustified(9, ' ') + " " +
               "157.0000RX 157.0000TX CTCSS: 05RX 64TX DPL: 000RX 000TX LOCK  \r\n";
    };
    writeFile("odd.68m", line("005", "FIFTH") +      // a VHF channel, stored in row 5
                             line("201", "BEYOND") + // a spare slot of the VHF band
                             line("GD2", "GUARD") +  // on VHF (no guard rows): the next spare slot
                             line("006", "SIXTH"));
    // Snapshot of the VHF names before opening, used to prove that only rows 5 and 6 change.
    const QStringList before = [&] {
        QStringList cells;
        for (int row = 1; row <= 200; ++row) cells << cell(kVhf, row, 4);
        return cells;
    }();
    services.fileDialogs.openAnswers.push_back(dir.file("odd.68m"));
    trigger("mnuOpen");
    EXPECT_EQ(editor->currentBand(), kVhf);
    EXPECT_EQ(cell(kVhf, 1, 4), QStringLiteral("CHAN 1"));
    EXPECT_EQ(cell(kVhf, 5, 4), QStringLiteral("FIFTH"));
    EXPECT_EQ(cell(kVhf, 6, 4), QStringLiteral("SIXTH"));
    EXPECT_EQ(cell(kVhf, 200, 2), QStringLiteral("200 "));
    for (int row = 1; row <= 200; ++row) {
        if (row != 5 && row != 6) {
            ASSERT_EQ(cell(kVhf, row, 4), before[row - 1]) << row;
        }
    }
    EXPECT_EQ(grid(kVhf).rowCount(), 200);
    EXPECT_EQ(record(kVhf, 201).description.trimmed(), QByteArray("BEYOND"));
    EXPECT_EQ(record(kVhf, 202).description.trimmed(), QByteArray("GUARD"));
    EXPECT_EQ(services.messages.shown,
              QStringList{"2 channel lines of the file were not read: they name channels that VHF does not have."});
    // The file's tone 05 shows as ToneList entry 4 and its transmit 64 shows as Off. Writing
    // zero-based row 4 back puts "05" at offset 43: the head, name and two frequency fields with
    // their blanks fill offsets 0 to 35, and "CTCSS: " fills 36 to 42.
    EXPECT_EQ(cell(kVhf, 5, 7).trimmed(), pattern::ToneList::text(4));
    EXPECT_EQ(cell(kVhf, 5, 10).trimmed(), QStringLiteral("Off"));
    EXPECT_EQ(editor->channelGrid().writeChannelLine(kVhf, 4, pattern::LineTarget::File).mid(43, 2), QByteArray("05"));
}

TEST_F(Klx684RnqFiles, ANumberTheCopyGrowsShowsTheNineCharactersFilesTake) {
    openEditor();
    switchBand(kVlo);
    goTo(1, 4);
    marker().selectAll();
    // The copy counts the name's number up from 999. The expected names for channels 2 and 3 are
    // both "ABCDE 100", since each grown name is cut to nine characters and 1000 and 1001 both
    // begin "ABCDE 100".
    type(&marker(), QStringLiteral("ABCDE 999"));
    trigger("tb_copy");
    // Channels 2 and 3 both read as the line will carry them: the repeat shows.
    for (int row : {2, 3}) {
        ASSERT_EQ(cell(kVlo, row, 4), QStringLiteral("ABCDE 100"));
        ASSERT_EQ(record(kVlo, row).description.bytes(), QByteArray("ABCDE 100 "));
    }
    // Moving through such a row changes nothing of it.
    goTo(2, 4);
    goTo(5, 4);
    EXPECT_EQ(cell(kVlo, 2, 4), QStringLiteral("ABCDE 100"));
    EXPECT_EQ(record(kVlo, 2).description.bytes(), QByteArray("ABCDE 100 "));

    services.fileDialogs.saveAnswers.push_back(dir.file("list.Txt"));
    trigger("mnuPrtFile");
    // Element 4 of the exported text must be channel 2's row carrying the cut name.
    const QList<QByteArray> exported = readFile("list.Txt").split('\n');
    ASSERT_GT(exported.size(), 4);
    EXPECT_TRUE(exported[4].startsWith(" 002  LOCK   ABCDE 100 w ")) << exported[4].toStdString();

    services.fileDialogs.saveAnswers.push_back(dir.file("copied.68m"));
    trigger("mnuSave");
    const QList<QByteArray> lines = pattern::ChannelFile::splitLines(readFile("copied.68m"));
    ASSERT_EQ(lines.size(), 202);
    // The saved line puts the cut name in the nine-character field after "002 ".
    EXPECT_EQ(lines[1].left(14), QByteArray("002 ABCDE 100 "));
}

TEST_F(Klx684RnqFiles, ExportAndPrintoutOfBothBands) {
    openEditor();
    struct Case {
        int band;
        int exportLines;
        int lastPageRows;
        QString lastRow;
    };
    // The export has three more CR LF lines than the band has rows (200 + 3 and 202 + 3). The last
    // printed page holds rows 181 to 200 (20 rows) or 181 to 202 (22 rows). For GD2 the receive
    // tone and code columns of the last row are blank.
    const Case cases[] = {
        {kVhf, 203, 20, QStringLiteral("\t200  LOCK  CHAN 200  \tw   157.0000  Off   000  157.0000  Off   000  ")},
        {kVlo, 205, 22, QStringLiteral("\tGD2  LOCK  CHAN 202  \tw   41.0000          41.0000  Off   000  ")},
    };
    for (const Case& c : cases) {
        switchBand(c.band);
        services.fileDialogs.saveAnswers.push_back(dir.file("list.Txt"));
        trigger("mnuPrtFile");
        EXPECT_EQ(services.fileDialogs.saveRequests.last().filter,
                  QStringLiteral("KLX-684RNQ files (*.Txt)|*.Txt|All files (*.*)|*.*"));
        const QByteArray text = readFile("list.Txt");
        EXPECT_EQ(text.count("\r\n"), c.exportLines) << c.band;
        EXPECT_TRUE(text.endsWith("\r\n"));

        services.printer.output.clear();
        services.fileDialogs.printerAnswers.push_back(true);
        trigger("mnuPrtList");
        const QStringList printed = services.printer.output;
        QList<int> heads;
        for (int i = 0; i < printed.size(); ++i)
            if (printed[i].contains(QLatin1String(" Basic Information"))) heads << i;
        ASSERT_EQ(heads.size(), 4) << c.band;
        const char* firstRows[] = {"\t001 ", "\t061 ", "\t121 ", "\t181 "};
        for (int p = 0; p < 4; ++p)
            EXPECT_TRUE(printed.value(heads[p] + 3).startsWith(QLatin1String(firstRows[p])))
                << c.band << " page " << p << ": " << printed.value(heads[p] + 3).toStdString();
        // The last element is the end of the document, so the rows of the last page run from
        // heads[3] + 3 through size - 2, a count of size - 1 - (heads[3] + 3).
        EXPECT_EQ(printed.size() - 1 - (heads[3] + 3), c.lastPageRows) << c.band;
        EXPECT_EQ(printed.value(printed.size() - 2), c.lastRow) << c.band;
        // Four pages need three page breaks.
        EXPECT_EQ(printed.count(testsupport::FakePrinter::kNewPage), 3);
        EXPECT_EQ(printed.last(), testsupport::FakePrinter::kEndDoc);
    }
}

} // namespace
