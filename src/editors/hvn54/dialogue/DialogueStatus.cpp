/*
 * Drives two status-line tickers on the clock of platform::services(): the
 * "UPLOADING"/"DOWNLOADING" dots and the memory-write second count. Starting a ticker sets its
 * first due time one interval after now, and the dialogue's poll asks nextDueMs when to come back
 * and calls fireDue, which catches up on every tick that has come due. A memory-write tick stops
 * the dots so its caption is not overwritten, and the count stops itself at eepromWaitSeconds_,
 * bringing the heading back.
 */
#include "editors/hvn54/dialogue/DialogueStatus.h"

#include "editors/hvn54/dialogue/DialogueTexts.h"
#include "platform/Services.h"

#include <algorithm>

namespace hvn54 {

void DialogueStatus::start(Ticker& ticker) {
    ticker.on = true;
    // The first tick comes one full interval after the start, not at once.
    ticker.nextMs = platform::services().clock->now().toMSecsSinceEpoch() + ticker.intervalMs;
}

void DialogueStatus::startDots() { start(dots_); }

void DialogueStatus::startEepromCount() {
    start(eepromTicker_);
    eepromWaitSeconds_ = kEepromLimitSeconds;
}

void DialogueStatus::fireDue(qint64 now) {
    // Each missed tick fires, and the due time moves on from the last due time rather than from
    // `now`: started at 0 with 1000 ms, a poll at 3200 fires three ticks and leaves nextMs at
    // 4000.
    while (eepromTicker_.on && now >= eepromTicker_.nextMs) {
        eepromTicker_.nextMs += eepromTicker_.intervalMs;
        tickEepromCount();
    }
    while (dots_.on && now >= dots_.nextMs) {
        dots_.nextMs += dots_.intervalMs;
        tickDots();
    }
}

qint64 DialogueStatus::nextDueMs() const {
    if (dots_.on && eepromTicker_.on) return std::min(dots_.nextMs, eepromTicker_.nextMs);
    if (dots_.on) return dots_.nextMs;
    if (eepromTicker_.on) return eepromTicker_.nextMs;
    return -1;
}

void DialogueStatus::tickDots() {
    QString base;
    if (transferKind_ == TransferKind::Upload)
        base = QStringLiteral("UPLOADING");
    else if (transferKind_ == TransferKind::Download)
        base = QStringLiteral("DOWNLOADING");
    else
        return;
    // Seven steps, so dotStep_ wraps at 7: the three dots hold for three ticks, then the bare word
    // shows twice.
    static constexpr int kDots[] = {0, 1, 2, 3, 3, 3, 0};
    host_.setStatusVisible(true);
    host_.setStatusCaption(base + QString(kDots[dotStep_], QLatin1Char('.')));
    dotStep_ = (dotStep_ + 1) % 7;
}

void DialogueStatus::tickEepromCount() {
    // The count runs before the dots in fireDue, so the dots stop within the same poll.
    dots_.on = false;
    ++eepromSeconds_;
    const QString count = QString::number(eepromSeconds_);
    host_.setEepromCountText(count);
    host_.setStatusVisible(true);
    host_.setHeadingVisible(false);
    host_.setStatusCaption(QStringLiteral("WRITING EEPROM... ") + count + QStringLiteral(" sec"));
    // Stops when the count reaches the limit set by startEepromCount.
    if (eepromSeconds_ == eepromWaitSeconds_) stopEepromCount();
}

void DialogueStatus::stopEepromCount() {
    eepromTicker_.on = false;
    host_.setEepromCountText(QString());
    host_.setStatusVisible(false);
    host_.setHeadingVisible(true);
    host_.setStatusCaption(DialogueTexts::wrongFrequency);
    // Back to 0, so the next count starts at 1.
    eepromSeconds_ = 0;
}

} // namespace hvn54
