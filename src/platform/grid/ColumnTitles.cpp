#include "ColumnTitles.h"

#include "ubGrid.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QStyleOptionFrame>

namespace platform {
namespace {

class TitlePainter : public QObject {
public:
    TitlePainter(QLabel* label, const ubGrid* grid) : QObject(label), grid_(grid) {
        label->installEventFilter(this);
        // Columns get their widths when the grid is set up, after the label.
        connect(grid->horizontalHeader(), &QHeaderView::sectionResized, label, qOverload<>(&QWidget::update));
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !grid_) return false;
        paint(static_cast<QLabel*>(watched));
        return true;
    }

private:
    // The frame as QFrame draws it.
    static void drawFrame(QLabel* label, QPainter& p) {
        QStyleOptionFrame option;
        option.initFrom(label);
        option.rect = label->frameRect();
        option.frameShape = QFrame::Shape(label->frameShape());
        option.lineWidth = label->lineWidth();
        option.midLineWidth = label->midLineWidth();
        if (label->frameShadow() == QFrame::Sunken) option.state |= QStyle::State_Sunken;
        else if (label->frameShadow() == QFrame::Raised) option.state |= QStyle::State_Raised;
        label->style()->drawControl(QStyle::CE_ShapedFrame, &option, &p, label);
    }

    void paint(QLabel* label) const {
        QPainter p(label);
        drawFrame(label, p);
        const QStringList titles =
            label->text().trimmed().split(QRegularExpression(QStringLiteral(" {3,}")), Qt::SkipEmptyParts);
        const QRect contents = label->contentsRect();
        p.setClipRect(contents);
        p.setFont(label->font());
        p.setPen(label->palette().color(label->foregroundRole()));
        // The cells' own text margin, as the grid's items draw it.
        const int margin = grid_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid_) + 1;
        const QPoint origin = label->mapFromGlobal(grid_->viewport()->mapToGlobal(QPoint(0, 0)));
        int next = 0;
        for (int col = 1; col <= grid_->Cols() && next < titles.size(); ++col) {
            if (grid_->columnTitle(col).isEmpty()) continue;
            const QRect column(origin.x() + grid_->columnViewportPosition(col - 1), contents.top(),
                               grid_->columnWidth(col - 1), contents.height());
            p.save();
            p.setClipRect(column.intersected(contents));
            p.drawText(column.adjusted(margin, 0, -margin, 0),
                       int(grid_->columnAlignment(col) & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter |
                           Qt::TextDontClip,
                       titles[next++]);
            p.restore();
        }
    }

    QPointer<const ubGrid> grid_;
};

} // namespace

void placeTitlesOverColumns(QLabel* label, const ubGrid* grid) {
    new TitlePainter(label, grid);
    label->update();
}

} // namespace platform
