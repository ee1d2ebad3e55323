#include "platform/textbox/DropActions.h"

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QPointer>

namespace platform {
namespace {

// Delivers a drag or a drop to the line edit itself, then answers for it:
// the line edit accepts the proposed action (a Move, from most sources)
// before it knows what its own filters leave of the text.
class DropReporter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (delivering_ || (type != QEvent::Drop && type != QEvent::DragEnter && type != QEvent::DragMove))
            return false;
        auto* edit = qobject_cast<QLineEdit*>(watched);
        // A drag of the edit's own selection is a move inside it, as Qt makes it.
        if (!edit || static_cast<QDropEvent*>(event)->source() == edit) return false;
        if (type != QEvent::Drop) {
            auto* move = static_cast<QDragMoveEvent*>(event);
            deliver(edit, move);
            if (move->isAccepted()) answerDrag(move, true);
            return true;
        }
        auto* drop = static_cast<QDropEvent*>(event);
        if (!dropMayCopy(drop)) {
            reportDrop(drop, false);
            return true;
        }
        const QString before = edit->text();
        QPointer<QLineEdit> alive(edit);
        deliver(edit, drop);
        reportDrop(drop, alive && alive->text() != before);
        return true;
    }

private:
    void deliver(QLineEdit* edit, QEvent* event) {
        delivering_ = true;
        QApplication::sendEvent(edit, event);
        delivering_ = false;
    }

    bool delivering_ = false;
};

DropReporter* dropReporter() {
    static QPointer<DropReporter> reporter;
    if (!reporter && qApp) reporter = new DropReporter(qApp);
    return reporter;
}

} // namespace

bool dropMayCopy(const QDropEvent* event) { return event->possibleActions() & Qt::CopyAction; }

void answerDrag(QDragMoveEvent* event, bool mayTake) {
    if (mayTake && dropMayCopy(event)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void reportDrop(QDropEvent* event, bool inserted) {
    if (inserted) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore(); // the source learns it as IgnoreAction
    }
}

void reportDropsByWhatTheyChange(QLineEdit* edit) {
    if (DropReporter* reporter = dropReporter()) edit->installEventFilter(reporter);
}

} // namespace platform
