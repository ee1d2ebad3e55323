#include "DropDown.h"

#include <QComboBox>

namespace platform {

void setDropDownRows(QComboBox* combo, int rows) {
    combo->setMaxVisibleItems(rows);
    // The list-style popup is the one that keeps to maxVisibleItems.
    combo->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
}

} // namespace platform
