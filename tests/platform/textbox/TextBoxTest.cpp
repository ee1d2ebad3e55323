#include "platform/textbox/TextBox.h"

#include "support/FakeServices.h"
#include "support/HeldKeys.h"
#include "support/Pasting.h"
#include "support/XServerRun.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using platform::TextBox;

namespace {

// A window with two text boxes and a button, active, the first box focused.
struct Form {
    QWidget window;
    TextBox* box = new TextBox(&window);
    TextBox* other = new TextBox(&window);
    QPushButton* button = new QPushButton(QStringLiteral("OK"), &window);

    Form() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        layout->addWidget(button);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus();
    }
};

} // namespace

TEST(TextBox, ChangeRunsForProgramSetsAndTypingAndHandlersNest) {
    Form f;
    QStringList seen;
    f.box->onChange = [&] {
        seen << f.box->text();
        // A handler that rewrites the text runs Change again, inside itself.
        if (f.box->text() != f.box->text().toUpper()) f.box->setText(f.box->text().toUpper());
    };
    f.box->setText(QStringLiteral("ab"));
    EXPECT_EQ(seen, (QStringList{"ab", "AB"}));
    f.box->setText(QStringLiteral("AB")); // the text it already holds: no Change
    EXPECT_EQ(seen.size(), 2);
    QTest::keyClick(f.box, Qt::Key_C);
    EXPECT_EQ(f.box->text(), QStringLiteral("ABC"));
    EXPECT_EQ(seen.last(), QStringLiteral("ABC"));
}

TEST(TextBox, KeyDownAndKeyPressReportCodesAndCanConsumeOrReplaceKeys) {
    Form f;
    QList<int> downs, presses;
    f.box->onKeyDown = [&](int code, int shift) {
        downs << code * 10 + shift;
        return code == TextBox::kKeyUp ? 0 : code;
    };
    f.box->onKeyPress = [&](int key) {
        presses << key;
        if (key == '#') return 0;                         // dropped
        return key >= 'a' && key <= 'z' ? key - 32 : key; // typed upper case
    };
    QTest::keyClicks(f.box, QStringLiteral("a#1"));
    EXPECT_EQ(f.box->text(), QStringLiteral("A1"));
    QTest::keyClick(f.box, Qt::Key_Up);
    QTest::keyClick(f.box, Qt::Key_Down);
    QTest::keyClick(f.box, Qt::Key_Backspace);
    QTest::keyClick(f.box, Qt::Key_Return);
    QTest::keyClick(f.box, Qt::Key_V, Qt::ControlModifier);
    // "#" reports its own code; Ctrl+V reports the Ctrl key first, then V with Ctrl.
    EXPECT_EQ(downs, (QList<int>{650, 350, 490, 380, 400, 80, 130, 172, 862}));
    // Up and Down type nothing; Backspace, Enter and Ctrl+V arrive as 8, 13 and 22.
    EXPECT_EQ(presses, (QList<int>{'a', '#', '1', 8, 13, 22}));
    EXPECT_EQ(f.box->text(), QStringLiteral("A"));
}

TEST(TextBox, MaxLengthLimitsTypingAndPastingButNeverProgramSets) {
    Form f;
    f.box->setMaxLength(3);
    QTest::keyClicks(f.box, QStringLiteral("12345"));
    EXPECT_EQ(f.box->text(), QStringLiteral("123"));
    f.box->setText(QStringLiteral("157.0000 "));
    EXPECT_EQ(f.box->text(), QStringLiteral("157.0000 "));
    f.box->setText(QStringLiteral("1"));
    QGuiApplication::clipboard()->setText(QStringLiteral("abcdef"));
    f.box->setSelStart(1);
    QTest::keyClick(f.box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.box->text(), QStringLiteral("1ab"));
    // A typed key replaces the selection when that keeps it within the limit.
    f.box->selectAll();
    QTest::keyClick(f.box, Qt::Key_9);
    EXPECT_EQ(f.box->text(), QStringLiteral("9"));
    EXPECT_EQ(f.box->selStart(), 1);
}

TEST(TextBox, OnlySingleByteCharactersArrive) {
    Form f;
    QList<int> presses;
    f.box->onKeyPress = [&](int key) {
        presses << key;
        return key;
    };
    QKeyEvent wide(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x0142)));
    QApplication::sendEvent(f.box, &wide);
    QKeyEvent latin(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0xE9)));
    QApplication::sendEvent(f.box, &latin);
    EXPECT_EQ(presses, (QList<int>{0xE9}));
    QGuiApplication::clipboard()->setText(QString::fromUtf8("a\xC5\x82"
                                                            "b\n"));
    f.box->pasteText();
    EXPECT_EQ(f.box->text(), QString::fromUtf8("\xC3\xA9"
                                               "ab"));
}

TEST(TextBox, InsertedTextCanPassTheKeyFilter) {
    Form f;
    f.box->setFilterInsertedText(true);
    f.box->setMaxLength(4);
    QList<int> positions;
    f.box->onKeyPress = [&](int key) {
        positions << f.box->selStart();
        if (key >= 'a' && key <= 'z') return key - 32;
        return key < '0' || key > '9' ? 0 : key;
    };
    QGuiApplication::clipboard()->setText(QStringLiteral("ab#cd"));
    QTest::keyClick(f.box, Qt::Key_V, Qt::ControlModifier);
    // Ctrl+V itself went through KeyPress first (22 is not a letter, so the
    // filter above would drop it): nothing is pasted.
    EXPECT_EQ(f.box->text(), QString());
    f.box->pasteText();
    EXPECT_EQ(f.box->text(), QStringLiteral("ABCD"));
    EXPECT_EQ(positions.mid(1), (QList<int>{0, 1, 2, 2, 3}));

    // A drop lands at the drop point and is filtered the same way.
    f.box->setAcceptDrops(true);
    f.box->setText(QStringLiteral("1"));
    QMimeData mime;
    mime.setText(QStringLiteral("x9"));
    const QPoint end(f.box->width() - 2, f.box->height() / 2);
    QDragEnterEvent enter(end, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.box, &enter);
    QDropEvent drop(end, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.box, &drop);
    EXPECT_EQ(f.box->text(), QStringLiteral("1X9"));
}

// A key held with Ctrl, Shift or the keypad's modifier types by the rule
// every box keeps: a key held with Ctrl types nothing, the keypad's
// included, and a TAB or a control code never goes in.
TEST(TextBox, AKeyTypesByTheRuleEveryBoxKeeps) {
    Form f;
    for (const testsupport::TypedKey& c : testsupport::keysWithCtrlShiftOrKeypad()) {
        SCOPED_TRACE(testing::Message() << c.key);
        f.box->setText(QStringLiteral("A"));
        f.box->end(false);
        testsupport::pressHeld(f.box, c.key);
        f.box->end(false);
        QTest::keyClicks(f.box, QStringLiteral("B"));
        EXPECT_EQ(f.box->text(), "A" + c.typed + "B");
    }
}

// A key held with Alt or Meta types nothing, reaches no KeyPress and is left
// to the window (its mnemonics and shortcuts); KeyDown still sees it.  AltGr
// types its character through KeyPress as a plain key.  The keys that type
// nothing still move the caret and select.
TEST(TextBox, AltAndMetaKeysTypeNothingAndAreLeftToTheWindow) {
    using testsupport::HeldKey;
    Form f;
    QList<int> presses;
    int downs = 0;
    f.box->onKeyDown = [&](int code, int) {
        ++downs;
        return code;
    };
    f.box->onKeyPress = [&](int key) {
        presses << key;
        return key;
    };
    f.box->setText(QStringLiteral("ab"));
    f.box->end(false);
    testsupport::WindowKeyWatcher watcher(&f.window);
    for (const HeldKey& k : testsupport::windowKeys()) {
        SCOPED_TRACE(testing::Message() << k);
        const int reached = watcher.presses;
        testsupport::pressHeld(f.box, k);
        EXPECT_EQ(f.box->text(), QStringLiteral("ab"));
        EXPECT_EQ(watcher.presses, reached + 1);
    }
    EXPECT_EQ(presses, QList<int>());
    EXPECT_EQ(downs, int(testsupport::windowKeys().size()) - 1); // all but Alt+é have a key code
    // Keys that type nothing work on the text, with Alt held as without.
    testsupport::pressHeld(f.box, {Qt::Key_Left, Qt::AltModifier, QString()});
    EXPECT_EQ(f.box->selStart(), 2);
    QTest::keyClick(f.box, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(f.box->selectedText(), QStringLiteral("ab"));
    f.box->end(false);

    const int reached = watcher.presses;
    testsupport::pressHeld(f.box, testsupport::altGrWindows(Qt::Key_Q, QStringLiteral("@")));
    testsupport::pressHeld(f.box, testsupport::altGrX11(Qt::Key_E, QString(QChar(0xE9))));
    testsupport::pressHeld(f.box, testsupport::altGrWindows(Qt::Key_E, QString(QChar(0x20AC)))); // no single byte
    EXPECT_EQ(f.box->text(), QStringLiteral("ab@") + QChar(0xE9));
    EXPECT_EQ(presses, (QList<int>{'@', 0xE9}));
    EXPECT_EQ(watcher.presses, reached);
}

// A box with a form takes text from outside whole or not at all, by every
// route: blanks, tabs, CR and LF at its ends are left out, and what is left
// goes in only when it fits in the room the limit leaves and the box's text
// keeps the form.  Otherwise the box keeps its text and beeps once, as for a
// refused key; Paste has run either way.  An empty clipboard refuses nothing.
TEST(TextBox, ABoxWithAFormTakesOutsideTextWholeOrNotAtAll) {
    using testsupport::PasteRoute;
    struct Case {
        const char* before;
        int selStart, selLength;
        const char* pasted;
        const char* after;
        bool refused; // a beep
    };
    const Case cases[] = {
        {"", 0, 0, " 146.5250\r\n", "146.5250", false},
        {"", 0, 0, "\t12\t", "12", false},
        {"157.0000", 0, 3, "146.5250", "157.0000", true}, // no room for all of it
        {"157.0000", 0, 3, "146", "146.0000", false},
        {"157.0000", 0, 8, "146.52501", "157.0000", true},
        {"157.0000", 0, 8, "12\t7x", "157.0000", true}, // a character the form refuses
        {"157.0000", 0, 8, "1 46.5", "157.0000", true}, // a blank inside
        {"157.0000", 4, 4, ".5", "157.0000", true},     // a second point
        {"157.0000", 3, 5, ".5", "157.5", false},       // the point it replaces
        {"", 0, 0, "146,525", "", true},
        {"", 0, 0, " \r\n", "", true},
        {"1", 1, 0, "x", "1", true},
        {"1", 0, 1, "", "1", false}, // nothing on the clipboard
    };
    for (const PasteRoute route : {PasteRoute::CtrlV, PasteRoute::ShiftInsert, PasteRoute::ContextMenu}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << route << ": \"" << c.pasted << "\" into \"" << c.before << "\"");
            testsupport::ScopedFakeServices services;
            Form f;
            f.box->setMaxLength(8);
            f.box->setInsertForm(QStringLiteral("[0-9]*\\.?[0-9]*"));
            int pastes = 0;
            f.box->onPaste = [&] { ++pastes; };
            f.box->setText(QString::fromLatin1(c.before));
            f.box->setSelection(c.selStart, c.selLength);
            testsupport::pasteIn(f.box, route, QString::fromLatin1(c.pasted));
            EXPECT_EQ(f.box->text(), QString::fromLatin1(c.after));
            EXPECT_EQ(pastes, 1);
            EXPECT_EQ(services.sound.beeps, c.refused ? 1 : 0);
        }
    }
    // A drop lands at the drop point under the same rule.  A text the box
    // can tell it refuses is refused while it is dragged over the box,
    // without a sound, and no drop follows; one that arrives and cannot go
    // in whole (the box's text changed since) beeps as a paste does.
    testsupport::ScopedFakeServices services;
    Form f;
    f.box->setAcceptDrops(true);
    f.box->setMaxLength(8);
    f.box->setInsertForm(QStringLiteral("[0-7]*"));
    f.box->setText(QStringLiteral("1"));
    EXPECT_EQ(testsupport::dropAnswers(f.box, testsupport::endOf(f.box), QStringLiteral("28")),
              QStringLiteral("over: refused"));
    EXPECT_EQ(f.box->text(), QStringLiteral("1"));
    testsupport::dropAtEnd(f.box, QStringLiteral("\n27 "));
    EXPECT_EQ(f.box->text(), QStringLiteral("127"));
    EXPECT_EQ(services.sound.beeps, 0);
    QMimeData dragged;
    dragged.setText(QStringLiteral("45"));
    QDragEnterEvent enter(testsupport::endOf(f.box), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.box, &enter);
    ASSERT_TRUE(enter.isAccepted());
    f.box->setText(QStringLiteral("1234567"));
    QDropEvent drop(testsupport::endOf(f.box), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.box, &drop);
    EXPECT_EQ(f.box->text(), QStringLiteral("1234567"));
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(services.sound.beeps, 1);
    // Without a form the box goes on cutting outside text to its room, and
    // what its limit leaves out makes no sound.
    f.box->setInsertForm(QString());
    f.box->setMaxLength(4);
    f.box->setText(QStringLiteral("127"));
    testsupport::dropAtEnd(f.box, QStringLiteral("456"));
    EXPECT_EQ(f.box->text(), QStringLiteral("1274"));
    testsupport::pasteAtEnd(f.box, testsupport::PasteRoute::CtrlV, QStringLiteral("9"));
    EXPECT_EQ(f.box->text(), QStringLiteral("1274"));
    EXPECT_EQ(services.sound.beeps, 1);
}

// A box sets for pasted text what its typed keys set before they type: Paste
// runs once for every way text comes in from outside, before any of it is in
// the box or reaches KeyPress, and never for typed keys or the program's sets.
TEST(TextBox, PasteRunsBeforeOutsideTextGoesInByEveryRoute) {
    using testsupport::PasteRoute;
    for (const bool filtered : {false, true}) {
        for (const PasteRoute route :
             {PasteRoute::CtrlV, PasteRoute::ShiftInsert, PasteRoute::ContextMenu, PasteRoute::Drop}) {
            SCOPED_TRACE(testing::Message() << route << (filtered ? ", filtered" : ""));
            Form f;
            f.box->setAcceptDrops(true);
            f.box->setFilterInsertedText(filtered);
            f.box->setText(QStringLiteral("ab"));
            QStringList events;
            f.box->onPaste = [&] { events << QStringLiteral("Paste with ") + f.box->text(); };
            f.box->onKeyPress = [&](int key) {
                events << QStringLiteral("KeyPress ") + QChar(key);
                return key;
            };
            testsupport::pasteOver(f.box, route, QStringLiteral("xy"));
            EXPECT_EQ(f.box->text(), QStringLiteral("xy"));
            const QString before = route == PasteRoute::Drop ? QString() : QStringLiteral("ab");
            QStringList expected{QStringLiteral("Paste with ") + before};
            if (route == PasteRoute::CtrlV) expected.prepend(QStringLiteral("KeyPress ") + QChar(22));
            if (filtered) expected << QStringLiteral("KeyPress x") << QStringLiteral("KeyPress y");
            EXPECT_EQ(events, expected);

            events.clear();
            QTest::keyClicks(f.box, QStringLiteral("z"));
            f.box->setText(QStringLiteral("set"));
            EXPECT_EQ(events, QStringList{QStringLiteral("KeyPress z")});
        }
    }
}

// The box's own copies are its text already, what the program put there
// included: pasted or dropped back they go in as they are, past the KeyPress
// filter and the trimming, whatever was selected since, whole or not at all.
// Another box's copy, or the box's own once it took another field, passes
// the rules as any text from outside.  A box with a form beeps at its own
// copy as at any text it refuses whole.
TEST(TextBox, TheBoxsOwnCopiesGoBackWhole) {
    testsupport::ScopedFakeServices services;
    Form f;
    // Select all, copy, paste and cut pass; letters are raised, the rest dropped.
    auto raisedLetters = [](int key) {
        if (key == 1 || key == 3 || key == 22 || key == 24 || (key >= 'A' && key <= 'Z')) return key;
        return key >= 'a' && key <= 'z' ? key - 32 : 0;
    };
    for (TextBox* box : {f.box, f.other}) {
        box->setFilterInsertedText(true);
        box->onKeyPress = raisedLetters;
        box->setAcceptDrops(true);
    }
    f.box->setText(QStringLiteral("ab#")); // as a file brought it
    QTest::keyClick(f.box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.box, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(f.box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.box->text(), QStringLiteral("ab#"));
    f.box->selectAll();
    QTest::keyClick(f.box, Qt::Key_Delete, Qt::ShiftModifier); // cut
    EXPECT_EQ(f.box->text(), QString());
    QTest::keyClick(f.box, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(f.box->text(), QStringLiteral("ab#"));
    // Dropped back, as a drag of its own selection brings it.
    f.box->selectAll();
    QTest::keyClick(f.box, Qt::Key_Insert, Qt::ControlModifier); // copy
    const QMimeData* own = QGuiApplication::clipboard()->mimeData();
    QDragEnterEvent enter(testsupport::endOf(f.box), Qt::CopyAction, own, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.box, &enter);
    QDropEvent drop(testsupport::endOf(f.box), Qt::CopyAction, own, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.box, &drop);
    EXPECT_EQ(f.box->text(), QStringLiteral("ab#ab#"));

    // In another box the copy is outside text.
    f.other->setFocus();
    QTest::keyClick(f.other, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.other->text(), QStringLiteral("AB"));
    // So it is in the box once it took another field.
    f.box->setFilterInsertedText(true);
    f.box->setFocus();
    f.box->selectAll();
    QTest::keyClick(f.box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.box->text(), QStringLiteral("AB"));

    // A box with a form: its own text goes back untrimmed, and only where the
    // limit leaves room for all of it.
    TextBox* freq = f.other;
    freq->setFilterInsertedText(false);
    freq->onKeyPress = nullptr;
    freq->setMaxLength(8);
    freq->setInsertForm(QStringLiteral(" ?[0-9]*\\.?[0-9]*"));
    freq->setText(QStringLiteral(" 50.0125"));
    freq->setFocus();
    QTest::keyClick(freq, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(freq, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(freq, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(freq->text(), QStringLiteral(" 50.0125"));
    EXPECT_EQ(services.sound.beeps, 0);
    freq->setSelection(0, 3);
    QTest::keyClick(freq, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(freq->text(), QStringLiteral(" 50.0125"));
    EXPECT_EQ(services.sound.beeps, 1);
}

// A drop that puts text in is a Copy, and one that puts nothing in (a text
// the filter or the form refuses, a read-only box, a source that lets its
// text be moved only) is refused, so that a source that honours a Move
// never deletes text that went nowhere.
TEST(TextBox, ADropIsACopyWhereTextGoesInAndRefusedWhereNone) {
    enum class Rule { Filter, Form, ReadOnly };
    struct Case {
        Rule rule;
        Qt::DropActions offered;
        const char* dropped;
        const char* answers;
        const char* after;
    };
    const Qt::DropActions either = Qt::CopyAction | Qt::MoveAction;
    const Case cases[] = {
        {Rule::Filter, either, "#9", "over: Copy, dropped: refused", "17"},
        {Rule::Filter, either, "23", "over: Copy, dropped: Copy", "1723"},
        {Rule::Form, either, "8", "over: refused", "17"},
        {Rule::Form, either, "\n23 ", "over: Copy, dropped: Copy", "1723"},
        {Rule::ReadOnly, either, "23", "over: refused", "17"},
        {Rule::Filter, Qt::MoveAction, "23", "over: refused", "17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.rule) << ", " << int(c.offered) << ", " << c.dropped);
        Form f;
        f.box->setAcceptDrops(true);
        f.box->setText(QStringLiteral("17"));
        f.box->setReadOnly(c.rule == Rule::ReadOnly);
        f.box->setFilterInsertedText(c.rule == Rule::Filter);
        f.box->onKeyPress = [](int key) { return key >= '0' && key <= '7' ? key : 0; };
        if (c.rule == Rule::Form) f.box->setInsertForm(QStringLiteral("[0-7]*"));
        EXPECT_EQ(testsupport::dropAnswers(f.box, testsupport::endOf(f.box), QString::fromLatin1(c.dropped), c.offered),
                  QString::fromLatin1(c.answers));
        EXPECT_EQ(f.box->text(), QString::fromLatin1(c.after));
    }
}

// On X11 a middle click pastes the selection where it clicks: the paste Ctrl+V
// of that text makes at that caret (Paste first, then the filter and the
// limit), or none in a box that takes no paste.  The left button still hands
// what it selects to the selection.  Runs where the platform has a selection
// (xcb); TextBoxMiddleClickOnX runs it there.
TEST(TextBoxMiddleClick, PastesTheSelectionAsCtrlVDoes) {
    if (!QGuiApplication::clipboard()->supportsSelection()) GTEST_SKIP() << "this platform has no selection";
    const QString pasted = QStringLiteral("ab#c\rdef");
    for (const bool filtered : {false, true}) {
        SCOPED_TRACE(filtered ? "filtered" : "unfiltered");
        Form f;
        f.box->setFilterInsertedText(filtered);
        f.box->setMaxLength(5);
        QStringList events;
        f.box->onPaste = [&] { events << QStringLiteral("Paste with ") + f.box->text(); };
        f.box->onKeyPress = [&](int key) {
            if (key == 22) return key;
            events << QStringLiteral("KeyPress ") + QChar(key);
            return key == '#' ? 0 : QChar(key).toUpper().unicode();
        };
        // Ctrl+V with the caret after the "1".
        f.box->setText(QStringLiteral("12"));
        f.box->setSelStart(1);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(f.box, Qt::Key_V, Qt::ControlModifier);
        const QString byKeys = f.box->text();
        const int caretByKeys = f.box->selStart();
        const QStringList eventsByKeys = events;
        EXPECT_EQ(byKeys, filtered ? QStringLiteral("1ABC2") : QStringLiteral("1ab#2"));

        // A middle click between "1" and "2" of a box whose text is selected.
        events.clear();
        f.box->setText(QStringLiteral("12"));
        f.box->selectAll();
        int x = 0;
        while (x < f.box->width() && f.box->cursorPositionAt(QPoint(x, f.box->height() / 2)) < 1) ++x;
        testsupport::middleClick(f.box, pasted, QPoint(x, f.box->height() / 2));
        EXPECT_EQ(f.box->text(), byKeys);
        EXPECT_EQ(f.box->selStart(), caretByKeys);
        EXPECT_EQ(f.box->selLength(), 0);
        EXPECT_EQ(events, eventsByKeys);

        // A read-only box takes nothing and runs no Paste.
        events.clear();
        f.box->setReadOnly(true);
        testsupport::middleClick(f.box, pasted, testsupport::endOf(f.box));
        EXPECT_EQ(f.box->text(), byKeys);
        EXPECT_EQ(events, QStringList());

        // The word a double click selects becomes the selection.
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
        QTest::mouseDClick(f.box, Qt::LeftButton, {}, QPoint(x, f.box->height() / 2));
        QTest::mouseRelease(f.box, Qt::LeftButton, {}, QPoint(x, f.box->height() / 2));
        EXPECT_FALSE(f.box->selectedText().isEmpty());
        EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Selection), f.box->selectedText());
    }
}

TEST(TextBoxMiddleClickOnX, PastesTheSelectionAsCtrlVDoes) {
    testsupport::expectPassOnXServer(QStringLiteral("TextBoxMiddleClick.PastesTheSelectionAsCtrlVDoes"));
}

// What the box was filled with, as the program showed a value, is no edit of
// the user's; what the user changed is, even when a handler rewrites it, until
// Validate passes it.
TEST(TextBox, KnowsTheTextItWasFilledWith) {
    Form f;
    bool refuse = true;
    f.box->onValidate = [&] { return !refuse || f.box->asFilled(); };
    f.box->onChange = [&] {
        // A handler's own rewrite of the user's text fills nothing.
        if (f.box->text() == QLatin1String("1")) f.box->setText(QStringLiteral("1.0"));
    };
    f.box->setText(QStringLiteral("451.1525")); // shown as read
    EXPECT_TRUE(f.box->asFilled());
    QTest::keyClick(f.box, Qt::Key_Tab);
    EXPECT_TRUE(f.other->hasFocus());

    f.box->setFocus();
    f.box->selectAll();
    QTest::keyClicks(f.box, QStringLiteral("1"));
    EXPECT_EQ(f.box->text(), QStringLiteral("1.0"));
    EXPECT_FALSE(f.box->asFilled());
    f.box->setText(QStringLiteral("2")); // the program, while the user's edit waits
    EXPECT_FALSE(f.box->asFilled());
    QTest::keyClick(f.box, Qt::Key_Tab);
    EXPECT_TRUE(f.box->hasFocus());
    // Typed back to what it was filled with, the text passes as it stands.
    f.box->selectAll();
    QTest::keyClicks(f.box, QStringLiteral("451.1525"));
    EXPECT_TRUE(f.box->asFilled());
    QTest::keyClick(f.box, Qt::Key_Tab);
    EXPECT_TRUE(f.other->hasFocus());

    // A text Validate passed stands as filled; the program's next set fills anew.
    refuse = false;
    f.box->setFocus();
    QTest::keyClicks(f.box, QStringLiteral("7"));
    QTest::keyClick(f.box, Qt::Key_Tab);
    EXPECT_TRUE(f.box->asFilled());
    f.box->setText(QStringLiteral("146.0000"));
    EXPECT_TRUE(f.box->asFilled());
}

TEST(TextBox, ValidateCancelKeepsTheFocusOnTabAndOnClick) {
    Form f;
    bool refuse = true;
    int validations = 0, lost = 0, clicks = 0;
    f.box->onValidate = [&] {
        ++validations;
        return !refuse;
    };
    f.box->onLostFocus = [&] { ++lost; };
    QObject::connect(f.button, &QPushButton::clicked, [&] { ++clicks; });

    QTest::keyClick(f.box, Qt::Key_Tab);
    EXPECT_TRUE(f.box->hasFocus());
    QTest::mouseClick(f.button, Qt::LeftButton);
    EXPECT_TRUE(f.box->hasFocus());
    EXPECT_EQ(clicks, 0); // the cancelled click never reaches the button
    EXPECT_EQ(validations, 2);
    EXPECT_EQ(lost, 0);

    // So does a move of the focus from code: the focus comes back.
    f.other->setFocus();
    EXPECT_TRUE(f.box->hasFocus());
    EXPECT_EQ(validations, 3);
    EXPECT_EQ(lost, 0);

    refuse = false;
    QTest::mouseClick(f.button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(f.box->hasFocus());
    EXPECT_EQ(validations, 4);
    EXPECT_EQ(lost, 1);

    f.box->setFocus();
    QTest::keyClick(f.box, Qt::Key_Tab);
    EXPECT_TRUE(f.other->hasFocus());
    EXPECT_EQ(validations, 5);
}

// A window that is not active (no window manager makes the one clicked active
// before the click) is left through Validate and LostFocus all the same: a
// click there never moves the focus past the box's check.
TEST(TextBox, AClickInAWindowThatIsNotActiveValidatesFirst) {
    Form f;
    bool refuse = true;
    int validations = 0, lost = 0, clicks = 0;
    f.box->onValidate = [&] {
        ++validations;
        return !refuse;
    };
    f.box->onLostFocus = [&] { ++lost; };
    QObject::connect(f.button, &QPushButton::clicked, [&] { ++clicks; });
    QWidget elsewhere;
    elsewhere.show();
    // The click as the platform delivers it: to the window, at the button.
    const auto clickButtonOfInactiveWindow = [&] {
        elsewhere.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
        ASSERT_EQ(f.window.focusWidget(), f.box);
        QTest::mouseClick(f.window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          f.button->mapTo(&f.window, f.button->rect().center()));
    };

    clickButtonOfInactiveWindow();
    EXPECT_EQ(validations, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(f.window.focusWidget(), f.box);

    refuse = false;
    clickButtonOfInactiveWindow();
    EXPECT_EQ(validations, 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(f.window.focusWidget(), f.button);
}

// Text dropped on a box that does not hold the focus goes in only as a click
// there would let it: the box that holds the focus is left through Validate
// first (also in a window that is not active), a Cancel there refuses the drop,
// and the box dropped on takes the focus, so that its own Validate judges the
// dropped text when it is left.
TEST(TextBox, ADropOnABoxWithoutTheFocusTakesTheFocusAsAClickDoes) {
    struct Case {
        bool inactive;
        bool refuse;
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << (c.inactive ? "inactive" : "active") << " window, "
                                        << (c.refuse ? "refused" : "taken"));
        Form f;
        int validations = 0, lost = 0, otherValidations = 0, clicks = 0;
        f.box->onValidate = [&] {
            ++validations;
            return !c.refuse;
        };
        f.box->onLostFocus = [&] { ++lost; };
        f.other->onValidate = [&] {
            ++otherValidations;
            return false;
        };
        f.other->setAcceptDrops(true);
        f.other->setText(QStringLiteral("1"));
        QObject::connect(f.button, &QPushButton::clicked, [&] { ++clicks; });
        QWidget elsewhere;
        if (c.inactive) {
            elsewhere.show();
            elsewhere.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
        }
        ASSERT_EQ(f.window.focusWidget(), f.box);

        testsupport::dropAtEnd(f.other, QStringLiteral("23"));
        EXPECT_EQ(validations, 1);
        EXPECT_EQ(lost, c.refuse ? 0 : 1);
        EXPECT_EQ(f.other->text(), c.refuse ? QStringLiteral("1") : QStringLiteral("123"));
        EXPECT_EQ(f.window.focusWidget(), c.refuse ? static_cast<QWidget*>(f.box) : f.other);
        EXPECT_EQ(otherValidations, 0);

        // The box dropped on is left through its own Validate; after a refused
        // drop the next click goes through as usual.
        f.window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
        f.box->onValidate = [] { return true; };
        QTest::mouseClick(f.button, Qt::LeftButton);
        EXPECT_EQ(otherValidations, c.refuse ? 0 : 1);
        EXPECT_EQ(clicks, c.refuse ? 1 : 0);
    }
}

TEST(TextBox, ClicksInsideTheBoxOrOnNothingFocusableDoNotValidate) {
    Form f;
    int validations = 0;
    f.box->onValidate = [&] {
        ++validations;
        return false;
    };
    QTest::mouseClick(f.box, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QTest::mouseClick(&f.window, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    EXPECT_EQ(validations, 0);
    EXPECT_TRUE(f.box->hasFocus());
}

TEST(TextBox, HidingAFocusedBoxDoesNotValidate) {
    Form f;
    int validations = 0;
    f.box->onValidate = [&] {
        ++validations;
        return false;
    };
    f.box->hide();
    EXPECT_EQ(validations, 0);
    EXPECT_FALSE(f.box->hasFocus());
}

// A hidden box holds no edit of the user's: a value the program shows in it
// while it is hidden fills it, and the box shown again is left without its
// check judging a change of the user's.
TEST(TextBox, AHiddenBoxForgetsTheUsersEdits) {
    Form f;
    int judged = 0;
    f.box->onValidate = [&] {
        if (f.box->asFilled()) return true;
        ++judged;
        return false;
    };
    f.box->setText(QStringLiteral("146.0000"));
    QTest::keyClicks(f.box, QStringLiteral("5"));
    ASSERT_FALSE(f.box->asFilled());
    f.box->hide();
    f.box->setText(QStringLiteral("157.0000"));
    f.box->show();
    EXPECT_TRUE(f.box->asFilled());
    f.box->setFocus();
    QTest::keyClick(f.box, Qt::Key_Tab);
    EXPECT_TRUE(f.other->hasFocus());
    EXPECT_EQ(judged, 0);
}
