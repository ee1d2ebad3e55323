#pragma once
// The HVN-54 airband editor: one or six frequencies in a small list, the
// "VRK54" settings file with the Com Port position, channel count, serial
// number and recent files, "*.54" channel files, the printout with the serial
// number, and the transfers with the radio's text menu.
//
// The window builds its controls and wires them to the parts it owns, one per
// role: the channel list (the editing state), the status line, the file and
// print commands, the commands of the window as a whole, and the transfer
// host the radio dialogue works through.

#include "editors/hvn54/AirbandBusy.h"
#include "editors/hvn54/AirbandChannelList.h"
#include "editors/hvn54/AirbandFileCommands.h"
#include "editors/hvn54/AirbandPrintCommand.h"
#include "editors/hvn54/AirbandSettingsStore.h"
#include "editors/hvn54/AirbandStatusLine.h"
#include "editors/hvn54/AirbandTransferHost.h"
#include "editors/hvn54/AirbandWidgets.h"
#include "editors/hvn54/AirbandWindowCommands.h"
#include "platform/comport/ComPortMenu.h"
#include "platform/serial/SerialControl.h"

#include <QList>
#include <QMainWindow>
#include <QString>

#include <memory>

class QAction;

namespace hvn54 {

class AirbandEditor : public QMainWindow {
public:
    // The window starts up at once on `port`, its serial port control.
    explicit AirbandEditor(std::unique_ptr<platform::SerialControl> port, QWidget* parent = nullptr);
    ~AirbandEditor() override;

    const AirbandWidgets& widgets() const { return widgets_; }
    AirbandChannelList& channels() { return channels_; }
    AirbandStatusLine& statusLine() { return statusLine_; }
    AirbandFileCommands& files() { return files_; }
    AirbandPrintCommand& printing() { return printing_; }
    AirbandTransferHost& transfers() { return transfers_; }
    AirbandBusy& busy() { return busy_; }
    const AirbandSettings& settings() const { return settings_.values(); }

    platform::SerialControl& serialPort() { return *port_; }
    // The port the transfers open, from the Com Port menu.
    int portNumber() const { return comPorts_.portNumber(); }
    QList<QAction*> comPortItems() const { return comPortItems_; } // items 1 to n
    // A menu item by its name: "mopen", "mmru1", "m_644", ...
    QAction* menuItem(const QString& name) const;

    bool openComPort(int port);
    void closeComPort(int port);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void wireCommands();
    void startUp();
    void runToolbarButton(const QString& key);
    // Before a command that reads or replaces the rows: the check of an
    // edit still open in the list (Cancel: false, the warning up, the edit
    // kept), then the edit goes into its row.
    bool mayUseRows();
    void showComPortItems();

    std::unique_ptr<platform::SerialControl> port_;
    const AirbandWidgets widgets_;
    AirbandSettingsStore settings_;
    AirbandBusy busy_;
    platform::ComPortMenu comPorts_;
    QList<QAction*> comPortItems_;
    AirbandStatusLine statusLine_;
    AirbandChannelList channels_;
    AirbandFileCommands files_;
    AirbandPrintCommand printing_;
    AirbandTransferHost transfers_;
    AirbandWindowCommands windowCommands_;
};

// Opens the editor on the program's serial port control, modeless and deleted
// when it closes; while it is open a second call shows the same window.
void showEditor();

} // namespace hvn54
