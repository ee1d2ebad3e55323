// Keys held with Alt or Meta are the window's: in the HVN-54 editor's text
// entries (a row's edit box, the serial number prompt, the printout text)
// they type nothing and reach the window.  AltGr types as a plain key.
// Whatever other modifiers a key is held with, what it types into the serial
// number is what the number takes of its text, and Enter ends the entry
// wherever the caret stands.
#include "editors/hvn54/AirbandEditor.h"
#include "support/FakeServices.h"
#include "support/HeldKeys.h"
#include "support/TempDir.h"
#include "support/radio/FakeSerialControl.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using testsupport::HeldKey;

class Hvn54WindowKeys : public ::testing::Test {
protected:
    void SetUp() override {
        QFile::remove(dir.file(QStringLiteral("VRK54")));
        window = std::make_unique<hvn54::AirbandEditor>(std::make_unique<testsupport::FakeSerialControl>());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->widgets().channelCountBox->setCurrentIndex(1);
    }
    QLineEdit* rowEditor() {
        QCoreApplication::processEvents();
        for (QLineEdit* e : window->widgets().frequencyList->findChildren<QLineEdit*>())
            if (e->isVisible()) return e;
        return nullptr;
    }
    // Presses every window key in `entry`, whose text `text` gives: none
    // changes it, each reaches the window.
    template <class Text>
    void expectWindowKeysTypeNothing(QWidget* entry, Text text) {
        testsupport::WindowKeyWatcher watcher(window.get());
        const QString before = text();
        for (const HeldKey& k : testsupport::windowKeys()) {
            SCOPED_TRACE(testing::Message() << entry->objectName().toStdString() << ", " << k);
            const int reached = watcher.presses;
            testsupport::pressHeld(entry, k);
            EXPECT_EQ(text(), before);
            EXPECT_EQ(watcher.presses, reached + 1);
        }
    }

    testsupport::ScopedCurrentDir dir;
    testsupport::ScopedFakeServices fakes;
    std::unique_ptr<hvn54::AirbandEditor> window;
};

TEST_F(Hvn54WindowKeys, AltAndMetaKeysTypeNothingInAnyEntry) {
    QTreeWidget* list = window->widgets().frequencyList;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(1)).center());
    QLineEdit* editor = rowEditor();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("121.50"));
    expectWindowKeysTypeNothing(editor, [editor] { return editor->text(); });
    testsupport::pressHeld(editor, testsupport::altGrX11(Qt::Key_0, QStringLiteral("0")));
    EXPECT_EQ(editor->text(), QStringLiteral("121.500"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->channels().rowText(2), QStringLiteral("121.500"));

    fakes.fileDialogs.printerAnswers = {true};
    window->menuItem(QStringLiteral("mprint"))->trigger();
    QPlainTextEdit* entry = window->widgets().serialEntry;
    ASSERT_TRUE(entry->isVisible());
    QTest::keyClicks(entry, QStringLiteral("AB"));
    expectWindowKeysTypeNothing(entry, [entry] { return entry->toPlainText(); });
    testsupport::pressHeld(entry, testsupport::altGrWindows(Qt::Key_Q, QStringLiteral("@")));
    EXPECT_EQ(entry->toPlainText(), QStringLiteral("AB@"));

    QPlainTextEdit* printout = window->widgets().printoutText;
    printout->setFocus();
    expectWindowKeysTypeNothing(printout, [printout] { return printout->toPlainText(); });
}

// A key held with Ctrl, Shift or the keypad's modifier types what the serial
// number takes of its text, and nothing where it takes none: no TAB, control
// code or character past Latin-1 reaches the number, its settings record or
// the printout's header.
TEST_F(Hvn54WindowKeys, AKeyTypesWhatTheSerialNumberTakesOfItsTextWhateverItsModifiers) {
    using testsupport::TypedKey;
    std::vector<TypedKey> cases = testsupport::keysWithCtrlShiftOrKeypad();
    cases.push_back({{Qt::Key_unknown, {}, QString(QChar(0x20AC))}, QString()}); // past Latin-1
    QPlainTextEdit* entry = window->widgets().serialEntry;
    for (const TypedKey& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key);
        fakes.printer.output.clear();
        fakes.fileDialogs.printerAnswers = {true};
        window->menuItem(QStringLiteral("mprint"))->trigger();
        ASSERT_TRUE(entry->isVisible());
        entry->clear();
        QTest::keyClicks(entry, QStringLiteral("A"));
        testsupport::pressHeld(entry, c.key);
        EXPECT_EQ(QApplication::focusWidget(), entry);
        QTest::keyClicks(entry, QStringLiteral("B"));
        QTest::keyClick(entry, Qt::Key_Return);
        const QString serial = "A" + c.typed + "B";
        EXPECT_EQ(window->printing().serialText(), serial);
        EXPECT_EQ(window->settings().serialNumber, serial.toLatin1().leftJustified(8, ' '));
        EXPECT_TRUE(fakes.printer.output.value(4).startsWith("\tSerial No:  \t" + serial + "\t\t\t\t"))
            << fakes.printer.output.value(4).toStdString();
    }
}

// Enter (Return, the keypad's Enter, Shift+Return) ends the entry wherever
// the caret stands, with the whole text as the serial number.
TEST_F(Hvn54WindowKeys, EnterEndsTheSerialNumberWhereverTheCaretStands) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int caret;
    };
    const Case cases[] = {
        {Qt::Key_Return, {}, 2},
        {Qt::Key_Enter, Qt::KeypadModifier, 0},
        {Qt::Key_Return, Qt::ShiftModifier, 1},
        {Qt::Key_Return, {}, 4},
    };
    QPlainTextEdit* entry = window->widgets().serialEntry;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "caret at " << c.caret);
        fakes.printer.output.clear();
        fakes.fileDialogs.printerAnswers = {true};
        window->menuItem(QStringLiteral("mprint"))->trigger();
        entry->clear();
        QTest::keyClicks(entry, QStringLiteral("ABCD"));
        QTextCursor caret = entry->textCursor();
        caret.setPosition(c.caret);
        entry->setTextCursor(caret);
        QTest::keyClick(entry, c.key, c.modifiers);
        EXPECT_TRUE(window->printing().idle());
        EXPECT_FALSE(window->widgets().serialPrompt->isVisible());
        EXPECT_EQ(window->printing().serialText(), QStringLiteral("ABCD"));
        EXPECT_EQ(window->settings().serialNumber, QByteArray("ABCD    "));
        EXPECT_TRUE(fakes.printer.output.value(4).startsWith("\tSerial No:  \tABCD\t"));
    }
}

} // namespace
