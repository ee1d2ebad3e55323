#pragma once
// A single-line text box with the event model the editor windows are written
// against:
//
//   Change     on every change of the text, the program's own sets included
//              (a set to the text already shown changes nothing and raises none);
//   KeyDown    for every key pressed, with its key code (38 Up, 40 Down, 13 Enter,
//              65 "A" ...) and the shift state (1 Shift, 2 Ctrl, 4 Alt); setting
//              the code to 0 consumes the key;
//   KeyPress   for every key that types a character, with the character code
//              (8 Backspace, 13 Enter, 1 Ctrl+A, 3 Ctrl+C, 22 Ctrl+V, "a" 97 ...);
//              setting it to 0 drops the key, setting another code types that
//              character (1, 3, 22, 24 and 26 select all, copy, paste, cut and undo);
//   Validate   before the focus leaves the box, whatever moves it (Tab, Shift+Tab,
//              a click, a double click or a wheel step on another control that
//              takes the focus, a drop on another box, a shortcut, the program),
//              also in a window that is not active, and before the window's
//              commands read the box (UncheckedEdit.h); Cancel keeps the focus
//              here (or gives it back) and the click, wheel step or drop is not
//              delivered.  A box knows the text it was filled with (asFilled),
//              so that its Validate can judge only what the user changed;
//   GotFocus / LostFocus, when the focus comes or goes, not when a menu, the
//              menu bar or a popup only borrows it (UncheckedEdit.h);
//   Paste      when text from outside (Ctrl+V, Shift+Insert, the context menu's
//              Paste, a drop, a middle click that pastes the X selection) is about
//              to go in, before any of it reaches the box or KeyPress, so that a
//              box can set for pasted text what its typed keys set before they type.
//
// maxLength limits what the user types, pastes or drops; text set by the program
// is never cut.  Only the box's characters ever reach it from the keyboard, the
// clipboard, a drop or an input method: by default the single-byte ones (codes
// 1 to 255), or those of a field whose single bytes stand for other characters
// (setCharacters), and never a control code.  A key held with Alt or Meta
// (AltGr aside) types nothing and is left to the window (WindowKeys.h); the
// other keys that type nothing (caret movement, selection, Delete) reach the
// line edit without their text.
//
// With filterInsertedText on, text pasted or dropped into the box is fed through
// KeyPress one character at a time, as if typed, so it passes the same character
// rules as the keyboard.  A box whose rule depends on its state (the in-place
// editor, by the column it stands over) gives a function that is asked at each
// paste or drop instead.  A box whose whole text a check judges gives its form
// instead (setInsertForm): outside text then goes in whole or not at all.
//
// The box's own copies (Ctrl+C, Ctrl+X, Ctrl+Insert, Shift+Delete, the context
// menu, the X selection it made) are its text already, what a file put there
// included: pasted, dropped or middle-clicked back into the box they go in as
// they are, past the KeyPress filter and the trimming, whole or not at all
// (maxLength and the form still apply), after Paste.  A new form or filter
// starts another field: the copies made before are outside text from then on
// (OwnCopies.h).  A drop is a Copy when the box took text from it and refused
// when it took none (DropActions.h).

#include "platform/textbox/OwnCopies.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <functional>
#include <utility>

namespace platform {

class TextBox : public QLineEdit {
public:
    explicit TextBox(QWidget* parent = nullptr);
    ~TextBox() override;

    // Key codes of the keys the editors test.
    static constexpr int kKeyBack = 8;
    static constexpr int kKeyTab = 9;
    static constexpr int kKeyReturn = 13;
    static constexpr int kKeyUp = 38;
    static constexpr int kKeyDown = 40;
    // Shift state bits.
    static constexpr int kShiftMask = 1;
    static constexpr int kCtrlMask = 2;
    static constexpr int kAltMask = 4;

    std::function<void()> onChange;
    // A key as it goes down: returns the key code to go on with, 0 swallows it.
    std::function<int(int keyCode, int shift)> onKeyDown;
    // A character about to be typed: returns the character to type, 0 drops it.
    std::function<int(int keyAscii)> onKeyPress;
    // The focus is about to leave: returns whether it may go (false keeps it
    // in the box).
    std::function<bool()> onValidate;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    // Text from outside is about to go in.
    std::function<void()> onPaste;

    // The typing limit; 0 means no limit.  Unlike QLineEdit's own limit it never
    // cuts text that the program sets.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length) { maxLength_ = length < 0 ? 0 : length; }

    // Caret position (0-based) and selection length.
    int selStart() const;
    void setSelStart(int position);
    int selLength() const;

    // The form of the box's text, as a regular expression the whole text must
    // match; empty for none.  Outside text that the KeyPress filter does not
    // take goes into a box with a form whole or not at all: blanks, tabs, CR
    // and LF at its ends are left out, and the rest goes in only when all of
    // it fits in the room maxLength leaves beside the text outside the
    // selection and the box's text then still has the form.  Otherwise the
    // box keeps its text and beeps once, as for a key it refuses (an empty
    // clipboard refuses nothing); so it does for its own copy that cannot go
    // back whole.
    void setInsertForm(const QString& pattern);

    // The characters of a field whose single bytes stand for others than
    // codes 1 to 255 (a code page of its own): `holds` names them, and a
    // control code is never one.  KeyPress reports such a character by its
    // own code, which may pass 255.  The copies made before are outside
    // text from then on.
    void setCharacters(std::function<bool(QChar)> holds);

    bool filterInsertedText() const { return filterInsertedText_ && filterInsertedText_(); }
    void setFilterInsertedText(bool on);
    void setFilterInsertedTextWhen(std::function<bool()> when);

    // Runs Validate as the focus would; true when it passed (go on), and the
    // window then no longer holds the box's edit as unchecked.
    bool runValidate();
    // True while the text is the one the box was filled with: what the
    // program last set while the user had not edited the box since its
    // Validate passed (or since it was hidden), or the text Validate passed.
    // A text the user typed back to that counts as filled too.
    bool asFilled() const { return text() == filledText_; }
    // Runs Validate as the focus leaving would: true when it passed (go on);
    // false when it cancelled, and the box then has its window's focus (back).
    bool checkEdit();

    // Pastes the clipboard's text as the box's own paste does (maxLength, the
    // single-byte rule and, when on, the KeyPress filter apply).
    void pasteText();
    // Inserts text at the caret as a paste or a drop does.
    void insertFromOutside(const QString& text);

    // Hiding a focused box hands the focus on without validating it.
    void setVisible(bool visible) override;

    // Key code and shift state of a key event, as KeyDown reports them.
    static int keyCodeOf(const QKeyEvent* event);
    static int shiftOf(const QKeyEvent* event);
    // Character code KeyPress reports for a key event, 0 when the key types none.
    static int keyAsciiOf(const QKeyEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Types one character (after KeyPress) at the caret, replacing the selection,
    // unless the limit is reached.
    void typeCharacter(QChar c);
    // Feeds one character through KeyPress and types what it leaves.
    void feedCharacter(QChar c);
    bool roomFor(int characters) const;
    // Whether `c` is one of the box's characters (setCharacters).
    bool holds(QChar c) const;
    // Whether `inserted` goes in whole at `at` over `replaced` characters:
    // not empty, within the room maxLength leaves, and keeping the form.
    bool takesWhole(const QString& inserted, int at, int replaced) const;
    // Gives the box the focus for a drop, as a click would; false when the box
    // that held it cancelled in its Validate.
    bool takeFocusForDrop();
    bool dropWouldInsert(const QDropEvent* event);
    // What a paste, a drop or a middle click brings: the box's own copy, or
    // outside text.
    void insertMimeData(const QMimeData* data);
    // Text pasted, dropped or middle-clicked, after Paste: the box's own copy
    // whole or not at all; outside text through the filter, whole or not at
    // all into a box with a form (its blanks at the ends left out; a refusal
    // beeps), and otherwise cut to the room the limit leaves.
    void insertPasted(const QString& text, bool ownCopy);
    // The selection onto the clipboard, marked as the box's own.
    void copyOwn();
    void cutOwn();
    // The X selection the line edit has just made of the box's selected text,
    // marked as the box's own.
    void markOwnSelection();
    // After a Cancel: the focus back into the box, without GotFocus.
    void takeFocusBack();

    // The user's edits since the check last passed (or the box was hidden):
    // the program's sets then no longer fill the box.
    void forgetUserEdits();

    int maxLength_ = 0;
    QString filledText_;
    bool userEdited_ = false;
    QRegularExpression insertForm_;
    std::function<bool()> filterInsertedText_;
    std::function<bool(QChar)> characters_;
    OwnCopyMark ownCopies_;
    bool takingFocusBack_ = false;
    bool hiding_ = false;
};

} // namespace platform
