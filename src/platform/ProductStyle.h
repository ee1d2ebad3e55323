#pragma once
// The style the windows are drawn in: the platform's own, except that each
// standard icon (the arrows, folders and buttons of the file dialogs, the
// icons of the message boxes) is made once per program.  Qt's styles make a
// standard icon anew, as new pixmaps, each time a widget asks for it, and Qt
// caches every pixmap it draws under the pixmap's own key: each file dialog
// made for an Open or a Save would add its icons to that cache again, so the
// program would grow with every dialog until the cache is full.

namespace platform {

// Puts this style in place of the application's.  Called once at the start of
// each program, before any window is built.
void useProductStyle();

} // namespace platform
