#include "platform/textbox/TextBox.h"

#include "platform/ControlCodes.h"
#include "platform/textbox/DropActions.h"
#include "platform/textbox/UncheckedEdit.h"
#include "platform/textbox/WindowKeys.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>

namespace platform {

bool TextBox::holds(QChar c) const {
    if (isControlCode(c.unicode())) return false;
    return characters_ ? characters_(c) : c.unicode() <= 255;
}

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    // Our own maxLength governs typing; program sets are never cut.
    QLineEdit::setMaxLength(32767);
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, [this] {
        // A set of the program's (the line edit counts it as no modification)
        // fills the box while the user has not edited it: what it shows then
        // is no edit of the user's.
        if (!userEdited_ && !isModified()) filledText_ = text();
        if (onChange) onChange();
    });
    // What the user put in waits for the check, wherever the focus goes.
    connect(this, &QLineEdit::textEdited, this, [this] {
        userEdited_ = true;
        holdUncheckedEdit(this);
    });
    watchFocusMoves();
}

TextBox::~TextBox() = default;

int TextBox::selStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

void TextBox::setSelStart(int position) {
    deselect();
    setCursorPosition(qBound(0, position, int(text().size())));
}

int TextBox::selLength() const { return int(selectedText().size()); }

bool TextBox::runValidate() {
    if (onValidate && !onValidate()) return false;
    // The text passed stands as the box's own until the user edits it again.
    forgetUserEdits();
    filledText_ = text();
    releaseUncheckedEdit(this);
    return true;
}

void TextBox::forgetUserEdits() {
    userEdited_ = false;
    setModified(false);
}

bool TextBox::checkEdit() {
    QPointer<TextBox> self(this);
    if (runValidate()) return true;
    if (self && window()->focusWidget() != this) takeFocusBack();
    return false;
}

void TextBox::takeFocusBack() {
    takingFocusBack_ = true;
    setFocus(Qt::OtherFocusReason);
    takingFocusBack_ = false;
}

int TextBox::keyCodeOf(const QKeyEvent* event) {
    const int key = event->key();
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return (keypad ? 96 : 48) + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Asterisk: return keypad ? 106 : 56;
    case Qt::Key_Plus: return keypad ? 107 : 187;
    case Qt::Key_Minus: return keypad ? 109 : 189;
    case Qt::Key_Period: return keypad ? 110 : 190;
    case Qt::Key_Slash: return keypad ? 111 : 191;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Greater: return 190;
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    default: break;
    }
    // Shifted digits and other symbols: the code of the character itself.
    const QString t = event->text();
    if (t.size() == 1 && t[0].unicode() > 32 && t[0].unicode() < 127) return t[0].toUpper().unicode();
    return 0;
}

int TextBox::shiftOf(const QKeyEvent* event) {
    const Qt::KeyboardModifiers m = event->modifiers();
    return (m & Qt::ShiftModifier ? kShiftMask : 0) | (m & Qt::ControlModifier ? kCtrlMask : 0) |
           (m & Qt::AltModifier ? kAltMask : 0);
}

int TextBox::keyAsciiOf(const QKeyEvent* event) {
    const int key = event->key();
    if (isWindowKey(event)) return 0;
    if (!typesItsText(event)) { // held with Ctrl: a command
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return 1 + (key - Qt::Key_A);
        return 0;
    }
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0;
    default: break;
    }
    const QString t = event->text();
    if (t.isEmpty()) return 0;
    const ushort u = t[0].unicode();
    return isControlCode(u) ? 0 : u;
}

bool TextBox::roomFor(int characters) const {
    if (maxLength_ <= 0) return true;
    return int(text().size()) - selLength() + characters <= maxLength_;
}

void TextBox::typeCharacter(QChar c) {
    if (isReadOnly() || !holds(c) || !roomFor(1)) return;
    insert(QString(c));
}

void TextBox::feedCharacter(QChar c) {
    if (!holds(c)) return;
    int key = c.unicode();
    if (onKeyPress) key = onKeyPress(key);
    if (key == 8)
        backspace();
    else if (key > 0 && key <= 0xFFFF)
        typeCharacter(QChar(key));
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    QPointer<TextBox> self(this);
    int keyCode = keyCodeOf(event);
    if (keyCode != 0 && onKeyDown) {
        keyCode = onKeyDown(keyCode, shiftOf(event));
        if (!self) return;
        if (keyCode == 0) {
            event->accept();
            return;
        }
    }
    // Alt or Meta held: the key is the window's (a mnemonic, a shortcut).
    if (isWindowKey(event)) {
        passWindowKey(event);
        return;
    }
    const int ascii = keyAsciiOf(event);
    if (ascii == 0) {
        // Keys that type nothing: the clipboard keys go our own way, the rest
        // (caret movement, selection, Delete, ...) to the line edit, without
        // the text the key may carry, so that the line edit never types it.
        if (event->matches(QKeySequence::Paste)) {
            pasteText();
            event->accept();
            return;
        }
        if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
            if (event->matches(QKeySequence::Copy))
                copyOwn();
            else
                cutOwn();
            event->accept();
            return;
        }
        QKeyEvent textless(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                           event->nativeVirtualKey(), event->nativeModifiers(), QString(), event->isAutoRepeat(),
                           event->count(), event->device());
        textless.setAccepted(event->isAccepted());
        QLineEdit::keyPressEvent(&textless);
        event->setAccepted(textless.isAccepted());
        if (self) markOwnSelection();
        return;
    }
    if (ascii >= 32 && !holds(QChar(ascii))) { // only the box's characters are typed
        event->accept();
        return;
    }
    int key = ascii;
    if (onKeyPress) {
        key = onKeyPress(key);
        if (!self) return;
    }
    event->accept();
    switch (key) {
    case 0: return;
    case 8: backspace(); return;
    case 13:
    case 27:
        if (key == ascii) QLineEdit::keyPressEvent(event); // returnPressed, or up to the window
        return;
    case 1: selectAll(); return;
    case 3: copyOwn(); return;
    case 22:
        if (!isReadOnly()) pasteText();
        return;
    case 24: cutOwn(); return;
    case 26:
        if (!isReadOnly()) undo();
        return;
    default: break;
    }
    if (key >= 32 && key <= 0xFFFF) typeCharacter(QChar(key));
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    // Composed characters are typed one by one through KeyPress.
    const QString committed = event->commitString();
    event->accept();
    QPointer<TextBox> self(this);
    for (QChar c : committed) {
        feedCharacter(c);
        if (!self) return;
    }
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (takingFocusBack_) return;
    // Another box's edit, still unchecked, is checked first; on Cancel it has
    // taken the focus back.
    holdUncheckedEdit(this);
    if (!hasFocus() || onlyBorrowsFocus(event->reason())) return;
    if (onGotFocus) onGotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // The focus has just moved by a way that did not wait for the check (a
    // shortcut, the program, a click delivered to the control itself):
    // check now, and on Cancel take the focus back before the control that
    // took it acts on the click.  (Tab and Shift+Tab check before the focus
    // moves, in focusNextPrevChild, and so do the press, the wheel and the
    // drop, UncheckedEdit.h.)
    if (onlyBorrowsFocus(event->reason())) return;
    if (!hiding_ && uncheckedBox(window()) == this && !runValidate()) {
        if (event->reason() == Qt::MouseFocusReason) swallowMouseEvent();
        takeFocusBack();
        return;
    }
    if (onLostFocus) onLostFocus();
}

void TextBox::setVisible(bool visible) {
    // A hidden box holds no edit its window could still check.
    if (!visible) {
        releaseUncheckedEdit(this);
        forgetUserEdits();
    }
    hiding_ = !visible;
    QLineEdit::setVisible(visible);
    hiding_ = false;
}

bool TextBox::focusNextPrevChild(bool next) {
    if (!hiding_ && uncheckedBox(window()) == this && !runValidate()) return true; // cancelled: the focus stays here
    return QLineEdit::focusNextPrevChild(next);
}

void TextBox::dropEvent(QDropEvent* event) {
    QDragLeaveEvent leave;
    QLineEdit::dragLeaveEvent(&leave); // ends the drop-caret display
    if (isReadOnly() || !event->mimeData()->hasText()) {
        reportDrop(event, false);
        return;
    }
    // Text dropped on a box that is not the focused one would go in without
    // the box ever being left, and so past its Validate.  A drop takes the
    // focus as a click does: the box that held it is left through its
    // Validate (a Cancel there refuses the drop), and this box, focused,
    // judges the dropped text when it is left in turn.
    QPointer<TextBox> self(this);
    if (!dropMayCopy(event) || !takeFocusForDrop()) {
        reportDrop(event, false);
        return;
    }
    setSelStart(cursorPositionAt(event->position().toPoint()));
    const QString before = text();
    insertMimeData(event->mimeData());
    reportDrop(event, self && text() != before);
}

bool TextBox::takeFocusForDrop() {
    QWidget* top = window();
    if (top->focusWidget() == this) return true;
    // As a press in a window that is not active: the window is made the
    // active one first, so that the box holding its focus is really left.
    if (!top->isActiveWindow() && top->isVisible() && dynamic_cast<TextBox*>(top->focusWidget()))
        makeActiveWindowNow(top);
    // The box holding the window's unchecked edit is checked first, wherever
    // the focus is.
    QPointer<TextBox> self(this);
    if (uncheckedBox(top) != this && !checkUncheckedEdit(top)) return false;
    if (!self) return false;
    setFocus(Qt::OtherFocusReason);
    return self && top->focusWidget() == this;
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    // Where the platform has a selection (X11), a middle click pastes it at the
    // caret the press has put under the pointer.  The line edit's own handler
    // would put it in as it is, past Paste, the filter and the limit.
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() != Qt::MiddleButton || !clipboard || !clipboard->supportsSelection()) {
        QLineEdit::mouseReleaseEvent(event);
        markOwnSelection();
        return;
    }
    event->accept();
    if (isReadOnly()) return;
    // As the line edit does: a selection (a shift-press extends one) stays, the paste goes in at the click.
    deselect();
    insertMimeData(clipboard->mimeData(QClipboard::Selection));
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QPointer<TextBox> self(this);
    QLineEdit::mouseDoubleClickEvent(event);
    if (self) markOwnSelection();
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    const bool editable = !isReadOnly();
    menu.addAction(tr("&Undo"), this, [this] { undo(); })->setEnabled(editable && isUndoAvailable());
    menu.addSeparator();
    menu.addAction(tr("Cu&t"), this, [this] { cutOwn(); })->setEnabled(editable && hasSelectedText());
    menu.addAction(tr("&Copy"), this, [this] { copyOwn(); })->setEnabled(hasSelectedText());
    menu.addAction(tr("&Paste"), this, [this] { pasteText(); })->setEnabled(editable);
    menu.addAction(tr("&Delete"), this, [this] { del(); })->setEnabled(editable && hasSelectedText());
    menu.addSeparator();
    menu.addAction(tr("Select &All"), this, [this] { selectAll(); })->setEnabled(!text().isEmpty());
    menu.exec(event->globalPos());
}

} // namespace platform
