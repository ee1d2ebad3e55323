// The HVN-54 editor window on the offscreen platform, with fake dialogs,
// message boxes, printer, shell and a virtual clock, driven by key and mouse
// events.
#include "editors/hvn54/AirbandEditor.h"

#include "editors/hvn54/AirbandSettings.h"
#include "editors/hvn54/AirbandWindowFixture.h"
#include "editors/hvn54/RecentFiles.h"
#include "platform/AppInfo.h"
#include "platform/QtServices.h"
#include "shell/AboutBox.h"
#include "shell/RadioType.h"
#include "support/FakeServices.h"
#include "support/FileBytes.h"
#include "support/HandWrittenSettings.h"
#include "support/HeldSettingsLock.h"
#include "support/LeavingLists.h"
#include "support/SideFileNodes.h"
#include "support/TempDir.h"
#include "support/WidgetChecks.h"
#include "support/radio/FakeSerialControl.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <sys/stat.h>

using hvn54::AirbandEditor;
using testsupport::fileBytesOrEmpty;
using testsupport::writeFile;

using testsupport::AirbandEditorWindow;

// With no settings file, start() shows one channel, checks the first COM port, leaves the port
// closed at 9600,N,8,1 and writes a default "VRK54".
TEST_F(AirbandEditorWindow, StartsWithoutSettingsFile) {
    start();
    EXPECT_EQ(window->windowTitle(), "Chanmira[v.1.32]");
    EXPECT_TRUE(window->channels().singleChannel());
    EXPECT_TRUE(window->widgets().rowsCover->isVisible());
    EXPECT_EQ(window->widgets().heading->text(), "FREQUENCY");
    EXPECT_EQ(window->widgets().channelCountBox->currentIndex(), 0);
    EXPECT_EQ(window->widgets().channelCountBox->itemText(1), "6 Channels TxRx");

    // The fake offers two ports. The first, "COM3", is checked, and the port number 3 matches it.
    ASSERT_EQ(window->comPortItems().size(), 2);
    EXPECT_EQ(window->comPortItems()[0]->text(), "COM3");
    EXPECT_TRUE(window->comPortItems()[0]->isChecked());
    EXPECT_FALSE(window->comPortItems()[1]->isChecked());
    EXPECT_FALSE(window->widgets().comPortPlaceholder->isVisible());
    EXPECT_EQ(window->portNumber(), 3);
    EXPECT_EQ(comm->settings(), "9600,N,8,1");
    EXPECT_FALSE(comm->portOpen());

    // The default file is 2012 bytes: 12 leading bytes, 500 zero bytes, then 1500 spaces. Since 12
    // + 500 = 512, mid(512) covers exactly the spaces.
    const QByteArray bytes = fileBytesOrEmpty(dir.file("VRK54"));
    ASSERT_EQ(bytes.size(), 2012);
    EXPECT_EQ(bytes.left(12), QByteArray("\x01\x00\x01\x00        ", 12));
    EXPECT_EQ(bytes.mid(12, 500), QByteArray(500, '\0'));
    EXPECT_EQ(bytes.mid(512), QByteArray(1500, ' '));

    // All six rows start at 118.000 in band "W", even though only one row shows in single-channel
    // mode.
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(window->channels().rowText(row), "118.000");
        EXPECT_EQ(window->channels().rowBand(row), "W");
    }
    EXPECT_EQ(list()->headerItem()->text(0), "FRQ");
    EXPECT_EQ(list()->headerItem()->text(1), "Band");
    QStringList keys;
    // toolbarKey counts from 1, so keys 1 to 6 are the six toolbar slots in order.
    for (int i = 1; i <= 6; ++i) keys << window->widgets().toolbarKey(i);
    EXPECT_EQ(keys, QStringList({"open", "save", "print", "upload", "download", "combo1"}));
    // With no recent files stored, the first recent-file item and the "mspace6" separator stay
    // hidden.
    EXPECT_FALSE(item("mmru1")->isVisible());
    EXPECT_FALSE(item("mspace6")->isVisible());
    EXPECT_FALSE(window->widgets().statusLine->isVisible());
    EXPECT_FALSE(window->busy().any());

    // Spelt out on purpose: the captions as users see them in the menu.
    QStringList radios;
    for (QAction* a : window->findChild<QMenu*>("m_selectradio")->actions()) radios << a->text();
    EXPECT_EQ(radios, QStringList({"KLX-&84, 780, 780B, 248", "KLX-&644", "KLX-66&4", "KLX-66&1", "KL&X-684",
                                   "KLX-684R&NQ", "K&LX-611", "HVN-&54", "WORV-&3844, WORV-5944, WORV-5844"}));
    // "m_54" is the item for this editor's own model, so it starts checked.
    EXPECT_TRUE(item("m_54")->isChecked());
}

// Stores menu position 2, six channels and three recent files with an empty second one. Position 2
// checks the second port, which gives port 7. The empty second entry hides "mmru2" while "mmru1"
// and "mmru3" show.
TEST_F(AirbandEditorWindow, StartsWithSixChannelsAndRecentFilesStored) {
    storeSettings(2, 6, {"/data/airband/tower.54", "", "/a/b.54"});
    start();
    EXPECT_FALSE(window->channels().singleChannel());
    EXPECT_EQ(window->widgets().channelCountBox->currentIndex(), 1);
    EXPECT_FALSE(window->widgets().rowsCover->isVisible());
    EXPECT_EQ(window->widgets().heading->text(), "FREQUENCIES");
    EXPECT_TRUE(window->comPortItems()[1]->isChecked());
    EXPECT_EQ(window->portNumber(), 7);
    EXPECT_TRUE(item("mmru1")->isVisible());
    // Each recent item is shown as "&", its number, ". " and then the stored path.
    EXPECT_EQ(item("mmru1")->text(), "&1. /data/airband/tower.54");
    EXPECT_FALSE(item("mmru2")->isVisible());
    EXPECT_TRUE(item("mmru3")->isVisible());
    EXPECT_TRUE(item("mspace6")->isVisible());
    EXPECT_EQ(storedSettings().channelCount, 6);
}

// A stored position of 5 with no ports at all: the menu is empty, the port number falls back to 1,
// and the stored 5 is left as it was.
TEST_F(AirbandEditorWindow, ComPortPositionBeyondTheListAndNoPorts) {
    storeSettings(5, 1);
    start({});
    EXPECT_TRUE(window->comPortItems().isEmpty());
    EXPECT_EQ(window->portNumber(), 1);
    EXPECT_EQ(storedSettings().portMenuIndex, 5);
}

// Checking one port item unchecks the other. The position is stored counting from 1, so item index
// 1 stores 2.
TEST_F(AirbandEditorWindow, ComPortChoiceChecksOneItemAndStoresItsPosition) {
    start();
    window->comPortItems()[1]->trigger();
    EXPECT_FALSE(window->comPortItems()[0]->isChecked());
    EXPECT_TRUE(window->comPortItems()[1]->isChecked());
    EXPECT_EQ(window->portNumber(), 7);
    EXPECT_EQ(storedSettings().portMenuIndex, 2);
}

// Key_Down on the focused box moves to index 1, and the count is stored as soon as it changes.
// Key_Up then returns to one channel.
TEST_F(AirbandEditorWindow, ChannelCountChoice) {
    start();
    window->channels().setRow(2, "121.500", true);
    window->widgets().channelCountBox->setFocus();
    QTest::keyClick(window->widgets().channelCountBox, Qt::Key_Down);
    EXPECT_EQ(window->widgets().channelCountBox->currentIndex(), 1);
    EXPECT_FALSE(window->channels().singleChannel());
    EXPECT_FALSE(window->widgets().rowsCover->isVisible());
    EXPECT_EQ(window->widgets().heading->text(), "FREQUENCIES");
    EXPECT_EQ(storedSettings().channelCount, 6);

    QTest::keyClick(window->widgets().channelCountBox, Qt::Key_Up);
    EXPECT_TRUE(window->widgets().rowsCover->isVisible());
    EXPECT_EQ(window->widgets().heading->text(), "FREQUENCY");
    EXPECT_EQ(storedSettings().channelCount, 1);
    EXPECT_EQ(window->channels().rowText(2), "121.500"); // kept behind the frame
}

// The transceiver type's list, opened and looked through, then left by any
// way but a pick, closes and keeps the count.
TEST_F(AirbandEditorWindow, TheChannelCountListLeftKeepsTheCount) {
    start();
    QComboBox* box = window->widgets().channelCountBox;
    const int count = box->currentIndex();
    // Every way of leaving an open list is tried in turn, starting each time from the same focused
    // box.
    for (const testsupport::LeaveList how : testsupport::kEveryWayOfLeavingAList) {
        SCOPED_TRACE(nameOf(how));
        box->setFocus();
        testsupport::openListAndLookThrough(box);
        ASSERT_TRUE(testsupport::aListIsOpen());
        testsupport::leaveOpenList(box, how);
        EXPECT_FALSE(testsupport::aListIsOpen());
        EXPECT_EQ(box->currentIndex(), count);
        // Index 0 means single-channel mode, so the mode has to follow the kept index.
        EXPECT_EQ(window->channels().singleChannel(), count == 0);
    }
}

TEST_F(AirbandEditorWindow, ShowsEveryTextWholeInTheProgramsFonts) {
    start();
    // Both counts are checked because each shows different widgets and headings. An empty result
    // means no text is cut.
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        window->widgets().channelCountBox->setCurrentIndex(mode);
        EXPECT_EQ(testsupport::clippedTexts(window.get()), "");
    }
}

TEST_F(AirbandEditorWindow, SaveAndOpenThroughTheDialogs) {
    start();
    window->channels().setRow(1, "121.500", true);
    const QString path = dir.file("plane.54");
    // A 200-byte file already at the chosen path makes the save ask whether to replace it.
    writeFile(path, QByteArray(200, 'x'));
    // The file exists: "No" goes back to the dialog, which is cancelled.
    fakes.fileDialogs.saveAnswers = {path, std::nullopt};
    // A replace answer of false is the "No" that sends the user back to the dialog.
    fakes.fileDialogs.replaceAnswers = {false};
    item("msave")->trigger();
    // The question is asked once and the existing file is left untouched.
    EXPECT_EQ(fakes.fileDialogs.replaceAsked, QStringList{path});
    EXPECT_EQ(fileBytesOrEmpty(path), QByteArray(200, 'x'));
    // The earlier requests are cleared so that this save's single request can be checked on its
    // own.
    fakes.fileDialogs.saveRequests.clear();
    fakes.fileDialogs.saveAnswers = {path};
    fakes.fileDialogs.replaceAnswers = {true};
    item("msave")->trigger();
    ASSERT_EQ(fakes.fileDialogs.saveRequests.size(), 1);
    EXPECT_EQ(fakes.fileDialogs.saveRequests[0].title, "Enter filename to save data as");
    EXPECT_EQ(fakes.fileDialogs.saveRequests[0].filter, "KLX-54 files (*.54)|*.54|All files (*.*)|*.*");
    // One channel saves only row 1, as "121.500" followed by CR LF: 9 bytes.
    EXPECT_EQ(fileBytesOrEmpty(path), QByteArray("121.500\r\n"));
    EXPECT_EQ(window->windowTitle(), "Chanmira[v.1.32]  -  plane.54");
    EXPECT_FALSE(item("mmru1")->isVisible()); // saving adds no recent file

    // Six channels: the dialog offers the previous name without its extension.
    window->widgets().channelCountBox->setCurrentIndex(1);
    // Six lines of 9 bytes each make a 54-byte file, the size checked after the cancelled save at
    // the end.
    writeFile(path, "118.000\r\n118.005\r\n118.025\r\n136.975\r\n137.010\r\n121.500\r\n");
    fakes.fileDialogs.openAnswers = {path};
    window->widgets().toolbarButton(QStringLiteral("open"))->trigger();
    ASSERT_EQ(fakes.fileDialogs.openRequests.size(), 1);
    EXPECT_EQ(fakes.fileDialogs.openRequests[0].title, "Enter filename to open");
    // The open dialog is offered the previous file name without its ".54" extension.
    EXPECT_EQ(fakes.fileDialogs.openRequests[0].fileName, dir.file("plane"));
    EXPECT_EQ(window->channels().rowText(5), "137.010");
    // Row 5, read from the file as 137.010, shows band "N", where 118.000 showed "W".
    EXPECT_EQ(window->channels().rowBand(5), "N");
    EXPECT_EQ(window->windowTitle(), "Chanmira[v.1.32]  -  plane.54");
    EXPECT_TRUE(item("mmru1")->isVisible());
    EXPECT_EQ(item("mmru1")->text(), "&1. " + hvn54::shortenPath(path));
    // Unlike saving, opening adds the file to the recent files and stores it in the settings file.
    EXPECT_EQ(storedSettings().recentFile(1).trimmed(), path);

    window->widgets().toolbarButton(QStringLiteral("save"))->trigger(); // cancelled: nothing written
    // Still 54 bytes: the one queued save answer was used up earlier, so this save writes nothing.
    EXPECT_EQ(fileBytesOrEmpty(path).size(), 54);
}

TEST_F(AirbandEditorWindow, MissingNamesChangeNothing) {
    start();
    const QString a = dir.file("a.54"), b = dir.file("b.54");
    writeFile(a, "121.500\r\n");
    writeFile(b, "122.000\r\n");
    // Two opens fill the recent files. After both, b is first and a is second.
    fakes.fileDialogs.openAnswers = {a, b};
    item("mopen")->trigger();
    item("mopen")->trigger();
    EXPECT_EQ(item("mmru2")->text(), "&2. " + hvn54::shortenPath(a));
    // The settings bytes and the title are taken now, to show that the failures below change
    // neither.
    const QByteArray settingsBefore = fileBytesOrEmpty(dir.file("VRK54"));
    const QString title = window->windowTitle();

    // A name typed into the dialog that does not exist.
    fakes.fileDialogs.openAnswers = {dir.file("typo.54")};
    item("mopen")->trigger();
    EXPECT_FALSE(QFile::exists(dir.file("typo.54")));
    // A recent file deleted since.
    QFile::remove(a);
    item("mmru2")->trigger();
    // Opening a recent file that no longer exists does not create it.
    EXPECT_FALSE(QFile::exists(a));

    EXPECT_EQ(window->channels().rowText(1), "122.000");
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_EQ(fileBytesOrEmpty(dir.file("VRK54")), settingsBefore);
    // Each failed open shows one message: the path, a newline and "The file was not opened."
    EXPECT_EQ(fakes.messages.shown,
              QStringList({dir.file("typo.54") + "\nThe file was not opened.", a + "\nThe file was not opened."}));
    // Failed opens neither reorder nor drop recent entries, so b is still first.
    EXPECT_EQ(item("mmru1")->text(), "&1. " + hvn54::shortenPath(b));

    // Reopening the second one from the menu makes it both first and third.
    writeFile(a, "123.000\r\n");
    // Entries are not de-duplicated. Reopening a puts it first, pushes b to second and keeps the
    // old a entry as third.
    item("mmru2")->trigger();
    EXPECT_EQ(window->channels().rowText(1), "123.000");
    EXPECT_EQ(window->windowTitle(), "Chanmira[v.1.32]  -  a.54");
    EXPECT_EQ(storedSettings().recentFile(1).trimmed(), a);
    EXPECT_EQ(storedSettings().recentFile(2).trimmed(), b);
    EXPECT_EQ(storedSettings().recentFile(3).trimmed(), a);
}

// Names no one can write, root included: a file below a regular file (no
// folder there to write in), and a FIFO (never replaced, never opened to read).
TEST_F(AirbandEditorWindow, FailedSaveAndOpenSaySoAndChangeNothingElse) {
    start();
    const QString kept = dir.file("kept.54");
    writeFile(kept, "121.500\r\n");
    fakes.fileDialogs.openAnswers = {kept};
    item("mopen")->trigger();
    window->channels().setRow(1, "122.000", true);
    writeFile(dir.file("plain"), "not a folder");
    // Makes a named pipe with mode 0600. ASSERT ends the test if it cannot be made.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file("fifo.54")).constData(), 0600), 0);
    // The path lies under the regular file "plain", so nothing can be written there. The message
    // must show its markup-like name unchanged.
    const QString belowAFile = dir.file("plain/<img src=big.png>.54");
    const QString title = window->windowTitle();
    const QByteArray settingsBefore = fileBytesOrEmpty(dir.file("VRK54"));
    struct Case {
        const char* command;
        QString path;
        const char* message;
    };
    // Save failures add a reason after "The file was not saved:", while open failures give none.
    const Case cases[] = {
        {"msave", belowAFile, "The file was not saved: Not a directory."},
        {"msave", dir.file("fifo.54"), "The file was not saved: Not a regular file."},
        {"mopen", dir.file("fifo.54"), "The file was not opened."},
        {"mopen", belowAFile, "The file was not opened."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.path.toStdString());
        fakes.messages.shown.clear();
        (QString(c.command) == "mopen" ? fakes.fileDialogs.openAnswers : fakes.fileDialogs.saveAnswers) = {c.path};
        item(c.command)->trigger();
        EXPECT_EQ(fakes.messages.shown, QStringList{c.path + "\n" + c.message});
        EXPECT_EQ(window->windowTitle(), title);
        EXPECT_EQ(window->channels().rowText(1), "122.000");
        EXPECT_EQ(fileBytesOrEmpty(dir.file("VRK54")), settingsBefore); // no recent file added
        // The FIFO is still a FIFO after each case, so a failed save never replaces it.
        EXPECT_EQ(testsupport::nodeAt(dir.file("fifo.54")), "fifo");
        EXPECT_EQ(fileBytesOrEmpty(dir.file("plain")), "not a folder");
    }
}

// A file name shows as it stands in the caption and in the recent files.
TEST_F(AirbandEditorWindow, CaptionAndRecentFilesShowTheFileNameAsItStands) {
    start();
    const QString path = dir.file("net[*]&co.54");
    writeFile(path, "121.500\r\n");
    fakes.fileDialogs.openAnswers = {path};
    item("mopen")->trigger();
    // Qt reads "[*]" in a widget title as the placeholder for the modified marker. The native
    // window's title is therefore read, to see the name kept as it stands.
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->title(), "Chanmira[v.1.32]  -  net[*]&co.54");
    // A menu item's shown text: its "&" marks taken out, "&&" shown as "&".
    EXPECT_TRUE(item("mmru1")->iconText().endsWith("net[*]&co.54")) << item("mmru1")->iconText().toStdString();
}

TEST_F(AirbandEditorWindow, PrintCommandStatesAndPrompt) {
    start();
    // The first Print opens the serial prompt. The menu item and toolbar slot 3 both turn into
    // Cancel Printing.
    item("mprint")->trigger();
    EXPECT_FALSE(window->printing().idle());
    EXPECT_EQ(item("mprint")->text(), "Cancel &Printing");
    EXPECT_EQ(window->widgets().toolbarKey(3), "cancelprint");
    EXPECT_EQ(window->widgets().toolbarButton(3)->toolTip(), "Cancel Printing");
    EXPECT_TRUE(window->widgets().serialPrompt->isVisible());

    // Print again: the prompt closes and nothing is printed or stored.
    window->widgets().toolbarButton(3)->trigger();
    EXPECT_TRUE(window->printing().idle());
    EXPECT_EQ(item("mprint")->text(), "&Print");
    EXPECT_EQ(window->widgets().toolbarKey(3), "print");
    EXPECT_FALSE(window->widgets().serialPrompt->isVisible());
    EXPECT_TRUE(fakes.printer.output.isEmpty());
    // With nothing typed, the stored serial number stays eight spaces.
    EXPECT_EQ(storedSettings().serialNumber, QByteArray(8, ' '));

    // Three characters and Enter: stored and printed.
    fakes.fileDialogs.printerAnswers = {true};
    window->widgets().toolbarButton(3)->trigger();
    QTest::keyClicks(window->widgets().serialEntry, "ABC");
    // The echo label shows only the last character typed.
    EXPECT_EQ(window->widgets().serialEcho->text(), "C");
    // Nothing is printed until the entry ends.
    EXPECT_TRUE(fakes.printer.output.isEmpty());
    QTest::keyClick(window->widgets().serialEntry, Qt::Key_Return);
    EXPECT_TRUE(window->printing().idle());
    EXPECT_FALSE(window->widgets().serialPrompt->isVisible());
    EXPECT_EQ(window->printing().serialText(), "ABC");
    // The number is stored space-padded to eight bytes: "ABC" and five spaces.
    EXPECT_EQ(storedSettings().serialNumber, QByteArray("ABC     "));
    EXPECT_EQ(fakes.printer.fontName, "Courier New");
    EXPECT_EQ(fakes.printer.fontSize, 10);
    // One channel gives nine lines. The serial number is at index 4, channel 1 at index 7, and the
    // end-of-document marker is last.
    ASSERT_EQ(fakes.printer.output.size(), 9);
    EXPECT_TRUE(fakes.printer.output[4].startsWith("\tSerial No:  \tABC\t\t\t\t"));
    EXPECT_EQ(fakes.printer.output[7], "\tChannel 1:\t118.000\tMHz");
    EXPECT_EQ(fakes.printer.output[8], testsupport::FakePrinter::kEndDoc);
    // The printout is also shown in the printout text box.
    EXPECT_TRUE(window->widgets().printoutText->toPlainText().contains("Channel 1:"));

    // The stored number waits in the prompt; a double click accepts it.
    fakes.printer.output.clear();
    fakes.fileDialogs.printerAnswers = {true};
    item("mprint")->trigger();
    // The stored number fills the prompt in advance, and nothing prints until it is accepted.
    EXPECT_EQ(window->widgets().serialEntry->toPlainText(), "ABC");
    EXPECT_TRUE(window->widgets().serialPrompt->isVisible());
    EXPECT_TRUE(fakes.printer.output.isEmpty());
    QTest::mouseDClick(window->widgets().serialEntry->viewport(), Qt::LeftButton);
    EXPECT_TRUE(window->printing().idle());
    EXPECT_EQ(fakes.printer.output.size(), 9);

    // Eight characters: the eighth ends the entry and is kept; the printer
    // dialog cancelled prints nothing but the number stays stored.
    fakes.printer.output.clear();
    // Six channels, so this printout holds six channel lines.
    window->widgets().channelCountBox->setCurrentIndex(1);
    item("mprint")->trigger();
    window->widgets().serialEntry->clear();
    // Typing the eighth character ends the entry with no Enter and stores all eight.
    QTest::keyClicks(window->widgets().serialEntry, "12345678");
    EXPECT_EQ(storedSettings().serialNumber, QByteArray("12345678"));
    // With the printer dialog cancelled, only the end-of-document marker reaches the printer.
    EXPECT_EQ(fakes.printer.output, QStringList({testsupport::FakePrinter::kEndDoc}));
    // The printout text still lists all six channels, one "MHz" each, even though nothing printed.
    EXPECT_EQ(window->widgets().printoutText->toPlainText().count("MHz"), 6);

    // A stored number that fills all eight characters also waits in the prompt
    // (filling the prompt is not an eighth typed character); Enter accepts it.
    fakes.printer.output.clear();
    fakes.fileDialogs.printerAnswers = {true};
    item("mprint")->trigger();
    // A full stored number does not end the entry, so the prompt stays open until Enter.
    EXPECT_FALSE(window->printing().idle());
    EXPECT_TRUE(window->widgets().serialPrompt->isVisible());
    EXPECT_EQ(window->widgets().serialEntry->toPlainText(), "12345678");
    EXPECT_TRUE(fakes.printer.output.isEmpty());
    QTest::keyClick(window->widgets().serialEntry, Qt::Key_Return);
    EXPECT_TRUE(window->printing().idle());
    EXPECT_EQ(window->printing().serialText(), "12345678");
    EXPECT_EQ(storedSettings().serialNumber, QByteArray("12345678"));
    ASSERT_FALSE(fakes.printer.output.isEmpty());
    EXPECT_TRUE(fakes.printer.output[4].startsWith("\tSerial No:  \t12345678\t"));
}

// After an entry ended by Enter the next prompt shows the number it stored,
// with the caret after it, and what is typed then shows too.
TEST_F(AirbandEditorWindow, ThePromptShowsItsTextAfterAnEntryEndedByEnter) {
    start();
    QPlainTextEdit* box = window->widgets().serialEntry;
    // What the box paints left of its caret other than its background: the
    // text a person sees before the caret.
    const auto inkBeforeCaret = [box] {
        const QImage image = box->viewport()->grab().toImage();
        const QRgb background = box->palette().color(QPalette::Base).rgb();
        // The caret's x is capped at the image width, so the loop never reads past the grabbed
        // picture.
        const int caret = qMin(box->cursorRect().left(), int(image.width()));
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < caret; ++x) ink += image.pixel(x, y) != background;
        return ink;
    };
    // Two accepted printer dialogs, one for each print below.
    fakes.fileDialogs.printerAnswers = {true, true};
    item("mprint")->trigger();
    QTest::keyClicks(box, "XY");
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(window->printing().serialText(), "XY");

    item("mprint")->trigger();
    ASSERT_TRUE(window->widgets().serialPrompt->isVisible());
    EXPECT_EQ(box->toPlainText(), "XY");
    // The caret sits at position 2, just after the stored "XY".
    EXPECT_EQ(box->textCursor().position(), 2);
    // The caret lies inside the viewport, so the ink count covers the text before it.
    EXPECT_TRUE(box->viewport()->rect().contains(box->cursorRect()));
    const int xy = inkBeforeCaret();
    EXPECT_GT(xy, 0);
    QTest::keyClicks(box, "SIX");
    // More ink after typing shows the new characters are painted, not only stored.
    EXPECT_GT(inkBeforeCaret(), xy);
    fakes.printer.output.clear();
    QTest::keyClick(box, Qt::Key_Return);
    // The typed text is added to the stored "XY", giving five characters, which is under eight, so
    // Enter was needed.
    EXPECT_EQ(window->printing().serialText(), "XYSIX");
    ASSERT_GT(fakes.printer.output.size(), 4);
    EXPECT_TRUE(fakes.printer.output[4].startsWith("\tSerial No:  \tXYSIX\t"));
}

// The prompt types only what the serial number holds, and the number goes
// to "VRK54" and back one Latin-1 byte a character.
TEST_F(AirbandEditorWindow, SerialNumberTypedInLatin1ReadsBackWhole) {
    start();
    QPlainTextEdit* box = window->widgets().serialEntry;
    fakes.fileDialogs.printerAnswers = {true, true};
    item("mprint")->trigger();
    QTest::keyClicks(box, "AB");
    // Tab types nothing into the box, as the "ABC" checked below shows.
    QTest::keyClick(box, Qt::Key_Tab);
    // Keys that type characters beyond ASCII, as a keyboard layout gives them.
    const auto typeKeys = [box](const QString& text) {
        // Key_unknown with a text makes the character come only from the event's text, as a layout
        // would send it.
        for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    };
    // U+20AC and U+0100 lie above 0xFF, outside Latin-1, so both are dropped and only "C" is kept.
    typeKeys(QStringLiteral("\u20AC\u0100C"));
    EXPECT_EQ(box->toPlainText(), "ABC");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(window->printing().serialText(), "ABC");
    EXPECT_EQ(storedSettings().serialNumber, QByteArray("ABC     "));

    item("mprint")->trigger();
    box->clear();
    // U+00E9 and U+00FF fit in Latin-1. Eight of them fill the field and are stored one byte each.
    const QString latin1 = QString::fromUtf8("\u00E9\u00E9\u00E9\u00E9\u00FF\u00FF\u00FF\u00FF");
    typeKeys(latin1); // the eighth character ends the entry
    EXPECT_EQ(window->printing().serialText(), latin1);
    EXPECT_EQ(storedSettings().serialNumber, QByteArray("\xE9\xE9\xE9\xE9\xFF\xFF\xFF\xFF"));

    // The window is rebuilt from the stored file, to show the number reads back whole.
    window.reset();
    start();
    EXPECT_EQ(window->printing().serialText(), latin1);
    fakes.printer.output.clear();
    fakes.fileDialogs.printerAnswers = {true};
    item("mprint")->trigger();
    // A double click accepts the number loaded from the file.
    QTest::mouseDClick(window->widgets().serialEntry->viewport(), Qt::LeftButton);
    ASSERT_GT(fakes.printer.output.size(), 4);
    EXPECT_TRUE(fakes.printer.output[4].startsWith("\tSerial No:  \t" + latin1 + "\t"));
}

TEST_F(AirbandEditorWindow, AboutPanelForFourSecondsOrUntilClicked) {
    start();
    bool shown = false;
    // onPump runs while the code waits on the virtual clock, so the lambda sees the panel while it
    // shows.
    fakes.clock.onPump = [&] { shown = shown || window->widgets().aboutPanel->isVisible(); };
    item("mabout")->trigger();
    EXPECT_TRUE(shown);
    // Without a click, the wait lasts four seconds of virtual time, within 100 ms.
    EXPECT_GE(elapsed(), 4000);
    EXPECT_LT(elapsed(), 4100);
    EXPECT_FALSE(window->widgets().aboutPanel->isVisible());
    EXPECT_FALSE(window->busy().any());

    // A click at 1 s hides the panel at once and ends the wait 1.5 s later.
    fakes.clock.elapsedMs = 0;
    bool clicked = false;
    fakes.clock.onPump = [&] {
        if (!clicked && elapsed() >= 1000) {
            clicked = true;
            QTest::mouseClick(window->widgets().aboutPanel, Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_FALSE(window->widgets().aboutPanel->isVisible());
            // The panel is hidden, but the window stays busy because the wait is still running.
            EXPECT_TRUE(window->busy().any());
        }
    };
    item("mabout")->trigger();
    EXPECT_TRUE(clicked);
    // A click at 1000 ms plus the remaining 1500 ms ends the wait at 2500 ms.
    EXPECT_GE(elapsed(), 2500);
    EXPECT_LT(elapsed(), 2600);
    EXPECT_FALSE(window->busy().any());
}

TEST_F(AirbandEditorWindow, ClosingRefusedWhileTheAboutPanelShows) {
    start();
    bool tried = false;
    fakes.clock.onPump = [&] {
        // Acts once, 500 ms into the about panel's wait.
        if (tried || elapsed() < 500) return;
        tried = true;
        item("mexit")->trigger();
        window->close();
        item("m_644")->trigger();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->widgets().terminalLog->toPlainText(), ""); // the notice has come and gone
    };
    item("mabout")->trigger();
    EXPECT_TRUE(tried);
    EXPECT_TRUE(window->isVisible());
    // No stored setting values and no opened program: the model choice was refused too.
    EXPECT_TRUE(fakes.settings.values.isEmpty());
    EXPECT_TRUE(fakes.shell.opened.isEmpty());

    // A running transfer keeps refusing after the panel has closed.
    window->busy().setTransferRunning(true);
    item("mabout")->trigger();
    // The transfer keeps the window busy after the panel's wait has ended.
    EXPECT_TRUE(window->busy().any());
    window->close();
    EXPECT_TRUE(window->isVisible());
    window->busy().setTransferRunning(false);

    // With nothing busy, choosing another model stores radio type "2", opens the "tunsel" sibling
    // program and closes this window.
    item("m_644")->trigger();
    EXPECT_EQ(shell::radioTypeSetting(), "2");
    ASSERT_EQ(fakes.shell.opened.size(), 1);
    EXPECT_EQ(fakes.shell.opened[0], platform::programFile(platform::siblingExecutable("tunsel")));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(AirbandEditorWindow, BusyNoticeIsWrittenInMsSansSerifBoldThenTheLogFontComesBack) {
    start();
    window->busy().setTransferRunning(true);
    QFont during;
    QString notice;
    // Captures the log's text and font at the first pump, while the refused close shows its
    // notice.
    fakes.clock.onPump = [&] {
        if (!notice.isEmpty()) return;
        notice = window->widgets().terminalLog->toPlainText();
        during = window->widgets().terminalLog->font();
    };
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(notice, "Connection is active!\nCould not close the application.");
    EXPECT_EQ(during.family().toStdString(), "MS SansSerif");
    EXPECT_EQ(during.pointSize(), 8);
    EXPECT_TRUE(during.bold());
    // The name is drawn in the program's stand-in where it is not installed.
    const QString shown = QFontInfo(during).family();
    EXPECT_TRUE(shown == "MS SansSerif" || shown == "Liberation Sans") << shown.toStdString();

    // Once the notice is gone, the log font is back to Small Fonts 7, not bold, and the log is
    // empty.
    const QFont after = window->widgets().terminalLog->font();
    EXPECT_EQ(after.family().toStdString(), "Small Fonts");
    EXPECT_EQ(after.pointSize(), 7);
    EXPECT_FALSE(after.bold());
    EXPECT_EQ(window->widgets().terminalLog->toPlainText(), "");
    window->busy().setTransferRunning(false);
}

// With the old model kept, the launcher would open this editor again and the
// edit would be gone.
TEST_F(AirbandEditorWindow, SelectRadioWhileAnotherProgramHoldsTheSettingsLockSaysSoAndKeepsTheEdit) {
    const testsupport::HeldSettingsLock held;
    // In the holder, the body does nothing else.
    if (held.inHolder()) return;
    // The real Qt settings service replaces the fake, so the held lock on the real file applies.
    platform::services().settings = platform::qtServices().settings;
    const QString path = testsupport::settingsFilePath();
    // The settings file holds model "4" before start. The refused store must leave these bytes as
    // they are.
    testsupport::writeFile(path, testsupport::handWrittenSettings("4"));
    start();
    window->widgets().channelCountBox->setCurrentIndex(1);
    editRow(2, "118.005");
    item("m_644")->trigger();
    EXPECT_EQ(fakes.messages.shown, QStringList{testsupport::modelNotStoredMessage("is in use.")});
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->channels().rowText(2), "118.005");
    EXPECT_TRUE(fakes.shell.opened.isEmpty());
    EXPECT_EQ(testsupport::fileBytes(path), testsupport::handWrittenSettings("4"));
    QFile::remove(path);
}

TEST_F(AirbandEditorWindow, OwnModelItemDoesNothingAndExitCloses) {
    start();
    // Choosing the editor's own model neither opens a program nor closes the window.
    item("m_54")->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(fakes.shell.opened.isEmpty());
    item("mexit")->trigger();
    EXPECT_FALSE(window->isVisible());
    // Exit closes the window without storing any setting values.
    EXPECT_TRUE(fakes.settings.values.isEmpty());
}

TEST_F(AirbandEditorWindow, HelpWebLabelAndTerminalLog) {
    start();
    // A shell result of 2 makes the help command report that it could not start the help file.
    fakes.shell.result = 2;
    item("mhelp")->trigger();
    ASSERT_EQ(fakes.shell.opened.size(), 1);
    EXPECT_EQ(fakes.shell.opened[0], platform::programFile("Vrk54.hlp"));
    EXPECT_EQ(fakes.messages.shown, QStringList({"Unable to start help file."}));

    bool clicked = false;
    fakes.clock.onPump = [&] {
        if (clicked) return;
        clicked = true;
        QTest::mouseClick(window->widgets().makerLink, Qt::LeftButton);
        EXPECT_TRUE(window->widgets().aboutPanel->isVisible()); // the web label leaves the panel open
    };
    item("mabout")->trigger();
    // The web label goes through the same failing shell and shows its own message.
    EXPECT_EQ(fakes.shell.opened.last(), shell::makerWebAddress());
    EXPECT_EQ(fakes.messages.shown.last(), "Unable to shell web browser. ");

    window->widgets().terminalLog->setPlainText("radio text");
    // A double click on the terminal log clears it.
    QTest::mouseDClick(window->widgets().terminalLog->viewport(), Qt::LeftButton);
    EXPECT_EQ(window->widgets().terminalLog->toPlainText(), "");
}

TEST_F(AirbandEditorWindow, StatusTextForFourSeconds) {
    start();
    bool seen = false;
    fakes.clock.onPump = [&] {
        seen = seen || (window->widgets().statusLine->isVisible() &&
                        window->widgets().statusLine->text() == "Upload Completed");
    };
    window->statusLine().showText("Upload Completed");
    EXPECT_TRUE(seen);
    EXPECT_GE(elapsed(), 4000);
    EXPECT_FALSE(window->widgets().statusLine->isVisible());
    // The delay timer's interval is 1500 ms, separate from the four seconds the text stays.
    EXPECT_EQ(window->statusLine().delay().interval(), 1500);
}

// Nothing of the heading shows through the status line while it shows: the
// window's picture of the line is the same with the heading hidden.  The
// heading shows again once the line has gone.
TEST_F(AirbandEditorWindow, TheStatusLineHidesTheHeadingUnderIt) {
    start();
    QLabel* heading = window->widgets().heading;
    QLabel* status = window->widgets().statusLine;
    // Both labels share a parent, so grabbing that parent over the status line shows what overlaps
    // it.
    QWidget* area = status->parentWidget();
    ASSERT_EQ(heading->parentWidget(), area);
    // The status line as the window shows it, with the heading and without.
    auto checkShowing = [&](const QString& text) {
        SCOPED_TRACE(QStringLiteral("%1 over %2").arg(text, heading->text()).toStdString());
        ASSERT_TRUE(status->isVisible());
        ASSERT_TRUE(heading->isVisible());
        const QRect line = status->geometry();
        const QImage shown = area->grab(line).toImage();
        // Grabs the same rectangle with the heading hidden. If the two images match, no heading
        // ink comes through.
        heading->hide();
        const QImage alone = area->grab(line).toImage();
        heading->show();
        // A first ink column of 0 or more means the status text itself was painted.
        EXPECT_GE(testsupport::inkColumns(status, status->rect()).first, 0) << "the status text shows";
        EXPECT_TRUE(shown == alone) << "ink of the heading shows in the status line";
    };
    auto checkHeadingBack = [&] {
        EXPECT_FALSE(status->isVisible());
        EXPECT_TRUE(heading->isVisible());
        EXPECT_GE(testsupport::inkColumns(area, heading->geometry()).first, 0) << "the heading shows again";
    };
    // Both counts are checked, since the heading reads "FREQUENCY" or "FREQUENCIES" and the layout
    // differs.
    for (int countIndex : {0, 1}) {
        window->widgets().channelCountBox->setCurrentIndex(countIndex);
        // The dots of a transfer, as the dialogue sets them.
        window->statusLine().setText(QStringLiteral("DOWNLOADING..."));
        window->statusLine().setVisible(true);
        checkShowing(QStringLiteral("DOWNLOADING..."));
        window->statusLine().setVisible(false);
        checkHeadingBack();
        // The texts shown for four seconds at the end of a transfer.
        for (const QString& text :
             {QStringLiteral("Download Completed. Power Radio OFF / ON."), QStringLiteral("Upload Completed")}) {
            bool checked = false;
            // Checks once, at the first pump where the line shows, while showText's four-second
            // wait runs.
            fakes.clock.onPump = [&] {
                if (checked || !status->isVisible()) return;
                checked = true;
                checkShowing(text);
            };
            window->statusLine().showText(text);
            // onPump is cleared so that later waits do not run a check on a captured text whose
            // loop has moved on.
            fakes.clock.onPump = nullptr;
            EXPECT_TRUE(checked);
            checkHeadingBack();
        }
    }
}

TEST_F(AirbandEditorWindow, UnwritableSettingsFileKeepsTheSettingsForThisRun) {
    // A folder named "VRK54" stops the settings file from being written.
    QDir(dir.path()).mkdir("VRK54"); // nothing can replace a folder
    start();
    EXPECT_TRUE(window->isVisible());
    // Defaults are used: menu position 1.
    EXPECT_EQ(window->settings().portMenuIndex, 1);
    window->comPortItems()[1]->trigger();
    window->widgets().channelCountBox->setCurrentIndex(1);
    EXPECT_EQ(window->settings().portMenuIndex, 2);
    EXPECT_EQ(window->settings().channelCount, 6);
    EXPECT_EQ(window->portNumber(), 7);
    EXPECT_TRUE(QFileInfo(dir.file("VRK54")).isDir());
    // The new choices are kept in memory for this run, the folder stays, and no message is shown.
    EXPECT_TRUE(fakes.messages.shown.isEmpty());
}
