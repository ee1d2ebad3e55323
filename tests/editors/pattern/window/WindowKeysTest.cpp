// Keys held with Alt or Meta are the window's (its menus' mnemonics, its
// shortcuts): in every pattern editor they type nothing into the in-place
// editor or a box of the side panel, whatever the column, and reach the
// window.  AltGr types as a plain key, through the box's key rules, and so
// does every key held with Shift or the keypad's modifier; with Ctrl a key
// types nothing but the clipboard keys' commands.

#include "editors/pattern/data/GridRules.h"
#include "editors/pattern/window/EveryPatternEditor.h"
#include "editors/pattern/window/PatternEditorFixture.h"
#include "support/HeldKeys.h"

namespace {

using testsupport::HeldKey;

template <class Editor>
class EveryEditorWindowKeys : public Editor {
protected:
    // The line of channel `row` of the shown band in a channel file saved now.
    QByteArray savedLine(int row) {
        this->services.fileDialogs.saveAnswers = {this->dir.file(QStringLiteral("keys.chn"))};
        this->trigger("mnuSave");
        return this->readFile(QStringLiteral("keys.chn")).split('\n').value(row - 1);
    }
    // Presses every window key in `box`: none changes its text, each reaches
    // the window.
    void expectWindowKeysTypeNothing(platform::TextBox* box) {
        testsupport::WindowKeyWatcher watcher(this->editor.get());
        const QString before = box->text();
        for (const HeldKey& k : testsupport::windowKeys()) {
            SCOPED_TRACE(testing::Message() << box->objectName().toStdString() << ", " << k);
            const int reached = watcher.presses;
            testsupport::pressHeld(box, k);
            ASSERT_TRUE(this->focused(box));
            EXPECT_EQ(box->text(), before);
            EXPECT_EQ(watcher.presses, reached + 1);
        }
    }
    // AltGr keys as typed into a description: "+" and "_" pass, "@" and "é"
    // are dropped by the description's rules.
    void typeAltGrKeys(platform::TextBox* box) {
        testsupport::pressHeld(box, testsupport::altGrWindows(Qt::Key_Plus, QStringLiteral("+")));
        testsupport::pressHeld(box, testsupport::altGrWindows(Qt::Key_Q, QStringLiteral("@")));
        testsupport::pressHeld(box, testsupport::altGrX11(Qt::Key_Underscore, QStringLiteral("_")));
        testsupport::pressHeld(box, testsupport::altGrX11(Qt::Key_E, QString(QChar(0xE9))));
    }
};

template <const pattern::EditorDefinition& (*Editor)()>
using WindowKeysOn = testsupport::PatternEditorFixture<Editor>;
TYPED_TEST_SUITE(EveryEditorWindowKeys, testsupport::EveryPatternEditor<WindowKeysOn>);

TYPED_TEST(EveryEditorWindowKeys, AltAndMetaKeysTypeNothingInAnyBox) {
    this->openEditor();
    auto& p = this->panel().boxes();

    // A Description cell: "007 " typed, then the window keys, then AltGr.
    this->goTo(5, pattern::kColDescription);
    ASSERT_TRUE(this->focused(&this->marker()));
    this->marker().selectAll();
    this->type(&this->marker(), QStringLiteral("007 "));
    this->expectWindowKeysTypeNothing(&this->marker());
    this->typeAltGrKeys(&this->marker());
    EXPECT_EQ(this->marker().text(), QStringLiteral("007 +_"));
    // The checked columns of the in-place editor.
    for (const int col : {pattern::kColRxFreq, pattern::kColTxFreq, pattern::kColRxCode, pattern::kColTxCode}) {
        SCOPED_TRACE(testing::Message() << "column " << col);
        this->goTo(5, col);
        if (!this->marker().isVisible()) continue; // a band without codes
        this->expectWindowKeysTypeNothing(&this->marker());
    }

    // The side panel's boxes, on channel 6.
    this->goTo(6, pattern::kColChannel);
    this->enter(p.descriptionBox);
    this->type(p.descriptionBox, QStringLiteral("008 "));
    this->expectWindowKeysTypeNothing(p.descriptionBox);
    this->typeAltGrKeys(p.descriptionBox);
    EXPECT_EQ(p.descriptionBox->text(), QStringLiteral("008 +_"));
    for (platform::TextBox* box : {p.rxFreqBox, p.txFreqBox, p.rxCodeBox, p.txCodeBox}) {
        if (!box->isVisible()) continue;
        this->enter(box);
        box->end(false);
        this->expectWindowKeysTypeNothing(box);
        this->leave(box);
        ASSERT_FALSE(this->focused(box)) << box->objectName().toStdString();
    }
    this->goTo(8, pattern::kColChannel);

    EXPECT_EQ(this->record(0, 5).description.trimmed(), QByteArray("007 +_"));
    EXPECT_EQ(this->record(0, 6).description.trimmed(), QByteArray("008 +_"));
    for (const int row : {5, 6}) {
        const QByteArray line = this->savedLine(row);
        EXPECT_TRUE(line.contains(row == 5 ? "007 +_" : "008 +_")) << line.toStdString();
        for (const char c : QByteArray("qzQZ#,;\xE9")) EXPECT_FALSE(line.contains(c)) << line.toStdString();
    }
    EXPECT_EQ(this->beeps(), 0);
}

// Keys of the keypad and keys held with Ctrl or Shift, typed into a
// Description cell and the Description box between "A" and "B": what they
// type is what the description's key rules make of their character, and a
// key held with Ctrl types nothing.
TYPED_TEST(EveryEditorWindowKeys, KeysWithCtrlShiftOrTheKeypadTypeThroughTheBoxsRules) {
    this->openEditor();
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    struct Case {
        HeldKey key;
        const char* typed;
    };
    const Case cases[] = {
        {{Qt::Key_Tab, ctrl | keypad, QStringLiteral("\t")}, ""},
        {{Qt::Key_Backtab, ctrl | shift | keypad, QStringLiteral("\t")}, ""},
        {{Qt::Key_5, keypad, QStringLiteral("5")}, "5"},
        {{Qt::Key_5, ctrl | keypad, QStringLiteral("5")}, ""},
        {{Qt::Key_Minus, keypad, QStringLiteral("-")}, "-"},
        {{Qt::Key_Slash, keypad, QStringLiteral("/")}, "/"},
        {{Qt::Key_Space, ctrl, QStringLiteral(" ")}, ""},
        {{Qt::Key_E, ctrl | shift, QStringLiteral("\x05")}, ""},
        {{Qt::Key_Q, shift, QStringLiteral("Q")}, "Q"},
    };
    auto expectCases = [&](platform::TextBox* box) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << box->objectName().toStdString() << ", " << c.key);
            ASSERT_TRUE(this->focused(box));
            box->selectAll();
            this->type(box, QStringLiteral("A"));
            testsupport::pressHeld(box, c.key);
            this->type(box, QStringLiteral("B"));
            EXPECT_EQ(box->text(), "A" + QString::fromLatin1(c.typed) + "B");
        }
    };
    this->goTo(5, pattern::kColDescription);
    expectCases(&this->marker());
    this->goTo(6, pattern::kColChannel);
    this->enter(this->panel().boxes().descriptionBox);
    expectCases(this->panel().boxes().descriptionBox);
    EXPECT_EQ(this->beeps(), 0);
}

} // namespace
