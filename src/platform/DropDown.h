#pragma once
// Drop-down lists that open as many entries high as their window asks for, and
// as wide as their entries need, and that close when the user leaves them.

class QComboBox;

namespace platform {

// Makes the list of `combo` open `rows` entries high, with a scroll bar for the
// rest, under every platform style: some (Fusion among them) otherwise open it
// as a menu that runs the whole height of the screen.  The product style
// (ProductStyle.h) gives the box its list.
void setDropDownRows(QComboBox* combo, int rows);

// Makes the list of `combo` open at least as wide as its widest entry needs in
// the box's font, with room for the scroll bar and the list's frame, while the
// box keeps its own width.  Call it once the entries are in.
void fitDropDownToEntries(QComboBox* combo);

// Closes the open list of any drop-down box the user leaves, the box's entry
// as it was: Tab and Shift+Tab (which then go on from the box, so the focus
// moves as from a closed box), Alt or a key held with it, the menu keys (F10,
// Menu), and a wheel step outside the list.  Qt itself closes it on Escape, on
// a press outside it and when another window takes the focus.  A list left
// open would go on taking the keys and clicks meant for the window, and the
// next click where one of its entries lies would pick that entry.  Installed
// once per program, before any window is built.
void closeListsWhenLeft();

} // namespace platform
