#pragma once
// Drop-down lists that open as many entries high as their window asks for.

class QComboBox;

namespace platform {

// Makes the list of `combo` open `rows` entries high, with a scroll bar for the
// rest, under every style: some (Fusion among them) otherwise open it as a menu
// that runs the whole height of the screen.
void setDropDownRows(QComboBox* combo, int rows);

} // namespace platform
