#include "editors/hvn54/dialogue/RadioText.h"

#include "platform/ControlCodes.h"

namespace hvn54 {
namespace {

constexpr char kEscape = '\x1b';

bool isControlByte(char c) { return platform::isControlCode(static_cast<unsigned char>(c)); }
bool inRange(char c, char first, char last) { return c >= first && c <= last; }

} // namespace

void RadioText::append(const QByteArray& received) {
    bytes_.reserve(bytes_.size() + received.size());
    for (const char c : received) {
        // A byte of an escape sequence (ESC "[", parameters, intermediates,
        // one final byte) is a blank; any other byte ends the sequence and
        // is judged on its own.
        bool inSequence = false;
        switch (escape_) {
        case Escape::None: break;
        case Escape::Begun:
            inSequence = c == '[';
            escape_ = inSequence ? Escape::Parameters : Escape::None;
            break;
        case Escape::Parameters:
            if (inRange(c, '0', '?')) {
                inSequence = true;
                break;
            }
            [[fallthrough]];
        case Escape::Intermediates:
            if (inRange(c, ' ', '/')) {
                inSequence = true;
                escape_ = Escape::Intermediates;
                break;
            }
            inSequence = inRange(c, '@', '~'); // the final byte
            escape_ = Escape::None;
            break;
        }
        if (inSequence) {
            bytes_.append(' ');
        } else if (c == kEscape) {
            escape_ = Escape::Begun;
            bytes_.append(' ');
        } else {
            bytes_.append(isControlByte(c) && !isLineEnd(c) ? ' ' : c);
        }
    }
}

void RadioText::clear() {
    bytes_.clear();
    escape_ = Escape::None;
}

RadioText RadioText::trimmed() const {
    qsizetype first = 0;
    qsizetype last = bytes_.size();
    while (first < last && isBlank(bytes_[first])) ++first;
    while (last > first && isBlank(bytes_[last - 1])) --last;
    RadioText text;
    text.bytes_ = bytes_.sliced(first, last - first);
    return text;
}

int countFromMarker(const RadioText& trimmed, const QByteArray& marker) {
    const qsizetype at = trimmed.bytes().indexOf(marker);
    return at < 0 ? 0 : int(trimmed.bytes().size() - at);
}

int markerPosition(const RadioText& trimmed, const QByteArray& marker) {
    return int(trimmed.bytes().indexOf(marker) + 1);
}

} // namespace hvn54
