#pragma once
// The Com Port menu of a pattern editor as a model the window shows: item 0 is
// the "-" placeholder (hidden once the ports are listed), items 1 to n are the
// ports that could be opened ("COM3", "COM12"), at most one item is ticked, and
// the chosen port number is what the transfers open.

#include "platform/serial/SerialControl.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

class ComPortMenu {
public:
    // listComPorts: probes ports 1 to 22 and rebuilds items 1 to n, one per port
    // that opened, in ascending order; hides the placeholder.  No item ticked.
    void listPorts(SerialControl& comm);
    // The same from an already probed list (ascending port numbers).
    void setPorts(const QList<int>& ports);

    // Items 1 to n.
    int itemCount() const { return static_cast<int>(ports_.size()); }
    // "COM" and the port number of item `index` (1-based); empty when there is
    // no such item.
    QString caption(int index) const;
    QStringList captions() const;
    bool placeholderVisible() const { return placeholderVisible_; }
    // The ticked item, 0 when none.
    int checkedItem() const { return checkedItem_; }
    bool isChecked(int index) const { return index != 0 && index == checkedItem_; }

    // The port the transfers open (portNumber): 1 until a listed port is chosen.
    int portNumber() const { return portNumber_; }

    // The Click handler of mnuCOMList: index 0 does nothing; otherwise every
    // tick is removed, SelectComPort runs and item `index` is ticked (no item
    // when `index` is beyond the list).
    void click(int index);

    // SelectComPort: remembers the position through `storePosition`, then takes
    // the port number from the caption of item `index` (1 when there is no such
    // item or the number is 0).
    void selectComPort(int index);

    // Called by selectComPort with the chosen menu position: the editor puts it
    // into portMenuIndex of its port record and writes record 1 of its defaults
    // file (failures are the editor's to ignore).
    std::function<void(int position)> storePosition;
    // Called after the items or the tick changed, so the window can redraw its menu.
    std::function<void()> changed;

private:
    void notify();

    QList<int> ports_;
    bool placeholderVisible_ = true;
    int checkedItem_ = 0;
    int portNumber_ = 1;
};

} // namespace platform
