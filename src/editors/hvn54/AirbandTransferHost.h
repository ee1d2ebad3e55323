#pragma once
// The editor's side of the radio dialogue: it owns the dialogue and lends it
// the window's serial port, rows, terminal log and status line.  The Data
// menu items and the toolbar's "download" and "upload" keys start transfers
// here; each runs from the dialogue's own timer, so the starts return at once.

#include "editors/hvn54/AirbandBusy.h"
#include "editors/hvn54/AirbandChannelList.h"
#include "editors/hvn54/AirbandStatusLine.h"
#include "editors/hvn54/AirbandWidgets.h"
#include "editors/hvn54/dialogue/AirbandDialogue.h"
#include "editors/hvn54/dialogue/DialogueHost.h"
#include "platform/comport/ComPortMenu.h"
#include "platform/serial/SerialControl.h"

#include <QObject>
#include <QString>

class QWidget;

namespace hvn54 {

class AirbandTransferHost : public QObject, public DialogueHost {
public:
    AirbandTransferHost(QWidget& window, const AirbandWidgets& widgets, AirbandChannelList& channels,
                        AirbandStatusLine& statusLine, AirbandBusy& busy, platform::SerialControl& port,
                        const platform::ComPortMenu& comPorts);

    AirbandDialogue& dialogue() { return dialogue_; }
    void startDownload() { dialogue_.startDownload(); }
    void startUpload() { dialogue_.startUpload(); }

    // ---- DialogueHost ------------------------------------------------------------
    platform::SerialControl& serialPort() override { return port_; }
    int portNumber() const override { return comPorts_.portNumber(); }
    bool singleChannel() const override { return channels_.singleChannel(); }
    QString rowText(int row) const override { return channels_.rowText(row); }
    AirbandCheck checkFrequency(const QString& text) override;
    void setRow(int row, const QString& text, bool wide) override { channels_.setRow(row, text, wide); }
    void selectRow(int row) override { channels_.selectRow(row); }
    void endRowSelection() override;

    void setLogText(const QString& text) override;
    void appendLog(const QString& text) override;
    void scrollLog(int selectionStart) override;

    void setStatusCaption(const QString& text) override { statusLine_.setText(text); }
    void setStatusVisible(bool visible) override { statusLine_.setVisible(visible); }
    void setStatusHighlight(bool on) override { statusLine_.setHighlight(on); }
    void setHeadingVisible(bool visible) override { statusLine_.setHeadingVisible(visible); }
    void setEepromCountText(const QString& text) override { statusLine_.setEepromSeconds(text); }

    // The "print", "upload" and "download" buttons and the Download and Upload items.
    void enableTransferCommands(bool enable) override;
    void setTransferBusy(bool busy) override { busy_.setTransferRunning(busy); }
    void showMessage(const QString& text) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    const AirbandWidgets& widgets_;
    AirbandChannelList& channels_;
    AirbandStatusLine& statusLine_;
    AirbandBusy& busy_;
    platform::SerialControl& port_;
    const platform::ComPortMenu& comPorts_;
    AirbandDialogue dialogue_;
    // The log's last piece ended with a CR, and nobody has written since: a
    // LF that follows it ends the same line.
    bool logEndsInCarriageReturn_ = false;
    int logRevision_ = -1;
};

} // namespace hvn54
