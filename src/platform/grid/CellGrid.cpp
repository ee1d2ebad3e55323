#include "platform/grid/CellGrid.h"

#include "platform/DropDown.h"
#include "platform/ProductStyle.h"
#include "platform/grid/GridModel.h"
#include "platform/textbox/TextBox.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QTimer>

#include <functional>

namespace platform {

// ---- delegate: the grid's own editor, the drop-down list -------------------------

namespace {

// The drop-down box of a list cell.  Its list closing without a pick (Escape,
// a click elsewhere) closes the box as well; a pick comes right after the
// list closes, so the box waits for it first.
class GridDropDown : public QComboBox {
public:
    explicit GridDropDown(QWidget* parent) : QComboBox(parent) { setProperty(kCellDropDownProperty, true); }

    // An entry of the list was picked.
    bool picked = false;
    std::function<void()> onListClosed;

    void hidePopup() override {
        QComboBox::hidePopup();
        if (onListClosed) QTimer::singleShot(0, this, onListClosed);
    }

protected:
    // The box shows what its entry puts into the cell ("w" for "wide"), as the
    // cell did: the list's longer text has no room in a narrow cell.
    void initStyleOption(QStyleOptionComboBox* option) const override {
        QComboBox::initStyleOption(option);
        const QVariant value = currentData();
        if (value.isValid()) option->currentText = value.toString();
    }
};

// A child of the grid takes the window colour the application gives it
// instead of the grid's white, in every colour group.
void keepApplicationWindowColor(QWidget* child) {
    const QPalette application = QApplication::palette(child);
    QPalette own = child->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        own.setBrush(group, QPalette::Window, application.brush(group, QPalette::Window));
    child->setPalette(own);
}

} // namespace

class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(CellGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    // The box the last createEditor made, once.
    QComboBox* takeOpenedBox() {
        QComboBox* box = opened_;
        opened_ = nullptr;
        return box;
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        const int col = index.column() + 1;
        const auto& items = grid_->listItems(col);
        if (items.isEmpty()) return nullptr;
        auto* combo = new GridDropDown(parent);
        combo->setFont(grid_->font());
        keepApplicationWindowColor(combo);
        setDropDownRows(combo, CellGrid::kListRows);
        for (const auto& item : items) combo->addItem(item.first, item.second);
        // The box keeps its cell's width; its list opens as wide as its entries need.
        fitDropDownToEntries(combo);
        auto* self = const_cast<GridDelegate*>(this);
        QObject::connect(combo, &QComboBox::activated, combo, [self, combo](int) {
            combo->picked = true;
            emit self->commitData(combo);
            emit self->closeEditor(combo);
        });
        // The list closed without a pick closes the box, but only while the
        // view still holds it as the cell's editor: a pick or a Tab has had
        // the view close it already (the list's closing comes after), and the
        // view takes a close of an editor it no longer holds for a fault.
        const QPersistentModelIndex cell(index);
        combo->onListClosed = [self, combo, cell] {
            if (self->grid_->indexWidget(cell) == combo && !combo->view()->isVisible()) emit self->closeEditor(combo);
        };
        self->opened_ = combo;
        return combo;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* combo = qobject_cast<QComboBox*>(editor);
        if (!combo) return;
        const QString text = index.data(Qt::EditRole).toString();
        const auto& items = grid_->listItems(index.column() + 1);
        for (int i = 0; i < items.size(); ++i) {
            if (items[i].second.trimmed() == text.trimmed()) {
                combo->setCurrentIndex(i);
                break;
            }
        }
    }

    // Only a pick edits the cell: a box closed any other way (the focus gone
    // elsewhere, the cursor moved on) leaves the cell as it was.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        auto* combo = dynamic_cast<GridDropDown*>(editor);
        if (combo && combo->picked && combo->currentIndex() >= 0)
            grid_->pickListEntry(index.row() + 1, index.column() + 1, combo->currentIndex());
    }

private:
    CellGrid* grid_;
    QPointer<QComboBox> opened_;
};

namespace {

QFont gridFont() {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(8.25);
    return f;
}

} // namespace

// ---- CellGrid ---------------------------------------------------------------------

CellGrid::CellGrid(QWidget* parent)
    : QTableView(parent), model_(new GridModel(this)), delegate_(new GridDelegate(this)) {
    setModel(model_);
    setItemDelegate(delegate_);
    setFont(gridFont());
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(kRowPixels + 1);
    setSelectionMode(QAbstractItemView::NoSelection);
    // The grid opens its drop-down lists itself (a click on the current list
    // cell, F4, Alt+Down); it edits no text, so nothing opens an editor on its
    // own, and typed text never goes through an input method here.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Every column is in view: the grid never scrolls sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    // A cell too narrow for its text cuts it at the grid line, without a "...".
    setTextElideMode(Qt::ElideNone);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    // Grey grid lines (8421504) on white (16777215).  The white is the grid's
    // own (its cells and check boxes): its scroll bars and drop-down lists keep
    // the application's window colour.
    setProperty(kGridLineColorProperty, QColor(0x80, 0x80, 0x80));
    QPalette white = palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    keepApplicationWindowColor(verticalScrollBar());
    keepApplicationWindowColor(horizontalScrollBar());
}

CellGrid::~CellGrid() = default;

void CellGrid::setUpGrid(int rows, int cols, const QString& headerFormat) {
    model_->reset(rows, cols);
    lists_ = QList<QList<std::pair<QString, QString>>>(cols);
    titles_.clear();
    const QStringList pieces = headerFormat.split(QLatin1Char('|'));
    for (int c = 0; c < cols; ++c) {
        QString piece = c < pieces.size() ? pieces[c] : QString();
        Qt::Alignment a = Qt::AlignLeft;
        if (piece.startsWith(QLatin1Char('^')))
            a = Qt::AlignHCenter;
        else if (piece.startsWith(QLatin1Char('>')))
            a = Qt::AlignRight;
        if (piece.startsWith(QLatin1Char('^')) || piece.startsWith(QLatin1Char('<')) ||
            piece.startsWith(QLatin1Char('>')))
            piece.remove(0, 1);
        const int width = qMax(3, int(piece.size())) * kHeaderCharPixels;
        model_->setAlignment(c, a);
        titles_ << piece.trimmed();
        setColumnWidth(c, width);
    }
    for (int r = 0; r < rows; ++r) setRowHeight(r, kRowPixels + 1);
    if (rows > 0 && cols > 0) {
        quietMove_ = true;
        moveCurrent(1, 1);
        quietMove_ = false;
    }
}

void CellGrid::addListItem(int col, const QString& text, const QString& value) {
    if (col < 1 || col > lists_.size()) return;
    lists_[col - 1].append({text, value});
}

void CellGrid::setColumnKind(int col, ColumnKind kind) {
    if (col < 1 || col > columnCount()) return;
    model_->setKind(col - 1, kind);
}

void CellGrid::setColumnEditable(int col, bool editable) {
    if (col < 1 || col > columnCount()) return;
    model_->setEditable(col - 1, editable);
}

int CellGrid::rowCount() const { return model_->rowCount(); }
int CellGrid::columnCount() const { return model_->columnCount(); }

QString CellGrid::cellText(int row, int col) const {
    if (row < 1 || row > rowCount() || col < 1 || col > columnCount()) return {};
    return model_->text(row - 1, col - 1);
}

void CellGrid::setCellText(int row, int col, const QString& text) {
    if (row < 1 || row > rowCount() || col < 1 || col > columnCount()) return;
    model_->store(row - 1, col - 1, text);
}

void CellGrid::setCellText(int row, int col, int number) { setCellText(row, col, QString::number(number)); }

int CellGrid::currentRow() const { return currentIndex().isValid() ? currentIndex().row() + 1 : 0; }
int CellGrid::currentCol() const { return currentIndex().isValid() ? currentIndex().column() + 1 : 0; }

void CellGrid::setCurrentRow(int row) { moveCurrent(row, qMax(1, currentCol())); }
void CellGrid::setCurrentCol(int col) { moveCurrent(qMax(1, currentRow()), col); }

void CellGrid::moveCurrent(int row, int col) {
    if (row < 1 || row > rowCount() || col < 1 || col > columnCount()) return;
    selectionModel()->setCurrentIndex(model_->index(row - 1, col - 1), QItemSelectionModel::NoUpdate);
}

// The grid scrolls a whole row at a time: the scroll position is the first row
// in view.
int CellGrid::topRow() const { return verticalScrollBar()->value() + 1; }

// The grid line to the right of a column and below a row is not counted.
int CellGrid::cellWidth(int col) const { return columnWidth(col - 1) - 1; }
int CellGrid::cellHeight(int row) const { return rowHeight(row - 1) - 1; }

void CellGrid::repaintGrid() {
    if (model_->flush()) ++repaints_;
    viewport()->update();
}

QString CellGrid::columnTitle(int col) const { return titles_.value(col - 1); }
Qt::Alignment CellGrid::columnAlignment(int col) const { return model_->alignment(col - 1); }
ColumnKind CellGrid::columnKind(int col) const { return model_->kind(col - 1); }
bool CellGrid::columnEditable(int col) const { return model_->editable(col - 1); }

const QList<std::pair<QString, QString>>& CellGrid::listItems(int col) const {
    static const QList<std::pair<QString, QString>> none;
    if (col < 1 || col > lists_.size()) return none;
    return lists_[col - 1];
}

bool CellGrid::isListColumn(int col) const { return !listItems(col).isEmpty(); }

bool CellGrid::isTextColumn(int col) const {
    return columnEditable(col) && columnKind(col) != ColumnKind::Check && !isListColumn(col);
}

bool CellGrid::typesText(const QKeyEvent* event) {
    const int ascii = TextBox::keyAsciiOf(event);
    return (ascii != 0 && ascii != 27) || event->matches(QKeySequence::Paste);
}

void CellGrid::toggleCheck(int row, int col) {
    const QString now = cellText(row, col);
    commitUserText(row, col, now.trimmed() == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
}

void CellGrid::pickListEntry(int row, int col, int entry) {
    const auto& items = listItems(col);
    if (entry < 0 || entry >= items.size()) return;
    commitUserText(row, col, items[entry].second);
}

void CellGrid::commitUserText(int row, int col, const QString& text) {
    if (row < 1 || row > rowCount() || col < 1 || col > columnCount()) return;
    emit aboutToEditCell(row, col);
    model_->storeShown(row - 1, col - 1, text);
    emit cellEdited(row, col, text);
}

void CellGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    moving_ = true;
    QTableView::currentChanged(current, previous);
    moving_ = false;
    if (quietMove_ || !previous.isValid() || !current.isValid() || current == previous) return;
    emit currentCellChanged(previous.row() + 1, previous.column() + 1);
}

bool CellGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (!index.isValid()) return QTableView::edit(index, trigger, event);
    const int col = index.column() + 1;
    const bool opening = trigger == QAbstractItemView::AllEditTriggers || (editTriggers() & trigger);
    if (!opening || trigger == QAbstractItemView::NoEditTriggers) return QTableView::edit(index, trigger, event);
    // The drop-down list is the only editor the grid opens, and the user opens
    // it to see its list.
    if (!isListColumn(col) || !columnEditable(col)) return false;
    if (!QTableView::edit(index, trigger, event)) return false;
    if (QComboBox* box = delegate_->takeOpenedBox(); box && box->isVisible()) box->showPopup();
    return true;
}

void CellGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    if (!next && hint != QAbstractItemDelegate::EditPreviousItem) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    // Tab and Shift+Tab out of a drop-down go on as from the closed cell: the
    // cursor moves to the next cell or the one before, and nothing opens
    // there (the view would open that cell's editor, which only a list
    // column has here, and warn where there is none).
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    const QModelIndex to = moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier);
    if (to.isValid()) selectionModel()->setCurrentIndex(to, QItemSelectionModel::NoUpdate);
}

void CellGrid::mousePressEvent(QMouseEvent* event) {
    pressedIndex_ = indexAt(event->position().toPoint());
    pressedWasCurrent_ = pressedIndex_.isValid() && pressedIndex_ == currentIndex();
    QTableView::mousePressEvent(event);
}

void CellGrid::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !at.isValid() || at != pressedIndex_) return;
    const int row = at.row() + 1;
    const int col = at.column() + 1;
    if (columnKind(col) == ColumnKind::Check) {
        toggleCheck(row, col);
    } else if (isListColumn(col) && columnEditable(col) && pressedWasCurrent_) {
        edit(at, QAbstractItemView::AllEditTriggers, event);
    }
    pressedIndex_ = QModelIndex();
}

void CellGrid::keyPressEvent(QKeyEvent* event) {
    const int col = currentCol();
    if (col < 1 || state() == QAbstractItemView::EditingState) {
        QTableView::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    if (key == Qt::Key_Space && columnKind(col) == ColumnKind::Check) {
        toggleCheck(currentRow(), col);
        return;
    }
    const bool dropKey = key == Qt::Key_F4 || (key == Qt::Key_Down && (event->modifiers() & Qt::AltModifier));
    if (dropKey && isListColumn(col) && columnEditable(col)) {
        edit(currentIndex(), QAbstractItemView::AllEditTriggers, event);
        return;
    }
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape: QTableView::keyPressEvent(event); return;
    default: break;
    }
    // A key that types goes to the owner's editor, never into the cell here;
    // nor does any other character search the column for a row to move to.
    if (typesText(event)) {
        if (isTextColumn(col)) emit typingKeyPressed(event);
        event->accept();
        return;
    }
    if (!event->text().isEmpty() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void CellGrid::inputMethodEvent(QInputMethodEvent* event) {
    // Nothing is composed into a cell here.
    event->accept();
}

void CellGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTableView::scrollTo(index.isValid() ? model_->index(index.row(), 0) : index, hint);
}

// Scrolled to the end, the last row lies fully in view at the bottom: the rows
// shown are those that fit whole.
void CellGrid::updateGeometries() {
    QTableView::updateGeometries();
    const int fit = qMax(1, viewport()->height() / (kRowPixels + 1));
    verticalScrollBar()->setMaximum(qMax(0, rowCount() - fit));
}

void CellGrid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    const int from = shownTopRow_;
    shownTopRow_ = topRow();
    if (moving_ || takingBackScroll_) return;
    scrolledFrom_ = from;
    emit currentCellScrolled();
}

void CellGrid::holdScroll() {
    takingBackScroll_ = true;
    verticalScrollBar()->setValue(scrolledFrom_ - 1);
    takingBackScroll_ = false;
}

} // namespace platform
