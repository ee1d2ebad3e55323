#pragma once
// CellGrid: the grid control the channel editors show their tables in.
//
// Rows and columns count from 1.  Cells hold text exactly as written (trailing
// spaces included).  Writes through setCellText raise no event and are shown at
// the next repaintGrid (or whenever the grid is drawn anyway).  The user edits
// only two kinds of column in the grid itself: a click or Space on a check
// column toggles "1"/"0", and a pick from a column's drop-down list (opened by
// a click on the current cell, F4 or Alt+Down) puts the entry's value text;
// each raises aboutToEditCell before and cellEdited after the cell changed.  The grid
// has no text editor of its own: text is typed into its owner's editor laid
// over the cell.  A key that types, pressed on the current cell of an editable
// text column, is handed to that owner through typingKeyPressed and never changes the
// cell here; keys that type on any other column are dropped.  Navigation keys
// move the current cell.  currentCellChanged follows every move of the current cell
// with currentRow/currentCol already on the new cell; currentCellScrolled follows a
// scroll that moves the current cell on screen without moving it.  A
// currentCellScrolled handler that may not let the scroll happen takes it back with
// holdScroll().

#include "platform/ColumnKind.h"

#include <QKeyEvent>
#include <QList>
#include <QString>
#include <QTableView>

#include <utility>

namespace platform {

class GridModel;
class GridDelegate;

class CellGrid : public QTableView {
    Q_OBJECT
public:
    // Width in pixels of one character of the header format (a column's grid
    // line included): the eleven columns of the channel grids fit its width.
    static constexpr int kHeaderCharPixels = 5;
    // Row height in pixels (the grid line below a row adds one).
    static constexpr int kRowPixels = 15;
    // Entries a column's drop-down list shows at once.
    static constexpr int kListRows = 10;

    explicit CellGrid(QWidget* parent = nullptr);
    ~CellGrid() override;

    // Sets up `rows` x `cols` empty cells.  The header format gives the columns
    // between "|": a leading "^" centres a column, "<" aligns it left, ">" right;
    // each column is as wide as its part of the format has characters.
    void setUpGrid(int rows, int cols, const QString& headerFormat);
    // Adds an entry to the drop-down list of `col`: `text` is shown, `value` is
    // what a pick puts into the cell.
    void addListItem(int col, const QString& text, const QString& value);
    // A check column holds "1" or "0".
    void setColumnKind(int col, ColumnKind kind);
    void setColumnEditable(int col, bool editable);

    int rowCount() const;
    int columnCount() const;
    QString cellText(int row, int col) const;
    void setCellText(int row, int col, const QString& text);
    void setCellText(int row, int col, int number);

    int currentRow() const;
    int currentCol() const;
    void setCurrentRow(int row);
    void setCurrentCol(int col);
    // First visible row.
    int topRow() const;
    int cellWidth(int col) const;
    int cellHeight(int row) const;
    // Shows every cell written since the last repaint.
    void repaintGrid();

    // Title of a column as the header format gives it (without its alignment mark).
    QString columnTitle(int col) const;
    // Where the column's cells put their text across (left, centred or right).
    Qt::Alignment columnAlignment(int col) const;
    ColumnKind columnKind(int col) const;
    bool columnEditable(int col) const;
    // Drop-down list of a column as (text, value) pairs.
    const QList<std::pair<QString, QString>>& listItems(int col) const;
    // Number of repaintGrid calls that had cells to show; for measurements.
    int repaintCount() const { return repaints_; }

    // The user's own edits, as the mouse and keyboard make them (tests call
    // them too): toggle a check cell, or pick list entry `entry` (from 0).
    // Each raises aboutToEditCell and cellEdited.
    void toggleCheck(int row, int col);
    void pickListEntry(int row, int col, int entry);

    // Scrolls rows into view only; the columns stay where they are.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    // From a currentCellScrolled handler: takes the scroll just made back, without
    // another currentCellScrolled.
    void holdScroll();

signals:
    void aboutToEditCell(int row, int col);
    void cellEdited(int row, int col, const QString& text);
    // A key that types, pressed on the current cell of an editable column that
    // is neither a check nor a list column; a handler may hand it on to the
    // editor it lays over that cell.  The grid itself drops the key.
    void typingKeyPressed(QKeyEvent* event);
    void currentCellChanged(int oldRow, int oldCol);
    void currentCellScrolled();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    bool isListColumn(int col) const;
    // True for a key that types (a character, Backspace, Enter, Ctrl with a
    // letter) and for the paste keys (Ctrl+V, Shift+Insert).
    static bool typesText(const QKeyEvent* event);
    // A column whose text the owner's editor takes.
    bool isTextColumn(int col) const;
    // Puts the user's value into a cell between aboutToEditCell and cellEdited.
    void commitUserText(int row, int col, const QString& text);
    void moveCurrent(int row, int col);

    GridModel* model_;
    GridDelegate* delegate_;
    QList<QList<std::pair<QString, QString>>> lists_;
    QStringList titles_;
    int repaints_ = 0;
    bool moving_ = false;
    bool quietMove_ = false;
    QModelIndex pressedIndex_;
    bool pressedWasCurrent_ = false;
    // The first visible row before the last scroll, and after it.
    int scrolledFrom_ = 1;
    int shownTopRow_ = 1;
    bool takingBackScroll_ = false;
};

} // namespace platform
