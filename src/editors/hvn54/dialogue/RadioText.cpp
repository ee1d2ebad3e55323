/*
 * Turns raw serial bytes into the characters a terminal would print. judge runs a small state
 * machine that drops escape sequences, control sequences and command or device strings, in their
 * ESC and single-byte forms, and prints any other control byte except a line end as a blank.
 * append keeps at most kMostKept printed bytes and marks the text not whole once more arrive,
 * while skip only advances the state. MarkerWatch takes printed pieces as they come and finds the
 * marker even when it is split between two pieces.
 */
#include "editors/hvn54/dialogue/RadioText.h"

#include "platform/ControlCodes.h"

#include <algorithm>

namespace hvn54 {
namespace {

constexpr char kEscape = '\x1b';
constexpr char kBell = '\x07';
constexpr char kControlSequenceIntroducer = '\x9b';
constexpr char kCommandIntroducer = '\x9d';
constexpr char kDeviceStringIntroducer = '\x90';
constexpr char kStringTerminator = '\x9c';

bool isControlByte(char c) { return platform::isControlCode(static_cast<unsigned char>(c)); }
bool isEightBitControl(char c) {
    return static_cast<unsigned char>(c) >= 0x80 && static_cast<unsigned char>(c) <= 0x9f;
}
bool inRange(char c, char first, char last) { return c >= first && c <= last; }

// Bytes a terminal takes in and shows nothing for, whatever it is doing.
bool printsNothingAnywhere(char c) { return c == '\0' || c == '\x11' || c == '\x13' || c == kBell || c == '\x7f'; }

bool isIntermediate(char c) { return inRange(c, ' ', '/'); }

} // namespace

// True when the byte is swallowed by the string; false when it ends the string unread, so judge
// reads it again on its own.
bool RadioText::takeStringByte(char c) {
    const bool command = sequence_ == Sequence::CommandString;
    // BEL ends only a command string; the terminator ends both kinds.
    if ((command && c == kBell) || c == kStringTerminator) {
        sequence_ = Sequence::None;
        return true;
    }
    if (printsNothingAnywhere(c)) return true;
    // The byte after this ESC goes through the Escape state, so "\" is dropped there as a final
    // byte.
    if (c == kEscape) { // ends the string; ESC "\" is the terminator
        sequence_ = Sequence::Escape;
        return true;
    }
    // A control byte or a string past kLongestString bytes abandons the string.
    if (isControlByte(c) || isEightBitControl(c) || stringBytes_ >= kLongestString) {
        sequence_ = Sequence::None;
        return false;
    }
    ++stringBytes_;
    return true;
}

char RadioText::judge(char c) {
    if ((sequence_ == Sequence::CommandString || sequence_ == Sequence::DeviceString) && takeStringByte(c)) return 0;
    if (printsNothingAnywhere(c)) return 0;
    // Set by ESC "]" or ESC "P", so the shared code below opens the string and resets its byte
    // count.
    Sequence string = Sequence::None; // the string `c` begins, if any
    switch (sequence_) {
    case Sequence::None:
    case Sequence::CommandString:
    case Sequence::DeviceString: break;
    case Sequence::Escape:
        if (c == '[') {
            sequence_ = Sequence::ControlParameters;
            return 0;
        }
        if (c == ']') string = Sequence::CommandString;
        if (c == 'P') string = Sequence::DeviceString;
        if (string != Sequence::None) break;
        // After ESC, bytes from blank to "/" extend the sequence and a byte from "0" to "~" ends
        // it silently: ESC "(" "B" prints nothing. Any other byte ends it and is judged on its
        // own.
        [[fallthrough]];
    case Sequence::EscapeIntermediates:
        if (isIntermediate(c)) {
            sequence_ = Sequence::EscapeIntermediates;
            return 0;
        }
        sequence_ = Sequence::None;
        if (inRange(c, '0', '~')) return 0; // the final byte
        break;
    case Sequence::ControlParameters:
        // Parameter bytes "0" to "?": in ESC "[" "1" "2" ";" "3" "4" "H" every byte is dropped,
        // "H" being the final byte.
        if (inRange(c, '0', '?')) return 0;
        [[fallthrough]];
    case Sequence::ControlIntermediates:
        if (isIntermediate(c)) {
            sequence_ = Sequence::ControlIntermediates;
            return 0;
        }
        sequence_ = Sequence::None;
        if (inRange(c, '@', '~')) return 0; // the final byte
        break;
    }
    // A byte on its own.
    if (c == kCommandIntroducer) string = Sequence::CommandString;
    if (c == kDeviceStringIntroducer) string = Sequence::DeviceString;
    if (string != Sequence::None) {
        sequence_ = string;
        stringBytes_ = 0;
        return 0;
    }
    if (c == kEscape) {
        sequence_ = Sequence::Escape;
        return 0;
    }
    if (c == kControlSequenceIntroducer) {
        sequence_ = Sequence::ControlParameters;
        return 0;
    }
    if (isEightBitControl(c)) return 0;
    // A tab or other control byte becomes a blank, so the words on either side stay apart.
    return isControlByte(c) && !isLineEnd(c) ? ' ' : c;
}

QByteArray RadioText::append(const QByteArray& received) {
    QByteArray printed;
    printed.reserve(received.size());
    for (const char c : received)
        if (const char p = judge(c)) printed.append(p);
    // Once over the limit, whole_ stays false. The return value still holds everything printed,
    // beyond what is kept.
    const qsizetype room = kMostKept - bytes_.size();
    if (printed.size() > room) whole_ = false;
    bytes_.append(QByteArrayView(printed).first(std::min(room, printed.size())));
    return printed;
}

void RadioText::skip(const QByteArray& received) {
    // Keeps the sequence state in step with bytes that are not kept.
    for (const char c : received) judge(c);
}

void MarkerWatch::reset(QByteArray marker) {
    // The marker must be non-empty and must not begin or end with a blank.
    Q_ASSERT(!marker.isEmpty() && !RadioText::isBlank(marker.front()) && !RadioText::isBlank(marker.back()));
    marker_ = std::move(marker);
    carried_.clear();
    size_ = 0;
    markerAt_ = -1;
    textEnd_ = 0;
    lastMark_ = 0;
}

void MarkerWatch::take(QByteArrayView printed) {
    if (printed.isEmpty()) return;
    // How the text ends, looked for from the end of what came back: its last
    // character that is not a blank, and its last that is no line end either.
    qsizetype at = printed.size();
    while (at > 0 && RadioText::isBlank(printed[at - 1])) --at;
    // textEnd_ counts across all pieces; a piece of blanks alone leaves it and lastMark_ as
    // before.
    if (at > 0) textEnd_ = size_ + at;
    while (at > 0 && (RadioText::isBlank(printed[at - 1]) || RadioText::isLineEnd(printed[at - 1]))) --at;
    if (at > 0) lastMark_ = printed[at - 1];
    lookedAt_ += printed.size() - at;

    if (markerAt_ < 0) {
        // carried_ is the last marker-length-minus-one bytes searched, so a split marker is found:
        // for a 5-byte marker, 4 bytes are carried.
        QByteArray searched = carried_;
        searched.append(printed);
        lookedAt_ += searched.size();
        const qsizetype found = searched.indexOf(marker_);
        if (found >= 0) {
            // Position in the whole text: with size_ 100, 4 bytes carried and found at 2, the
            // marker starts at 98.
            markerAt_ = size_ - carried_.size() + found;
            carried_.clear();
        } else {
            carried_ = searched.last(std::min(searched.size(), marker_.size() - 1));
        }
    }
    size_ += printed.size();
}

} // namespace hvn54
