#pragma once
// Checks of what a window shows a person: texts cut short by the control that
// holds them, list entries out of view, and how many entries an open drop-down
// list shows.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QScrollBar>
#include <QStringList>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTreeWidget>

#include <string>

namespace testsupport {

// Opens the list of `combo`, counts the entries it shows whole, and closes it.
inline int openListRows(QComboBox* combo) {
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    if (!QTest::qWaitForWindowExposed(view->window())) return -1;
    int whole = 0;
    const QRect area = view->viewport()->rect();
    for (int i = 0; i < combo->count(); ++i)
        if (area.contains(view->visualRect(view->model()->index(i, 0)))) ++whole;
    combo->hidePopup();
    return whole;
}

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

// A label's text within its contents, its margin and indent taken off.
inline void checkLabel(const QLabel* label, QStringList& out) {
    if (label->text().isEmpty() || label->textFormat() == Qt::RichText) return;
    const int indent = label->indent() > 0 ? label->indent() : 0;
    const QRect room = label->contentsRect().adjusted(label->margin() + indent, label->margin(),
                                                      -label->margin(), -label->margin());
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
    if (needed.width() > room.width()) out << describe(label, label->text(), needed.width(), room.width());
    else if (needed.height() > room.height())
        out << describe(label, label->text(), needed.height(), room.height()) + QStringLiteral(" (height)");
}

// Every entry of a drop-down list within the box's text field.
inline void checkComboBox(const QComboBox* combo, QStringList& out) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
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
// entries, shown or hidden, and controls that reach out of their frame; one
// line each, naming the control, its text and the room it needed.
// Empty when every text fits.
inline std::string clippedTexts(QWidget* window) {
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        detail::checkInsideFrame(w, out);
        if (auto* box = qobject_cast<QLineEdit*>(w); box && !box->inherits("QAbstractSpinBox") &&
                                                     !qobject_cast<QComboBox*>(box->parentWidget())) {
            detail::checkLineEdit(box, out);
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            detail::checkLabel(label, out);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            detail::checkComboBox(combo, out);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
            if (button->sizeHint().width() > button->width())
                out << detail::describe(button, button->text(), button->sizeHint().width(), button->width());
        } else if (auto* frame = qobject_cast<QGroupBox*>(w); frame && !frame->title().isEmpty()) {
            if (frame->minimumSizeHint().width() > frame->width())
                out << detail::describe(frame, frame->title(), frame->minimumSizeHint().width(), frame->width());
        }
    }
    return out.join(QLatin1Char('\n')).toStdString();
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
        if (!view.contains(rect)) out << item->text(0) + QStringLiteral(": out of view");
        else if (needed > rect.width()) out << item->text(0) + QStringLiteral(": wider than its column");
    }
    if (list->horizontalScrollBar()->isVisible()) out << QStringLiteral("horizontal scroll bar");
    return out.join(QLatin1Char('\n')).toStdString();
}

} // namespace testsupport
