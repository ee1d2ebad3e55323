#pragma once
// The cell texts of a CellGrid and its columns' settings (alignment, kind,
// whether a column takes edits).  Texts stored by the program are shown at
// the grid's next repaint; the user's own edits show at once.

#include "platform/ColumnKind.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

namespace platform {

class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(QObject* parent) : QAbstractTableModel(parent) {}

    void reset(int rows, int cols) {
        beginResetModel();
        rows_ = rows;
        cols_ = cols;
        cells_ = QList<QString>(rows * cols);
        align_ = QList<Qt::Alignment>(cols, Qt::AlignLeft);
        kinds_ = QList<ColumnKind>(cols, ColumnKind::Text);
        editable_ = QList<bool>(cols, true);
        dirtyFirst_ = -1;
        dirtyLast_ = -1;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const QString& text = cells_[index.row() * cols_ + index.column()];
        const bool check = kinds_[index.column()] == ColumnKind::Check;
        switch (role) {
        case Qt::DisplayRole: return check ? QVariant() : QVariant(text);
        case Qt::EditRole: return text;
        case Qt::CheckStateRole:
            if (!check) return {};
            return text.trimmed() == QLatin1String("1") ? Qt::Checked : Qt::Unchecked;
        case Qt::TextAlignmentRole: return QVariant::fromValue(align_[index.column()] | Qt::AlignVCenter);
        default: return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (editable_[index.column()] && kinds_[index.column()] != ColumnKind::Check) f |= Qt::ItemIsEditable;
        return f;
    }

    const QString& text(int row, int col) const { return cells_[row * cols_ + col]; }

    // Stores without telling the view; repaintGrid shows it.
    void store(int row, int col, const QString& text) {
        QString& cell = cells_[row * cols_ + col];
        if (cell == text) return;
        cell = text;
        if (dirtyFirst_ < 0 || row < dirtyFirst_) dirtyFirst_ = row;
        if (row > dirtyLast_) dirtyLast_ = row;
    }

    // Stores and shows at once (the user's own edits).
    void storeShown(int row, int col, const QString& text) {
        cells_[row * cols_ + col] = text;
        const QModelIndex i = index(row, col);
        emit dataChanged(i, i);
    }

    bool flush() {
        if (dirtyFirst_ < 0) return false;
        emit dataChanged(index(dirtyFirst_, 0), index(dirtyLast_, cols_ - 1));
        dirtyFirst_ = dirtyLast_ = -1;
        return true;
    }

    // The settings of column `col` (from 0); outside the grid a column is a
    // left-aligned text column that takes no edit.
    Qt::Alignment alignment(int col) const { return align_.value(col, Qt::AlignLeft); }
    void setAlignment(int col, Qt::Alignment alignment) { align_[col] = alignment; }
    ColumnKind kind(int col) const { return kinds_.value(col, ColumnKind::Text); }
    void setKind(int col, ColumnKind kind) { kinds_[col] = kind; }
    bool editable(int col) const { return editable_.value(col, false); }
    void setEditable(int col, bool editable) { editable_[col] = editable; }

private:
    int rows_ = 0;
    int cols_ = 0;
    QList<QString> cells_;
    QList<Qt::Alignment> align_;
    QList<ColumnKind> kinds_;
    QList<bool> editable_;
    int dirtyFirst_ = -1;
    int dirtyLast_ = -1;
};

} // namespace platform
