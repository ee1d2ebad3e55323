#pragma once
// The Com Port menu model shown in a window's menu: the "-" placeholder's
// visibility, one checkable item per listed port ("mnuCOMList1" ...) and the tick.

#include "platform/comport/ComPortMenu.h"

#include <QList>

#include <functional>

class QAction;
class QMenu;

namespace platform {

// Brings `menu` in line with `model`.  `items` keeps the actions of items 1 to n
// from one call to the next: with the same number of ports only texts and the
// tick change, otherwise the items are made anew.  A click on item i calls
// `onClick(i)`.
void showComPortMenu(const ComPortMenu& model, QMenu* menu, QAction* placeholder, QList<QAction*>& items,
                     const std::function<void(int)>& onClick);

} // namespace platform
