#include "platform/DropDown.h"

#include "platform/ProductStyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

namespace platform {
namespace {

// The box whose list is the open popup, if one is.
QComboBox* boxOfOpenList() {
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? qobject_cast<QComboBox*>(popup->parentWidget()) : nullptr;
}

// True for a key that leaves an open list: the keys that move the focus on
// and those that reach for the menus.
bool leavesList(const QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_Menu:
    case Qt::Key_F10: return true;
    default: return key->modifiers().testAnyFlags(Qt::AltModifier | Qt::MetaModifier);
    }
}

class OpenListWatch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::Wheel) return false;
        QComboBox* box = boxOfOpenList();
        if (!box) return false;
        QWidget* popup = QApplication::activePopupWidget();
        if (event->type() == QEvent::Wheel) {
            // Over the list a wheel step scrolls it; anywhere else it leaves.
            const QPoint at = static_cast<QWheelEvent*>(event)->globalPosition().toPoint();
            if (popup->frameGeometry().contains(at)) return false;
            box->hidePopup();
            return true;
        }
        // The key reaches the popup first; the rest of its way runs inside it.
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != popup) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!leavesList(key)) return false;
        const QPointer<QComboBox> guard(box);
        box->hidePopup();
        // Tab and Shift+Tab go on from the box as from a closed one.  A box
        // that is an item view's editor hands them to the view's delegate,
        // which closes the editor the view's way and moves the cursor on.
        if (guard && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(box, &again);
        }
        return true;
    }
};

} // namespace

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

void closeListsWhenLeft() {
    static QPointer<OpenListWatch> watch;
    if (!watch && qApp) {
        watch = new OpenListWatch(qApp);
        qApp->installEventFilter(watch);
    }
}

} // namespace platform
