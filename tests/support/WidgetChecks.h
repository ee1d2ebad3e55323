#pragma once
// Checks of what a window shows a person: texts cut short by the control that
// holds them or covered by another, where a text's ink lies, the texts a
// control draws, list entries out of view, and how many entries an open
// drop-down list shows and which it cuts.

#include "platform/LabelTitles.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTreeWidget>

#include <string>
#include <utility>

namespace testsupport {

// What the open list of a drop-down box shows: the entries in view whole,
// whether a scroll bar leads to the others, and the entries whose text the
// list cuts short (one line each, with the room needed and had).
struct OpenList {
    int wholeRows = -1;
    bool scrollBar = false;
    QStringList cutEntries;
};

namespace detail {

// The room across an entry of `view` for its text: the entry within the
// viewport, less a scroll bar that lies over it, less the text margins the
// item delegates keep on either side.
inline int entryTextRoom(QAbstractItemView* view, const QModelIndex& index) {
    const QRect viewport = view->viewport()->geometry();
    QRect entry = view->visualRect(index).translated(viewport.topLeft());
    entry.setLeft(qMax(entry.left(), viewport.left()));
    entry.setRight(qMin(entry.right(), viewport.right()));
    const QScrollBar* bar = view->verticalScrollBar();
    if (bar->isVisible()) {
        const QRect barRect(bar->mapTo(view, QPoint(0, 0)), bar->size());
        if (barRect.left() <= entry.right() && barRect.right() >= entry.left())
            entry.setRight(qMin(entry.right(), barRect.left() - 1));
    }
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return entry.width() - 2 * margin;
}

// A paint device that keeps the texts drawn on it and draws nothing.
class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    QStringList texts;

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        case PdmWidthMM: return size_.width() * 254 / 960;
        case PdmHeightMM: return size_.height() * 254 / 960;
        default: return 96; // the colour count and the resolutions
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(QStringList& texts) : QPaintEngine(AllFeatures), texts_(texts) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts_ << item.text(); }
        Type type() const override { return User; }

    private:
        QStringList& texts_;
    };
    QSize size_;
    mutable Engine engine_{texts};
};

} // namespace detail

// Where `combo` draws its text, as its style lays the box out.
inline QRect comboTextField(const QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
}

// The texts `widget` draws (its children's among them), in the order it draws them.
inline QStringList drawnTexts(QWidget* widget) {
    detail::TextRecorder recorder(widget->size());
    widget->render(&recorder);
    return recorder.texts;
}

// Looks at the list of `combo` as it is shown (wholeRows -1 when it is not).
inline OpenList shownList(QComboBox* combo) {
    QAbstractItemView* view = combo->view();
    OpenList shown;
    if (!view->isVisible() || !QTest::qWaitForWindowExposed(view->window())) return shown;
    shown.wholeRows = 0;
    const QRect area = view->viewport()->rect();
    // The list's own font, and the box's, in which the list draws its entries.
    const QFontMetrics listMetrics(view->font());
    const QFontMetrics boxMetrics(combo->font());
    for (int i = 0; i < combo->count(); ++i) {
        const QModelIndex index = view->model()->index(i, 0);
        if (area.contains(view->visualRect(index))) ++shown.wholeRows;
        const QString text = combo->itemText(i);
        const int needed = qMax(listMetrics.horizontalAdvance(text), boxMetrics.horizontalAdvance(text));
        const int room = detail::entryTextRoom(view, index);
        if (needed > room)
            shown.cutEntries << QStringLiteral("\"%1\": needs %2, has %3").arg(text).arg(needed).arg(room);
    }
    const QScrollBar* bar = view->verticalScrollBar();
    shown.scrollBar = bar->isVisible() && bar->width() > 0 && bar->maximum() > bar->minimum();
    return shown;
}

// Opens the list of `combo`, looks at it, and closes it.
inline OpenList openList(QComboBox* combo) {
    combo->showPopup();
    const OpenList shown = shownList(combo);
    combo->hidePopup();
    return shown;
}

// The entries the open list of `combo` shows whole.
inline int openListRows(QComboBox* combo) { return openList(combo).wholeRows; }

namespace detail {

// "Desc", or "QLabel in FrameBasic" for a control without a name.
inline QString nameOf(const QWidget* w) {
    if (!w->objectName().isEmpty()) return w->objectName();
    const QString parent = w->parentWidget() ? nameOf(w->parentWidget()) : QStringLiteral("no window");
    return QStringLiteral("%1 in %2").arg(QLatin1String(w->metaObject()->className()), parent);
}

inline QString describe(const QWidget* w, const QString& text, int needed, int room) {
    return QStringLiteral("%1 \"%2\": needs %3, has %4").arg(nameOf(w), text).arg(needed).arg(room);
}

// Where a label draws its texts: each laid out in its room with its flags,
// and seen within its clip, in the label's coordinates.  A label whose
// titles stand at places of their own has one text per title, laid out
// within the place's margins and cut at the place's edges.
struct LabelText {
    QString text;
    QRect room;
    QRect clip;
    int flags;
};
inline QList<LabelText> labelTexts(const QLabel* label) {
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText) return {};
    const QRect contents = label->contentsRect();
    const QList<platform::TitlePlace> places = platform::labelTitlePlaces(label);
    if (!places.isEmpty()) {
        QList<LabelText> texts;
        const QStringList titles = platform::labelTitles(label->text());
        const int vertical = int(label->alignment() & Qt::AlignVertical_Mask);
        for (qsizetype i = 0; i < titles.size(); ++i) {
            // A title without a place is not drawn: it has no room at all.
            if (i >= places.size()) {
                texts.append({titles[i], QRect(), QRect(), vertical});
                continue;
            }
            const platform::TitlePlace& place = places[i];
            const QRect area =
                QRect(place.area.left(), contents.top(), place.area.width(), contents.height()).intersected(contents);
            texts.append({titles[i], area.adjusted(place.margin, 0, -place.margin, 0), area,
                          int(place.alignment & Qt::AlignHorizontal_Mask) | vertical});
        }
        return texts;
    }
    const int indent = label->indent() > 0 ? label->indent() : 0;
    const QRect room = contents.adjusted(label->margin() + indent, label->margin(), -label->margin(), -label->margin());
    return {{label->text(), room, room, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0)}};
}

// A label's text keeps at least a pixel's gap before the boxes, lists and
// buttons beside it (frames and pictures may lie behind a label).
inline void checkClearOfControls(const QLabel* label, const QRect& drawn, const QString& text, QStringList& out) {
    if (!label->parentWidget() || label->isHidden() || drawn.isEmpty()) return;
    const QRect ink = drawn.translated(label->pos()).adjusted(-1, 0, 1, 0);
    for (const QObject* child : label->parentWidget()->children()) {
        const auto* other = qobject_cast<const QWidget*>(child);
        if (!other || other->isHidden() || other->isWindow()) continue;
        if (!qobject_cast<const QLineEdit*>(other) && !qobject_cast<const QComboBox*>(other) &&
            !qobject_cast<const QAbstractButton*>(other) && !qobject_cast<const QAbstractItemView*>(other))
            continue;
        if (other->geometry().intersects(ink))
            out << QStringLiteral("%1 \"%2\": touches %3").arg(nameOf(label), text, nameOf(other));
    }
}

// A label's texts whole within their clip: its contents with its margin and
// indent taken off, or the place of each title.
inline void checkLabel(const QLabel* label, QStringList& out) {
    for (const LabelText& t : labelTexts(label)) {
        const QRect drawn = label->fontMetrics().boundingRect(t.room, t.flags, t.text);
        if (drawn.left() < t.clip.left() || drawn.right() > t.clip.right())
            out << describe(label, t.text, drawn.width(), t.clip.width());
        else if (drawn.top() < t.clip.top() || drawn.bottom() > t.clip.bottom())
            out << describe(label, t.text, drawn.height(), t.clip.height()) + QStringLiteral(" (height)");
        checkClearOfControls(label, drawn.intersected(t.clip), t.text, out);
    }
}

// A check or option button without a text of its own (a label beside it names
// it) shows its whole box or circle.
inline void checkIndicator(const QAbstractButton* button, QStringList& out) {
    const bool radio = button->inherits("QRadioButton");
    if (!radio && !button->inherits("QCheckBox")) return;
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect indicator = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    if (!button->rect().contains(indicator))
        out << QStringLiteral("%1: its %2 needs %3 x %4, has %5 x %6")
                   .arg(nameOf(button), radio ? QStringLiteral("circle") : QStringLiteral("box"))
                   .arg(indicator.right() + 1)
                   .arg(indicator.bottom() + 1)
                   .arg(button->width())
                   .arg(button->height());
}

// Every entry of a drop-down list within the box's text field.
inline void checkComboBox(const QComboBox* combo, QStringList& out) {
    const QRect field = comboTextField(combo);
    for (int i = 0; i < combo->count(); ++i) {
        const int needed = combo->fontMetrics().horizontalAdvance(combo->itemText(i));
        if (needed > field.width()) out << describe(combo, combo->itemText(i), needed, field.width());
    }
}

// A text box's text within the box, its frame and margins taken off.
inline void checkLineEdit(const QLineEdit* box, QStringList& out) {
    if (box->text().isEmpty()) return;
    const int frame = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    const QMargins margins = box->textMargins();
    const int room = box->width() - 2 * frame - margins.left() - margins.right() - 4;
    const int needed = box->fontMetrics().horizontalAdvance(box->text());
    if (needed > room) out << describe(box, box->text(), needed, room);
}

// A control of a frame that reaches past the frame's right or bottom edge.
inline void checkInsideFrame(const QWidget* w, QStringList& out) {
    const auto* frame = qobject_cast<const QGroupBox*>(w->parentWidget());
    if (!frame || w->isHidden()) return;
    if (w->geometry().right() >= frame->width() || w->geometry().bottom() >= frame->height())
        out << nameOf(w) + QStringLiteral(": outside its frame");
}

} // namespace detail

// The texts of `window` that do not fit the control that shows them: labels,
// text boxes, check and option buttons, frame captions and drop-down list
// entries, shown or hidden; label texts that touch a control beside them; check
// and option buttons without text whose box or circle is cut; and controls that
// reach out of their frame.  One line each, naming the control, its text and
// the room it needed.
// Empty when every text fits.
inline std::string clippedTexts(QWidget* window) {
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        detail::checkInsideFrame(w, out);
        if (auto* box = qobject_cast<QLineEdit*>(w);
            box && !box->inherits("QAbstractSpinBox") && !qobject_cast<QComboBox*>(box->parentWidget())) {
            detail::checkLineEdit(box, out);
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            detail::checkLabel(label, out);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            detail::checkComboBox(combo, out);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->text().isEmpty()) {
            detail::checkIndicator(button, out);
        } else if (button) {
            if (button->sizeHint().width() > button->width())
                out << detail::describe(button, button->text(), button->sizeHint().width(), button->width());
        } else if (auto* frame = qobject_cast<QGroupBox*>(w); frame && !frame->title().isEmpty()) {
            if (frame->minimumSizeHint().width() > frame->width())
                out << detail::describe(frame, frame->title(), frame->minimumSizeHint().width(), frame->width());
        }
    }
    return out.join(QLatin1Char('\n')).toStdString();
}

// The texts of `window`'s labels that a control stacked above the label
// covers in part, one line each, naming the label, its text and the control.
// Empty when no text is covered.
inline std::string coveredTexts(QWidget* window) {
    QStringList out;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        QWidget* parent = label->parentWidget();
        if (!parent) continue;
        const QObjectList& stack = parent->children(); // from the bottom up
        for (const detail::LabelText& t : detail::labelTexts(label)) {
            const QRect drawn = label->fontMetrics().boundingRect(t.room, t.flags, t.text).translated(label->pos());
            for (qsizetype i = stack.indexOf(label) + 1; i < stack.size(); ++i) {
                const auto* above = qobject_cast<const QWidget*>(stack[i]);
                if (above && !above->isWindow() && above->geometry().intersects(drawn))
                    out << QStringLiteral("%1 \"%2\": covered by %3")
                               .arg(detail::nameOf(label), t.text, detail::nameOf(above));
            }
        }
    }
    return out.join(QLatin1Char('\n')).toStdString();
}

// The first and last column of `area` (in `widget`'s coordinates) with a
// dark pixel of the widget's picture in it: where a text's ink lies.
// {-1, -1} when there is none.
inline std::pair<int, int> inkColumns(QWidget* widget, const QRect& area) {
    const QImage image = widget->grab().toImage();
    const QRect scanned = area.intersected(image.rect());
    std::pair<int, int> ink{-1, -1};
    for (int x = scanned.left(); x <= scanned.right(); ++x) {
        for (int y = scanned.top(); y <= scanned.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) >= 128) continue;
            if (ink.first < 0) ink.first = x;
            ink.second = x;
            break;
        }
    }
    return ink;
}

// The entries of a one-column list that a person cannot read without scrolling,
// one line each: out of view, or wider than the column; and a horizontal scroll
// bar.  Empty when every entry is in view.
inline std::string hiddenEntries(QTreeWidget* list) {
    QStringList out;
    const QRect view = list->viewport()->rect();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        const QRect rect = list->visualItemRect(item);
        const int needed = list->fontMetrics().horizontalAdvance(item->text(0));
        if (!view.contains(rect))
            out << item->text(0) + QStringLiteral(": out of view");
        else if (needed > rect.width())
            out << item->text(0) + QStringLiteral(": wider than its column");
    }
    if (list->horizontalScrollBar()->isVisible()) out << QStringLiteral("horizontal scroll bar");
    return out.join(QLatin1Char('\n')).toStdString();
}

} // namespace testsupport
