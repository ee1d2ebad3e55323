#pragma once
// The editing of a pattern editor window's channel grid: rendering records
// and download marks into grid rows and storing the rows' texts back, leaving
// a cell, the rules after an edit in the grid, the download marks, copying
// channel 1 to the whole band, and the channel lines of files and transfers.
// It works on the window's ChannelSheet, which the grids show, and hands the
// boxes' part on to the side panel.

#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/data/ChannelLineReader.h"
#include "editors/pattern/data/GridRules.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

class QKeyEvent;

namespace platform {
class CellGrid;
}

namespace pattern {

class PatternEditor;
struct ChannelSheet;
struct EditorProfile;

class ChannelGrid {
public:
    explicit ChannelGrid(PatternEditor& window);

    // Wires the edit events of `grid`, the grid of band `band`.
    void connectGrid(platform::CellGrid* grid, int band);

    // ---- questions -----------------------------------------------------------
    // The grid's texts of row `gridRow` of the shown band.
    RowTexts shownRowTexts(int gridRow) const;
    // Columns 2 to 11 of every row of the shown band, for the text export and
    // the printout.
    std::vector<std::array<QByteArray, 10>> shownRowCells() const;

    // ---- rows ------------------------------------------------------------------
    // Renders the current record into its grid row with the download mark
    // given, which the sheet keeps as the row shows it.  False (nothing
    // written or kept) when the band or row has no grid cell.
    bool showRecordInRow(int mark);
    // Renders every record of `band` into its grid, just built, with the
    // download marks the sheet keeps.
    void showBandRecords(int band);
    void storeShownRow();
    // Stores the grid's current row when its cells no longer show what its
    // record holds: an edit that no move of the cursor has stored yet.
    void storeEditedShownRow();
    // After a command that moved currentRow through the table: the grid's
    // current row is the one being edited again, and the side panel shows it
    // as stored.
    void returnToShownRow();
    // Stores grid row 1 into channel 1, whichever row is being edited.
    void commitFirstRow();
    void leaveCell(int oldRow, int oldCol);
    // The rules after cell (row, col) of the shown grid took the text `after`
    // in the grid itself.
    void applyCellEditRules(int row, int col, const QString& after);
    // Sets the download mark of row `row` (0-based) of `band` in the sheet and
    // writes it into the band's grid, to be shown at the next repaint.  No
    // rule of an edit runs.
    void setMark(int band, int row, bool marked);
    void markAllRows(int mark);
    // Brings the guard rows' download marks in line with the band's guard
    // policy after an edit of grid row `gridRow` (0: no row in particular).
    void linkShownGuardMarks(int gridRow);
    void copyChannel1ToBand();
    void repaintGrid();
    // Puts the cursor of `grid` on channel 1 without leaving the row it stood
    // on: no rule of the row being left acts (the band switch).
    void placeCursorOnChannel1(platform::CellGrid* grid);

    // ---- lines ---------------------------------------------------------------------
    // The channel line of record `row` of `band` for the radio or for a
    // channel file; empty outside the table.  The row being edited stays.
    QByteArray writeChannelLine(int band, int row, LineTarget target) const;
    // What the window does while the lines of a channel file or an upload
    // are read (ChannelLineReader): the band chosen for them is switched to
    // as its option's Click does, and each row read is shown as stored.
    LineReaderHooks lineReaderHooks();

private:
    void gridBeforeEdit(int band, int row, int col);
    void gridAfterEdit(int band, int row, int col, const QString& text);
    void gridCellKey(int band, QKeyEvent* event);
    void gridCellChange(int oldRow, int oldCol);
    void gridReposition();
    // Writes the cells of row `row` (0-based) of `band` that differ from its
    // record's texts into `grid`: true when any did.
    bool showRow(platform::CellGrid* grid, int band, int row);

    PatternEditor& window_;
    const EditorProfile& profile_;
    ChannelSheet& sheet_;
    QString textBeforeEdit_; // text of the cell named by the last aboutToEditCell
};

} // namespace pattern
