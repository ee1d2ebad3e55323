#pragma once
// The host of a pattern editor window's transfers with the radio: the serial
// port and its Com Port menu, the download and the upload, the window kept
// busy while they wait for the radio, and the progress bar.

#include "editors/pattern/data/ChannelLineReader.h"
#include "editors/pattern/data/TransferStyle.h"
#include "editors/pattern/transfer/ChannelTransfer.h"
#include "platform/comport/ComPortMenu.h"
#include "platform/serial/SerialControl.h"

#include <QList>

#include <memory>
#include <optional>

class QAction;

namespace pattern {

class PatternEditor;
struct ChannelSheet;
struct EditorProfile;

class EditorTransfer : public TransferHost {
public:
    explicit EditorTransfer(PatternEditor& window);
    ~EditorTransfer() override;

    // Start-up with the port control `port` (the system's when null).
    void startUp(std::unique_ptr<platform::SerialControl> port = nullptr);
    // The rest of the start-up, once: the ports listed, the stored position
    // clicked and selected, the port's settings.  The window runs it after
    // its first paint (probing the ports takes a few milliseconds the first
    // paint need not wait for), and the Com Port menu, a transfer or
    // anything that asks for the menu before that runs it then.
    void listPorts();

    platform::SerialControl& serialPort() { return *comm_; }
    platform::ComPortMenu& comPortMenu() {
        listPorts();
        return comMenu_;
    }
    bool running() const { return running_; }

    // The Download and the Upload, each waiting for the radio.
    void downloadToRadio();
    void uploadFromRadio();

    // ---- TransferHost ------------------------------------------------------------
    int currentBand() const override;
    void setCurrentBand(int band) override;
    int bandRows(int band) const override;
    int currentRow() const override;
    void setCurrentRow(int row) override;
    void commitShownRow() override;
    void commitFirstRow() override;
    std::optional<bool> downloadMark(int rowIndex) override;
    std::optional<QByteArray> channelLine(int rowIndex) override;
    void storeReceivedLine(const QByteArray& line) override;
    bool endOfLines() override;
    QByteArray radioTypeCommand() override;
    void showProgress(int maximum) override;
    void stepProgress() override;
    void hideProgress() override;

private:
    void rebuildComPortMenu();
    void setBusy(bool busy);
    // The editor's transfer style with the prompts of the band shown.
    TransferStyle shownBandTransfer() const;
    QString defaultsPath() const;

    PatternEditor& window_;
    const EditorProfile& profile_;
    ChannelSheet& sheet_;
    std::unique_ptr<platform::SerialControl> comm_;
    platform::ComPortMenu comMenu_;
    QList<QAction*> comItems_;
    bool portsListed_ = false;
    bool running_ = false;
    bool uploadStoredRows_ = false;
    // The reader of the upload's lines, one for each upload.
    std::optional<ChannelLineReader> uploadReader_;
};

} // namespace pattern
