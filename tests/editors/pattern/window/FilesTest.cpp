/*
 * Tests the pattern editor window's file commands (save, open, export to text and print) by
 * triggering its menu and toolbar commands while fake services answer the file dialogs, message
 * boxes and printer. Each test queues answers in services.fileDialogs before the trigger, then
 * checks the bytes written, the caption, the dataSaved flag, the stored table and the messages
 * shown. The failure tests use names the system refuses: a path below a regular file, a FIFO, and,
 * in child processes, a full disk, a file-size limit or a read-only folder. They then check that
 * the message names the cause and that nothing else changed.
 */
#include "EditorFixture.h"
#include "editors/pattern/data/ChannelFile.h"
#include "platform/QtServices.h"
#include "support/ChildRun.h"
#include "support/FailingCalls.h"
#include "support/FileSizeLimit.h"
#include "support/SideFileNodes.h"
#include "support/UnprivilegedUser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <sys/stat.h>

using testsupport::EditorFixture;
using testsupport::FakePrinter;

namespace {

class FilesTest : public EditorFixture {
protected:
    // The engine's own rules, without the side panel and the in-place editor.
    void SetUp() override { openEditor(pattern::quietEditorParts()); }
    // Checks that a written file ends in CR LF, drops that pair and splits at LF, so every line
    // but the last keeps its CR; "a\r\nb\r\n" gives {"a\r", "b"}.
    QList<QByteArray> fileLines(const QString& name) {
        QByteArray data = readFile(name);
        EXPECT_TRUE(data.endsWith("\r\n"));
        data.chop(2);
        return data.split('\n');
    }
};

TEST_F(FilesTest, SaveWritesTheBandAndNamesTheFileInTheCaption) {
    grid(0).setCellText(5, 4, QStringLiteral("HOME"));
    grid(0).setCurrentRow(5); // the row being edited is stored by the save
    // The queued answer is what the save dialog returns, so no real dialog opens.
    services.fileDialogs.saveAnswers.push_back(dir.file("site.644"));
    trigger("mnuSave");

    const QList<QByteArray> lines = fileLines("site.644");
    // Band 0 has 202 rows, the last two shown as CHAN 201 and CHAN 202.
    ASSERT_EQ(lines.size(), 202);
    for (const QByteArray& l : lines.mid(0, 201)) ASSERT_TRUE(l.endsWith('\r'));
    EXPECT_TRUE(lines[4].startsWith("005 HOME      157.0000RX 157.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  \r"));
    EXPECT_TRUE(lines[200].startsWith("201 CHAN 201  157.0000RX 157.0000TX CTCSS: 64TX DPL: 000TX  \r"));
    // The last line has no CR because fileLines removed the final CR LF.
    EXPECT_EQ(lines[201], QByteArray("202 CHAN 202  157.0000RX 157.0000TX CTCSS: 64TX DPL: 000TX  "));
    // The caption is the window name, two spaces, a dash, two spaces and the file name without its
    // folder.
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-644 [v.1.32]  -  site.644"));
    EXPECT_TRUE(editor->sheet().dataSaved);
    EXPECT_EQ(editor->sheet().bandFileName[0], QStringLiteral("site.644"));

    const platform::FileDialogRequest& request = services.fileDialogs.saveRequests.at(0);
    EXPECT_EQ(request.title, QStringLiteral("Enter filename to save data as"));
    EXPECT_EQ(request.filter, QStringLiteral("KLX-644 files (*.644)|*.644|All files (*.*)|*.*"));

    // A second save proposes the name cut before its first "." and replaces the ending.
    services.fileDialogs.saveAnswers.push_back(dir.file("other.644"));
    trigger("mnuSave");
    // The proposal is the full path cut at its first dot, so dir/site.644 proposes dir/site.
    EXPECT_EQ(services.fileDialogs.saveRequests.at(1).fileName, dir.file("site.644").section('.', 0, 0));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-644 [v.1.32]  -  other.644"));
}

TEST_F(FilesTest, CancelledSaveWritesNothingButLeavesDataUnsaved) {
    // A nullopt answer stands for Cancel in the save dialog.
    services.fileDialogs.saveAnswers.push_back(std::nullopt);
    trigger("tb_save");
    EXPECT_FALSE(editor->sheet().dataSaved);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-644 [v.1.32]"));
}

TEST_F(FilesTest, OpenChoosesTheBandOfTheFilesLines) {
    // Save the UHF band with a change, then open it while VHF is shown.
    QTest::mouseClick(editor->bandOption(1), Qt::LeftButton);
    grid(1).setCellText(7, 4, QStringLiteral("REPEATER"));
    // The row is marked for download before the save, so that the mark read back below shows
    // opening clears it.
    setMark(1, 7);
    grid(1).setCurrentRow(7);
    services.fileDialogs.saveAnswers.push_back(dir.file("uhf.644"));
    trigger("mnuSave");
    // The UHF band writes 200 lines, so band 1 has no guard rows beyond them.
    ASSERT_EQ(fileLines("uhf.644").size(), 200);
    // Table rows count from 0 and grid rows from 1, so at(1, 6) is grid row 7 of band 1, which the
    // open must restore.
    editor->sheet().table.at(1, 6).description.assign("CHANGED");
    QTest::mouseClick(editor->bandOption(0), Qt::LeftButton);
    // Forced false so the check below shows opening leaves the flag alone.
    editor->sheet().dataSaved = false;

    // Counted before the open so the single repaint of the whole file can be checked.
    const int repaints = grid(1).repaintCount();
    services.fileDialogs.openAnswers.push_back(dir.file("uhf.644"));
    trigger("mnuOpen");
    EXPECT_EQ(editor->currentBand(), 1);
    EXPECT_TRUE(editor->bandOption(1)->isChecked());
    EXPECT_TRUE(grid(1).isVisible());
    EXPECT_EQ(editor->sheet().bandFileName[1], QStringLiteral("uhf.644"));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-644 [v.1.32]  -  uhf.644"));
    // The description is stored padded with spaces to ten bytes.
    EXPECT_EQ(editor->sheet().table.at(1, 6).description.bytes(), QByteArray("REPEATER  "));
    EXPECT_EQ(cell(1, 7, 4), QStringLiteral("REPEATER"));
    EXPECT_EQ(cell(1, 7, 1), QStringLiteral("0"));   // rows read show no download mark
    EXPECT_FALSE(editor->sheet().dataSaved);         // opening does not change it
    EXPECT_EQ(grid(1).repaintCount(), repaints + 1); // one repaint for the whole file
    EXPECT_EQ(services.fileDialogs.openRequests.at(0).title, QStringLiteral("Enter filename to open"));
}

TEST_F(FilesTest, ControlBytesOfAnOpenedFileReachNoSavedLine) {
    // A file from elsewhere: channel 5's description holds a CR, TAB, ESC and
    // BEL, channel 6's a DEL and a 0x1F among lower case, commas and a byte
    // above 127.  Opened and saved back, no line holds a control byte but
    // its CR LF end; everything else stays as it was read.
    services.fileDialogs.saveAnswers.push_back(dir.file("plain.644"));
    trigger("mnuSave");
    QByteArray data = readFile("plain.644");
    // The replacement keeps the nine-byte width of "CHAN 5   ", so the fields after it stay in
    // their columns.
    data.replace("005 CHAN 5   ", "005 AB\rCD\t\033\aE");
    // Also nine bytes, holding 0x1F, 0x7F, commas and a byte above 127.
    data.replace("006 CHAN 6   ", "006 lo,w\xe9r\x1f\x7f,");
    writeFile("odd.644", data);
    services.fileDialogs.openAnswers.push_back(dir.file("odd.644"));
    trigger("mnuOpen");
    // CR, TAB, ESC and BEL each become a space: "AB" + " " + "CD" + three spaces + "E".
    EXPECT_EQ(cell(0, 5, 4), QStringLiteral("AB CD   E"));

    services.fileDialogs.saveAnswers.push_back(dir.file("saved.644"));
    trigger("mnuSave");
    const QList<QByteArray> lines = fileLines("saved.644");
    ASSERT_EQ(lines.size(), 202);
    // Taken by value so chopping the CR leaves the list as read.
    for (QByteArray line : lines) {
        if (line.endsWith('\r')) line.chop(1);
        // Percent-encoded in the failure text so a stray control byte is visible.
        EXPECT_FALSE(std::any_of(line.begin(), line.end(), [](char c) { return uchar(c) < 32 || uchar(c) == 127; }))
            << line.toPercentEncoding().constData();
    }
    EXPECT_TRUE(lines[4].startsWith("005 AB CD   E 157.0000RX ")) << lines[4].constData();
    // 0x1F and 0x7F became two spaces, while the commas and the high byte stay as read.
    EXPECT_TRUE(lines[5].startsWith("006 lo,w\xe9r  , 157.0000RX ")) << lines[5].constData();
}

TEST_F(FilesTest, OpenEmptyOrMissingFile) {
    QFile empty(dir.file("empty.644"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    services.fileDialogs.openAnswers.push_back(dir.file("empty.644"));
    // An empty file is opened without a failure message.
    trigger("mnuOpen");
    EXPECT_EQ(editor->currentBand(), 0);
    // The caption takes the empty file's name even though nothing was read from it.
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-644 [v.1.32]  -  empty.644"));

    services.fileDialogs.openAnswers.push_back(dir.file("missing.644"));
    trigger("mnuOpen");
    // A missing file leaves the caption as the empty file set it.
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-644 [v.1.32]  -  empty.644"));
    // A file of no line stores nothing, and says so.
    EXPECT_EQ(services.messages.shown,
              (QStringList{"No channel was read from the file. Every channel is left as it was.",
                           dir.file("missing.644") + "\nThe file was not opened."}));
}

// Names no one can write, root included: a file below a regular file (no
// folder there to write in), and a FIFO (never replaced, never opened to read).
TEST_F(FilesTest, FailedFileCommandsSaySoAndChangeNothingElse) {
    // A regular file named "plain" makes any path below it fail with "Not a directory".
    writeFile("plain", "not a folder");
    writeFile("old.Txt", "the old export");
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file("fifo.644")).constData(), 0600), 0);
    // The tag in the name checks that it passes through into the message as text.
    const QString belowAFile = dir.file("plain/<img src=big.png>.644");
    struct Case {
        const char* command;
        QString path;
        const char* message;
    };
    const Case cases[] = {
        {"mnuSave", belowAFile, "The file was not saved: Not a directory."},
        {"mnuSave", dir.file("fifo.644"), "The file was not saved: Not a regular file."},
        {"mnuPrtFile", belowAFile, "The file was not saved: Not a directory."},
        {"mnuPrtFile", dir.file("fifo.644"), "The file was not saved: Not a regular file."},
        {"mnuOpen", dir.file("fifo.644"), "The file was not opened."},
        {"mnuOpen", belowAFile, "The file was not opened."},
    };
    // A first save names band 0's file and sets the caption that every failing case must leave
    // unchanged.
    grid(0).setCellText(5, 4, QStringLiteral("EDITED"));
    grid(0).setCurrentRow(5);
    services.fileDialogs.saveAnswers.push_back(dir.file("kept.644"));
    trigger("mnuSave");
    // Edited in the table, not through the grid, on a row other than the current one.
    editor->sheet().table.at(0, 9).description.assign("UNSAVED"); // not the row shown
    editor->sheet().dataSaved = false;
    const QString caption = editor->windowTitle();
    // A copy of the whole table, compared band by band after each case.
    const pattern::ChannelTable rows = editor->sheet().table;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.path.toStdString());
        services.messages.shown.clear();
        (QString(c.command) == "mnuOpen" ? services.fileDialogs.openAnswers : services.fileDialogs.saveAnswers)
            .push_back(c.path);
        trigger(c.command);
        EXPECT_EQ(services.messages.shown, QStringList{c.path + "\n" + c.message});
        EXPECT_EQ(editor->windowTitle(), caption);
        EXPECT_FALSE(editor->sheet().dataSaved);
        EXPECT_EQ(editor->sheet().table.at(0, 9).description.bytes(), QByteArray("UNSAVED   "));
        for (int band = 0; band < rows.bandCount(); ++band)
            for (int row = 0; row < rows.recordsPerBand(); ++row)
                ASSERT_EQ(editor->sheet().table.at(band, row), rows.at(band, row)) << band << "/" << row;
        EXPECT_EQ(editor->sheet().bandFileName[0], QStringLiteral("kept.644"));
        // The FIFO and the regular file must still be of the same kind after each failed command.
        EXPECT_EQ(testsupport::nodeAt(dir.file("fifo.644")), "fifo");
        EXPECT_EQ(testsupport::nodeAt(dir.file("plain")), "file");
    }
    EXPECT_EQ(readFile("plain"), QByteArray("not a folder"));
}

// A save the system refuses says why, in the system's words, and changes
// nothing else.
TEST_F(FilesTest, AFailedSaveNamesItsCause) {
    // The enum order matches the refusals and causes lists, which are indexed by it.
    enum Refusal { FullDisk, FileSizeLimit, ReadOnlyFolder };
    const QStringList refusals = {"a full disk", "a file-size limit", "a read-only folder"};
    const char* const causes[] = {"No space left on device", "File too large", "Permission denied"};
    // Each child saves into the read-only folder after this mark.
    const QString into = QStringLiteral(", into ");
    // With no child case the test is the parent: it prepares the folder and runs one child per
    // refusal.
    if (testsupport::childCase().isEmpty()) {
        // The folder is the test's, so that it clears it away whoever the child became.
        const QTemporaryDir top;
        const QString readOnly = top.filePath(QStringLiteral("read-only"));
        ASSERT_TRUE(QDir().mkpath(readOnly));
        // The top folder is 0755 and the inner one 0555, so an ordinary user can reach the folder
        // but cannot write in it.
        ASSERT_EQ(::chmod(QFile::encodeName(top.path()).constData(), 0755), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(readOnly).constData(), 0555), 0);
        QStringList children;
        // Each child case reads, for example, "a full disk, into <folder>".
        for (const QString& refusal : refusals) children << refusal + into + readOnly;
        testsupport::inChildProcess(children, 60000);
        return;
    }
    // The text before ", into " is found in refusals, and its index is the refusal.
    const auto refusal = Refusal(refusals.indexOf(testsupport::childCase().section(into, 0, 0)));
    QString path = dir.file("site.644");
    std::optional<testsupport::FileSizeLimit> limit;
    switch (refusal) {
    case FullDisk: {
        // Band 0's file is composed first, so only a write of exactly that size is made to fail
        // with ENOSPC.
        const QByteArray bytes = pattern::ChannelFile::compose(editor->profile(), editor->sheet().table, 0);
        ASSERT_TRUE(testsupport::failWritesOfSize(unsigned(bytes.size()), ENOSPC));
        break;
    }
    // The limit holds while `limit` lives, so until the child test ends.
    case FileSizeLimit: limit.emplace(1024); break;
    case ReadOnlyFolder:
        // The path after ", into " is the read-only folder the parent made.
        path = testsupport::childCase().section(into, 1) + QStringLiteral("/site.644");
        ASSERT_TRUE(testsupport::becomeOrdinaryUser({dir.path()}));
        break;
    }
    const QString caption = editor->windowTitle();
    // The folder's names are taken before the save and compared after it, so a failed save must
    // leave no file behind.
    const std::string names = testsupport::namesBeside(path);
    services.fileDialogs.saveAnswers.push_back(path);
    trigger("mnuSave");
    // The causes are the system's texts for ENOSPC, EFBIG and EACCES.
    EXPECT_EQ(services.messages.shown, QStringList{path + "\nThe file was not saved: " + causes[refusal] + "."});
    EXPECT_EQ(editor->windowTitle(), caption);
    EXPECT_FALSE(editor->sheet().dataSaved);
    EXPECT_EQ(testsupport::namesBeside(path), names);
}

// The failure message through the program's own message box: the name, which
// holds a tag, shows as it stands.
TEST_F(FilesTest, TheFailureMessageShowsTheFileNameAsText) {
    writeFile("plain", "not a folder");
    const QString path = dir.file("plain/<img src=big.png>.644");
    platform::MessageBoxes* fake = platform::services().messages;
    platform::services().messages = platform::qtServices().messages;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    // A zero-delay timer runs inside the modal box's event loop, reads its text and format and
    // presses Ok; with no box open, text stays empty and the checks fail.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        text = box->text();
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    services.fileDialogs.saveAnswers.push_back(path);
    trigger("mnuSave");
    platform::services().messages = fake;
    EXPECT_EQ(text, path + "\nThe file was not saved: Not a directory.");
    // Plain text keeps the tag in the file name from being rendered.
    EXPECT_EQ(format, Qt::PlainText);
}

// A "[*]" in a file name is no place for Qt's unsaved-edits mark in the caption.
TEST_F(FilesTest, TheCaptionShowsTheFileNameAsItStands) {
    services.fileDialogs.saveAnswers.push_back(dir.file("net[*]&co.644"));
    trigger("mnuSave");
    ASSERT_TRUE(QFile::exists(dir.file("net[*]&co.644")));
    ASSERT_NE(editor->windowHandle(), nullptr);
    // The native window's title is checked, since that is where Qt would replace a "[*]"
    // placeholder.
    EXPECT_EQ(editor->windowHandle()->title(), QStringLiteral("Chanmira / VRK-644 [v.1.32]  -  net[*]&co.644"));
}

TEST_F(FilesTest, ExportWritesTheShownGrid) {
    services.fileDialogs.saveAnswers.push_back(dir.file("list.Txt"));
    trigger("mnuPrtFile");
    const QList<QByteArray> lines = fileLines("list.Txt");
    // Three heading lines come before the 202 rows, so channel 001 is lines[3].
    ASSERT_EQ(lines.size(), 205);
    EXPECT_EQ(lines[0], QByteArray("   Basic Information     Rx Information     Tx Information   \r"));
    EXPECT_EQ(lines[3], QByteArray(" 001  LOCK   CHAN 1 w  157.0000  Off    000  157.0000  Off    000  \r"));
    // The guard row shows "GD2" in the channel column.
    EXPECT_EQ(lines[204], QByteArray(" GD2 LOCK   CHAN 202 w  157.0000              157.0000  Off    000  "));
    EXPECT_EQ(services.fileDialogs.saveRequests.at(0).title, QStringLiteral("Enter filename to save data as text"));
    // The dialog flag set by the export makes a later cancelled dialog end its command.
    EXPECT_TRUE(editor->commands().fileDialog().cancelError);

    // From now on a cancelled open ends the command at once.
    services.fileDialogs.openAnswers.push_back(std::nullopt);
    // Cleared so that any work done by the cancelled open would show in the check below.
    editor->sheet().table.setTxFollowsRx(0, 3, false);
    trigger("mnuOpen");
    EXPECT_FALSE(editor->sheet().table.txFollowsRx(0, 3));
}

TEST_F(FilesTest, ExportAsksBeforeReplacingTheChannelFileItProposes) {
    // A channel file saved without an ending: the export then proposes that very name.
    services.fileDialogs.saveAnswers.push_back(dir.file("site1"));
    trigger("mnuSave");
    const QByteArray channels = readFile("site1");
    ASSERT_EQ(fileLines("site1").size(), 202);

    // Enter on the proposed name, "No" to the question, then Cancel: the channels stay.
    services.fileDialogs.saveAnswers = {dir.file("site1"), std::nullopt};
    // false stands for "No" to the replace question.
    services.fileDialogs.replaceAnswers = {false};
    trigger("mnuPrtFile");
    EXPECT_EQ(services.fileDialogs.saveRequests.at(1).fileName, dir.file("site1"));
    EXPECT_EQ(services.fileDialogs.replaceAsked, QStringList{dir.file("site1")});
    EXPECT_EQ(readFile("site1"), channels);

    // "Yes" replaces it with the export.
    services.fileDialogs.saveAnswers = {dir.file("site1")};
    services.fileDialogs.replaceAnswers = {true};
    trigger("mnuPrtFile");
    EXPECT_EQ(services.fileDialogs.replaceAsked.size(), 2);
    EXPECT_TRUE(readFile("site1").startsWith("   Basic Information"));
}

TEST_F(FilesTest, PrintoutHasPageHeadsEverySixtyRows) {
    // true accepts the printer dialog.
    services.fileDialogs.printerAnswers.push_back(true);
    trigger("tb_print");
    const QStringList& out = services.printer.output;
    EXPECT_EQ(services.printer.fontName, QStringLiteral("Courier New"));
    EXPECT_EQ(services.printer.fontSize, 9);
    // Four pages of four head lines, 202 rows, three page breaks and the end of the document.
    ASSERT_EQ(out.size(), 4 * 4 + 202 + 3 + 1);
    EXPECT_EQ(out.last(), FakePrinter::kEndDoc);
    EXPECT_EQ(out[0], QStringLiteral("\r\n\r\n"));
    EXPECT_EQ(out[4], QStringLiteral("\t001  LOCK  CHAN 1  \tw   157.0000  Off   000  157.0000  Off   000  "));
    QList<int> pages;
    for (int i = 0; i < out.size(); ++i)
        if (out[i] == FakePrinter::kNewPage) pages << i;
    // Each page holds four head lines and 60 rows before its break: the breaks fall at 64, 129 and
    // 194.
    EXPECT_EQ(pages, (QList<int>{4 + 60, 4 + 60 + 1 + 4 + 60, 4 + 60 + 1 + 4 + 60 + 1 + 4 + 60}));

    services.printer.output.clear();
    // A refused printer dialog prints nothing but the end of the document.
    services.fileDialogs.printerAnswers.push_back(false);
    trigger("mnuPrtList");
    EXPECT_EQ(services.printer.output, QStringList{FakePrinter::kEndDoc});
}

} // namespace
