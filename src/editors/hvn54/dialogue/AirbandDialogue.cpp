#include "editors/hvn54/dialogue/AirbandDialogue.h"

#include "platform/Services.h"

#include <algorithm>

namespace hvn54 {

AirbandDialogue::AirbandDialogue(DialogueHost& host, QObject* parent) : QObject(parent), host_(host), status_(host) {
    pollTimer_.setSingleShot(true);
    connect(&pollTimer_, &QTimer::timeout, this, &AirbandDialogue::poll);
}

AirbandDialogue::~AirbandDialogue() = default;

// ---- clicks -------------------------------------------------------------------

void AirbandDialogue::startDownload() { begin(TransferKind::Download); }

void AirbandDialogue::startUpload() { begin(TransferKind::Upload); }

// The click's steps before its transfer, then the transfer's first steps.
void AirbandDialogue::begin(TransferKind kind) {
    if (running_) return;
    status_.stopDots();
    host_.setStatusVisible(false);
    status_.setTransferKind(kind);
    steps_.clear();
    index_ = 0;
    stepStarted_ = false;
    clearBuffer();
    text_ = RadioText(); // no sequence of an earlier transfer runs on
    outcome_ = TransferOutcome::None;
    singleChannel_ = host_.singleChannel();
    if (kind == TransferKind::Download)
        buildDownload();
    else
        buildUpload();
    running_ = true;
    poll();
}

// ---- running ------------------------------------------------------------------

qint64 AirbandDialogue::nowMs() const { return platform::services().clock->now().toMSecsSinceEpoch(); }

void AirbandDialogue::poll() {
    if (inPoll_) return; // a message box of this transfer is open
    inPoll_ = true;
    const qint64 now = nowMs();
    status_.fireDue(now);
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
            // An action may have shown a box: what follows counts from now.
            now = nowMs();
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
                lastPrintedSeconds_ = waitStartSeconds_;
                logShowsBuffer_ = false;
                // The wait judges the text it begins on, then what comes.
                watch_.reset(step.wait.marker);
                watch_.take(text_.bytes());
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

// One pass of a marker wait: over when the marker was reached, or when the
// radio has been silent for more than the limit or the overall bound has
// passed; failed when the port cannot be read, or when the wait ends on the
// radio's text without the marker it counts from.
AirbandDialogue::WaitPass AirbandDialogue::runWaitPass(const Wait& wait) {
    QByteArray received;
    if (!host_.serialPort().input(received)) return WaitPass::Failed;
    const qint64 now = platform::services().clock->nowSeconds();
    buffer_.append(received);
    keepBufferTail();
    // Only what prints keeps the wait open: a radio that sends nothing but
    // fill or flow control is silent to the person at the terminal.
    const QByteArray printed = text_.append(received);
    if (!printed.isEmpty()) {
        lastPrintedSeconds_ = now;
        watch_.take(printed);
    }
    // The log shows the buffer: set once when the wait begins, then only
    // what arrives is added.
    if (wait.passLog != PassLog::None && (!logShowsBuffer_ || !received.isEmpty())) {
        if (logShowsBuffer_)
            host_.appendLog(fromRadio(received));
        else
            host_.setLogText(fromRadio(buffer_));
        logShowsBuffer_ = true;
        if (wait.passLog == PassLog::SetAndScroll) host_.scrollLog(kScrollToEnd);
    }

    const TextVerdict verdict = judgeText(wait);
    if (verdict == TextVerdict::Reached) return WaitPass::Reached;

    const int limit = wait.memoryWriteLimit ? status_.eepromWaitSeconds() : kWaitLimitSeconds;
    const int overall = wait.memoryWriteLimit ? kMemoryWriteOverallSeconds : kWaitOverallSeconds;
    if (now - lastPrintedSeconds_ <= limit && now - waitStartSeconds_ <= overall) return WaitPass::Waiting;
    return verdict == TextVerdict::Wrong ? WaitPass::Failed : WaitPass::TimedOut;
}

// Whether the radio's text so far reached the wait's marker; wrong when
// text arrived without the marker, or a prompt that does not end as the
// radio's do: not the menu we expect.  The watch holds all the verdict needs
// of the text, so it costs the same however long the text has grown.
AirbandDialogue::TextVerdict AirbandDialogue::judgeText(const Wait& wait) const {
    if (!watch_.hasText()) return TextVerdict::NotYet;
    if (wait.rule == Rule::Position) return watch_.found() ? TextVerdict::Reached : TextVerdict::NotYet;
    const qint64 count = watch_.countFromMarker();
    if (count == 0) return TextVerdict::Wrong;
    if (count < wait.minCount) return TextVerdict::NotYet;
    // The text from the marker on ends where the whole text does.
    if (wait.endsWithLeadingOne && !watch_.endsWithLeadingOne()) return TextVerdict::Wrong;
    return TextVerdict::Reached;
}

// The buffer feeds only the log, which keeps no more than the tail of it.
void AirbandDialogue::keepBufferTail() {
    if (buffer_.size() > 2 * DialogueHost::kLogMostCharacters)
        buffer_.remove(0, buffer_.size() - DialogueHost::kLogMostCharacters);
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
    if (status_.eepromCountRunning()) status_.stopEepromCount();
    host_.setTransferBusy(false);
    host_.enableTransferCommands(true);
    // The steps of the click handler after its transfer.
    status_.stopDots();
    host_.setStatusVisible(false);
    status_.setTransferKind(TransferKind::None);
    running_ = false;
    outcome_ = outcome;
    steps_.clear();
    index_ = 0;
    stepStarted_ = false;
    host_.transferEnded();
    emit transferFinished(outcome);
}

// ---- scheduling -----------------------------------------------------------------

qint64 AirbandDialogue::msUntilDue() const { return msUntilDue(nowMs()); }

qint64 AirbandDialogue::msUntilDue(qint64 now) const {
    qint64 due = -1;
    auto consider = [&](qint64 at) {
        const qint64 in = std::max<qint64>(0, at - now);
        due = due < 0 ? in : std::min(due, in);
    };
    if (status_.nextDueMs() >= 0) consider(status_.nextDueMs());
    if (running_ && index_ < steps_.size()) {
        const Step& step = steps_[index_];
        if (step.kind == Step::Kind::Send && stepStarted_)
            consider(pauseUntilMs_);
        else if (step.kind == Step::Kind::StatusText && stepStarted_)
            consider(statusUntilMs_);
        else
            consider(now + kPollMs); // a wait reads the port every poll
    }
    return due;
}

void AirbandDialogue::setAutoPoll(bool on) {
    autoPoll_ = on;
    if (!on)
        pollTimer_.stop();
    else
        schedule(nowMs());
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
