// The Qt implementations of the platform services: the shell start of a
// program, message boxes, file dialogs and the printer's PDF output.
#include "platform/QtServices.h"

#include "support/FakeServices.h"
#include "support/FileSizeLimit.h"
#include "support/PdfPrintouts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Waits (bounded) for a file that a detached program writes whole under
// another name and then renames, so that it is complete once it is there.
bool waitForFile(const QString& path) {
    // Polls every 10 ms for at most 1000 rounds, so the wait ends after about ten seconds; the
    // last exists check also catches a file that appeared during the final sleep.
    for (int i = 0; i < 1000 && !QFileInfo::exists(path); ++i) QThread::msleep(10);
    return QFileInfo::exists(path);
}

// Writes `content` to a file that carries the executable bit.
bool writeExecutable(const QString& path, const QByteArray& content) {
    QFile file(path);
    // A short write counts as a failure just like a failed open, so a caller never gets a cut-off
    // script reported as written.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) return false;
    file.close();
    // The file is closed first so the written bytes are flushed before the mode changes; owner
    // read, write and execute are all it gets, and the result of setPermissions is the function's
    // result.
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Takes the desktop's "open" of file addresses in place of a viewer.
class FileOpenCatcher : public QObject {
    Q_OBJECT
public:
    // While the catcher lives, QDesktopServices sends every file URL it is asked to open to the
    // open slot instead of a desktop viewer.
    FileOpenCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // Dropping the handler on destruction gives later tests the default handling of file URLs
    // again.
    ~FileOpenCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;
public slots:
    // URLs are kept in call order, so a test can compare the whole list and catch a second or
    // missing open.
    void open(const QUrl& url) { opened << url; }
};

} // namespace

TEST(QtShell, StartsAProgramByItsFullPathInItsOwnFolderWithoutAShell) {
    QTemporaryDir folder;
    // A name that a shell command line would split and run as two commands.
    const QString program = folder.filePath(QStringLiteral("my tool; touch pwned"));
    // The script writes its working folder and argument count under a temporary name and only then
    // renames it, which is what makes waitForFile see a complete marker.
    ASSERT_TRUE(
        writeExecutable(program, "#!/bin/sh\n{ pwd; echo \"$#\"; } > started.part\nmv started.part started.txt\n"));

    const QString elsewhere = QDir::currentPath();
    // These tests take a result of 32 or more as a started program and anything below 32 as a
    // failure.
    EXPECT_GE(platform::qtServices().shell->open(program), 32);
    ASSERT_TRUE(waitForFile(folder.filePath(QStringLiteral("started.txt"))));
    QFile marker(folder.filePath(QStringLiteral("started.txt")));
    ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
    // Expected marker: the folder in canonical form, as pwd reports it, then 0, meaning the
    // program ran in its own folder and received no arguments, so its name was not split into
    // words.
    EXPECT_EQ(marker.readAll(), (QFileInfo(folder.path()).canonicalFilePath() + "\n0\n").toLocal8Bit());
    // The part of the name after the semicolon must not have run as a command, neither in the
    // program's folder nor in the test's working folder checked next.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("pwned"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(elsewhere).filePath(QStringLiteral("pwned"))));
    // Starting the program must leave this process's own working folder as it was.
    EXPECT_EQ(QDir::currentPath(), elsewhere);
}

TEST(QtShell, ADocumentWithTheExecutableBitOpensInItsViewer) {
    QTemporaryDir folder;
    const QString manual = folder.filePath(QStringLiteral("manual.pdf"));
    // The document gets the executable bit, so only its kind, not its mode, can keep it from being
    // run.
    ASSERT_TRUE(writeExecutable(manual, "%PDF-1.4\n"));

    FileOpenCatcher viewer;
    // The viewer is reached through the desktop handler, which the catcher stands in for, and it
    // is reached exactly once.
    EXPECT_GE(platform::qtServices().shell->open(manual), 32);
    EXPECT_EQ(viewer.opened, QList<QUrl>{QUrl::fromLocalFile(manual)});
}

TEST(QtShell, MissingProgramIsAFailureBelow32) {
    QTemporaryDir folder;
    // A name inside a fresh temporary folder points at nothing, so starting it must fail.
    EXPECT_LT(platform::qtServices().shell->open(folder.filePath(QStringLiteral("tunsel"))), 32);
}

TEST(QtMessageBoxes, TitledChanmiraWithoutIconAndYesAsDefault) {
    platform::Services qt = platform::qtServices();
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::Warning;
    QString defaultButton;
    // The box runs its own modal loop inside the call below; this zero-delay timer fires inside
    // that loop, reads the box and clicks a button, which is what lets the call return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        // Clicking No ends the box, and the answer returned must be No.
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(qt.messages->askYesNoCancel(QStringLiteral("Save changes?")), platform::Answer::No);
    EXPECT_EQ(title, QStringLiteral("Chanmira"));
    EXPECT_EQ(text, QStringLiteral("Save changes?"));
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    // Ampersands are dropped because a button text may carry a mnemonic marker.
    EXPECT_EQ(defaultButton.remove(QLatin1Char('&')), QStringLiteral("Yes"));

    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    qt.messages->showOk(QStringLiteral("Transfer Complete"));
    EXPECT_EQ(title, QStringLiteral("Chanmira"));
    EXPECT_EQ(text, QStringLiteral("Transfer Complete"));
}

TEST(QtFileDialogs, AsksBeforeReplacingInTheFileDialogsOwnWords) {
    platform::Services qt = platform::qtServices();
    // Both answers are tried, and each must come back from confirmReplace as true or false.
    for (const bool yes : {true, false}) {
        QString title, text, defaultButton;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        EXPECT_EQ(qt.fileDialogs->confirmReplace(QStringLiteral("Enter filename to save data as text"),
                                                 QStringLiteral("/home/op/site1")),
                  yes);
        EXPECT_EQ(title, QStringLiteral("Enter filename to save data as text"));
        // The question names only the last part of the path.
        EXPECT_EQ(text, QStringLiteral("site1 already exists.\nDo you want to replace it?"));
        // Unlike the Yes/No/Cancel box, this question defaults to No.
        EXPECT_EQ(defaultButton.remove(QLatin1Char('&')), QStringLiteral("No"));
    }
}

// A file named after a picture, and a radio's or unit's text that looks like
// markup: every box shows them as they stand.
TEST(QtMessageBoxes, EveryBoxShowsItsTextAsPlainText) {
    platform::Services qt = platform::qtServices();
    const QString name = QStringLiteral("/home/op/<img src=big.png>.644");
    // Each entry pairs a call that raises a box with the exact text the box must show; the replace
    // question keeps only the part after the last slash, which still looks like markup.
    const std::pair<std::function<void()>, QString> raised[] = {
        {[&] { qt.messages->showOk(name + QStringLiteral("\nThe file was not saved.")); },
         name + QStringLiteral("\nThe file was not saved.")},
        {[&] { qt.messages->askYesNoCancel(QStringLiteral("<b>Save</b> changes?")); },
         QStringLiteral("<b>Save</b> changes?")},
        {[&] { qt.fileDialogs->confirmReplace(QStringLiteral("Enter filename to save data as"), name); },
         QStringLiteral("<img src=big.png>.644 already exists.\nDo you want to replace it?")},
    };
    for (const auto& [raise, expected] : raised) {
        SCOPED_TRACE(expected.toStdString());
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            text = box->text();
            format = box->textFormat();
            // Any button closes the box, since only its text and format are checked.
            box->buttons().constFirst()->click();
        });
        raise();
        EXPECT_EQ(text, expected);
        // The format must be PlainText, not AutoText, under which Qt may take text that looks like
        // markup as rich text.
        EXPECT_EQ(format, Qt::PlainText);
    }
}

// The key of the pixmap a list head draws for a decoration `value`, taken as
// the head takes it (an icon, or else a pixmap made from the value).
qint64 headPixmapKey(const QVariant& value) {
    QIcon icon = qvariant_cast<QIcon>(value);
    // A header may give a pixmap instead of an icon; it is wrapped in an icon so both kinds are
    // keyed the same way.
    if (icon.isNull()) icon = QIcon(qvariant_cast<QPixmap>(value));
    // The icon's first listed size is used, or 16 by 1 when it lists none; equal cache keys mean
    // the same pixmap data.
    return icon.pixmap(icon.availableSizes().value(0, QSize(16, 1))).cacheKey();
}

TEST(QtFileDialogs, EveryDialogDrawsItsListHeadFromOneImage) {
    // Qt caches each image a head draws under the image's own key: a new
    // image at each paint would fill that cache.
    platform::Services qt = platform::qtServices();
    const platform::FileDialogRequest request{QStringLiteral("Enter filename to open"),
                                              QStringLiteral("All files (*.*)|*.*"), QString()};
    QList<qint64> keys;
    // Two dialogs, each read twice, give four keys; if all four are equal, reads and dialogs share
    // one image.
    for (int dialogs = 0; dialogs < 2; ++dialogs) {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            const QTreeView* list = dialog->findChild<QTreeView*>();
            ASSERT_NE(list, nullptr);
            for (int paints = 0; paints < 2; ++paints)
                keys << headPixmapKey(list->model()->headerData(0, Qt::Horizontal, Qt::DecorationRole));
            // Rejecting ends the dialog's modal loop so openFileName returns and the next round
            // can start.
            dialog->reject();
        });
        qt.fileDialogs->openFileName(request);
    }
    ASSERT_EQ(keys.size(), 4);
    // A zero key would come from a null pixmap, and four of those would pass the equality check
    // without proving anything.
    EXPECT_NE(keys[0], 0);
    EXPECT_EQ(keys, QList<qint64>(4, keys[0]));
}

// Where the box or dialog that `open` raises stands, taken while it is up; it is
// then closed.
QRect raisedDialogGeometry(const std::function<void()>& open) {
    QRect where;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        // With no modal widget, where keeps its invalid default, which callers catch with isValid.
        if (!dialog) return;
        where = dialog->frameGeometry();
        // A message box is closed through its escape button and any other dialog is rejected, so
        // every open call returns.
        if (auto* box = qobject_cast<QMessageBox*>(dialog); box && box->escapeButton())
            box->escapeButton()->click();
        else if (auto* d = qobject_cast<QDialog*>(dialog))
            d->reject();
    });
    open();
    return where;
}

TEST(QtServices, MessageBoxesAndDialogsOpenCentredOverTheWindowThatRaisedThem) {
    platform::Services qt = platform::qtServices();
    const platform::FileDialogRequest request{QStringLiteral("Enter filename to save data as"),
                                              QStringLiteral("All files (*.*)|*.*"), QStringLiteral("site1")};
    const std::pair<const char*, std::function<void()>> raised[] = {
        {"OK box", [&] { qt.messages->showOk(QStringLiteral("Transfer Complete")); }},
        {"Yes/No/Cancel box", [&] { qt.messages->askYesNoCancel(QStringLiteral("Save changes?")); }},
        {"replace question", [&] { qt.fileDialogs->confirmReplace(request.title, QStringLiteral("/tmp/site1")); }},
        {"save dialog", [&] { qt.fileDialogs->saveFileName(request); }},
        {"open dialog", [&] { qt.fileDialogs->openFileName(request); }},
    };
    // A window away from the middle of the screen, large enough for a file dialog.
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    QWidget window;
    // The window is moved off the corner and made 85% of the screen, so its centre is not the
    // screen's and a dialog centred on the screen would fail the check.
    window.setGeometry(QRect(screen.topLeft() + QPoint(30, 20), screen.size() * 0.85));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const bool active : {true, false}) {
        // The second pass makes no activation call, so the raising is checked without first making
        // the window active.
        if (active) {
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        }
        for (const auto& [what, open] : raised) {
            SCOPED_TRACE(std::string(what) + (active ? ", window active" : ", program in the background"));
            const QRect box = raisedDialogGeometry(open);
            ASSERT_TRUE(box.isValid());
            // A Manhattan distance of 4 pixels allows for rounding between the two frame centres.
            EXPECT_LE((box.center() - window.frameGeometry().center()).manhattanLength(), 4)
                << "box at " << box.center().x() << "," << box.center().y();
        }
    }

    // A box raised from a modal dialog stands over that dialog.
    QDialog modal(&window);
    modal.setGeometry(QRect(window.geometry().topLeft() + QPoint(10, 10), QSize(300, 200)));
    QRect box;
    // This timer fires inside modal.exec(), so the message box is raised while the modal dialog is
    // the active modal widget; accepting the dialog afterwards ends exec.
    QTimer::singleShot(0, [&] {
        box = raisedDialogGeometry([&] { qt.messages->showOk(QStringLiteral("Unable to shell web browser. ")); });
        modal.accept();
    });
    modal.exec();
    EXPECT_LE((box.center() - modal.frameGeometry().center()).manhattanLength(), 4);
}

TEST(QtPrinter, WithoutAPrinterEachPrintoutIsANewPdfFileAndTheFirstOneIsTold) {
    // With a printer installed, output goes to the printer and the PDF files this test checks are
    // never made.
    if (testsupport::printerInstalled()) GTEST_SKIP() << "a printer is installed";
    testsupport::ScopedPrintoutFolder printouts;
    testsupport::ScopedFakeServices fakes; // the clock, and the notice's message box
    platform::Printer& printer = *platform::qtServices().printer;
    const auto printout = [&](int pages) {
        printer.setFontName(QStringLiteral("Courier New"));
        printer.setFontSize(10);
        for (int page = 1; page <= pages; ++page) {
            // A page break comes only between pages, so a printout of N pages is N pages long.
            if (page > 1) printer.newPage();
            printer.printLine(QStringLiteral("CH  SCAN  DESCRIPTION  page %1").arg(page));
        }
        printer.endDoc();
    };
    // Two printouts within the same second, a third one later.
    printout(2);
    printout(1);
    // Moving the fake clock 61 seconds on gives the third file a later time in its name; the first
    // two fall in the same second, so the second of them gets the -2 suffix.
    fakes.clock.tick(61 * 1000);
    printout(3);
    printer.endDoc(); // an empty document makes no file

    const QDir folder = printouts.folder();
    EXPECT_EQ(printouts.pdfFiles(),
              (QStringList{"Chanmira-printout-20260102-100000-2.pdf", "Chanmira-printout-20260102-100000.pdf",
                           "Chanmira-printout-20260102-100101.pdf"}));
    const auto pageCount = [&](const QString& name) {
        // The helper's result has one entry per page, which is how this test counts pages.
        return testsupport::pdfTextBaselines(folder.filePath(name)).size();
    };
    EXPECT_EQ(pageCount(QStringLiteral("Chanmira-printout-20260102-100000.pdf")), 2);
    EXPECT_EQ(pageCount(QStringLiteral("Chanmira-printout-20260102-100000-2.pdf")), 1);
    EXPECT_EQ(pageCount(QStringLiteral("Chanmira-printout-20260102-100101.pdf")), 3);

    // One notice, after the first printout, naming its file.
    ASSERT_EQ(fakes.messages.shown.size(), 1);
    EXPECT_EQ(fakes.messages.shown[0],
              QStringLiteral("No printer is installed: the printout was saved as\n%1\n\n"
                             "Later printouts are saved as new files in the same folder.")
                  .arg(folder.filePath(QStringLiteral("Chanmira-printout-20260102-100000.pdf"))));
}

// A printout drawn whole but not saved (a full disk, a file-size limit) says
// why, and leaves no part of a file.
TEST(QtPrinter, APrintoutThatCannotBeSavedSaysWhy) {
    if (testsupport::printerInstalled()) GTEST_SKIP() << "a printer is installed";
    testsupport::ScopedPrintoutFolder printouts;
    testsupport::ScopedFakeServices fakes;
    platform::Printer& printer = *platform::qtServices().printer;
    {
        // The limit holds only inside this block, which endDoc runs within, so saving the printout
        // fails; the limit ends when the block closes.
        const testsupport::FileSizeLimit limit(100);
        printer.printLine(QStringLiteral("CH  SCAN  DESCRIPTION"));
        printer.endDoc();
    }
    // A save that failed must leave no file behind, not even a partial one.
    EXPECT_EQ(printouts.pdfFiles(), QStringList());
    // The single notice gives the path the printout would have had, followed by the system's
    // reason for the failure.
    EXPECT_EQ(fakes.messages.shown,
              QStringList{printouts.folder().filePath(QStringLiteral("Chanmira-printout-20260102-100000.pdf")) +
                          QStringLiteral("\nThe file was not saved: File too large.")});
}

#include "QtServicesTest.moc"
