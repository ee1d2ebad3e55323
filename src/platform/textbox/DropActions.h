#pragma once
// What a drop on a box tells the program the text came from.  A box copies
// what it takes of a drop and never moves it: a source that honours a Move
// deletes its text, and a box may take only part of it, or none.  A drop
// that puts nothing in is refused, so the source keeps its text as it was.
// While the text is dragged over it, the box offers a Copy, or nothing where
// it can tell that nothing of the text would go in: many sources take the
// action from these answers rather than from the drop's.

class QDragMoveEvent;
class QDropEvent;

namespace platform {

// Whether the source lets its text be copied; a drop it allows to be moved
// only puts nothing in.
bool dropMayCopy(const QDropEvent* event);

// Answers text dragged over a box: a Copy where `mayTake`, nothing
// otherwise.
void answerDrag(QDragMoveEvent* event, bool mayTake);

// Ends `event` as a Copy when the box took text from it, and refused
// otherwise: the source learns IgnoreAction.
void reportDrop(QDropEvent* event, bool inserted);

} // namespace platform
