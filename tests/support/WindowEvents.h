#pragma once
// Mouse events as the platform delivers them: to the window, at a point of a
// control, and spontaneous, so that the application gives the focus on the
// way as it does for a real press, double click or wheel step, also in a
// window that is not active (no window manager makes the window clicked the
// active one first).  And another window that takes the activation, as a
// message box or the About box leaves it elsewhere.

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

namespace testsupport {

// `at` in `widget`, in its window's coordinates.
inline QPoint inItsWindow(const QWidget* widget, QPoint at) { return widget->mapTo(widget->window(), at); }

inline void clickThroughWindow(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, inItsWindow(widget, at));
}

inline void doubleClickThroughWindow(QWidget* widget, QPoint at) {
    QTest::mouseDClick(widget->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, inItsWindow(widget, at));
}

// One step of the wheel, down for a positive count, over `widget` at `at`.
inline void turnWheelThroughWindow(QWidget* widget, QPoint at, int steps = 1) {
    QWindow* window = widget->window()->windowHandle();
    const QPoint point = inItsWindow(widget, at);
    QWheelEvent wheel(point, window->mapToGlobal(point), QPoint(), QPoint(0, -120 * steps), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(window, &wheel); // sendEvent would make it a program's own
}

// A window of its own that takes the activation from the others.
class OtherActiveWindow {
public:
    void takeActivation() {
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

private:
    QWidget window_;
};

} // namespace testsupport
