// WORV-3844 channel files, export and printout through the scripted dialogs:
// 200 lines with CR LF, an AM band's file choosing its band, short and
// damaged files, the unsaved-data question.

#include "Worv3844Fixture.h"
#include "editors/pattern/data/ChannelFile.h"

using namespace worv3844test;

namespace {

using Worv3844Files = Worv3844Fixture;

// A VHF AM line at 127.5000 with "64" tones and "000" codes. The tests below overwrite its row
// number at column 0 or its frequencies at columns 14 and 25.
const QByteArray kAmLine = "001 TOWER     127.5000RX 127.5000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  ";

TEST_F(Worv3844Files, DefaultVhfBandSavedOpenedAndSavedAgainGivesTheSameBytes) {
    openEditor();
    services.fileDialogs.saveAnswers.push_back(dir.file("vhf.344"));
    trigger("mnuSave");
    EXPECT_EQ(services.fileDialogs.saveRequests.value(0).filter,
              QStringLiteral("WORV-3444 files (*.344)|*.344|All files (*.*)|*.*"));
    const QByteArray first = readFile("vhf.344");
    const QList<QByteArray> lines = pattern::ChannelFile::splitLines(first);
    // splitLines keeps the CR LF on each line, as lines[0] shows, and the file yields exactly 200
    // of them.
    ASSERT_EQ(lines.size(), 200);
    EXPECT_EQ(first.count("\r\n"), 200);
    EXPECT_EQ(lines[0], "001 CHAN 1    157.0000RX 157.0000TX CTCSS: 01RX 01TX DPL: 000RX 000TX LOCK  \r\n");
    EXPECT_EQ(lines[199].left(14), QByteArray("200 CHAN 200  "));
    EXPECT_EQ(editor->sheet().bandFileName.value(kVhf), QStringLiteral("vhf.344"));

    // VLO is shown while the VHF file opens, so the band shown afterwards comes from the file.
    switchBand(kVlo);
    services.fileDialogs.openAnswers.push_back(dir.file("vhf.344"));
    trigger("mnuOpen");
    EXPECT_EQ(editor->currentBand(), kVhf);
    services.fileDialogs.saveAnswers.push_back(dir.file("again.344"));
    trigger("mnuSave");
    // A file saved, opened and saved again gives the same bytes.
    EXPECT_EQ(readFile("again.344"), first);
}

TEST_F(Worv3844Files, AnUhfAmFileOpenedWhileVhfIsShownChoosesItsBand) {
    openEditor();
    QByteArray text;
    for (int row = 1; row <= 200; ++row) {
        QByteArray line = kAmLine;
        line.replace(0, 3, QByteArray::number(row).rightJustified(3, '0'));
        // The receive and transmit frequencies become UHF AM values, so 300.0125 on the first line
        // takes the file into UHF AM even though VHF is shown.
        line.replace(14, 8, "300.0125");
        line.replace(25, 8, "301.0000");
        text += line + "\r\n";
    }
    writeFile(QStringLiteral("am.344"), text);
    services.fileDialogs.openAnswers.push_back(dir.file("am.344"));
    trigger("mnuOpen");
    EXPECT_EQ(editor->currentBand(), kUhfAm);
    EXPECT_TRUE(grid(kUhfAm).isVisible());
    EXPECT_TRUE(editor->bandOption(kUhfAm)->isChecked());
    EXPECT_EQ(cell(kUhfAm, 200, pattern::kColRxFreq), QStringLiteral("300.0125 "));
    // AM bands show blanks in the tone column.
    EXPECT_EQ(cell(kUhfAm, 200, pattern::kColTxTone), QStringLiteral("      "));
    EXPECT_FALSE(follows(kUhfAm, 200));
    // Row 1 of VHF still holds its default, so the open touched only the UHF AM band.
    EXPECT_EQ(cell(kVhf, 1, pattern::kColDescription), QStringLiteral("CHAN 1"));
    EXPECT_TRUE(editor->windowTitle().endsWith(QStringLiteral("  -  am.344")));
}

TEST_F(Worv3844Files, ShortAndDamagedFilesKeepTheRowsTheyDoNotName) {
    openEditor();
    struct Case {
        const char* what;
        QByteArray bytes;
        int rowsRead;
        int band; // the band shown afterwards
    };
    auto numbered = [](int row) {
        QByteArray line = kAmLine;
        line.replace(0, 3, QByteArray::number(row).rightJustified(3, '0'));
        return line;
    };
    // Reading stops at the first NUL, which leaves rows 1 and 2 read. With CR alone there is no
    // line at all: nothing is read and VHF stays shown.
    const Case cases[] = {
        {"three lines", numbered(1) + "\r\n" + numbered(2) + "\r\n" + numbered(3) + "\r\n", 3, kVhfAm},
        // What follows the last LF is no line.
        {"no LF at the end", numbered(1) + "\r\n" + numbered(2), 1, kVhfAm},
        {"a NUL", numbered(1) + "\r\n" + numbered(2) + "\r\n" + QByteArray(1, '\0') + numbered(3) + "\r\n", 2, kVhfAm},
        {"CR line ends", numbered(1) + "\r" + numbered(2) + "\r" + numbered(3) + "\r", 0, kVhf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        switchBand(kVhf);
        // Each round marks rows 1 to 4 of VHF AM "KEPT", so any row the file does not name still
        // reads "KEPT" after the open.
        for (int row = 1; row <= 4; ++row) record(kVhfAm, row).description.assign("KEPT");
        writeFile(QStringLiteral("short.344"), c.bytes);
        services.fileDialogs.openAnswers.push_back(dir.file("short.344"));
        trigger("mnuOpen");
        EXPECT_EQ(editor->currentBand(), c.band);
        for (int row = 1; row <= 4; ++row)
            EXPECT_EQ(record(kVhfAm, row).description.trimmed(),
                      row <= c.rowsRead ? QByteArray("TOWER") : QByteArray("KEPT"))
                << row;
    }
}

TEST_F(Worv3844Files, ACancelledOpenChangesNothing) {
    openEditor();
    switchBand(kUhf);
    // A nullopt answer stands for a dialog the user cancelled.
    services.fileDialogs.openAnswers.push_back(std::nullopt);
    trigger("mnuOpen");
    EXPECT_EQ(editor->currentBand(), kUhf);
    EXPECT_EQ(cell(kUhf, 1, pattern::kColDescription), QStringLiteral("CHAN 1"));
    EXPECT_TRUE(services.messages.shown.isEmpty());
}

TEST_F(Worv3844Files, ExportAndPrintoutOfAnAmBand) {
    openEditor();
    switchBand(kVhfAm);
    services.fileDialogs.saveAnswers.push_back(dir.file("list.Txt"));
    trigger("mnuPrtFile");
    EXPECT_EQ(services.fileDialogs.saveRequests.value(0).filter,
              QStringLiteral("KLX-664 files (*.Txt)|*.Txt|All files (*.*)|*.*"));
    const QByteArray exported = readFile("list.Txt");
    // The export holds three CR LF lines more than the 200 channel rows.
    EXPECT_EQ(exported.count("\r\n"), 203);
    EXPECT_TRUE(exported.contains(" 200  LOCK   CHAN 200 w  118.0000            118.0000    "))
        << exported.right(160).data();

    services.fileDialogs.printerAnswers.push_back(true);
    trigger("mnuPrtList");
    const QStringList printed = services.printer.output;
    // Sixty rows per page gives four pages for 200 rows, so three page breaks.
    EXPECT_EQ(printed.count(testsupport::FakePrinter::kNewPage), 3);
    // The row under each head's rule: rows 1, 61, 121 and 181 open a page.
    QStringList firstRows;
    for (int i = 1; i < printed.size(); ++i)
        if (printed[i - 1].startsWith(QStringLiteral("\t____"))) firstRows << printed[i].mid(1, 3);
    EXPECT_EQ(firstRows, (QStringList{"001", "061", "121", "181"}));
    EXPECT_EQ(printed.last(), testsupport::FakePrinter::kEndDoc);
}

TEST_F(Worv3844Files, UnsavedDataQuestionOnClosing) {
    openEditor();
    goTo(2, pattern::kColDescription);
    // Leaving row 2 stores it, which clears dataSaved.
    goTo(3, pattern::kColDescription); // stores row 2: there is something to save
    ASSERT_FALSE(editor->sheet().dataSaved);

    // Yes saves and stays.
    services.messages.answers = {platform::Answer::Yes};
    services.fileDialogs.saveAnswers.push_back(dir.file("kept.344"));
    // Yes writes the file, yet close() returns false and the window stays open.
    EXPECT_FALSE(editor->close());
    EXPECT_EQ(readFile("kept.344").count("\r\n"), 200);

    // Cancel stays.
    editor->sheet().dataSaved = false;
    services.messages.answers = {platform::Answer::Cancel};
    EXPECT_FALSE(editor->close());
    EXPECT_TRUE(editor->isVisible());
}

} // namespace
