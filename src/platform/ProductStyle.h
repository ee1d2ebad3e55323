#pragma once
// The style the windows are drawn in: the platform's own, except that each
// standard icon (the arrows, folders and buttons of the file dialogs, the
// icons of the message boxes) is made once per program.  Qt's styles make a
// standard icon anew, as new pixmaps, each time a widget asks for it, and Qt
// caches every pixmap it draws under the pixmap's own key: each file dialog
// made for an Open or a Save would add its icons to that cache again, so the
// program would grow with every dialog until the cache is full.
//
// A widget that needs another answer of the style than the platform's gives
// sets a property the style looks for.  A style sheet would do the same at a
// high price: it puts a style of its own between the widget, with every child
// of it, and this one, which reads its rules again for each widget it
// polishes and draws every control through them.

#include <QIcon>
#include <QStyle>

namespace platform {

// Puts this style in place of the application's.  Called once at the start of
// each program, before any window is built.
void useProductStyle();

// The standard icon `which` of `style` for a button that shows it `pixels`
// high, as the style's own icon draws at that size.  Qt's styles decode each picture of a
// standard icon, up to 128 pixels, when the icon is made; where the picture
// that size is drawn from is known, only that one is decoded.  One icon per
// program for each icon and size, as with the style's own.
QIcon standardIconShownAt(const QStyle* style, QStyle::StandardPixmap which, int pixels);

// The icon of the PNG picture at `path` (a file or a resource), as
// QIcon(path) makes it, read without asking every image plugin first whether
// it knows the file (which loads them all into the program).
QIcon pngIcon(const QString& path);

// A drop-down box whose property of this name is true opens its entries as a
// list, as many rows high as its maxVisibleItems and with a scroll bar for the
// rest, where the platform's style would open them as a menu.
inline constexpr char kListPopupProperty[] = "productListPopup";

// A drop-down box whose property of this name is true lies in a grid cell one
// row high: its arrow takes about a letter's room and leaves the rest of the
// box to its text, where the platform's style would give the arrow the room of
// a scroll bar and leave a narrow cell's text almost none.
inline constexpr char kCellDropDownProperty[] = "productCellDropDown";

// A table view whose property of this name holds a colour draws its grid lines
// in that colour instead of the platform's.
inline constexpr char kGridLineColorProperty[] = "productGridLineColor";

} // namespace platform
