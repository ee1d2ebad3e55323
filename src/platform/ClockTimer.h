#pragma once
// A window timer measured on the platform clock, so that a virtual clock in the
// tests drives it exactly as the wall clock drives it in the program.  While
// enabled it fires every `interval` ms of clock time.  The owner polls it from
// its wait loops (after each event pump); between waits a short real-time
// ticker polls it too.

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>

namespace platform {

class ClockTimer : public QObject {
public:
    explicit ClockTimer(int intervalMs, QObject* parent = nullptr);

    // Switching on an enabled timer changes nothing; switching it on starts a new
    // interval from now.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // A new interval restarts the count of an enabled timer.
    void setInterval(int intervalMs);
    int interval() const { return intervalMs_; }

    // Fires the timer when its interval has run out on the clock (at most once
    // per call); true when it fired.
    bool poll();

    std::function<void()> onTimer;

private:
    int intervalMs_;
    bool enabled_ = false;
    QDateTime due_;
    QTimer ticker_;
};

} // namespace platform
