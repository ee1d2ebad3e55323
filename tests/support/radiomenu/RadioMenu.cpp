/*
 * Runs the radio's menu as a state machine driven by the caller's clock. `receive` records each
 * byte from the PC and, unless the radio is silent, hands it to `answer`. `answer` walks from Main
 * through the edit question and the digits and decimals of each channel to the save question,
 * Writing and Done, and `dressed` mixes fill bytes into whatever it returns. Delayed output only
 * appears when the caller calls `due` once its clock reaches `nextDueMs`: this covers the endless
 * lines armed by `menuText` or EndlessListing, and the memory-write confirmation that copies
 * `typed` into `channels`.
 */
#include "RadioMenu.h"

#include <algorithm>

namespace radiomenu {

const QByteArray RadioMenuModel::kEditQuestion =
    QByteArrayLiteral("Edit the channel frequencies now? (Y = yes, N = no): ");
const QByteArray RadioMenuModel::kPromptWording = QByteArrayLiteral(" - new frequency, 118.000 to 137.995 MHz: 1");
const QByteArray RadioMenuModel::kSaveQuestion =
    QByteArrayLiteral("\r\nSave the new channels or restore the old ones? (S or R): ");
const QByteArray RadioMenuModel::kWriting = QByteArrayLiteral("\r\nWriting memory, please wait...\r\n");
const QByteArray RadioMenuModel::kReady = QByteArrayLiteral("The radio is now ready for use.\r\n");
const QByteArray RadioMenuModel::kBackToMenu = QByteArrayLiteral("\r\n(Press ENTER to return to the main menu.)");
const QByteArray RadioMenuModel::kRefused = QByteArrayLiteral("\r\nFrequency not accepted, channel unchanged.");

RadioMenuModel::RadioMenuModel() = default;

QByteArray RadioMenuModel::receivedBytes() const {
    QByteArray bytes;
    for (const ReceivedByte& r : received) bytes.append(r.byte);
    return bytes;
}

// "Channel 1    118.000 MHz" and CR LF: the frequency stands at characters 14-20.
QByteArray RadioMenuModel::listingLine(int channel, const QString& frequency) {
    QByteArray line = QByteArrayLiteral("Channel ") + QByteArray::number(channel) + QByteArrayLiteral("    ");
    // Padding with spaces and truncating to seven keeps every line at 26 bytes (13 + 7 + 6),
    // whatever length the frequency has.
    line += frequency.toLatin1().leftJustified(7, ' ', true);
    line += QByteArrayLiteral(" MHz\r\n");
    return line;
}

QByteArray RadioMenuModel::listing() const {
    QByteArray text;
    // If `channels` holds fewer than six entries, `value` yields an empty string, so that line
    // shows seven spaces.
    for (int k = 1; k <= 6; ++k) text += listingLine(k, channels.value(k - 1));
    return text;
}

// The prompt ends with the channel's leading "1", which the radio types itself.
QByteArray RadioMenuModel::channelPrompt(int channel) const {
    return QByteArrayLiteral("\r\nChannel ") + QByteArray::number(channel) + promptWording;
}

QByteArray RadioMenuModel::receive(char byte, qint64 nowMs) {
    received.append(ReceivedByte{byte, nowMs});
    if (behaviour == Behaviour::Silent) return {};
    return dressed(answer(byte, nowMs));
}

QByteArray RadioMenuModel::due(qint64 nowMs) { return dressed(dueText(nowMs)); }

QByteArray RadioMenuModel::dressed(const QByteArray& text) {
    // With nothing to insert, the text passes unchanged and `charactersSent_` does not advance.
    if (afterLineFeed.isEmpty() && afterColon.isEmpty() && fill.isEmpty()) return text;
    QByteArray out;
    for (const char c : text) {
        out += c;
        if (c == '\n') out += afterLineFeed;
        if (c == ':') out += afterColon;
        // The count runs across calls, and a `fillEvery` of zero or less acts as 1. For example,
        // with `fillEvery` 3 the fill follows the 3rd, 6th and later characters of everything
        // sent, each time after any `afterLineFeed` or `afterColon`.
        if (++charactersSent_ % std::max(fillEvery, 1) == 0) out += fill;
    }
    return out;
}

QByteArray RadioMenuModel::menuText(MenuText which, const QByteArray& text, qint64 nowMs) {
    if (which != fillInPlaceOf) return text;
    // Only the first omitted text arms the timer, so later omissions do not push the endless lines
    // back.
    if (!endlessAtMs_) endlessAtMs_ = nowMs + endlessEveryMs;
    return {};
}

std::optional<qint64> RadioMenuModel::nextDueMs() const {
    // With both timers set, the earlier of the two is due first.
    if (endlessAtMs_ && confirmAtMs_) return std::min(*endlessAtMs_, *confirmAtMs_);
    return endlessAtMs_ ? endlessAtMs_ : confirmAtMs_;
}

QByteArray RadioMenuModel::answer(char byte, qint64 nowMs) {
    switch (state_) {
    case State::Main:
    case State::Done:
        if (byte == '6') {
            if (behaviour == Behaviour::WrongReply) return QByteArrayLiteral("\r\nUnknown key: 6\r\n> ");
            if (behaviour == Behaviour::EndlessListing) {
                endlessAtMs_ = nowMs + endlessEveryMs;
                return QByteArrayLiteral("\r\n") + endlessLine;
            }
            state_ = State::EditQuestion;
            // The edit question still follows an overridden listing, unless `fillInPlaceOf`
            // removes it.
            return QByteArrayLiteral("\r\n") + listingOverride.value_or(listing()) +
                   menuText(MenuText::EditQuestion, kEditQuestion, nowMs);
        }
        return {};
    case State::EditQuestion:
        if (byte == 'Y' || byte == 'y') {
            if (behaviour == Behaviour::NoChannelPrompt) {
                state_ = State::Main;
                return {};
            }
            // Clearing `typed` and `entry_` here makes each edit start from channel 1 with no
            // leftovers from an earlier one.
            typed.clear();
            channel_ = 1;
            entry_.clear();
            state_ = State::Digits;
            return QByteArray(1, byte) + channelPrompt(channel_);
        }
        if (byte == 'N' || byte == 'n') {
            state_ = State::Done;
            return QByteArray(1, byte) + menuText(MenuText::BackToMenu, backToMenu, nowMs);
        }
        return {};
    case State::Digits:
        // Non-digits are dropped without an echo, and the entry does not change.
        if (byte < '0' || byte > '9') return {};
        entry_.append(byte);
        if (entry_.size() == 2) {
            state_ = State::Decimals;
            // After the second digit the radio supplies the decimal point itself.
            return echoed(byte) + echoed('.');
        }
        return echoed(byte);
    case State::Decimals: {
        if (byte < '0' || byte > '9') return {};
        entry_.append(byte);
        QByteArray out = echoed(byte);
        if (entry_.size() == 5) {
            const bool refused = refusedChannels.contains(channel_);
            // A refused channel keeps its old frequency. An accepted one is composed from the
            // entry, so "23450" becomes "123.450".
            typed.append(refused ? channels.value(channel_ - 1)
                                 : QStringLiteral("1") + QString::fromLatin1(entry_.left(2)) + '.' +
                                       QString::fromLatin1(entry_.mid(2)));
            entry_.clear();
            if (refused && refusal == Refusal::Reprompt) {
                // Reprompt discards the entry and leaves `channel_` as it is, so the same channel
                // is asked for again.
                typed.removeLast();
                state_ = State::Digits;
                return out + kRefused + channelPrompt(channel_);
            }
            QByteArray next;
            if (channel_ < 6) {
                ++channel_;
                state_ = State::Digits;
                next = channelPrompt(channel_);
            } else {
                state_ = State::SaveQuestion;
                next = menuText(MenuText::SaveQuestion, saveQuestion, nowMs);
            }
            if (refused && refusal == Refusal::PromptLine)
                next = QByteArrayLiteral("\r\nInvalid frequency.  ") + next.sliced(next.startsWith("\r\n") ? 2 : 0);
            else if (refused)
                next = kRefused + next;
            out += next;
        }
        return out;
    }
    case State::SaveQuestion:
        if (byte == 'S' || byte == 's') {
            state_ = State::Writing;
            // With NeverConfirm, `confirmAtMs_` stays unset, so Writing, which ignores every byte,
            // never ends.
            if (behaviour != Behaviour::NeverConfirm) confirmAtMs_ = nowMs + memoryWriteMs;
            return QByteArray(1, byte) + kWriting;
        }
        if (byte == 'R' || byte == 'r') {
            state_ = State::Done;
            return QByteArray(1, byte) + menuText(MenuText::BackToMenu, backToMenu, nowMs);
        }
        return {};
    case State::Writing: return {};
    }
    return {};
}

QByteArray RadioMenuModel::dueText(qint64 nowMs) {
    QByteArray out;
    if (endlessAtMs_)
        for (; *endlessAtMs_ <= nowMs; *endlessAtMs_ += endlessEveryMs) out += endlessLine;
    if (!confirmAtMs_ || nowMs < *confirmAtMs_) return out;
    confirmAtMs_.reset();
    // Only as many channels as both lists hold are copied, so a short `typed` leaves the later
    // channels unchanged.
    for (int k = 0; k < typed.size() && k < channels.size(); ++k) channels[k] = typed[k];
    ++memoryWrites;
    // Done answers like Main, so another "6" lists the channels as just written.
    state_ = State::Done;
    return out + kReady + menuText(MenuText::BackToMenu, backToMenu, nowMs);
}

} // namespace radiomenu
