#pragma once
// Keys pressed with modifiers held (Alt, Meta, AltGr, Ctrl, Shift, the
// keypad's), as the platform delivers them to the focused box (the key, the
// modifiers and the text the layout gives), and a watcher that sees which of
// them reached the window.

#include <QApplication>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <ostream>
#include <vector>

namespace testsupport {

struct HeldKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

inline std::ostream& operator<<(std::ostream& os, const HeldKey& k) {
    const bool alt = k.modifiers & Qt::AltModifier;
    const bool ctrl = k.modifiers & Qt::ControlModifier;
    os << (ctrl && alt ? "Ctrl+Alt+" : ctrl ? "Ctrl+" : alt ? "Alt+" : "");
    if (k.modifiers & Qt::MetaModifier) os << "Meta+";
    if (k.modifiers & Qt::GroupSwitchModifier) os << "AltGr+";
    if (k.modifiers & Qt::ShiftModifier) os << "Shift+";
    if (k.modifiers & Qt::KeypadModifier) os << "keypad ";
    QString shown;
    for (QChar c : k.text)
        shown += c.unicode() < 0x20 ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0')) : QString(c);
    return os << '"' << shown.toStdString() << '"';
}

// Keys that belong to the window: Alt or Meta held, with the text the
// keyboard gives them (a letter, a symbol, a Latin-1 letter, a digit).
inline std::vector<HeldKey> windowKeys() {
    return {
        {Qt::Key_Q, Qt::AltModifier, QStringLiteral("q")},
        {Qt::Key_Z, Qt::AltModifier, QStringLiteral("z")},
        {Qt::Key_NumberSign, Qt::AltModifier | Qt::ShiftModifier, QStringLiteral("#")},
        {Qt::Key_Comma, Qt::AltModifier, QStringLiteral(",")},
        {Qt::Key_Semicolon, Qt::AltModifier, QStringLiteral(";")},
        {Qt::Key_Eacute, Qt::AltModifier, QString(QChar(0xE9))},
        {Qt::Key_1, Qt::AltModifier, QStringLiteral("1")},
        {Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier, QStringLiteral("A")},
        {Qt::Key_Q, Qt::MetaModifier, QStringLiteral("q")},
        {Qt::Key_5, Qt::MetaModifier, QStringLiteral("5")},
    };
}

// AltGr as Windows reports it (Ctrl+Alt) and as X11 may (the group switch),
// with the character it types.
inline HeldKey altGrWindows(Qt::Key key, const QString& text) {
    return {key, Qt::ControlModifier | Qt::AltModifier, text};
}
inline HeldKey altGrX11(Qt::Key key, const QString& text) { return {key, Qt::GroupSwitchModifier, text}; }

// A key and what a box types for it.
struct TypedKey {
    HeldKey key;
    QString typed;
};

// Keys held with Ctrl, Shift or the keypad's modifier (and AltGr as Windows
// reports it, and a Tab held with Meta), with the text the keyboard gives
// them, and what a box that takes the printable Latin-1 characters types for
// each: a TAB or a control code types nothing, whatever the modifiers, and no
// box types a key held with Ctrl, the keypad's included (Qt's own boxes
// would type those).  None of them moves the focus out of a box where a Tab
// types.
inline std::vector<TypedKey> keysWithCtrlShiftOrKeypad() {
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const QString tab = QStringLiteral("\t");
    return {
        {{Qt::Key_Tab, ctrl | keypad, tab}, QString()},
        {{Qt::Key_Backtab, ctrl | shift | keypad, tab}, QString()},
        {{Qt::Key_Tab, keypad, tab}, QString()},
        {{Qt::Key_Tab, {}, tab}, QString()},
        {{Qt::Key_Tab, ctrl, tab}, QString()},
        {{Qt::Key_Tab, Qt::MetaModifier | keypad, tab}, QString()},
        {{Qt::Key_1, ctrl | keypad, QStringLiteral("1")}, QString()},
        {{Qt::Key_Plus, ctrl | keypad, QStringLiteral("+")}, QString()},
        {{Qt::Key_5, keypad, QStringLiteral("5")}, QStringLiteral("5")},
        {{Qt::Key_Minus, keypad, QStringLiteral("-")}, QStringLiteral("-")},
        {{Qt::Key_Escape, {}, QStringLiteral("\x1b")}, QString()},
        {{Qt::Key_E, ctrl, QStringLiteral("\x05")}, QString()},
        {{Qt::Key_E, ctrl | shift, QStringLiteral("\x05")}, QString()},
        {{Qt::Key_Space, ctrl, QStringLiteral(" ")}, QString()},
        {{Qt::Key_A, shift, QStringLiteral("A")}, QStringLiteral("A")},
        {{Qt::Key_unknown, {}, QString(QChar(0xE9))}, QString(QChar(0xE9))},
        {altGrWindows(Qt::Key_Q, QStringLiteral("@")), QStringLiteral("@")},
    };
}

// Presses and releases `k` in `box`, as the focused widget.
inline void pressHeld(QWidget* box, const HeldKey& k) {
    QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, k.text);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, k.key, k.modifiers, k.text);
    QApplication::sendEvent(box, &release);
}

// Counts the key presses that reach `window` itself: those its boxes left
// unhandled.
class WindowKeyWatcher : public QObject {
public:
    explicit WindowKeyWatcher(QWidget* window) : window_(window) { window->installEventFilter(this); }
    ~WindowKeyWatcher() override {
        if (window_) window_->removeEventFilter(this);
    }
    int presses = 0;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::KeyPress) ++presses;
        return false;
    }

private:
    QPointer<QWidget> window_;
};

} // namespace testsupport
