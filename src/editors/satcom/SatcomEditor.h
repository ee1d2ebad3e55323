#pragma once
// The satcom message and phone-book editor: the four lists of the satellite
// unit in report view, the message editor with its counter, the forwarding
// boxes of the addresses, the toolbar (open, save, upload, download, Clear
// Data) and the orange warning label where transfers say how they ended.  The
// window is opened from the WORV-3844 editor only, modally; closing it
// discards its data.
//
// The window builds its controls and wires them to the parts it owns, one per
// role: the rows (the editing state), the warning label, the file commands
// and the transfer host.

#include "editors/satcom/SatcomFileCommands.h"
#include "editors/satcom/SatcomRows.h"
#include "editors/satcom/SatcomTransferHost.h"
#include "editors/satcom/SatcomWarning.h"
#include "editors/satcom/SatcomWidgets.h"
#include "platform/serial/SerialControl.h"

#include <QDialog>
#include <QPoint>

#include <memory>
#include <optional>

namespace satcom {

// The door from the WORV-3844 editor: `port` is that editor's serial port
// number, `worvTopLeft` its window's outer top-left corner in screen pixels.
// Shows the satcom editor modally without owner and returns when it closes.
void showSatcomEditor(int port, const QPoint& worvTopLeft);

class SatcomEditor : public QDialog {
public:
    // `port` is the window's own serial port control.  The window starts up
    // when it is first shown, so the port number and the place are set before.
    explicit SatcomEditor(std::unique_ptr<platform::SerialControl> port);
    ~SatcomEditor() override;

    // The WORV-3844 window's outer top-left corner; the window places itself
    // 40 twips right of and 400 twips below it when it starts up.
    void placeBeside(const QPoint& worvTopLeft) { anchor_ = worvTopLeft; }

    // What a click on the toolbar button of `key` does; nothing while a
    // transfer runs.
    void runToolbarButton(const QString& key);

    const SatcomWidgets& widgets() const { return widgets_; }
    SatcomRows& rows() { return rows_; }
    SatcomWarning& warning() { return warning_; }
    SatcomFileCommands& files() { return files_; }
    SatcomTransferHost& transfers() { return transfers_; }
    platform::SerialControl& serialPort() { return *port_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startUp();

    std::unique_ptr<platform::SerialControl> port_;
    SatcomWidgets widgets_;
    SatcomRows rows_;
    SatcomWarning warning_;
    SatcomFileCommands files_;
    SatcomTransferHost transfers_;
    std::optional<QPoint> anchor_;
    bool started_ = false;
};

} // namespace satcom
