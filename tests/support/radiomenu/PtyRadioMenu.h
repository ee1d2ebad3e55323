#pragma once
// The simulated radio menu on a real pseudo-terminal: the editor opens the
// slave side as its serial port, the radio reads and answers on the master side
// in a thread of its own.  Times come from a clock the test chooses: the real
// clock, or a VirtualClock shared with the editor.

#include "RadioLine.h"
#include "RadioMenu.h"
#include "platform/Services.h"

#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace radiomenu {

// A clock whose time moves only when the test moves it; safe to read from the
// radio's thread.  sleepMs advances it; pumpEvents runs Qt's pending events.
class VirtualClock : public platform::Clock {
public:
    QDateTime now() override;
    qint64 nowSeconds() override;
    void sleepMs(int milliseconds) override;
    void pumpEvents() override;

    qint64 nowMs() const { return startMs_ + elapsedMs_.load(); }
    qint64 elapsedMs() const { return elapsedMs_.load(); }
    void advance(qint64 milliseconds) { elapsedMs_ += milliseconds; }

    // Runs at every pumpEvents (on the test's thread): lets a test move its
    // machines on while a window waits in a loop of its own.
    std::function<void()> onPump;

private:
    // A whole second, so that whole-second limits are exact in tests.
    qint64 startMs_ = QDateTime(QDate(2026, 1, 2), QTime(10, 0, 0)).toMSecsSinceEpoch();
    std::atomic<qint64> elapsedMs_{0};
};

class PtyRadioMenu {
public:
    // `clockMs` gives the radio's time; it is called from the radio's thread.
    explicit PtyRadioMenu(std::function<qint64()> clockMs);
    ~PtyRadioMenu();
    PtyRadioMenu(const PtyRadioMenu&) = delete;
    PtyRadioMenu& operator=(const PtyRadioMenu&) = delete;

    bool ok() const { return master_ >= 0; }
    // The device the editor opens ("/dev/pts/N").
    QString devicePath() const { return slavePath_; }

    // Configures or inspects the menu under the radio's lock.
    template <typename F>
    auto withModel(F&& f) {
        std::lock_guard<std::mutex> lock(mutex_);
        return f(model_);
    }
    // The same, with the line that makes the radio slow or pausing (RadioLine).
    template <typename F>
    auto withModelAndLine(F&& f) {
        std::lock_guard<std::mutex> lock(mutex_);
        return f(model_, line_);
    }

    // True when the radio has read and answered everything sent to it so far
    // and has nothing due before the current time (nor on the line).  Output
    // that has fallen due wakes the radio's thread at once, so that a slow
    // radio keeps pace with a test's clock instead of its thread's pauses.
    bool idle();
    // Bytes read from the line and written to it so far.
    qint64 receivedCount() const { return receivedCount_.load(); }
    qint64 sentCount() const { return sentCount_.load(); }

    void stop();

private:
    void run();
    void writeAll(const QByteArray& bytes);

    std::function<qint64()> clockMs_;
    int master_ = -1;
    int slaveKeep_ = -1;     // keeps the line up between the editor's opens
    int wake_[2] = {-1, -1}; // a pipe that ends the radio thread's pause
    QString slavePath_;
    std::mutex mutex_;
    RadioMenuModel model_;
    RadioLine line_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> working_{false};
    std::atomic<qint64> receivedCount_{0};
    std::atomic<qint64> sentCount_{0};
    std::thread thread_;
};

} // namespace radiomenu
