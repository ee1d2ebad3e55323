#include "shell/WindowDrag.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace shell {

MovingWindow::MovingWindow(QWidget* window, std::initializer_list<QWidget*> handles)
    : QObject(window), window_(window) {
    window_->installEventFilter(this);
    for (QWidget* h : handles) addHandle(h);
}

void MovingWindow::addHandle(QWidget* handle) {
    if (!handle || handles_.contains(handle)) return;
    handles_.insert(handle);
    handle->installEventFilter(this);
    connect(handle, &QObject::destroyed, this, [this, handle] { handles_.remove(handle); });
}

// The window's own body (no child under the pointer) or a handle.  A press on
// another child reaches the window only when that child passes it on, and then
// it must not start a drag.
bool MovingWindow::startsDrag(QObject* watched, const QMouseEvent* event) const {
    if (handles_.contains(watched)) return true;
    if (watched != window_) return false;
    QWidget* under = window_->childAt(event->position().toPoint());
    return under == nullptr || handles_.contains(under);
}

void MovingWindow::follow(const QPoint& globalPos) { window_->move(globalPos - grabOffset_); }

bool MovingWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton && e->buttons() == Qt::LeftButton && startsDrag(watched, e)) {
            grabbed_ = true;
            systemMove_ = false;
            grabOffset_ = e->globalPosition().toPoint() - window_->pos();
        } else if (e->buttons() != Qt::LeftButton) {
            grabbed_ = false;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        // The left button alone; any other button state drags nothing.
        if (!grabbed_ || e->buttons() != Qt::LeftButton || !startsDrag(watched, e)) break;
        if (systemMove_) return true;
        // Where the window system moves windows itself (it must, under some
        // compositors), hand the press over to it; elsewhere follow by hand.
        if (QWindow* handle = window_->windowHandle(); handle && handle->startSystemMove()) {
            systemMove_ = true;
            return true;
        }
        follow(e->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
            grabbed_ = false;
            systemMove_ = false;
        }
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace shell
