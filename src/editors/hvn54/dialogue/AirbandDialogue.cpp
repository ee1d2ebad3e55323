#include "AirbandDialogue.h"

#include "platform/Services.h"

#include <algorithm>

namespace hvn54 {
namespace {

constexpr int kScrollToEnd = 10000;
constexpr int kScrollToEndLong = 40000;

const QByteArray kMenuChoice = QByteArrayLiteral("6");
const QByteArray kCarriageReturn = QByteArrayLiteral("\r");
const QByteArray kListingMarker = QByteArrayLiteral("C");
const QByteArray kEditQuestionMarker = QByteArrayLiteral("E");
const QByteArray kPointMarker = QByteArrayLiteral(".");
const QByteArray kSaveQuestionMarker = QByteArrayLiteral("S or R");
const QByteArray kReadyMarker = QByteArrayLiteral("The radio is now ready for use.");
const QByteArray kMenuMarker = QByteArrayLiteral("menu.)");

constexpr int kListingCountSingle = 25;
constexpr int kListingCountAll = 150;
constexpr int kEditQuestionCount = 45;
constexpr int kChannelPromptCount = 52;

QString fromRadio(const QByteArray& bytes) { return QString::fromLatin1(bytes); }

} // namespace

AirbandDialogue::AirbandDialogue(DialogueHost& host, QObject* parent)
    : QObject(parent), host_(host) {
    pollTimer_.setSingleShot(true);
    connect(&pollTimer_, &QTimer::timeout, this, &AirbandDialogue::poll);
}

AirbandDialogue::~AirbandDialogue() = default;

// ---- clicks -------------------------------------------------------------------

void AirbandDialogue::startDownload() {
    begin(TransferKind::Download);
}

void AirbandDialogue::startUpload() {
    begin(TransferKind::Upload);
}

// The click's steps before its transfer, then the transfer's first steps.
void AirbandDialogue::begin(TransferKind kind) {
    if (running_) return;
    dots_.on = false;
    host_.setStatusVisible(false);
    transferKind_ = kind;
    steps_.clear();
    index_ = 0;
    stepStarted_ = false;
    buffer_.clear();
    listing_.clear();
    outcome_ = TransferOutcome::None;
    singleChannel_ = host_.singleChannel();
    if (kind == TransferKind::Download)
        buildDownload();
    else
        buildUpload();
    running_ = true;
    poll();
}

// ---- script building ------------------------------------------------------------

void AirbandDialogue::addAction(std::function<Result()> action) {
    Step step;
    step.kind = Step::Kind::Action;
    step.action = std::move(action);
    steps_.push_back(std::move(step));
}

void AirbandDialogue::addDo(std::function<void()> action) {
    addAction([action = std::move(action)] {
        action();
        return Result::Ok;
    });
}

void AirbandDialogue::addSend(QByteArray text, bool ignoreFailure) {
    Step step;
    step.kind = Step::Kind::Send;
    step.text = [text] { return std::optional<QByteArray>(text); };
    step.ignoreSendFailure = ignoreFailure;
    steps_.push_back(std::move(step));
}

void AirbandDialogue::addSendFn(std::function<std::optional<QByteArray>()> text) {
    Step step;
    step.kind = Step::Kind::Send;
    step.text = std::move(text);
    steps_.push_back(std::move(step));
}

void AirbandDialogue::addWait(Wait wait) {
    Step step;
    step.kind = Step::Kind::Wait;
    step.wait = std::move(wait);
    steps_.push_back(std::move(step));
}

void AirbandDialogue::addStatusText(const QString& text) {
    Step step;
    step.kind = Step::Kind::StatusText;
    step.statusText = text;
    steps_.push_back(std::move(step));
}

void AirbandDialogue::addTransferStart() {
    addDo([this] {
        host_.enableTransferCommands(false);
        host_.setTransferBusy(true);
        host_.setLogText(QString());
    });
}

void AirbandDialogue::addOpenPort() {
    addAction([this] {
        platform::SerialControl& port = host_.serialPort();
        if (!port.portOpen()) {
            if (!port.setCommPort(host_.portNumber())) return Result::InvalidPort;
            if (!port.setPortOpen(true)) return Result::InvalidPort;
        }
        if (!port.setInBufferCount(0)) return Result::InvalidPort;
        return Result::Ok;
    });
}

void AirbandDialogue::addDiscardInput() {
    addAction([this] {
        return host_.serialPort().setInBufferCount(0) ? Result::Ok : Result::CommunicationError;
    });
}

void AirbandDialogue::addClearBuffer() {
    addDo([this] { buffer_.clear(); });
}

void AirbandDialogue::buildDownload() {
    const int channels = singleChannel_ ? 1 : kRadioChannels;

    addTransferStart();
    addOpenPort();
    addSend(kCarriageReturn, /*ignoreFailure=*/true);
    addSend(kMenuChoice);

    // Wait 1: the radio's channel listing.
    addClearBuffer();
    addWait(Wait{[] { return kListingMarker; }, Rule::CountFromMarker,
                 channels == 1 ? kListingCountSingle : kListingCountAll, false,
                 /*failAtLimit=*/true, PassLog::None, false,
                 [this] {
                     host_.setLogText(fromRadio(buffer_));
                     host_.scrollLog(kScrollToEnd);
                 }});
    addDo([this] { startTicker(dots_); });

    // Wait 2: the question whether to edit the channels.
    addWait(Wait{[] { return kEditQuestionMarker; }, Rule::CountFromMarker, kEditQuestionCount,
                 false, false, PassLog::None, false, {}});
    addDiscardInput();
    addSend(QByteArrayLiteral("Y"));
    addDo([this] {
        host_.setLogText(QString());
        buffer_.clear();
    });

    for (int k = 1; k <= kRadioChannels; ++k) {
        const int row = singleChannel_ ? 1 : k;
        // Wait 3: the radio's prompt for channel k (it types the leading "1").
        addWait(Wait{[k] { return QByteArrayLiteral("Channel ") + QByteArray::number(k); },
                     Rule::CountFromMarker, kChannelPromptCount, false, /*failAtLimit=*/true,
                     PassLog::SetAndScroll, false, {}});
        addDo([this, k] { host_.selectRow(k); });
        addDiscardInput();
        addSendFn([this, row]() -> std::optional<QByteArray> {
            const FrequencyCheck check = [this](const QString& text, bool& wide) {
                return host_.checkFrequency(text, wide);
            };
            const std::optional<RadioDigits> digits = DigitsForRadio(host_.rowText(row), check);
            if (!digits) return std::nullopt;
            typing_ = *digits;
            return typing_.megahertz;
        });
        // Wait 4: the point the radio supplies itself.
        addClearBuffer();
        addWait(Wait{[] { return kPointMarker; }, Rule::Position, 0, false, false, PassLog::None,
                     false, {}});
        addSendFn([this] { return std::optional<QByteArray>(typing_.decimals); });
    }
    addDo([this] { host_.endRowSelection(); });

    // Wait 5: "S or R" (save or restore).
    addWait(Wait{[] { return kSaveQuestionMarker; }, Rule::Position, 0, false, false,
                 PassLog::None, false, [this] {
                     host_.setLogText(host_.logText() + fromRadio(buffer_));
                     host_.scrollLog(kScrollToEnd);
                 }});
    addDiscardInput();
    addSend(QByteArrayLiteral("S"));
    addDo([this] {
        buffer_.clear();
        host_.setLogText(QString());
        startTicker(eepromTicker_);
        eepromWaitSeconds_ = kEepromLimitSeconds;
    });

    // Wait 6: the radio writes its memory and reports that it is ready.  A
    // radio that never says so has not been programmed: that is a time-out.
    addWait(Wait{[] { return kReadyMarker; }, Rule::Position, 0, /*eepromLimit=*/true,
                 /*failAtLimit=*/true, PassLog::Set, false, [this] {
                     host_.setLogText(host_.logText() + QStringLiteral("\r\n\r\n"));
                     host_.scrollLog(kScrollToEndLong);
                     stopEepromCount();
                 }});

    // Wait 7: the way back to the main menu.
    addWait(Wait{[] { return kMenuMarker; }, Rule::Position, 0, false, false, PassLog::None,
                 false, {}});
    addSend(kCarriageReturn);
    addDo([this] { dots_.on = false; });
    addStatusText(DialogueTexts::downloadCompleted);
    addDo([this] { host_.enableTransferCommands(true); });
}

void AirbandDialogue::buildUpload() {
    addTransferStart();
    addOpenPort();
    addSend(kCarriageReturn, /*ignoreFailure=*/true);
    addSend(kMenuChoice);

    // Wait 1: the listing of the six channels, in both modes.
    addClearBuffer();
    addWait(Wait{[] { return kListingMarker; }, Rule::CountFromMarker, kListingCountAll, false,
                 /*failAtLimit=*/true, PassLog::None, /*captureListing=*/true, [this] {
                     host_.setLogText(fromRadio(buffer_));
                     host_.scrollLog(kScrollToEnd);
                 }});
    addDo([this] { startTicker(dots_); });
    addSend(QByteArrayLiteral("N"));
    addDo([this] { host_.setLogText(QStringLiteral("'")); });

    // Wait 2: the way back to the main menu.
    addWait(Wait{[] { return kMenuMarker; }, Rule::Position, 0, false, false, PassLog::Set,
                 false, [this] { host_.scrollLog(kScrollToEndLong); }});
    addSend(kCarriageReturn);
    addDo([this] {
        const FrequencyCheck check = [this](const QString& text, bool& wide) {
            return host_.checkFrequency(text, wide);
        };
        for (const RowWrite& write : ParseChannelListing(fromRadio(listing_), singleChannel_, check))
            host_.setRow(write.row, write.text, write.wide);
    });
    addDo([this] { dots_.on = false; });
    addStatusText(DialogueTexts::uploadCompleted);
    addDo([this] { host_.enableTransferCommands(true); });
}

// ---- running ------------------------------------------------------------------

qint64 AirbandDialogue::nowMs() const {
    return platform::services().clock->now().toMSecsSinceEpoch();
}

void AirbandDialogue::poll() {
    if (inPoll_) return;  // a message box of this transfer is open
    inPoll_ = true;
    const qint64 now = nowMs();
    fireTickers(now);
    if (running_) advance(now);
    inPoll_ = false;
    schedule(now);
}

void AirbandDialogue::advance(qint64 now) {
    while (running_) {
        if (index_ >= steps_.size()) {
            finish(TransferOutcome::Completed);
            return;
        }
        Step& step = steps_[index_];
        switch (step.kind) {
        case Step::Kind::Action: {
            const Result result = step.action();
            if (result != Result::Ok) {
                fail(result);
                return;
            }
            break;
        }
        case Step::Kind::Send: {
            if (!stepStarted_) {
                const std::optional<QByteArray> text = step.text();
                if (!text) {
                    fail(Result::CommunicationError);
                    return;
                }
                sendText_ = *text;
                sendPos_ = 0;
                pauseUntilMs_ = now;
                stepStarted_ = true;
            }
            if (now < pauseUntilMs_) return;
            if (sendPos_ < sendText_.size()) {
                const bool written = host_.serialPort().output(sendText_.mid(sendPos_, 1));
                ++sendPos_;
                if (!written && !step.ignoreSendFailure) {
                    fail(Result::CommunicationError);
                    return;
                }
                // A failed write raises its error before the pause.
                if (written) {
                    ++charactersSent_;
                    pauseUntilMs_ = now + kPaceMs;
                }
                continue;
            }
            break;
        }
        case Step::Kind::Wait: {
            if (!stepStarted_) {
                waitStartSeconds_ = platform::services().clock->nowSeconds();
                stepStarted_ = true;
            }
            const WaitPass pass = runWaitPass(step.wait);
            if (pass == WaitPass::Failed) {
                fail(Result::CommunicationError);
                return;
            }
            if (pass == WaitPass::Waiting) return;
            if (step.wait.after) step.wait.after();
            if (pass == WaitPass::TimedOut && step.wait.failAtLimit) {
                fail(Result::Timeout);
                return;
            }
            break;
        }
        case Step::Kind::StatusText: {
            if (!stepStarted_) {
                host_.setStatusCaption(step.statusText);
                host_.setStatusHighlight(true);
                host_.setStatusVisible(true);
                statusUntilMs_ = now + kStatusTextMs;
                stepStarted_ = true;
            }
            if (now < statusUntilMs_) return;
            host_.setStatusCaption(QString());
            host_.setStatusVisible(false);
            host_.setStatusHighlight(false);
            break;
        }
        }
        ++index_;
        stepStarted_ = false;
    }
}

// One pass of a marker wait: over when the marker was reached or the limit
// has passed, failed when the port cannot be read or the radio's text lacks
// the marker.
AirbandDialogue::WaitPass AirbandDialogue::runWaitPass(const Wait& wait) {
    QByteArray received;
    if (!host_.serialPort().input(received)) return WaitPass::Failed;
    buffer_.append(received);
    if (wait.passLog != PassLog::None) {
        host_.setLogText(fromRadio(buffer_));
        if (wait.passLog == PassLog::SetAndScroll) host_.scrollLog(kScrollToEnd);
    }

    bool reached = false;
    const QByteArray trimmed = TrimBlanks(buffer_);
    if (!trimmed.isEmpty()) {
        const QByteArray marker = wait.marker();
        if (wait.rule == Rule::CountFromMarker) {
            const int count = CountFromMarker(trimmed, marker);
            // Text arrived without the marker: not the menu we expect.
            if (count == 0) return WaitPass::Failed;
            reached = count >= wait.minCount;
        } else {
            reached = MarkerPosition(trimmed, marker) != 0;
        }
        if (wait.captureListing) listing_ = ListingFrom(trimmed);
    }

    const int limit = wait.eepromLimit ? eepromWaitSeconds_ : kWaitLimitSeconds;
    const qint64 elapsed = platform::services().clock->nowSeconds() - waitStartSeconds_;
    if (reached) return WaitPass::Reached;
    if (elapsed > limit) return WaitPass::TimedOut;
    return WaitPass::Waiting;
}

void AirbandDialogue::fail(Result result) {
    switch (result) {
    case Result::InvalidPort:
        host_.showMessage(DialogueTexts::invalidPort);
        finish(TransferOutcome::InvalidPort);
        break;
    case Result::Timeout:
        host_.showMessage(DialogueTexts::timeout);
        finish(TransferOutcome::Timeout);
        break;
    case Result::CommunicationError:
    case Result::Ok:
        host_.showMessage(DialogueTexts::communicationError);
        finish(TransferOutcome::CommunicationError);
        break;
    }
}

void AirbandDialogue::finish(TransferOutcome outcome) {
    platform::SerialControl& port = host_.serialPort();
    if (port.portOpen()) port.setPortOpen(false);
    if (eepromTicker_.on) stopEepromCount();
    host_.setTransferBusy(false);
    host_.enableTransferCommands(true);
    // The steps of the click handler after its transfer.
    dots_.on = false;
    host_.setStatusVisible(false);
    transferKind_ = TransferKind::None;
    running_ = false;
    outcome_ = outcome;
    steps_.clear();
    index_ = 0;
    stepStarted_ = false;
    host_.transferEnded();
    emit transferFinished(outcome);
}

// ---- status line --------------------------------------------------------------

void AirbandDialogue::startTicker(Ticker& ticker) {
    ticker.on = true;
    ticker.nextMs = nowMs() + ticker.intervalMs;
}

void AirbandDialogue::fireTickers(qint64 now) {
    while (eepromTicker_.on && now >= eepromTicker_.nextMs) {
        eepromTicker_.nextMs += eepromTicker_.intervalMs;
        tickEepromCount();
    }
    while (dots_.on && now >= dots_.nextMs) {
        dots_.nextMs += dots_.intervalMs;
        tickDots();
    }
}

void AirbandDialogue::tickDots() {
    QString base;
    if (transferKind_ == TransferKind::Upload)
        base = QStringLiteral("UPLOADING");
    else if (transferKind_ == TransferKind::Download)
        base = QStringLiteral("DOWNLOADING");
    else
        return;
    static constexpr int kDots[] = {0, 1, 2, 3, 3, 3, 0};
    host_.setStatusVisible(true);
    host_.setStatusCaption(base + QString(kDots[dotStep_], QLatin1Char('.')));
    dotStep_ = (dotStep_ + 1) % 7;
}

void AirbandDialogue::tickEepromCount() {
    dots_.on = false;
    ++eepromSeconds_;
    const QString count = QString::number(eepromSeconds_);
    host_.setEepromCountText(count);
    host_.setStatusVisible(true);
    host_.setHeadingVisible(false);
    host_.setStatusCaption(QStringLiteral("WRITING EEPROM... ") + count + QStringLiteral(" sec"));
    if (eepromSeconds_ == eepromWaitSeconds_) stopEepromCount();
}

void AirbandDialogue::stopEepromCount() {
    eepromTicker_.on = false;
    host_.setEepromCountText(QString());
    host_.setStatusVisible(false);
    host_.setHeadingVisible(true);
    host_.setStatusCaption(DialogueTexts::wrongFrequency);
    eepromSeconds_ = 0;
}

// ---- scheduling -----------------------------------------------------------------

qint64 AirbandDialogue::msUntilDue() const {
    return msUntilDue(nowMs());
}

qint64 AirbandDialogue::msUntilDue(qint64 now) const {
    qint64 due = -1;
    auto consider = [&](qint64 at) {
        const qint64 in = std::max<qint64>(0, at - now);
        due = due < 0 ? in : std::min(due, in);
    };
    if (dots_.on) consider(dots_.nextMs);
    if (eepromTicker_.on) consider(eepromTicker_.nextMs);
    if (running_ && index_ < steps_.size()) {
        const Step& step = steps_[index_];
        if (step.kind == Step::Kind::Send && stepStarted_)
            consider(pauseUntilMs_);
        else if (step.kind == Step::Kind::StatusText && stepStarted_)
            consider(statusUntilMs_);
        else
            consider(now + kPollMs);  // a wait reads the port every poll
    }
    return due;
}

void AirbandDialogue::setAutoPoll(bool on) {
    autoPoll_ = on;
    if (!on) pollTimer_.stop();
    else schedule(nowMs());
}

void AirbandDialogue::schedule(qint64 now) {
    if (!autoPoll_) return;
    const qint64 due = msUntilDue(now);
    if (due < 0) {
        pollTimer_.stop();
        return;
    }
    pollTimer_.start(int(std::min<qint64>(due, kPollMs)));
}

} // namespace hvn54
