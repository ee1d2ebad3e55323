#pragma once
// Dragging a window that has no title bar: while the left button alone is held
// on the window's body or on one of its handles (a label standing in for a
// title), the window follows the pointer.  Presses on any other child (a list,
// a close mark) drag nothing, nor does any other button or combination.

#include <QObject>
#include <QPoint>
#include <QSet>

#include <initializer_list>

class QWidget;
class QMouseEvent;

namespace shell {

class MovingWindow : public QObject {
public:
    // Lives as long as `window` (its parent).
    explicit MovingWindow(QWidget* window, std::initializer_list<QWidget*> handles = {});
    void addHandle(QWidget* handle);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool startsDrag(QObject* watched, const QMouseEvent* event) const;
    void follow(const QPoint& globalPos);

    QWidget* window_;
    QSet<QObject*> handles_;
    QPoint grabOffset_;    // pointer position less the window's position
    bool grabbed_ = false; // the left button went down on the body or a handle
    bool systemMove_ = false;
};

} // namespace shell
