#include "editors/hvn54/dialogue/RadioText.h"

namespace hvn54 {
namespace {

constexpr char kEscape = '\x1b';
constexpr char kDelete = '\x7f';

bool isControlByte(char c) { return (c >= '\0' && c < ' ') || c == kDelete; }
bool inRange(char c, char first, char last) { return c >= first && c <= last; }

// The end of the escape sequence at `at` (ESC "["), or `at` when none starts
// there.  A sequence cut off by the end of what has come so far ends there:
// the rest is judged when it arrives, with the whole text read again.
qsizetype escapeSequenceEnd(const QByteArray& text, qsizetype at) {
    if (text[at] != kEscape || at + 1 >= text.size() || text[at + 1] != '[') return at;
    qsizetype end = at + 2;
    while (end < text.size() && inRange(text[end], '0', '?')) ++end; // parameters
    while (end < text.size() && inRange(text[end], ' ', '/')) ++end; // intermediates
    if (end < text.size() && inRange(text[end], '@', '~')) ++end;    // the final byte
    return end;
}

} // namespace

RadioText::RadioText(const QByteArray& received) : bytes_(received) {
    for (qsizetype at = 0; at < bytes_.size();) {
        const qsizetype end = escapeSequenceEnd(bytes_, at);
        if (end > at) {
            for (; at < end; ++at) bytes_[at] = ' ';
            continue;
        }
        if (isControlByte(bytes_[at]) && !isLineEnd(bytes_[at])) bytes_[at] = ' ';
        ++at;
    }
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
