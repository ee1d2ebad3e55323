/*
 * Mirrors a ComPortMenu into a QMenu. When the item count is unchanged, the existing actions are
 * relabelled and re-ticked in place. Otherwise every action is removed and made anew, each wired
 * to onClick with its 1-based index.
 */
#include "platform/comport/ComPortMenuView.h"

#include <QAction>
#include <QMenu>

namespace platform {

void showComPortMenu(const ComPortMenu& model, QMenu* menu, QAction* placeholder, QList<QAction*>& items,
                     const std::function<void(int)>& onClick) {
    placeholder->setVisible(model.placeholderVisible());
    if (items.size() == model.itemCount()) {
        // The same ports: only the tick moves.
        for (int i = 1; i <= model.itemCount(); ++i) {
            items[i - 1]->setText(model.caption(i));
            items[i - 1]->setChecked(model.isChecked(i));
        }
        return;
    }
    for (QAction* a : items) {
        menu->removeAction(a);
        a->setObjectName(QString());
        a->deleteLater(); // it may be the item being clicked
    }
    items.clear();
    for (int i = 1; i <= model.itemCount(); ++i) {
        QAction* a = menu->addAction(model.caption(i));
        a->setObjectName(QStringLiteral("mnuCOMList%1").arg(i));
        a->setCheckable(true);
        a->setChecked(model.isChecked(i));
        // The lambda captures `i` by value, so each action reports its own item number long after
        // the loop has ended.
        QObject::connect(a, &QAction::triggered, menu, [onClick, i] { onClick(i); });
        items << a;
    }
}

} // namespace platform
