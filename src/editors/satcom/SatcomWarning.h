#pragma once
// The orange warning label where transfers say how they ended: a warning
// stands 2.5 s of clock time and then clears itself.

#include "platform/ClockTimer.h"

#include <QString>

class QLabel;

namespace satcom {

class SatcomWarning {
public:
    static constexpr int kStandMs = 2500;

    explicit SatcomWarning(QLabel& label);

    // A new warning stands its full time, also over one still showing.
    void show(const QString& text);
    void clear();
    // Clears a warning whose time has run out; the transfers' waits call it.
    void poll() { timer_.poll(); }

private:
    QLabel& label_;
    platform::ClockTimer timer_{kStandMs};
};

} // namespace satcom
