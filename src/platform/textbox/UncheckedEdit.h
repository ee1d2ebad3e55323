#pragma once
// The edit a window's text box holds until the box's check (its Validate)
// has passed.  The window, not the focus, knows that box: the focus can leave
// a box without its check (to the menu bar for Alt, silently in a window
// that is not active), and a command or the next move of the focus must still
// find the edit.
//
// A box holds its window's unchecked edit from the moment it takes the focus
// or its text is edited, until its check passes (or it is hidden or gone; a
// box without a Validate passes at once).  Its check then runs before anything may move the focus
// elsewhere in that window, active or not:
//
//   a press, a double click or a wheel step that would give another control
//   the focus (the event is held back until the check has passed; a Cancel
//   swallows it, with the rest of its click);
//   Tab and Shift+Tab, a drop on another box (TextBox);
//   any other move of the focus, a shortcut's or the program's own (the
//   focus is given back on a Cancel);
//
// and the windows run it before a command that reads their boxes and before
// a row or a band change (checkUncheckedEdit).  A menu, the menu bar's
// keyboard mode or a list's popup only borrow the focus: they leave the edit
// unchecked, and a command chosen there checks it.
//
// Every press, double click or wheel step that moves the focus away from a
// text box in a window that is not active first makes that window the
// active one, as a window manager does before it passes the click on: the
// focus then moves with its events, and the box's LostFocus runs.

#include <QtGlobal>
#include <qnamespace.h>

class QWidget;

namespace platform {

class TextBox;

// Whether a focus change for `reason` only borrows the focus: a menu, the
// menu bar or a list's popup taking it, or another program's window becoming
// the active one (the window keeps its focus widget and gives it back when
// it is active again).  Such a change leaves an edit open and unchecked;
// every other one leaves the box.
bool onlyBorrowsFocus(Qt::FocusReason reason);

// The box of `window` (a top-level widget) that holds an unchecked edit;
// null when none does.
TextBox* uncheckedBox(const QWidget* window);

// Runs the check of the box of `window` that holds an unchecked edit, as the
// focus leaving it would, and returns whether to go on: true when no box
// holds an unchecked edit or the check passed; false when it cancelled, and
// the box then has the window's focus (back) and keeps its text.
bool checkUncheckedEdit(QWidget* window);

// For TextBox: `box` holds its window's unchecked edit, or no longer does.
// A box taking the window's unchecked edit from another runs the other's
// check first.
void holdUncheckedEdit(TextBox* box);
void releaseUncheckedEdit(TextBox* box);
// For TextBox: the press, double click or wheel step that has just moved the
// focus out of a box whose check then cancelled is not delivered (nor the
// rest of its click).
void swallowMouseEvent();

// Installs, once, the watch over the events that move the focus.
void watchFocusMoves();

// Makes `window` the application's active window at once, so that a text box
// holding its focus is left, with its focus-out and its check, before the
// press or drop that moves the focus goes on.
void makeActiveWindowNow(QWidget* window);

} // namespace platform
