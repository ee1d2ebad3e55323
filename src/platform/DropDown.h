#pragma once
// Drop-down lists that open as many entries high as their window asks for, and
// as wide as their entries need.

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

} // namespace platform
