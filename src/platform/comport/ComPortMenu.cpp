/*
 * Holds the Com Port menu's state. setPorts replaces the items, clears the tick and hides the
 * placeholder. A click stores the position, takes the port number from the item's caption and
 * ticks the item. Each change ends in notify.
 */
#include "platform/comport/ComPortMenu.h"

#include "platform/comport/ComPorts.h"

namespace platform {

void ComPortMenu::listPorts(SerialControl& comm) { setPorts(listComPorts(comm)); }

void ComPortMenu::setPorts(const QList<int>& ports) {
    ports_ = ports;
    checkedItem_ = 0;
    placeholderVisible_ = false;
    notify();
}

QString ComPortMenu::caption(int index) const {
    if (index < 1 || index > itemCount()) return {};
    return QStringLiteral("COM%1").arg(ports_[index - 1]);
}

QStringList ComPortMenu::captions() const {
    QStringList out;
    for (int i = 1; i <= itemCount(); ++i) out << caption(i);
    return out;
}

void ComPortMenu::click(int index) {
    if (index == 0) return;
    checkedItem_ = 0;
    selectComPort(index);
    if (index >= 1 && index <= itemCount()) checkedItem_ = index;
    notify();
}

void ComPortMenu::selectComPort(int index) {
    if (storePosition) storePosition(index);
    // Dropping "COM" from the caption "COM12" leaves "12"; an index with no item gives an empty
    // caption, and so port 1.
    const QString digits = caption(index).mid(3);
    if (digits.isEmpty()) {
        portNumber_ = 1;
    } else {
        bool ok = false;
        const int value = digits.toInt(&ok);
        if (ok) portNumber_ = value;
    }
    if (portNumber_ == 0) portNumber_ = 1;
}

void ComPortMenu::notify() {
    if (changed) changed();
}

} // namespace platform
