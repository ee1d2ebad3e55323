#pragma once
// Keys held with Alt or Meta belong to the window (its menus' mnemonics and
// shortcuts): in a text entry they type nothing and are left unhandled, so
// that they reach the window.  AltGr is a plain key that types its character:
// Windows reports it as Ctrl+Alt, X11 as a key with its text (or the group
// switch).
//
// TextBox keeps this rule itself; the entries that are Qt's own (the line
// edits of in-place list edits, plain text edits) are given it by
// leaveWindowKeysToWindow.

class QKeyEvent;
class QWidget;

namespace platform {

// AltGr as Windows reports it: Ctrl and Alt held, and a printable character
// typed.
bool isAltGrKey(const QKeyEvent* event);

// A key with Alt or Meta held that is not AltGr.
bool isWindowKey(const QKeyEvent* event);

// Whether a key types its text (what the box's rule leaves of it): not a
// window key, and not held with Ctrl, AltGr aside, which makes it a command
// (Ctrl+A selects all, Ctrl+KP_1 types nothing).  Every box decides by it.
bool typesItsText(const QKeyEvent* event);

// Leaves a window key unhandled, so that it goes on to the entry's parents
// and window.  Qt's widgets read a Tab held with Meta (unlike one held with
// Alt) as a move of the focus on its way: a window key moves no focus, so
// that one goes no further.
void passWindowKey(QKeyEvent* event);

// `entry` (a line edit, a plain text edit) types nothing for a window key and
// leaves it unhandled: the key goes on to the entry's parents and window.
void leaveWindowKeysToWindow(QWidget* entry);

} // namespace platform
