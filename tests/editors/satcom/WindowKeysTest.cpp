// Keys held with Alt or Meta are the window's: in the satcom editor's text
// entries (a list's in-place edit, the message editor) they type nothing and
// reach the window.  AltGr types as a plain key.  Whatever other modifiers a
// key is held with, what it types into a message is what the message takes
// of its text.
#include "ShownSatcomEditor.h"
#include "editors/satcom/SatcomEditor.h"
#include "support/FakeServices.h"
#include "support/HeldKeys.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace satcom;

namespace {

using testsupport::HeldKey;

class SatcomWindowKeys : public ::testing::Test {
protected:
    void SetUp() override {
        window = testsupport::shownSatcomEditor();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    QTreeWidget* list(ListKind kind) { return window->widgets().list(kind); }
    // Presses every window key in `entry`, whose text `text` gives: none
    // changes it, each reaches the window.
    template <class Text>
    void expectWindowKeysTypeNothing(QWidget* entry, Text text) {
        testsupport::WindowKeyWatcher watcher(window.get());
        const QString before = text();
        for (const HeldKey& k : testsupport::windowKeys()) {
            SCOPED_TRACE(testing::Message() << k);
            const int reached = watcher.presses;
            testsupport::pressHeld(entry, k);
            EXPECT_EQ(text(), before);
            EXPECT_EQ(watcher.presses, reached + 1);
        }
    }

    testsupport::ScopedFakeServices fakes;
    std::unique_ptr<SatcomEditor> window;
};

TEST_F(SatcomWindowKeys, AltAndMetaKeysTypeNothingInAnyEntry) {
    struct Case {
        ListKind kind;
        const char* typed;
        HeldKey altGr;
        const char* stored;
    };
    const Case cases[] = {
        {ListKind::Addresses, "ab", testsupport::altGrWindows(Qt::Key_Q, QStringLiteral("@")), "ab@"},
        {ListKind::PhoneNumbers, "12", testsupport::altGrX11(Qt::Key_3, QStringLiteral("3")), "123"},
        {ListKind::Descriptions, "cd", testsupport::altGrX11(Qt::Key_Minus, QStringLiteral("-")), "cd-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit* editor = testsupport::openRowEdit(list(c.kind), 2);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QString::fromLatin1(c.typed));
        expectWindowKeysTypeNothing(editor, [editor] { return editor->text(); });
        testsupport::pressHeld(editor, c.altGr);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(window->rows().data().rowText(c.kind, 2), QString::fromLatin1(c.stored));
    }

    QTreeWidget* messages = list(ListKind::Messages);
    QTest::mouseClick(messages->viewport(), Qt::LeftButton, {},
                      messages->visualItemRect(messages->topLevelItem(2)).center());
    QPlainTextEdit* message = window->widgets().messageEditor;
    QTest::keyClicks(message, QStringLiteral("hi"));
    expectWindowKeysTypeNothing(message, [message] { return message->toPlainText(); });
    testsupport::pressHeld(message, testsupport::altGrWindows(Qt::Key_Q, QStringLiteral("@")));
    EXPECT_EQ(window->rows().data().messages[2].fullText, QStringLiteral("hi@"));
}

// A key held with Ctrl, Shift or the keypad's modifier types what the
// message takes of its text, and nothing where it takes none: a TAB, a
// control code or a character the unit has not never goes in, and the
// command of the key (a line break) stands.  No Tab, whatever is held with
// it, moves the focus out of the message.
TEST_F(SatcomWindowKeys, AKeyTypesWhatTheMessageTakesOfItsTextWhateverItsModifiers) {
    using testsupport::TypedKey;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    std::vector<TypedKey> cases = testsupport::keysWithCtrlShiftOrKeypad();
    const QString lineBreak = QStringLiteral("\r\n");
    const std::vector<TypedKey> messageCases = {
        {{Qt::Key_Backtab, Qt::ShiftModifier, QStringLiteral("\t")}, QString()},
        {{Qt::Key_Plus, keypad, QStringLiteral("+")}, QStringLiteral("+")},
        {{Qt::Key_Enter, keypad, QStringLiteral("\r")}, lineBreak},
        {{Qt::Key_Enter, Qt::ControlModifier | keypad, QStringLiteral("\r")}, QString()},
        {{Qt::Key_Return, Qt::ShiftModifier, QStringLiteral("\r")}, lineBreak},
        {{Qt::Key_unknown, {}, QString(QChar(0x20AC))}, QString(QChar(0x20AC))}, // a byte of the unit's own
        {{Qt::Key_unknown, {}, QString(QChar(0x0416))}, QString()},
        {testsupport::altGrX11(Qt::Key_Q, QStringLiteral("@")), QStringLiteral("@")},
    };
    cases.insert(cases.end(), messageCases.begin(), messageCases.end());
    QTreeWidget* messages = list(ListKind::Messages);
    QTest::mouseClick(messages->viewport(), Qt::LeftButton, {},
                      messages->visualItemRect(messages->topLevelItem(0)).center());
    QPlainTextEdit* message = window->widgets().messageEditor;
    message->setFocus();
    for (const TypedKey& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key);
        message->clear();
        QTest::keyClicks(message, QStringLiteral("A"));
        testsupport::pressHeld(message, c.key);
        EXPECT_EQ(QApplication::focusWidget(), message);
        QTest::keyClicks(message, QStringLiteral("B"));
        EXPECT_EQ(window->rows().data().messages[0].fullText, "A" + c.typed + "B");
    }
}

} // namespace
