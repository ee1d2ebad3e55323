/*
 * Decides which key presses belong to the window rather than a text entry: a key held with Alt or
 * Meta is a window key unless it is AltGr, which shows as Ctrl+Alt with printable text. A single
 * filter object, made under qApp on first use, is installed on each entry handed to
 * leaveWindowKeysToWindow; it stops window keys there, leaving them ignored so that they reach the
 * entry's parent.
 */
#include "platform/textbox/WindowKeys.h"

#include "platform/ControlCodes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace platform {
namespace {

// Turns window keys away from the entries it watches.  A filter that takes an
// event it has marked ignored sends it on to the parent, as an entry that
// ignored it would.
class WindowKeyFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType() || event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!isWindowKey(key)) return false;
        passWindowKey(key);
        // Returning true keeps the entry from handling the key; passWindowKey has already left it
        // ignored.
        return true;
    }
};

WindowKeyFilter* windowKeyFilter() {
    // The QPointer turns null if qApp deletes the filter; without a qApp none is made and entries
    // get no filter.
    static QPointer<WindowKeyFilter> filter;
    if (!filter && qApp) filter = new WindowKeyFilter(qApp);
    return filter;
}

bool isPrintable(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (isControlCode(c.unicode())) return false;
    return true;
}

} // namespace

bool isAltGrKey(const QKeyEvent* event) {
    const Qt::KeyboardModifiers m = event->modifiers();
    return (m & Qt::ControlModifier) && (m & Qt::AltModifier) && !(m & Qt::MetaModifier) && isPrintable(event->text());
}

bool isWindowKey(const QKeyEvent* event) {
    return (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) && !isAltGrKey(event);
}

bool typesItsText(const QKeyEvent* event) {
    if (isWindowKey(event)) return false;
    return !(event->modifiers() & Qt::ControlModifier) || isAltGrKey(event);
}

void passWindowKey(QKeyEvent* event) {
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    // Only Tab or Backtab held with Meta is accepted, which stops it; every other window key stays
    // ignored.
    event->setAccepted(tab && (event->modifiers() & Qt::MetaModifier));
}

void leaveWindowKeysToWindow(QWidget* entry) {
    if (WindowKeyFilter* filter = windowKeyFilter()) entry->installEventFilter(filter);
}

} // namespace platform
