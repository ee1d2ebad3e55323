#pragma once
// The HVN-54 radio has no record protocol: it offers a text menu meant for a
// person at a terminal.  AirbandDialogue plays that person's part, as a state
// machine: each transfer is a list of steps (a paced send, a wait for a marker
// in the radio's text, or an action), advanced by poll() from the port's input
// and the clock of platform::services(), with no nested event loop.  poll()
// also runs the status line's timers (DialogueStatus) and the 4 s completion
// text.  The two transfers' scripts are in AirbandScripts.cpp.
//
// In the window poll() is driven by a short timer; tests with a virtual clock
// switch that off (setAutoPoll(false)) and call poll() themselves.

#include "editors/hvn54/dialogue/ChannelListing.h"
#include "editors/hvn54/dialogue/DialogueHost.h"
#include "editors/hvn54/dialogue/DialogueStatus.h"
#include "editors/hvn54/dialogue/DialogueTexts.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

namespace hvn54 {

enum class TransferOutcome { None, Completed, InvalidPort, CommunicationError, Timeout };

class AirbandDialogue : public QObject {
    Q_OBJECT
public:
    static constexpr int kPaceMs = 350; // pause after every character sent
    // A wait ends when the radio has printed nothing for more than its limit
    // (3 s, or the memory write's), fill and flow control being nothing, and
    // in any case once more than its overall bound has passed since it began,
    // so that a radio that never stops sending cannot hold the transfer.
    static constexpr int kWaitLimitSeconds = 3;
    static constexpr int kWaitOverallSeconds = 20;
    static constexpr int kMemoryWriteOverallSeconds = 60;
    static constexpr int kStatusTextMs = 4000; // completion text
    static constexpr int kPollMs = 10;         // longest gap between polls while busy

    explicit AirbandDialogue(DialogueHost& host, QObject* parent = nullptr);
    ~AirbandDialogue() override;

    // The Data menu items (and the toolbar's "download" and "upload" keys):
    // the steps before the transfer run now, the transfer runs from poll(),
    // and the steps after it run when it ends.  Nothing happens while a
    // transfer runs.
    void startDownload();
    void startUpload();

    // Advances the transfer and the status timers as far as the clock and the
    // port's input allow.  Safe to call at any time, also when idle.
    void poll();

    // The window's poll timer; on by default.
    void setAutoPoll(bool on);

    bool running() const { return running_; }
    TransferOutcome lastOutcome() const { return outcome_; }
    TransferKind transferKind() const { return status_.transferKind(); }
    // The dots and the memory-write count of the status line.
    DialogueStatus& status() { return status_; }
    const DialogueStatus& status() const { return status_; }

    // ---- for tests -----------------------------------------------------------
    QByteArray receiveBuffer() const { return buffer_; }
    // The radio's text since the script last emptied it, as far as it is kept.
    const RadioText& receivedText() const { return text_; }
    // Characters of the radio's text the waits have looked at since the
    // dialogue was made.
    qint64 charactersJudged() const { return watch_.charactersLookedAt(); }
    // Characters written to the radio since the dialogue was made.
    qint64 charactersSent() const { return charactersSent_; }
    // Milliseconds of clock time until poll() has something to do (-1: nothing).
    qint64 msUntilDue() const;
    qint64 msUntilDue(qint64 nowMs) const;

signals:
    void transferFinished(hvn54::TransferOutcome outcome);

private:
    // A selection start past the log's end: the log scrolls to its end.
    static constexpr int kScrollToEnd = 10000;
    static QString fromRadio(const QByteArray& bytes) { return QString::fromLatin1(bytes); }

    enum class Result { Ok, InvalidPort, CommunicationError, Timeout };
    enum class PassLog { None, Set, SetAndScroll };
    enum class Rule { CountFromMarker, Position };

    struct Wait {
        QByteArray marker;
        Rule rule = Rule::Position;
        int minCount = 0; // of Rule::CountFromMarker
        // Of a channel prompt: reached only once the text from the marker ends
        // with the "1" the radio types itself, however slowly it comes.
        bool endsWithLeadingOne = false;
        bool memoryWriteLimit = false; // the memory write's limits instead of 3 s and 20 s
        bool failAtLimit = false;      // a time-out at the limit, else the script goes on
        PassLog passLog = PassLog::None;
        std::function<void()> after = {}; // runs when the wait ends, before a failure
    };
    struct Step {
        enum class Kind { Action, Send, Wait, StatusText } kind = Kind::Action;
        std::function<Result()> action;
        std::function<std::optional<QByteArray>()> text;
        bool ignoreSendFailure = false;
        Wait wait;
        QString statusText;
    };

    // Script building (AirbandScripts.cpp).
    void addAction(std::function<Result()> action);
    void addDo(std::function<void()> action);
    void addSend(QByteArray text, bool ignoreFailure = false);
    void addSendFn(std::function<std::optional<QByteArray>()> text);
    void addWait(Wait wait);
    void addStatusText(const QString& text);
    void addTransferStart();
    void addOpenPort();
    void addOpening(int listingCount);
    void addDiscardInput();
    void addClearBuffer();
    void clearBuffer();
    void addEchoCheck(const QByteArray& nextMarker, NextText next);

    void begin(TransferKind kind);
    void buildDownload();
    void buildUpload();
    void advance(qint64 nowMs);
    enum class WaitPass { Waiting, Reached, TimedOut, Failed };
    WaitPass runWaitPass(const Wait& wait);
    enum class TextVerdict { NotYet, Reached, Wrong };
    TextVerdict judgeText(const Wait& wait) const;
    void keepBufferTail();
    void fail(Result result);
    void finish(TransferOutcome outcome);
    void schedule(qint64 nowMs);
    qint64 nowMs() const;

    DialogueHost& host_;
    QTimer pollTimer_;
    bool autoPoll_ = true;
    bool inPoll_ = false;

    bool running_ = false;
    TransferOutcome outcome_ = TransferOutcome::None;
    bool singleChannel_ = false; // taken once when a transfer starts

    std::vector<Step> steps_;
    std::size_t index_ = 0;
    bool stepStarted_ = false;
    // the current send
    QByteArray sendText_;
    qsizetype sendPos_ = 0;
    qint64 pauseUntilMs_ = 0;
    // the current wait
    qint64 waitStartSeconds_ = 0;
    qint64 lastPrintedSeconds_ = 0; // when its last printed character came
    bool logShowsBuffer_ = false;   // the wait has put the buffer into the log
    MarkerWatch watch_;             // what it judges of the text
    // the current status text
    qint64 statusUntilMs_ = 0;

    QByteArray buffer_;  // receive buffer of the transfer, as received (its tail, for the log)
    RadioText text_;     // the same, as the readers judge it (its head, past a flood)
    RadioDigits typing_; // digits of the channel being typed
    int notTaken_ = 0;   // listed channels an upload left alone
    qint64 charactersSent_ = 0;

    DialogueStatus status_;
};

} // namespace hvn54
