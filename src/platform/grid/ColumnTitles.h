#pragma once
// A title label above a grid whose words stand over the grid's columns.

class QLabel;

namespace platform {

class CellGrid;

// Draws the titles of `label` over the columns of `grid`.  The label's text
// holds one title for each column that has a title in the grid's header format,
// in column order, the titles set apart by three or more spaces ("Rx  Freq" is
// one title).  Each title starts where the cells of its column start their
// text, or is centred as the column centres it, so the titles stay over their
// columns in any font; a title wider than its column is cut at the column's
// edge, as a cell is.  The label keeps its text, frame and font.
void placeTitlesOverColumns(QLabel* label, const CellGrid* grid);

} // namespace platform
