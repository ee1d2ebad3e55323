/*
 * Answers drags and drops on a box as a Copy or as a refusal, so that a source never deletes text
 * it moved.
 */
#include "platform/textbox/DropActions.h"

#include <QDropEvent>

namespace platform {

// False for a source that allows only Move or Link, whatever the box could take of its text.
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

} // namespace platform
