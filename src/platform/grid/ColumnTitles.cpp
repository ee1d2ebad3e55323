#include "platform/grid/ColumnTitles.h"

#include "platform/LabelTitles.h"
#include "platform/grid/CellGrid.h"

#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QStyle>

namespace platform {

void placeTitlesOverColumns(QLabel* label, const CellGrid* grid) {
    const QPointer<const CellGrid> columns(grid);
    placeLabelTitles(label, [label, columns] {
        QList<TitlePlace> places;
        if (!columns) return places;
        // The cells' own text margin, as the grid's items draw it.
        const int margin = columns->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, columns) + 1;
        const QPoint origin = label->mapFromGlobal(columns->viewport()->mapToGlobal(QPoint(0, 0)));
        for (int col = 1; col <= columns->columnCount(); ++col) {
            if (columns->columnTitle(col).isEmpty()) continue;
            places.append({QRect(origin.x() + columns->columnViewportPosition(col - 1), 0,
                                 columns->columnWidth(col - 1), label->height()),
                           margin, columns->columnAlignment(col)});
        }
        return places;
    });
    // Columns get their widths when the grid is set up, after the label.
    QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionResized, label, qOverload<>(&QWidget::update));
}

} // namespace platform
