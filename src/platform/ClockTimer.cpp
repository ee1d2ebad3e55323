/*
 * Fires onTimer once per interval of the services clock; while enabled, a 20 ms real-time ticker
 * calls poll, and owners may call it too.
 */
#include "platform/ClockTimer.h"

#include "platform/Services.h"

namespace platform {
namespace {
constexpr int kTickerMs = 20;
}

ClockTimer::ClockTimer(int intervalMs, QObject* parent) : QObject(parent), intervalMs_(intervalMs) {
    ticker_.setInterval(kTickerMs);
    QObject::connect(&ticker_, &QTimer::timeout, this, [this] { poll(); });
}

void ClockTimer::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled_) {
        due_ = platform::services().clock->now().addMSecs(intervalMs_);
        ticker_.start();
    } else {
        ticker_.stop();
    }
}

void ClockTimer::setInterval(int intervalMs) {
    intervalMs_ = intervalMs;
    if (enabled_) due_ = platform::services().clock->now().addMSecs(intervalMs_);
}

bool ClockTimer::poll() {
    if (!enabled_) return false;
    const QDateTime now = platform::services().clock->now();
    if (now < due_) return false;
    // The next due time counts from now, not from the old due time, so a late poll fires once and
    // skips the intervals it missed.
    due_ = now.addMSecs(intervalMs_);
    if (onTimer) onTimer();
    return true;
}

} // namespace platform
