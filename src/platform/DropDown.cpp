#include "platform/DropDown.h"

#include "platform/ProductStyle.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>

namespace platform {

void setDropDownRows(QComboBox* combo, int rows) {
    combo->setMaxVisibleItems(rows);
    // The list-style popup is the one that keeps to maxVisibleItems.
    combo->setProperty(kListPopupProperty, true);
    // The box takes the style's new answer as it takes a new style: a list it
    // already made (a font set on the box makes it) takes the list's frame and
    // draws its entries as list entries instead of menu items.
    QEvent styleChange(QEvent::StyleChange);
    QCoreApplication::sendEvent(combo, &styleChange);
    // A list made while the box still opened as a menu (a font set on the box
    // makes it) keeps the menu's "no scroll bar"; the list style scrolls.
    combo->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void fitDropDownToEntries(QComboBox* combo) {
    QAbstractItemView* list = combo->view();
    // The list draws its entries in the box's font, not in its own; giving it
    // the box's font keeps the two one.
    list->setFont(combo->font());
    const QFontMetrics metrics(combo->font());
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i) widest = qMax(widest, metrics.horizontalAdvance(combo->itemText(i)));
    QStyle* style = list->style();
    // The item delegates keep this margin on either side of an entry's text.
    const int textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int scrollBar = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list->verticalScrollBar());
    // A list-style popup opens as wide as the box; the popup's layout widens it
    // to the list's minimum, and a menu-style popup keeps to it as well.
    list->setMinimumWidth(widest + 2 * textMargin + scrollBar + 2 * list->frameWidth());
}

} // namespace platform
