#include "platform/textbox/UncheckedEdit.h"

#include "platform/textbox/TextBox.h"

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

namespace platform {
namespace {

void focusMovedTo(QWidget* top, QObject* now);

// The box holding a window's unchecked edit, kept by the window itself.
class UncheckedEditSlot : public QObject {
public:
    explicit UncheckedEditSlot(QWidget* window) : QObject(window), window_(window) { setObjectName(kName); }
    static constexpr QLatin1StringView kName{"uncheckedEdit"};
    QPointer<TextBox> box;

    // A window that is not active moves its focus without focus events: its
    // own signal tells.
    void watchWindow() {
        QWindow* handle = window_->windowHandle();
        if (!handle || handle == watched_) return;
        watched_ = handle;
        connect(handle, &QWindow::focusObjectChanged, this, [this](QObject* now) {
            // (In the active window the FocusOut that follows checks the box.)
            if (!window_->isActiveWindow()) focusMovedTo(window_, now);
        });
    }

private:
    QWidget* window_;
    QPointer<QWindow> watched_;
};

UncheckedEditSlot* slotOf(const QWidget* window, bool create) {
    if (!window) return nullptr;
    auto* slot = dynamic_cast<UncheckedEditSlot*>(
        window->findChild<QObject*>(UncheckedEditSlot::kName, Qt::FindDirectChildrenOnly));
    if (!slot && create) slot = new UncheckedEditSlot(const_cast<QWidget*>(window));
    return slot;
}

// The top-level widget shown in `window`, if any.
QWidget* widgetOfWindow(const QWindow* window) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window) return w;
    return nullptr;
}

// The widget `w` hands the focus to (its focus proxy, and so on).
QWidget* focusEnd(QWidget* w) {
    while (w && w->focusProxy()) w = w->focusProxy();
    return w;
}

// The control a press (Qt::ClickFocus) or a wheel step (Qt::WheelFocus) at
// `at` in `top` gives the focus, as the application does before it delivers
// the event: the first enabled widget from the one under the pointer up to
// the window that takes the focus that way; null when none does.
QWidget* focusTakerAt(QWidget* top, QPoint at, Qt::FocusPolicy policy) {
    QWidget* w = top->childAt(at);
    if (!w) w = top;
    QPoint local = w->mapFrom(top, at);
    for (; w; w = w->parentWidget()) {
        QWidget* end = focusEnd(w);
        if (w->isEnabled() && w->rect().contains(local) && (w->focusPolicy() & policy) == policy &&
            (end->focusPolicy() & policy) == policy)
            return end;
        if (w->isWindow()) break;
        local += w->pos();
    }
    return nullptr;
}

// The focus of `top` has moved to `now` past the box holding its unchecked
// edit, without the box's FocusOut (in a window that is not active, or from
// the menu bar): the box's check runs, and a Cancel takes the focus back.
void focusMovedTo(QWidget* top, QObject* now) {
    auto* widget = qobject_cast<QWidget*>(now);
    if (!widget || widget->window() != top || qobject_cast<QMenuBar*>(widget)) return;
    TextBox* box = uncheckedBox(top);
    if (box && box != widget) checkUncheckedEdit(top); // a Cancel takes the focus back
}

// Watches the events that move the focus within a window: a press, a double
// click and a wheel step wait, as they reach the window, for the check of
// the box that holds its unchecked edit, and a Cancel swallows them; any
// other move of the focus away from that box runs its check afterwards.
class FocusMoveWatch : public QObject {
public:
    explicit FocusMoveWatch(QObject* parent) : QObject(parent) {
        connect(qApp, &QApplication::focusChanged, this, [](QWidget*, QWidget* now) {
            if (now) focusMovedTo(now->window(), now);
        });
    }

    // The mouse event being delivered to a control is not: the check it
    // set off in the box the focus left has cancelled.  It is the one that
    // follows at once, within the same turn of the event loop.
    void swallowDeliveredEvent() {
        swallowDelivered_ = true;
        QTimer::singleShot(0, this, [this] { swallowDelivered_ = false; });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window) return watched->isWidgetType() && swallowAtControl(event);
        const bool swallowed = swallowAtWindow(window, event);
        if (swallowed) event->accept();
        return swallowed;
    }

private:
    bool swallowAtWindow(QWindow* window, QEvent* event) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A press with no other button held begins a click of its own;
            // the double click comes within the press before it.
            if (event->type() == QEvent::MouseButtonPress && mouse->buttons() == mouse->button())
                swallowingClick_ = false;
            if (swallowingClick_) return true;
            swallowingClick_ = beforeFocusMove(window, event, mouse->position().toPoint(), Qt::ClickFocus);
            return swallowingClick_;
        }
        case QEvent::MouseMove: return swallowingClick_;
        case QEvent::MouseButtonRelease:
            // The rest of a swallowed click goes with it.
            if (!swallowingClick_) return false;
            if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) swallowingClick_ = false;
            return true;
        case QEvent::Wheel: {
            // Only the first step of a scroll gives the focus.
            const auto* wheel = static_cast<QWheelEvent*>(event);
            if (wheel->phase() != Qt::NoScrollPhase && wheel->phase() != Qt::ScrollBegin) return false;
            return beforeFocusMove(window, event, wheel->position().toPoint(), Qt::WheelFocus);
        }
        default: return false;
        }
    }

    bool swallowAtControl(QEvent* event) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            if (!swallowDelivered_) return false;
            swallowDelivered_ = false;
            swallowRelease_ = event->type() != QEvent::Wheel;
            event->accept(); // nor does it go on to the control's parents
            return true;
        case QEvent::MouseButtonRelease:
            if (!swallowRelease_) return false;
            swallowRelease_ = false;
            return true;
        default: return false;
        }
    }

    // True when the event is to be swallowed: it would move the focus away
    // from the box holding the window's unchecked edit, and that box's check
    // cancelled.
    static bool beforeFocusMove(QWindow* window, const QEvent* event, QPoint at, Qt::FocusPolicy policy) {
        // Only what the platform delivers moves the focus; a popup that is
        // open takes the event itself (and replays a press that closes it).
        if (!event->spontaneous() || QApplication::activePopupWidget()) return false;
        QWidget* top = widgetOfWindow(window);
        if (!top || !top->isVisible()) return false;
        QWidget* taker = focusTakerAt(top, at, policy);
        // The focus leaves a text box of a window that is not active: the
        // window becomes the active one first, so that it leaves with its
        // events.  A press does so whenever a text box holds the focus.
        QWidget* focused = top->focusWidget();
        const bool leaving = event->type() == QEvent::Wheel ? taker && taker != focused : true;
        if (!top->isActiveWindow() && leaving && dynamic_cast<TextBox*>(focused)) makeActiveWindowNow(top);
        const TextBox* box = uncheckedBox(top);
        return taker && box && taker != box && !checkUncheckedEdit(top);
    }

    bool swallowingClick_ = false;
    bool swallowDelivered_ = false;
    bool swallowRelease_ = false;
};

QPointer<FocusMoveWatch>& theWatch() {
    static QPointer<FocusMoveWatch> watch;
    return watch;
}

} // namespace

bool onlyBorrowsFocus(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

TextBox* uncheckedBox(const QWidget* window) {
    const UncheckedEditSlot* slot = slotOf(window, false);
    return slot ? slot->box.data() : nullptr;
}

bool checkUncheckedEdit(QWidget* window) {
    TextBox* box = uncheckedBox(window);
    return !box || box->checkEdit();
}

void holdUncheckedEdit(TextBox* box) {
    QWidget* top = box->window();
    UncheckedEditSlot* slot = slotOf(top, true);
    if (slot->box == box) return;
    if (slot->box && !slot->box->checkEdit()) return;
    slot->box = box;
    slot->watchWindow();
}

void releaseUncheckedEdit(TextBox* box) {
    if (UncheckedEditSlot* slot = slotOf(box->window(), false); slot && slot->box == box) slot->box = nullptr;
}

void swallowMouseEvent() {
    if (FocusMoveWatch* watch = theWatch()) watch->swallowDeliveredEvent();
}

void watchFocusMoves() {
    QPointer<FocusMoveWatch>& watch = theWatch();
    if (!watch && qApp) {
        watch = new FocusMoveWatch(qApp);
        qApp->installEventFilter(watch);
    }
}

void makeActiveWindowNow(QWidget* window) {
    // QWidget::activateWindow() only asks the window system, which answers
    // with an activation later, and without a window manager may never: the
    // box would then be left after the event that moved the focus, or not at
    // all.  QApplication::setActiveWindow() switches at once.  Qt 6.5
    // deprecates it and offers no synchronous replacement, so it is called
    // here alone, with the deprecation warning silenced.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(window);
    QT_WARNING_POP
}

} // namespace platform
