#include "DropDown.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace platform {

void setDropDownRows(QComboBox* combo, int rows) {
    combo->setMaxVisibleItems(rows);
    // The list-style popup is the one that keeps to maxVisibleItems.
    combo->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    // A list made while the box still opened as a menu (a font set on the box
    // makes it) keeps the menu's "no scroll bar"; the list style scrolls.
    combo->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

} // namespace platform
