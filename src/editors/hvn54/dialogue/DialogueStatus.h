#pragma once
// What the status line shows while the radio dialogue runs: the dots of
// "UPLOADING..." or "DOWNLOADING..." (every 444 ms) and the seconds of the
// radio's memory write after a download (every 1000 ms, up to its limit).
// Both run on the clock of platform::services(); the dialogue's poll fires
// them when they are due.

#include "editors/hvn54/dialogue/DialogueHost.h"

#include <QtGlobal>

namespace hvn54 {

enum class TransferKind { None = 0, Upload = 1, Download = 2 };

class DialogueStatus {
public:
    static constexpr int kDotsIntervalMs = 444;
    static constexpr int kEepromIntervalMs = 1000;
    static constexpr int kEepromLimitSeconds = 30; // eepromWaitSeconds of a download

    explicit DialogueStatus(DialogueHost& host) : host_(host) {}

    // The transfer the dots name; None shows no dots.
    TransferKind transferKind() const { return transferKind_; }
    void setTransferKind(TransferKind kind) { transferKind_ = kind; }

    void startDots();
    void stopDots() { dots_.on = false; }
    // Counts the seconds of the memory write up to kEepromLimitSeconds.
    void startEepromCount();

    void tickDots();        // one step of the "UPLOADING..." animation
    void tickEepromCount(); // one second more of the memory-write count
    void stopEepromCount();

    // Fires every tick that is due at `nowMs`, the memory-write count first.
    void fireDue(qint64 nowMs);
    // The clock time of the next tick, or -1 when neither runs.
    qint64 nextDueMs() const;

    bool dotsRunning() const { return dots_.on; }
    bool eepromCountRunning() const { return eepromTicker_.on; }
    int dotStep() const { return dotStep_; }
    int eepromSeconds() const { return eepromSeconds_; }
    int eepromWaitSeconds() const { return eepromWaitSeconds_; }

private:
    struct Ticker {
        bool on = false;
        qint64 nextMs = 0;
        int intervalMs = 0;
    };
    void start(Ticker& ticker);

    DialogueHost& host_;
    TransferKind transferKind_ = TransferKind::None;
    Ticker dots_{false, 0, kDotsIntervalMs};
    Ticker eepromTicker_{false, 0, kEepromIntervalMs};
    int dotStep_ = 0;
    int eepromSeconds_ = 0;
    int eepromWaitSeconds_ = 0;
};

} // namespace hvn54
