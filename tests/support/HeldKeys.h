#pragma once
// Keys pressed with Alt, Meta or AltGr held, as the platform delivers them to
// the focused box (the key, the modifiers and the text the layout gives), and
// a watcher that sees which of them reached the window.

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
    return os << '"' << k.text.toStdString() << '"';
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
