#pragma once
// The kinds of a grid column.  Only a check column acts in the grid itself (a
// click or Space toggles "1"/"0"); the other kinds tell the grid's owner how
// its editor takes the column.  Profiles name the kind of a band's
// description column, so this header needs no widget and sits below the grid,
// where the libraries without widgets reach it.

namespace platform {

enum class ColumnKind { Text = 0, FixedText = 1, Typed = 2, Check = 4 };

} // namespace platform
