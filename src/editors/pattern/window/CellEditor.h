#pragma once
// The in-place cell editor of a pattern editor window: one text box laid over
// the grid's current cell when that cell lies in a typed column (3 scan lists,
// 4 description, 6 and 9 frequencies, 8 and 11 codes).  What is typed there is
// filtered key by key for its column, written straight back into the cell and
// mirrored into the side panel; the frequency and code columns are checked
// when the focus leaves the editor or a scroll takes its cell out of view.  Up
// and Down move it one row.  It is the only way into those cells: a key typed
// while the grid has the focus opens the editor over the cell and goes into it
// as typed there.

#include "editors/pattern/window/EditorParts.h"

#include <functional>

namespace platform {
class TextBox;
class CellGrid;
} // namespace platform

namespace pattern {

struct ChannelRecord;

// ---- placement arithmetic, in twips ------------------------------------------------

struct CellEditorPlacementInput {
    double gridLeftTwips = 0;
    double gridTopTwips = 0;
    // How far the first cell lies inside the grid's window: the border the
    // grid draws around its cells (one pixel).
    double borderLeftTwips = 15;
    double borderTopTwips = 15;
    // How far the grid's columns are scrolled to the left (0 when they all fit).
    double scrolledLeftTwips = 0;
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
    int topRow = 1;                        // first visible grid row
    std::function<int(int col)> colWidth;  // pixels, columns from 1
    std::function<int(int row)> rowHeight; // pixels, rows from 1
};

struct CellEditorPlacement {
    int left = 0;
    int top = 0;
    int width = 0;
};

// The editor's place over cell (row, col): the grid's edge plus its border, then
// one column width plus one pixel for every column before `col` (and one row
// height plus one pixel for every row from the first visible one to the row
// before `row`), a pixel counting the twips per pixel rounded to a whole number;
// the width is the column's pixels times the twips per pixel.  Every rounding
// goes to the nearest whole number, a half to the even neighbour.
CellEditorPlacement placeOverCell(const CellEditorPlacementInput& grid, int col, int row);

// True for the rows the editor shows on: the 15 rows from the first visible one.
inline bool rowInEditorView(int topRow, int row) { return row >= topRow && row <= topRow + 14; }

// The editor's length limit in a typed column.
int cellEditorMaxLength(int col);

// ---- the editor ------------------------------------------------------------------------

class CellEditor : public CellEditorPart {
public:
    explicit CellEditor(PatternEditor& editor);
    ~CellEditor() override;

    // ---- CellEditorPart -----------------------------------------------------------
    void placeCellEditor(bool force) override;
    void hideEditor() override;
    void setEditorSize(int widthTwips, int heightTwips) override;
    void typeFromGrid(QKeyEvent* event) override;
    void showCell() override;

    // The text box laid over the cell.
    platform::TextBox* editBox() const { return editBox_; }

private:
    struct PlacedCell {
        int col = 0;
        int row = 0;
        int band = 0;
        friend bool operator==(const PlacedCell&, const PlacedCell&) = default;
    };

    // ---- handlers --------------------------------------------------------------------
    void onTextChanged();
    // Up and Down: the key code to pass on, 0 when the editor moved (or held).
    int onKeyDown(int keyCode);
    // The key to use, 0 to drop it.
    int onKeyPress(int key);
    // The user's own edit (a key, a paste or a drop) left `text` in the editor.
    void onEdited(const QString& text);
    // On leaving the editor: true when it may be left.
    bool checkOnLeaving();
    // Shows the text of cell (row, col) of the shown grid, the caret at its end.
    void loadCell(int row, int col);

    platform::CellGrid* grid() const;
    SidePanelPart& panel() const;
    // The record of grid row `gridRow` of the shown band, if there is one.
    ChannelRecord* recordOfRow(int gridRow);
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString& text);
    bool isGuardGridRow(int row) const;
    // False on a band whose code columns take no keys.
    bool bandTakesCodes() const;
    // A code can be typed into code column `col` of grid row `row`: not on a
    // band without codes, nor into a guard row's receive code.
    bool codeTakesKeys(int row, int col) const;
    // The form a paste or a drop must leave in typed column `col` (none
    // where pasted text goes through the keys).
    QString insertFormOf(int col) const;
    // The editor is over its cell with the focus in it.
    bool holdsFocus() const;
    // The editor is over its cell with an edit its check has not passed.
    bool holdsUncheckedEdit() const;

    void scanChange(int r);
    void codeChange(int r, int codeCol);
    void freqChange(int r, int c, const QString& old);
    int scanKey(int r, int key);

    PatternEditor& ed_;
    platform::TextBox* editBox_ = nullptr;
    // The cell on which placeCellEditor last ran to its end.
    PlacedCell lastPlaced_;
    int heightPx_ = 0;
};

} // namespace pattern
