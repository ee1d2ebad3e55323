// The two transfers as the steps AirbandDialogue runs: what is sent to the
// radio's text menu, which markers in its answer are waited for, and what the
// window shows between them.

#include "editors/hvn54/dialogue/AirbandDialogue.h"

namespace hvn54 {
namespace {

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

QByteArray channelPrompt(int channel) { return QByteArrayLiteral("Channel ") + QByteArray::number(channel); }

} // namespace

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

// The input thrown away is not judged, but the terminal would have taken it
// in: a sequence it begins or ends still swallows, or no longer swallows,
// what comes after it.
void AirbandDialogue::addDiscardInput() {
    addAction([this] {
        platform::SerialControl& port = host_.serialPort();
        QByteArray thrownAway;
        if (port.input(thrownAway)) text_.skip(thrownAway);
        return port.setInBufferCount(0) ? Result::Ok : Result::CommunicationError;
    });
}

void AirbandDialogue::clearBuffer() {
    buffer_.clear();
    text_.clear();
}

void AirbandDialogue::addClearBuffer() {
    addDo([this] { clearBuffer(); });
}

// Checks the radio's answer to the channel typed last: everything it sent
// since the digits went out, up to its next text.  Anything but the echo (a
// refusal, a prompt for the same channel again) stops the download before
// another key reaches the radio.
void AirbandDialogue::addEchoCheck(const QByteArray& nextMarker, NextText next) {
    addAction([this, nextMarker, next] {
        return echoesDigits(text_, typing_, nextMarker, next) ? Result::Ok : Result::CommunicationError;
    });
}

// How both transfers begin: the commands disabled, the port opened, the
// radio's main menu woken with a CR and its channel listing asked for with
// "6"; then wait 1, for at least `listingCount` characters from the
// listing's first "C" (a time-out at its limit), and the dots.
void AirbandDialogue::addOpening(int listingCount) {
    addTransferStart();
    addOpenPort();
    addSend(kCarriageReturn, /*ignoreFailure=*/true);
    addSend(kMenuChoice);

    addClearBuffer();
    addWait(Wait{.marker = kListingMarker,
                 .rule = Rule::CountFromMarker,
                 .minCount = listingCount,
                 .failAtLimit = true,
                 .after = [this] {
                     host_.setLogText(fromRadio(buffer_));
                     host_.scrollLog(kScrollToEnd);
                 }});
    addDo([this] { status_.startDots(); });
}

void AirbandDialogue::buildDownload() {
    // Wait 1: the listing, of one channel or of six.
    addOpening(singleChannel_ ? kListingCountSingle : kListingCountAll);

    // Wait 2: the question whether to edit the channels.
    addWait(Wait{.marker = kEditQuestionMarker, .rule = Rule::CountFromMarker, .minCount = kEditQuestionCount});
    addDiscardInput();
    addSend(QByteArrayLiteral("Y"));
    addDo([this] {
        host_.setLogText(QString());
        clearBuffer();
    });

    for (int k = 1; k <= kRadioChannels; ++k) {
        const int row = singleChannel_ ? 1 : k;
        const QByteArray prompt = channelPrompt(k);
        // Wait 3: the radio's prompt for channel k (it types the leading "1").
        addWait(Wait{.marker = prompt,
                     .rule = Rule::CountFromMarker,
                     .minCount = kChannelPromptCount,
                     .endsWithLeadingOne = true,
                     .failAtLimit = true,
                     .passLog = PassLog::SetAndScroll});
        if (k > 1) addEchoCheck(prompt, NextText::Prompt);
        addDo([this, k] { host_.selectRow(k); });
        addDiscardInput();
        addSendFn([this, row]() -> std::optional<QByteArray> {
            const FrequencyCheck check = [this](const QString& text) { return host_.checkFrequency(text); };
            const std::optional<RadioDigits> digits = digitsForRadio(host_.rowText(row), check);
            if (!digits) return std::nullopt;
            typing_ = *digits;
            return typing_.megahertz;
        });
        // Wait 4: the point the radio supplies itself.
        addClearBuffer();
        addWait(Wait{.marker = kPointMarker});
        addSendFn([this] { return std::optional<QByteArray>(typing_.decimals); });
    }
    addDo([this] { host_.endRowSelection(); });

    // Wait 5: "S or R" (save or restore).
    addWait(Wait{.marker = kSaveQuestionMarker, .after = [this] {
                     host_.appendLog(fromRadio(buffer_));
                     host_.scrollLog(kScrollToEnd);
                 }});
    // Without the question, "S" goes only to a radio that said nothing more.
    addEchoCheck(kSaveQuestionMarker, NextText::QuestionLine);
    addDiscardInput();
    addSend(QByteArrayLiteral("S"));
    addDo([this] {
        clearBuffer();
        host_.setLogText(QString());
        status_.startEepromCount();
    });

    // Wait 6: the radio writes its memory and reports that it is ready.  A
    // radio that never says so has not been programmed: that is a time-out.
    addWait(Wait{.marker = kReadyMarker,
                 .memoryWriteLimit = true,
                 .failAtLimit = true,
                 .passLog = PassLog::Set,
                 .after = [this] {
                     host_.appendLog(QStringLiteral("\r\n\r\n"));
                     host_.scrollLog(kScrollToEndLong);
                     status_.stopEepromCount();
                 }});

    // Wait 7: the way back to the main menu.
    addWait(Wait{.marker = kMenuMarker});
    addSend(kCarriageReturn);
    addDo([this] { status_.stopDots(); });
    addStatusText(DialogueTexts::downloadCompleted);
    addDo([this] { host_.enableTransferCommands(true); });
}

void AirbandDialogue::buildUpload() {
    // Wait 1: the listing of the six channels, in both modes.
    addOpening(kListingCountAll);
    addSend(QByteArrayLiteral("N"));
    addDo([this] { host_.setLogText(QStringLiteral("'")); });

    // Wait 2: the way back to the main menu.
    addWait(
        Wait{.marker = kMenuMarker, .passLog = PassLog::Set, .after = [this] { host_.scrollLog(kScrollToEndLong); }});
    addSend(kCarriageReturn);
    // The listing is read from all the radio said before it came back, so
    // that a line before the listing cannot cut its last channel off.  Rows
    // change only when it gives every channel they need.
    addAction([this] {
        const FrequencyCheck check = [this](const QString& text) { return host_.checkFrequency(text); };
        const std::optional<ListingRead> read = parseChannelListing(text_, singleChannel_, check);
        if (!read) return Result::CommunicationError;
        for (const RowWrite& write : read->writes) host_.setRow(write.row, write.text, write.wide);
        notTaken_ = read->notTaken;
        return Result::Ok;
    });
    addDo([this] {
        status_.stopDots();
        if (notTaken_ > 0) host_.showMessage(DialogueTexts::channelsNotTaken(notTaken_));
    });
    addStatusText(DialogueTexts::uploadCompleted);
    addDo([this] { host_.enableTransferCommands(true); });
}

} // namespace hvn54
