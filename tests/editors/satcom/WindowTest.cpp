// The satcom editor's window on the offscreen platform with the platform
// fakes: placement, the lower panel, the message editor, in-place edits, the
// forwarding boxes, the warning label, the file commands and the refusals
// while a transfer runs.
#include "ShownSatcomEditor.h"
#include "editors/satcom/SatcomEditor.h"
#include "editors/satcom/SatcomFile.h"
#include "editors/satcom/SatcomText.h"
#include "platform/serial/QtSerialControl.h"
#include "shell/ScreenMetrics.h"
#include "support/FakeServices.h"
#include "support/FileBytes.h"
#include "support/SideFileNodes.h"
#include "support/TempDir.h"
#include "support/WidgetChecks.h"
#include "support/XServerRun.h"
#include "support/radio/FakeSerialControl.h"
#include "support/radio/SimulatedSatcomUnit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace satcom;
using testsupport::FakeSerialControl;

using testsupport::fileBytes;
using testsupport::writeFile;

namespace {

// Fixture for the window tests: each test calls open() first, which builds and shows the editor,
// then drives it with real mouse and key events through the helpers below and checks both the
// widgets and the stored rows.
class SatcomWindow : public ::testing::Test {
protected:
    // With no serial control given, a FakeSerialControl is built whose only openable port is
    // `port`, and fakeComm keeps a pointer to it. The port number is set after the editor is
    // built, and the window is placed before it is shown. The active-window wait makes sure focus
    // and key events reach it before the test goes on.
    void open(std::unique_ptr<platform::SerialControl> comm = nullptr, int port = 2) {
        if (!comm) {
            auto fake = std::make_unique<FakeSerialControl>();
            fake->openablePorts = {port};
            // The pointer is taken before the move, because after it `fake` is empty; the window
            // owns the object from then on.
            fakeComm = fake.get();
            comm = std::move(fake);
        }
        window = std::make_unique<SatcomEditor>(std::move(comm));
        // The caller's port number is set even when a real serial control is passed in, so
        // transfers open that port.
        window->transfers().setPortNumber(port);
        window->placeBeside(QPoint(100, 200));
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    QTreeWidget* list(ListKind kind) { return window->widgets().list(kind); }
    // Positions are 1-based, as the rows are numbered in the tests, so row 1 is top-level item 0.
    QTreeWidgetItem* row(ListKind kind, int position) { return list(kind)->topLevelItem(position - 1); }
    void clickRow(ListKind kind, int position) {
        QTreeWidget* view = list(kind);
        // Scrolling first keeps the row's rectangle inside the viewport, so the click at its
        // centre lands on the row even far down a list.
        view->scrollToItem(row(kind, position));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(row(kind, position)).center());
    }
    // Chooses the row, opens its in-place edit, pastes the text over its own
    // and ends the edit.
    void editRow(ListKind kind, int position, const QString& text) {
        // The helper gives null when no in-place edit opened, and the assert then ends this
        // helper.
        QLineEdit* editor = testsupport::openRowEdit(list(kind), position);
        ASSERT_NE(editor, nullptr);
        // Selecting everything and pressing Delete empties the edit, so the paste replaces the
        // row's old text rather than adding to it.
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QGuiApplication::clipboard()->setText(text); // also characters no key types
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        // Return ends the edit. The events still waiting are then run, so the check on the row is
        // applied before the caller reads it.
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // `key` names a toolbar action: "new", "open", "save", "up" and "down" are the ones the tests
    // use. The click goes to the action's button, so it follows the same path as a user's click.
    void clickButton(const char* key) {
        QWidget* button =
            window->widgets().toolbar->widgetForAction(window->widgets().toolbarButton(QString::fromLatin1(key)));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Visibility is judged relative to the window, so a control hidden by the lower panel counts
    // as not shown even while the window itself is up.
    bool shown(QWidget* w) { return w->isVisibleTo(window.get()); }

    // Declared before `window`, so it is destroyed after it. The window never outlives the fakes
    // it uses.
    testsupport::ScopedFakeServices fakes;
    // Not owning: the window owns the control. It is only set when open() builds the default fake.
    FakeSerialControl* fakeComm = nullptr;
    std::unique_ptr<SatcomEditor> window;
};

TEST_F(SatcomWindow, OpensBesideTheWorvWindowEmptyWithTheMessagePanel) {
    open();
    // At 15 twips per pixel the offset works out to fixed numbers: 40/15 is 2.67, which rounds to
    // 3, and 400/15 is 26.67, which rounds to 27. So (100, 200) becomes (103, 227).
    if (shell::twipsPerPixelX() == 15.0 && shell::twipsPerPixelY() == 15.0) {
        EXPECT_EQ(window->pos(), QPoint(103, 227));
    }
    // On any screen the window sits 40 twips to the right of the given point and 400 twips below
    // it, each rounded to whole pixels.
    EXPECT_EQ(window->pos(),
              QPoint(100 + qRound(40 / shell::twipsPerPixelX()), 200 + qRound(400 / shell::twipsPerPixelY())));
    EXPECT_EQ(window->windowTitle(), "Chanmira / WORV-3844");
    EXPECT_EQ(window->size(), QSize(shell::twipsToPixelsX(8640), shell::twipsToPixelsY(6870)));
    EXPECT_EQ(QApplication::focusWidget(), list(ListKind::Messages));
    EXPECT_TRUE(shown(window->widgets().messageEditor));
    EXPECT_TRUE(shown(window->widgets().messageLength));
    EXPECT_EQ(window->widgets().messageLength->text(), "");
    EXPECT_EQ(window->widgets().warning->text(), "");
    for (int box = 1; box <= 3; ++box) {
        EXPECT_FALSE(shown(window->widgets().forwardBox(box)));
        EXPECT_FALSE(shown(window->widgets().forwardLabel(box)));
    }
    // The first forwarding box starts checked and disabled, so the user cannot clear it.
    EXPECT_TRUE(window->widgets().forwardBox(1)->isChecked());
    EXPECT_FALSE(window->widgets().forwardBox(1)->isEnabled());
    EXPECT_EQ(window->rows().data(), SatcomLists{});
    EXPECT_EQ(window->widgets().title->text(), "SATCOM SBD MESSAGING & PHONE DATA");
    EXPECT_EQ(window->widgets().forwardLabel(2)->text(), "SKY RELAY");
    EXPECT_EQ(window->widgets().forwardLabel(3)->text(), "FORWARD to  SKY RELAY EMAIL ");
    // Number labels: messages and phones from 0, addresses from 1.
    EXPECT_EQ(row(ListKind::Messages, 1)->text(1), "0");
    // The tenth phone row shows 9 and the fifth address row shows 5, which fits the two numbering
    // starts.
    EXPECT_EQ(row(ListKind::PhoneNumbers, 10)->text(1), "9");
    EXPECT_EQ(row(ListKind::Addresses, 5)->text(1), "5");
    EXPECT_EQ(list(ListKind::Descriptions)->columnCount(), 1);
    // Opening the window alone does not open the serial port.
    EXPECT_FALSE(fakeComm->portOpen());
}

// Every text whole inside its control and clear of the lists, in the
// program's fonts and with the small labels in a wider face; Label2's two
// titles each stand whole over their own list.
TEST_F(SatcomWindow, ShowsEveryTextWholeAndClearOfTheListsAlsoInAWiderFont) {
    open();
    auto* label2 = window->findChild<QLabel*>(QStringLiteral("Label2"));
    ASSERT_NE(label2, nullptr);
    // One label holds both titles, held apart by 33 spaces. Whether each title stands over its own
    // list depends on the font's width, and the loop below checks that.
    EXPECT_EQ(label2->text(), "PHONE NUMBER (max 20)" + QString(33, u' ') + "DESCRIPTION (max 11)");
    const int programWidth = label2->fontMetrics().horizontalAdvance(label2->text());
    // The empty family keeps the program's fonts. The second pass gives every label in the "Small
    // Fonts" face a wider face and checks the same things again.
    for (const char* family : {"", "DejaVu Sans"}) {
        SCOPED_TRACE(family);
        if (*family) {
            for (QLabel* label : window->findChildren<QLabel*>()) {
                if (label->font().family() != u"Small Fonts") continue;
                QFont wider = label->font();
                wider.setFamily(QString::fromLatin1(family));
                label->setFont(wider);
            }
            // If the new face were not wider, the second pass would test nothing new, so the test
            // stops here in that case.
            ASSERT_GT(label2->fontMetrics().horizontalAdvance(label2->text()), programWidth);
        }
        // Both helpers return an empty string when no text is cut off or covered.
        EXPECT_EQ(testsupport::clippedTexts(window.get()), "");
        EXPECT_EQ(testsupport::coveredTexts(window.get()), "");

        const struct {
            QString title;
            QTreeWidget* list;
            int right; // where the title's room ends, in the window
        } titles[] = {{"PHONE NUMBER (max 20)", list(ListKind::PhoneNumbers), list(ListKind::Descriptions)->x()},
                      {"DESCRIPTION (max 11)", list(ListKind::Descriptions), window->width()}};
        for (const auto& t : titles) {
            SCOPED_TRACE(t.title.toStdString());
            // The list's x minus the label's x turns the list's left edge into a column of the
            // label.
            const int left = t.list->x() - label2->x();
            const auto [first, last] =
                testsupport::inkColumns(label2, QRect(left, 0, t.right - t.list->x(), label2->height()));
            ASSERT_GE(first, 0) << "no title over the list";
            EXPECT_LE(first - left, 8) << "the title starts far in from its list's left edge";
            const int width = label2->fontMetrics().horizontalAdvance(t.title);
            // The ink may fall up to 4 pixels short of the title's advance width, but may never be
            // wider than it. A wider stretch would take in part of the other title.
            EXPECT_GE(last - first + 1, width - 4) << "not the whole title";
            EXPECT_LE(last - first + 1, width) << "more than the title";
        }
    }
}

TEST_F(SatcomWindow, TheLowerPanelFollowsTheFocusedList) {
    open();
    struct Case {
        ListKind kind;
        bool editor;
        bool boxes;
    };
    // Only the message list shows the editor and its length, and only the address list shows the
    // boxes. The phone and description lists hide both.
    const Case cases[] = {{ListKind::Addresses, false, true},
                          {ListKind::PhoneNumbers, false, false},
                          {ListKind::Messages, true, false},
                          {ListKind::Descriptions, false, false}};
    for (const Case& c : cases) {
        clickRow(c.kind, 2);
        EXPECT_EQ(shown(window->widgets().messageEditor), c.editor);
        EXPECT_EQ(shown(window->widgets().messageLength), c.editor);
        for (int box = 1; box <= 3; ++box) EXPECT_EQ(shown(window->widgets().forwardBox(box)), c.boxes);
    }
    // Focus on another control changes nothing.
    clickRow(ListKind::Messages, 1);
    window->widgets().messageEditor->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown(window->widgets().messageEditor));
}

TEST_F(SatcomWindow, TypingStoresTheMessageAndCountsLineBreaksAsTwo) {
    open();
    clickRow(ListKind::Messages, 3);
    QTest::keyClicks(window->widgets().messageEditor, "AB");
    // Return goes into the stored text as CR LF, which is why "AB", a line break and "CD" make a
    // length of 6.
    QTest::keyClick(window->widgets().messageEditor, Qt::Key_Return);
    QTest::keyClicks(window->widgets().messageEditor, "CD");
    EXPECT_EQ(window->rows().data().messages[2].fullText, "AB\r\nCD");
    // In the row text the line break is a single space.
    EXPECT_EQ(window->rows().data().messages[2].rowText, "AB CD");
    EXPECT_EQ(row(ListKind::Messages, 3)->text(0), "AB CD");
    EXPECT_EQ(window->widgets().messageLength->text(), "6");

    // Choosing another row and then coming back rebuilds the editor text from the stored row. A
    // plain LF in the editor stands for the stored CR LF.
    clickRow(ListKind::Messages, 1);
    EXPECT_EQ(window->rows().editorText(), "");
    clickRow(ListKind::Messages, 3);
    EXPECT_EQ(window->widgets().messageEditor->toPlainText(), "AB\nCD");
    EXPECT_EQ(window->rows().data().messages[2].fullText, "AB\r\nCD") << "showing a row leaves it as it was";
}

TEST_F(SatcomWindow, TheTextTurnsRedAbove63Characters) {
    open();
    // 63 characters is the most the text may hold while it stays black. The 64th turns it red, and
    // Backspace back to 63 turns it black again.
    QTest::keyClicks(window->widgets().messageEditor, QString(63, u'x'));
    EXPECT_EQ(window->widgets().messageLength->text(), "63");
    EXPECT_EQ(window->widgets().messageEditor->palette().color(QPalette::Text), QColor(Qt::black));
    QTest::keyClicks(window->widgets().messageEditor, "y");
    EXPECT_EQ(window->widgets().messageLength->text(), "64");
    EXPECT_EQ(window->widgets().messageEditor->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(window->rows().data().messages[0].rowText, QString(63, u'x') + "y") << "nothing is cut";
    QTest::keyClick(window->widgets().messageEditor, Qt::Key_Backspace);
    EXPECT_EQ(window->widgets().messageEditor->palette().color(QPalette::Text), QColor(Qt::black));
}

TEST_F(SatcomWindow, CharactersThatWouldBreakAFrameAreDroppedFromTypedText) {
    open();
    QPlainTextEdit* editor = window->widgets().messageEditor;
    // Of "aÉ" only the a goes in. Of the pasted "ÉbÈcЖ" only b and c do, and of "Èd" only d, which
    // gives "abcd". Typed and pasted text follow the same rule.
    QTest::keyClicks(editor, QString::fromUtf8("aÉ"));
    QGuiApplication::clipboard()->setText(QString::fromUtf8("ÉbÈcЖ"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(editor, QString::fromUtf8("Èd"));
    EXPECT_EQ(window->rows().data().messages[0].fullText, "abcd");
    EXPECT_EQ(editor->toPlainText(), "abcd");
}

// A message read from a file keeps what no key types (the frame bytes, a lone
// CR or LF, control bytes) when keys are typed elsewhere in it.  The editor
// breaks a line only at CR LF and shows every other control byte, a lone CR
// or LF among them, as its control picture.
TEST_F(SatcomWindow, KeysTypedIntoAMessageFromAFileChangeOnlyWhatTheyType) {
    testsupport::ScopedCurrentDir dir;
    // The string is split so the hex escape ends before the next letter; the same applies to every
    // split literal below.
    const QByteArray message = QByteArray("a\xC8\xC8"
                                          "b\rc\nd\r\ne\x01\t\x7F\xC8");
    // A one-frame file: the three header bytes, the message, then the closing byte.
    writeFile(dir.file("in.944"), "\xC8M\x01" + message + "\xC9");
    open();
    fakes.fileDialogs.openAnswers.push_back(dir.file("in.944"));
    clickButton("open");
    clickRow(ListKind::Messages, 1);
    QPlainTextEdit* editor = window->widgets().messageEditor;
    // Here the stored bytes are 15: a, two 0xC8, b, lone CR, c, lone LF, d, CR LF, e, 0x01, TAB,
    // DEL and 0xC8. The length label counts bytes, with CR LF as two.
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("a\u00C8\u00C8b\u240Dc\u240Ad\ne\u2401\u2409\u2421\u00C8"));
    EXPECT_EQ(window->widgets().messageLength->text(), QString::number(message.size()));

    // Keys are typed at both ends. Every stored byte between them must stay as it was.
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, "X");
    editor->moveCursor(QTextCursor::Start);
    QTest::keyClicks(editor, "Y");
    EXPECT_EQ(window->rows().data().messages[0].fullText, textFromBytes("Y" + message + "X"));
    fakes.fileDialogs.saveAnswers.push_back(dir.file("out.944"));
    clickButton("save");
    EXPECT_EQ(fileBytes(dir.file("out.944")).toHex(' '),
              ("\xC8M\x01Y" + QByteArray(message).replace("\r\n", " ") + "X\xC9").toHex(' '));
}

// Every byte a message from a file or an upload can hold (all but NUL and
// the frame's end) stays in it when a key is typed at its end.
TEST_F(SatcomWindow, EveryByteOfAMessageStaysWhenAKeyIsTyped) {
    open();
    // The lone and paired CR and LF at the start come before the run of bytes 1 to 255 without
    // 0xC9, so a CR LF pair and lone CR and LF stand side by side.
    QByteArray bytes("\r\r\n\n\r");
    for (int b = 1; b < 256; ++b)
        if (b != 0xC9) bytes += static_cast<char>(b);
    // The row is written directly through lists(), and showAllRows() then makes the list and
    // editor show it, as a file or an upload would.
    window->rows().lists().messages[0].fullText = textFromBytes(bytes);
    window->rows().showAllRows();
    QPlainTextEdit* editor = window->widgets().messageEditor;
    editor->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor, "X");
    // Comparing hex strings shows which byte differs when the test fails.
    EXPECT_EQ(bytesFromText(window->rows().data().messages[0].fullText).toHex(' '), (bytes + "X").toHex(' '));
}

// What is copied from the message is the message's own text and pastes back
// into it as it was; the same text from outside passes the rule.
TEST_F(SatcomWindow, TheMessagesOwnTextPastesBackAsItWas) {
    open();
    // A lone CR, a 0xC8 character and a no-break space: one character typing drops (0xC8), one
    // shown as a picture (CR), and one shown as itself.
    const QString message = QStringLiteral("a\rb\u00C8\u00A0");
    window->rows().lists().messages[0].fullText = message;
    window->rows().showAllRows();
    QPlainTextEdit* editor = window->widgets().messageEditor;
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    editor->moveCursor(QTextCursor::End);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    // A copy from the editor pastes back every character of the stored text, so the text is there
    // twice.
    EXPECT_EQ(window->rows().data().messages[0].fullText, message + message);
    // The same text as the editor shows it (the lone CR as its picture), from outside.
    QGuiApplication::clipboard()->setText(QStringLiteral("a\u240Db\u00C8\u00A0"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    // The same text with the CR as its picture, pasted from outside, keeps only a, b and the
    // no-break space. The picture and the 0xC8 character are dropped.
    EXPECT_EQ(window->rows().data().messages[0].fullText, message + message + QStringLiteral("ab\u00A0"));
}

// The message's own copy pastes back whole whatever was selected since:
// where the platform has a selection, every selection makes a copy of its
// own for it.  A message from a file keeps its lone CR and LF and its
// control bytes through select all, copy, select all, paste, and through a
// paste after another selection.  SatcomWindowOnX runs it on a real X server.
TEST_F(SatcomWindow, TheMessagesOwnCopyPastesBackWholeWhateverWasSelectedSince) {
    open();
    // Split literals again: the escape \xC8 ends before the "e".
    const QString message = textFromBytes(QByteArray("a\rb\nc\x01\td\x7F\xC8"
                                                     "e"));
    window->rows().lists().messages[0].fullText = message;
    window->rows().showAllRows();
    QPlainTextEdit* editor = window->widgets().messageEditor;
    editor->setFocus();
    // Ctrl+A, Ctrl+C, Ctrl+A, Ctrl+V: a paste over the whole text must give back exactly the same
    // stored text.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->rows().data().messages[0].fullText, message);
    // Shift+Left makes a new selection after the copy, and End only moves the cursor to the end.
    // The paste that follows must still insert the whole copy taken by Ctrl+C.
    QTest::keyClick(editor, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->rows().data().messages[0].fullText, message + message);
}

TEST(SatcomWindowOnX, TheMessagesOwnCopyPastesBackWholeWhateverWasSelectedSince) {
    // The name must match the fixture and test above, which this test runs again under a real X
    // server.
    testsupport::expectPassOnXServer(
        QStringLiteral("SatcomWindow.TheMessagesOwnCopyPastesBackWholeWhateverWasSelectedSince"));
}

TEST_F(SatcomWindow, ADoubleClickEmptiesTheEditorAndItsRow) {
    open();
    clickRow(ListKind::Messages, 2);
    QTest::keyClicks(window->widgets().messageEditor, "hello");
    // A double click empties both the editor and the whole stored row, which then equals a default
    // MessageRow.
    QTest::mouseDClick(window->widgets().messageEditor->viewport(), Qt::LeftButton);
    EXPECT_EQ(window->widgets().messageEditor->toPlainText(), "");
    EXPECT_EQ(window->widgets().messageLength->text(), "0");
    EXPECT_EQ(window->rows().data().messages[1], MessageRow{});
}

// An in-place edit is checked when it ends; a refused one leaves the row as
// it was and the warning label says why.
TEST_F(SatcomWindow, InPlaceEditsAreCheckedAfterTheEdit) {
    open();
    struct Case {
        ListKind kind;
        QString text;
        // For a refused edit this field is not checked, since the row must keep its earlier text.
        QString kept;    // what the edit holds of the text
        QString refusal; // the warning, empty where the row takes the text
    };
    const QString address = QStringLiteral("Address: max 31 characters");
    const QString phoneLength = QStringLiteral("Phone number: max 20");
    const QString notANumber = QStringLiteral("Not a phone number");
    const QString description = QStringLiteral("Description: max 11");
    const Case cases[] = {
        {ListKind::Addresses, QString(31, u'a'), QString(31, u'a'), ""},
        {ListKind::Addresses, QString(32, u'b'), QString(32, u'b'), address},
        {ListKind::Addresses, "", "", ""},
        {ListKind::Addresses, QString::fromUtf8("Éa"), "a", ""},
        {ListKind::Addresses, QString(QChar(0)) + "a\tb\x1B\r\n\x7F", "ab", ""},
        {ListKind::PhoneNumbers, QString(20, u'1'), QString(20, u'1'), ""},
        {ListKind::PhoneNumbers, QString(21, u'2'), QString(21, u'2'), phoneLength},
        {ListKind::PhoneNumbers, "123A", "123A", notANumber},
        {ListKind::PhoneNumbers, "+4412", "+4412", ""},
        {ListKind::PhoneNumbers,
         "\t+44\x01"
         "12\n",
         "+4412", ""},
        {ListKind::PhoneNumbers, "", "", notANumber},
        {ListKind::Descriptions, QString(11, u'd'), QString(11, u'd'), ""},
        {ListKind::Descriptions, QString(11, u'f') + "\x1B", QString(11, u'f'), ""},
        {ListKind::Descriptions, QString(12, u'e'), QString(12, u'e'), description},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Cleared on each pass, so a warning left by the case before does not count for this one.
        window->warning().clear();
        // Read before the edit, because a refused edit must leave exactly this text in place.
        const QString before = window->rows().data().rowText(c.kind, 2);
        editRow(c.kind, 2, c.text);
        const QString expected = c.refusal.isEmpty() ? c.kept : before;
        EXPECT_EQ(window->rows().data().rowText(c.kind, 2), expected);
        // The list's own text must agree with the stored row.
        EXPECT_EQ(row(c.kind, 2)->text(0), expected);
        EXPECT_EQ(window->widgets().warning->text(), c.refusal);
    }
}

TEST_F(SatcomWindow, BoxClicksStoreTheFlagsAndShowingARowKeepsThem) {
    open();
    clickRow(ListKind::Addresses, 1);
    QTest::mouseClick(window->widgets().forwardBox(2), Qt::LeftButton);
    // The address row's stored flags change on each box click, at once, with no other action: 37
    // after the second box and 45 after the third.
    EXPECT_EQ(window->rows().data().addresses[0].forwardFlags, 37);
    QTest::mouseClick(window->widgets().forwardBox(3), Qt::LeftButton);
    EXPECT_EQ(window->rows().data().addresses[0].forwardFlags, 45);

    // A row from a file holding a value the boxes cannot make.
    window->rows().lists().addresses[1].forwardFlags = 0;
    window->rows().lists().addresses[2].forwardFlags = 41;
    clickRow(ListKind::Addresses, 2);
    // Choosing the row with flags 0 unchecks both boxes and stores nothing: the value stays 0.
    EXPECT_EQ(window->rows().data().addresses[1].forwardFlags, 0);
    EXPECT_FALSE(window->widgets().forwardBox(2)->isChecked());
    EXPECT_FALSE(window->widgets().forwardBox(3)->isChecked());
    clickRow(ListKind::Addresses, 3);
    EXPECT_TRUE(window->widgets().forwardBox(3)->isChecked());
    EXPECT_FALSE(window->widgets().forwardBox(2)->isChecked());
    EXPECT_EQ(window->rows().data().addresses[2].forwardFlags, 41);
    // Coming back to row 1, the boxes show its 45 again with both checked.
    clickRow(ListKind::Addresses, 1);
    EXPECT_TRUE(window->widgets().forwardBox(2)->isChecked());
    EXPECT_TRUE(window->widgets().forwardBox(3)->isChecked());
}

TEST_F(SatcomWindow, ClearDataEmptiesTheListsAndThePanelShowsThemEmpty) {
    open();
    // The editor shows message row 1 at first, so "gone" goes into that row before Clear Data.
    QTest::keyClicks(window->widgets().messageEditor, "gone");
    editRow(ListKind::PhoneNumbers, 1, "123");
    clickRow(ListKind::Addresses, 1);
    QTest::mouseClick(window->widgets().forwardBox(2), Qt::LeftButton);
    // The "new" action is Clear Data. It empties every list, and the editor, boxes and list rows
    // show the empty state.
    clickButton("new");
    EXPECT_EQ(window->rows().data(), SatcomLists{});
    EXPECT_EQ(window->widgets().messageEditor->toPlainText(), "");
    EXPECT_FALSE(window->widgets().forwardBox(2)->isChecked());
    EXPECT_EQ(row(ListKind::PhoneNumbers, 1)->text(0), "");
}

// Open, Clear Data and Upload change the rows under the lower panel: the
// message editor and the boxes then show the selected rows as they now are,
// storing nothing, and what is typed next goes into the new text.
TEST_F(SatcomWindow, AfterOpenClearAndUploadThePanelShowsTheSelectedRows) {
    testsupport::ScopedCurrentDir dir;
    const QString fileMessage = "N\tE\rW";
    const QByteArray newRows = QByteArray("\xC8M\x01"
                                          "N\tE\rW\xC9"
                                          "\xC8"
                                          "A\x01\x29"
                                          "a@b\xC9");
    // newRows holds a message frame and an address frame whose flag byte 0x29 is 41. That is the
    // flags value the open and upload cases expect.
    writeFile(dir.file("new.944"), newRows);
    struct Case {
        const char* button;
        QString message;
        QString shown; // the editor's text, the tab and the lone CR as their pictures
        int flags;
        bool relay;
        bool relayMail;
        QString typed; // the message after an X typed at its end
    };
    const QString fileMessageShown = QStringLiteral("N\u2409E\u240DW");
    const Case cases[] = {
        {"open", fileMessage, fileMessageShown, 41, false, true, fileMessage + "X"},
        {"up", fileMessage, fileMessageShown, 41, false, true, fileMessage + "X"},
        {"new", "", "", 33, false, false, "X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Each pass builds a fresh unit and a fresh window, so one case never sees what the last
        // left behind.
        testsupport::SimulatedSatcomUnit unit;
        ASSERT_TRUE(unit.isValid());
        unit.mapTo(5);
        // The upload hands back newRows followed by one more frame.
        unit.setUploadBytes(newRows + QByteArray::fromHex("C84FC9"));
        // The fake clock moves on 100 ms at a pump only while the unit is idle, so the transfer's
        // waits end without real time passing.
        fakes.clock.onPump = [&] {
            if (unit.idle()) fakes.clock.tick(100);
        };
        // A real serial control on port 5, where the simulated unit is mapped. fakeComm is not set
        // on this path.
        open(std::make_unique<platform::QtSerialControl>(), 5);
        QPlainTextEdit* editor = window->widgets().messageEditor;
        // Before the command, box 2 of address row 1 is clicked and "OLD" is typed into message 1.
        // The checks below show that neither survives the command.
        clickRow(ListKind::Addresses, 1);
        QTest::mouseClick(window->widgets().forwardBox(2), Qt::LeftButton);
        clickRow(ListKind::Messages, 1);
        QTest::keyClicks(editor, "OLD");
        // Only the open command asks the dialog for a name; the other two cases do not take this
        // answer.
        fakes.fileDialogs.openAnswers.push_back(dir.file("new.944"));
        clickButton(c.button);

        EXPECT_EQ(window->rows().data().messages[0].fullText, c.message) << "showing stores nothing";
        EXPECT_EQ(editor->toPlainText(), c.shown);
        EXPECT_EQ(window->widgets().messageLength->text(), QString::number(c.message.size()));
        EXPECT_EQ(window->rows().data().addresses[0].forwardFlags, c.flags);
        EXPECT_EQ(window->widgets().forwardBox(2)->isChecked(), c.relay);
        EXPECT_EQ(window->widgets().forwardBox(3)->isChecked(), c.relayMail);

        // Typing after the command goes into the new text, not into one from before it.
        editor->moveCursor(QTextCursor::End);
        QTest::keyClicks(editor, "X");
        EXPECT_EQ(window->rows().data().messages[0].fullText, c.typed);
    }
}

// A file's texts may hold control bytes that typing cannot put there; the
// lists, a row's in-place edit and the message editor show each as its
// mark (a control picture, or a circled number for a byte the code page
// leaves undefined).  Its rows shown in the editor and the boxes, and an
// in-place edit ended unchanged, save back byte for byte.
TEST_F(SatcomWindow, AFileWithControlBytesIsSavedBackAsItCameAfterItsRowsAreShown) {
    testsupport::ScopedCurrentDir dir;
    // One frame each for a phone, a description, two messages and an address. Each holds control
    // bytes or high bytes that typing would drop.
    const QByteArray file = QByteArray("\xC8P\x01"
                                       "\t+44\x01\xC9"
                                       "\xC8N\x01"
                                       "\x1BName\x7F\xC9"
                                       "\xC8M\x01"
                                       "a\rb\tc\x81\xC9"
                                       "\xC8M\x02"
                                       "x\xA0y\n\xC9"
                                       "\xC8"
                                       "A\x01\x29"
                                       "a\nb@c\xC9");
    writeFile(dir.file("in.944"), file);
    open();
    fakes.fileDialogs.openAnswers.push_back(dir.file("in.944"));
    clickButton("open");
    const std::pair<ListKind, QString> shownRows[] = {
        {ListKind::PhoneNumbers, QStringLiteral("\u2409+44\u2401")},
        {ListKind::Descriptions, QStringLiteral("\u241BName\u2421")},
        {ListKind::Messages, QStringLiteral("a\u240Db\u2409c\u2460")},
        {ListKind::Addresses, QStringLiteral("a\u240Ab@c")},
    };
    // Each list's first row shows its control bytes as marks in the main column.
    for (const auto& [kind, shown] : shownRows)
        EXPECT_EQ(list(kind)->topLevelItem(0)->text(SatcomWidgets::kMainColumn), shown);
    EXPECT_EQ(list(ListKind::Messages)->topLevelItem(1)->text(SatcomWidgets::kMainColumn),
              QStringLiteral("x\u00A0y\u240A"));
    // Showing each message row in the editor uses the same marks. Showing a row does not store
    // anything.
    clickRow(ListKind::Messages, 2);
    EXPECT_EQ(window->widgets().messageEditor->text(), QStringLiteral("x\u00A0y\u240A"));
    clickRow(ListKind::Messages, 1);
    EXPECT_EQ(window->widgets().messageEditor->text(), QStringLiteral("a\u240Db\u2409c\u2460"));
    // Choosing the address row makes the boxes show its flags.
    clickRow(ListKind::Addresses, 1);
    // The phone edit is opened and ended with Return alone. Unlike a pasted edit, this one must
    // keep the row's TAB and 0x01.
    QLineEdit* edit = testsupport::openRowEdit(list(ListKind::PhoneNumbers), 1);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("\u2409+44\u2401"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
    fakes.fileDialogs.saveAnswers.push_back(dir.file("out.944"));
    clickButton("save");
    // The saved file matches the file opened, byte for byte.
    EXPECT_EQ(fileBytes(dir.file("out.944")).toHex(' '), file.toHex(' '));
}

TEST_F(SatcomWindow, AWarningIsEmptiedTwoAndAHalfSecondsLater) {
    open();
    window->warning().show("Timeout Error");
    EXPECT_EQ(window->widgets().warning->text(), "Timeout Error");
    // The first warning would have gone at 2500 ms, which is 500 ms after the second one is shown.
    // It is still there at 2499 ms after the second, so a new warning starts the time again.
    fakes.clock.tick(2000);
    window->warning().show("Transfer Complete"); // a new warning stands its full time
    fakes.clock.tick(2499);
    // The clock is only checked when events are pumped, so each step of time needs a pump before
    // the label is read.
    window->transfers().pumpEvents();
    EXPECT_EQ(window->widgets().warning->text(), "Transfer Complete");
    // At exactly 2500 ms after the second warning the label empties.
    fakes.clock.tick(1);
    window->transfers().pumpEvents();
    EXPECT_EQ(window->widgets().warning->text(), "");
}

TEST_F(SatcomWindow, SaveAndOpenGoThroughTheFileDialog) {
    testsupport::ScopedCurrentDir dir;
    open();
    editRow(ListKind::PhoneNumbers, 3, "555");
    const QString path = dir.file("unit1.944");
    fakes.fileDialogs.saveAnswers.push_back(path);
    clickButton("save");
    // Only the filled row is written: one frame, and the empty rows add nothing.
    EXPECT_EQ(fileBytes(path), QByteArray("\xC8P\x03"
                                          "555\xC9"));
    ASSERT_EQ(fakes.fileDialogs.saveRequests.size(), 1);
    EXPECT_EQ(fakes.fileDialogs.saveRequests[0].title, "Enter filename to save data as");
    EXPECT_EQ(fakes.fileDialogs.saveRequests[0].filter, "SAT-944 files (*.944)|*.944|All files (*.*)|*.*");

    writeFile(dir.file("other.944"), QByteArray("\xC8N\x01"
                                                "Ann\xC9"));
    fakes.fileDialogs.openAnswers.push_back(dir.file("other.944"));
    clickButton("open");
    ASSERT_EQ(fakes.fileDialogs.openRequests.size(), 1);
    EXPECT_EQ(fakes.fileDialogs.openRequests[0].title, "Enter filename to open");
    // The open dialog is given a file name built from the last saved path.
    EXPECT_EQ(fakes.fileDialogs.openRequests[0].fileName, presetFileName(path));
    EXPECT_EQ(row(ListKind::Descriptions, 1)->text(0), "Ann");
    // An open adds the file's rows to what is there: the phone typed before the open is still
    // there.
    EXPECT_EQ(window->rows().data().phoneNumbers[2], "555") << "an open does not empty the lists";

    // A name without extension is used as typed; a cancel writes nothing.
    fakes.fileDialogs.saveAnswers.push_back(dir.file("plain"));
    // A null answer is a cancel. The two saves make three save requests in all, and only the first
    // of these two writes a file.
    fakes.fileDialogs.saveAnswers.push_back(std::nullopt);
    clickButton("save");
    clickButton("save");
    EXPECT_TRUE(QFile::exists(dir.file("plain")));
    EXPECT_EQ(fakes.fileDialogs.saveRequests.size(), 3);
}

// Names no one can write, root included: a file below a regular file (no
// folder there to write in), and a FIFO (never replaced, never opened to read).
TEST_F(SatcomWindow, AFailedSaveOrOpenSaysSoAndChangesNothingElse) {
    testsupport::ScopedCurrentDir dir;
    open();
    editRow(ListKind::PhoneNumbers, 3, "555");
    writeFile(dir.file("plain"), "not a folder");
    // The FIFO sits where a save might replace it and an open might read it. The checks below show
    // it stays a FIFO.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file("fifo.944")).constData(), 0600), 0);
    // A path below a regular file, so no folder exists there. The name holds markup characters,
    // and the message is expected to hold them exactly as given.
    const QString belowAFile = dir.file("plain/<img src=big.png>.944");
    struct Case {
        const char* button;
        QString path;
        const char* message;
    };
    const Case cases[] = {
        {"save", belowAFile, "The file was not saved: Not a directory."},
        {"save", dir.file("fifo.944"), "The file was not saved: Not a regular file."},
        {"open", dir.file("fifo.944"), "The file was not opened."},
        {"open", belowAFile, "The file was not opened."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.path.toStdString());
        fakes.messages.shown.clear();
        (QString(c.button) == "open" ? fakes.fileDialogs.openAnswers : fakes.fileDialogs.saveAnswers).push_back(c.path);
        clickButton(c.button);
        // Exactly one message per case: the path, a line break, then the reason.
        EXPECT_EQ(fakes.messages.shown, QStringList{c.path + "\n" + c.message});
        // A failed save or open leaves the rows, the FIFO and the regular file as they were.
        EXPECT_EQ(row(ListKind::PhoneNumbers, 3)->text(0), "555");
        EXPECT_EQ(window->rows().data().phoneNumbers[2], "555");
        EXPECT_EQ(testsupport::nodeAt(dir.file("fifo.944")), "fifo");
        EXPECT_EQ(fileBytes(dir.file("plain")), "not a folder");
    }
}

TEST_F(SatcomWindow, CommandsAndClosingAreRefusedWhileATransferRuns) {
    open();
    // With 100 ms per pump and a unit that never answers, the transfer's wait runs out. This leads
    // to the Timeout Error below.
    fakes.clock.msPerPump = 100; // the unit stays silent
    editRow(ListKind::PhoneNumbers, 1, "123");
    // Starts as true, so the check below fails if the prompt callback never ran.
    bool closed = true;
    // Runs while the upload's prompt is up. Clear Data, closing and typing are each tried while
    // the transfer runs.
    fakes.messages.onShow = [&](const QString&) {
        // The upload prompt is up: the transfer runs.
        EXPECT_TRUE(window->transfers().running());
        clickButton("new");
        closed = window->close();
        QTest::keyClicks(window->widgets().messageEditor, "typed");
    };
    clickButton("up");
    // The close was refused, one message was shown, the rows are unchanged and the typed text was
    // not stored.
    EXPECT_FALSE(closed);
    EXPECT_EQ(fakes.messages.shown.size(), 1);
    EXPECT_EQ(window->rows().data().phoneNumbers[0], "123") << "Clear Data was refused and the unit was silent";
    EXPECT_EQ(window->rows().data().messages[0].fullText, "");
    EXPECT_EQ(window->widgets().warning->text(), "Timeout Error");
    EXPECT_FALSE(window->transfers().running());
    // Once the transfer has ended, the window closes.
    EXPECT_TRUE(window->close());
}

TEST_F(SatcomWindow, ATransferOpensThePortChosenInTheWorvEditor) {
    testsupport::SimulatedSatcomUnit unit;
    ASSERT_TRUE(unit.isValid());
    // The unit answers on port 3, so the download reaching it shows that the editor opened the
    // port given to open().
    unit.mapTo(3);
    fakes.clock.onPump = [&] {
        if (unit.idle()) fakes.clock.tick(100);
    };
    open(std::make_unique<platform::QtSerialControl>(), 3);
    editRow(ListKind::PhoneNumbers, 1, "123");
    clickButton("down");
    // The unit receives one frame before the rows, the phone row's frame, and one frame after
    // them.
    EXPECT_EQ(unit.received(), QByteArray::fromHex("C844C9") +
                                   QByteArray("\xC8P\x01"
                                              "123\xC9") +
                                   QByteArray::fromHex("C84FC9"));
    EXPECT_EQ(window->widgets().warning->text(), "Transfer Complete");
    // The port is closed again after the transfer.
    EXPECT_FALSE(window->serialPort().portOpen());
}

TEST_F(SatcomWindow, TheDoorShowsTheEditorModallyAndReturnsWhenItCloses) {
    int port = 0;
    bool modal = false;
    QPoint place;
    // A zero-time timer fires only once the event loop runs, which is inside the modal editor's
    // loop. It reads the port, modality and position of the visible "frmSatcom" dialog and closes
    // it, so showSatcomEditor returns.
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* satcomWindow = qobject_cast<QDialog*>(top);
            if (!satcomWindow || !satcomWindow->isVisible() || top->objectName() != u"frmSatcom") continue;
            // The window is a QDialog, and the cast reads the editor's transfer settings.
            port = static_cast<SatcomEditor*>(satcomWindow)->transfers().portNumber();
            modal = satcomWindow->isModal() || QApplication::activeModalWidget() == satcomWindow;
            place = satcomWindow->pos();
            satcomWindow->close();
        }
    });
    QTimer guard; // never hang the run should the window not be found
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* modalWindow = QApplication::activeModalWidget()) modalWindow->close();
    });
    guard.start(2000);
    // Blocks until the editor is closed, by the timer above or by the guard.
    showSatcomEditor(3, QPoint(300, 100));
    EXPECT_EQ(port, 3);
    EXPECT_TRUE(modal);
    // The same offset of 40 and 400 twips from the given point as placeBeside gives.
    EXPECT_EQ(place, QPoint(300 + qRound(40 / shell::twipsPerPixelX()), 100 + qRound(400 / shell::twipsPerPixelY())));
}

// A scripted file opened and downloaded to the unit; the unit's content
// uploaded back and saved: the saved file holds the unit's frames in file order.
TEST_F(SatcomWindow, EndToEndThroughTheSimulatedUnit) {
    testsupport::ScopedCurrentDir dir;
    testsupport::SimulatedSatcomUnit unit;
    ASSERT_TRUE(unit.isValid());
    unit.mapTo(5);
    fakes.clock.onPump = [&] {
        if (unit.idle()) fakes.clock.tick(100);
    };
    // Four frames in file order: phone, description, message, address.
    const QByteArray script = QByteArray("\xC8P\x01"
                                         "+4412\xC9") +
                              QByteArray("\xC8N\x01"
                                         "Base\xC9") +
                              QByteArray("\xC8M\x02"
                                         "Position report\xC9") +
                              QByteArray("\xC8"
                                         "A\x01\x29"
                                         "ops@example.org\xC9");
    writeFile(dir.file("script.944"), script);
    open(std::make_unique<platform::QtSerialControl>(), 5);
    fakes.fileDialogs.openAnswers.push_back(dir.file("script.944"));
    clickButton("open");
    clickButton("down");
    // The download sends the script's frames unchanged, with one frame before them and one after.
    EXPECT_EQ(unit.received().toHex(' ').toStdString(),
              (QByteArray::fromHex("C844C9") + script + QByteArray::fromHex("C84FC9")).toHex(' ').toStdString());
    EXPECT_EQ(window->widgets().warning->text(), "Transfer Complete");

    // The unit hands its content back in its own order.
    const QByteArray unitOrder = QByteArray("\xC8"
                                            "A\x01\x29"
                                            "ops@example.org\xC9") +
                                 QByteArray("\xC8M\x02"
                                            "Position report\xC9") +
                                 QByteArray("\xC8P\x01"
                                            "+4412\xC9") +
                                 QByteArray("\xC8N\x01"
                                            "Base\xC9");
    unit.setUploadBytes(unitOrder + QByteArray::fromHex("C84FC9"));
    // Clear Data before the upload, so the saved file holds only what the unit sent.
    clickButton("new");
    clickButton("up");
    EXPECT_EQ(window->widgets().warning->text(), "Transfer Complete");
    // The upload log is expected to begin with "1" and CR LF.
    EXPECT_TRUE(window->transfers().uploadLog().startsWith("1\r\n"));

    fakes.fileDialogs.saveAnswers.push_back(dir.file("back.944"));
    clickButton("save");
    // The file is saved in file order whatever order the unit sent: it comes out byte for byte as
    // the script.
    EXPECT_EQ(fileBytes(dir.file("back.944")).toHex(' ').toStdString(), script.toHex(' ').toStdString());
}

} // namespace
