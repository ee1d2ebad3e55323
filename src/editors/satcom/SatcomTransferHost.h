#pragma once
// The editor's side of the transfers with the satellite unit: it lends them
// the window's serial port, rows and warning label, keeps the upload log
// (never shown), and holds the editor still while one runs: the message
// editor takes no typing and the commands are refused.

#include "editors/satcom/SatcomRows.h"
#include "editors/satcom/SatcomTransfer.h"
#include "editors/satcom/SatcomWarning.h"
#include "platform/serial/SerialControl.h"

#include <QString>

namespace satcom {

class SatcomTransferHost : public SatcomHost {
public:
    SatcomTransferHost(platform::SerialControl& port, SatcomRows& rows, SatcomWarning& warning)
        : port_(port), rows_(rows), warning_(warning) {}

    // The serial port number of the transfers (the WORV-3844 editor's).
    int portNumber() const { return portNumber_; }
    void setPortNumber(int port) { portNumber_ = port; }

    bool running() const { return running_; }
    void download() { run(&downloadToRadio); }
    void upload() { run(&uploadFromRadio); }
    const QString& uploadLog() const { return log_; }

    // ---- SatcomHost -------------------------------------------------------------
    SatcomLists& lists() override { return rows_.lists(); }
    void showWarning(const QString& text) override { warning_.show(text); }
    void pumpEvents() override;
    void takeReceivedLists(const SatcomLists& received) override { rows_.replaceAll(received); }
    void clearLog() override { log_.clear(); }
    void appendLog(const QString& entry) override { log_ += entry; }

private:
    void run(void (*transfer)(platform::SerialControl&, SatcomHost&, int));

    platform::SerialControl& port_;
    SatcomRows& rows_;
    SatcomWarning& warning_;
    int portNumber_ = 1;
    bool running_ = false;
    QString log_;
};

} // namespace satcom
