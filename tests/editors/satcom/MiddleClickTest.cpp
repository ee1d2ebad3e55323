// On X11 a middle click pastes the selection.  The satcom editor's boxes are
// Qt's own, which take it as they take the clipboard: into a list's in-place
// edit and the message editor a middle click brings what Ctrl+V of the same
// text brings, checked and filtered as that is, and nothing into the message
// editor while it is read-only.  Runs where the platform has a selection
// (xcb); SatcomMiddleClickOnX runs it there.
#include "ShownSatcomEditor.h"
#include "editors/satcom/SatcomEditor.h"
#include "support/FakeServices.h"
#include "support/Pasting.h"
#include "support/TempDir.h"
#include "support/XServerRun.h"

#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace satcom;
using testsupport::PasteRoute;

namespace {

class SatcomMiddleClick : public ::testing::Test {
protected:
    void open() {
        window.reset();
        window = testsupport::shownSatcomEditor();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    QTreeWidget* list(ListKind kind) { return window->widgets().list(kind); }

    QLineEdit* editRow2(ListKind kind) { return testsupport::openRowEdit(list(kind), 2); }

    // What `text` pasted over row 2 of a list in its in-place edit, and
    // Enter, leave: the edit's text before Enter and the row.
    QStringList pasteIntoRow(ListKind kind, PasteRoute route, const QString& text) {
        open();
        QLineEdit* editor = editRow2(kind);
        if (!editor) return {QStringLiteral("no edit")};
        testsupport::pasteOver(editor, route, text);
        const QString shown = editor->text();
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        return {QStringLiteral("shown: ") + shown, QStringLiteral("stored: ") + window->rows().data().rowText(kind, 2),
                QStringLiteral("row: ") + list(kind)->topLevelItem(1)->text(SatcomWidgets::kMainColumn)};
    }

    // A fresh window with message 3 chosen and "ab" typed into it.
    QPlainTextEdit* typeAbIntoMessage3() {
        open();
        QTreeWidget* messages = list(ListKind::Messages);
        QTreeWidgetItem* third = messages->topLevelItem(2);
        messages->scrollToItem(third);
        QTest::mouseClick(messages->viewport(), Qt::LeftButton, {}, messages->visualItemRect(third).center());
        QPlainTextEdit* editor = window->widgets().messageEditor;
        QTest::keyClicks(editor, QStringLiteral("ab"));
        return editor;
    }

    // What `text` pasted after "ab" in the message editor on message 3
    // leaves: the editor, the stored message, its row and its length.
    QStringList pasteIntoMessage(PasteRoute route, const QString& text, bool readOnly = false) {
        QPlainTextEdit* editor = typeAbIntoMessage3();
        QTreeWidgetItem* third = list(ListKind::Messages)->topLevelItem(2);
        window->rows().setMessageReadOnly(readOnly);
        if (route == PasteRoute::MiddleClick) {
            testsupport::middleClick(editor->viewport(), text, testsupport::endOf(editor->viewport()));
        } else if (route == PasteRoute::Drop) {
            dropAtEnd(editor, text);
        } else {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        }
        const MessageRow& stored = window->rows().data().messages[2];
        return {QStringLiteral("shown: ") + editor->toPlainText(), QStringLiteral("stored: ") + stored.fullText,
                QStringLiteral("row: ") + third->text(SatcomWidgets::kMainColumn),
                QStringLiteral("length: ") + window->widgets().messageLength->text()};
    }

    // Drops `text` after the editor's text, as one dragged from another program.
    static void dropAtEnd(QPlainTextEdit* editor, const QString& text) {
        editor->moveCursor(QTextCursor::End);
        const QPoint end = editor->cursorRect().center();
        QMimeData mime;
        mime.setText(text);
        QDragEnterEvent enter(end, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor->viewport(), &enter);
        QDragMoveEvent move(end, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor->viewport(), &move);
        QDropEvent drop(end, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor->viewport(), &drop);
    }

    testsupport::ScopedFakeServices fakes;
    testsupport::ScopedCurrentDir dir;
    std::unique_ptr<SatcomEditor> window;
};

TEST_F(SatcomMiddleClick, PastesWhatCtrlVPastes) {
    if (!QGuiApplication::clipboard()->supportsSelection()) GTEST_SKIP() << "this platform has no selection";
    struct RowCase {
        ListKind kind;
        QString text;
    };
    const RowCase rowCases[] = {
        {ListKind::Addresses, QStringLiteral("tower@example")},
        {ListKind::Addresses, QStringLiteral("a\rb")},
        {ListKind::PhoneNumbers, QStringLiteral("+4412")},
        {ListKind::PhoneNumbers, QStringLiteral("123A")},
        {ListKind::Descriptions, QString(12, u'e')},
    };
    for (const RowCase& c : rowCases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(pasteIntoRow(c.kind, PasteRoute::MiddleClick, c.text),
                  pasteIntoRow(c.kind, PasteRoute::CtrlV, c.text));
    }
    const QString message = QString::fromUtf8("CD\r\nÉe\tf");
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "editable");
        EXPECT_EQ(pasteIntoMessage(PasteRoute::MiddleClick, message, readOnly),
                  pasteIntoMessage(PasteRoute::CtrlV, message, readOnly));
    }
}

// NUL, SOH, ESC, TAB and DEL put in by any way are left out: a row takes no
// control byte, a message only its line breaks (CR, LF or CR LF, each one
// break, stored as CR LF).
TEST_F(SatcomMiddleClick, ControlBytesAreLeftOutWhateverWayTheyComeIn) {
    QList<PasteRoute> routes = {PasteRoute::CtrlV, PasteRoute::Drop};
    if (QGuiApplication::clipboard()->supportsSelection()) routes << PasteRoute::MiddleClick;
    const QString nul(QChar(0));
    struct RowCase {
        ListKind kind;
        QString text;
        QString kept;
    };
    const RowCase rowCases[] = {
        {ListKind::Addresses, "a" + nul + "b\x1B\tc\x01\x7F" + "@d\r\n", "abc@d"},
        {ListKind::PhoneNumbers, "\t+44" + nul + "12\n", "+4412"},
        {ListKind::Descriptions, "\x1B[1mAnn" + nul, "[1mAnn"},
    };
    const QString message = "\x01"
                            "CD\r\nE" +
                            nul + "\x1B\tF\x7F\rG\nH";
    for (const PasteRoute route : routes) {
        SCOPED_TRACE(::testing::PrintToString(route));
        for (const RowCase& c : rowCases) {
            SCOPED_TRACE(c.kept.toStdString());
            EXPECT_EQ(pasteIntoRow(c.kind, route, c.text),
                      (QStringList{"shown: " + c.kept, "stored: " + c.kept, "row: " + c.kept}));
        }
        EXPECT_EQ(
            pasteIntoMessage(route, message),
            (QStringList{"shown: abCD\nEF\nG\nH", "stored: abCD\r\nEF\r\nG\r\nH", "row: abCD EF G H", "length: 14"}));
    }
}

// A drop that puts text in is a Copy, and one that puts nothing in (a text
// of control bytes, a read-only message) is refused, so that a source that
// honours a Move never deletes text that went nowhere.
TEST_F(SatcomMiddleClick, ADropIsACopyWhereTextGoesInAndRefusedWhereNone) {
    const QString copied = QStringLiteral("over: Copy, dropped: Copy");
    const QString refused = QStringLiteral("over: refused");
    struct RowCase {
        ListKind kind;
        const char* text;
        QString answers;
        const char* stored;
    };
    const RowCase rowCases[] = {
        {ListKind::Addresses, "\x01\t", refused, ""},
        {ListKind::Addresses, "ab", copied, "ab"},
        {ListKind::PhoneNumbers, "12", copied, "12"},
        {ListKind::Descriptions, "\x1b", refused, ""},
    };
    for (const RowCase& c : rowCases) {
        SCOPED_TRACE(c.text);
        open();
        QLineEdit* editor = editRow2(c.kind);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(testsupport::dropAnswers(editor, testsupport::endOf(editor), QString::fromLatin1(c.text)), c.answers);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(window->rows().data().rowText(c.kind, 2), QString::fromLatin1(c.stored));
    }

    struct MessageCase {
        const char* text;
        bool readOnly;
        QString answers;
        const char* stored;
    };
    const MessageCase messageCases[] = {
        {"\x01\x02\t", false, refused, "ab"},
        {"xy", false, copied, "abxy"},
        {"xy", true, refused, "ab"},
    };
    for (const MessageCase& c : messageCases) {
        SCOPED_TRACE(testing::Message() << c.text << (c.readOnly ? ", read-only" : ""));
        QPlainTextEdit* editor = typeAbIntoMessage3();
        window->rows().setMessageReadOnly(c.readOnly);
        editor->moveCursor(QTextCursor::End);
        EXPECT_EQ(
            testsupport::dropAnswers(editor->viewport(), editor->cursorRect().center(), QString::fromLatin1(c.text)),
            c.answers);
        EXPECT_EQ(window->rows().data().messages[2].fullText, QString::fromLatin1(c.stored));
    }
}

TEST(SatcomMiddleClickOnX, PastesWhatCtrlVPastes) {
    testsupport::expectPassOnXServer(QStringLiteral("SatcomMiddleClick.PastesWhatCtrlVPastes"));
}

TEST(SatcomMiddleClickOnX, ControlBytesAreLeftOutWhateverWayTheyComeIn) {
    testsupport::expectPassOnXServer(QStringLiteral("SatcomMiddleClick.ControlBytesAreLeftOutWhateverWayTheyComeIn"));
}

} // namespace
