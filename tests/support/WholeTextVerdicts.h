#pragma once
// What the HVN-54 dialogue's waits judge of the radio's text, judged the
// plain way: on the whole printed text at once, trimmed of its blanks.  The
// program does not run these: its waits take the text as it prints
// (hvn54::MarkerWatch) and keep none of it, so that a flood costs a bounded
// amount of work.  These are the reference the tests and the fuzz target
// check MarkerWatch against; it must give their verdicts however the text
// arrives.

#include "editors/hvn54/dialogue/RadioText.h"

#include <QByteArray>

namespace testsupport {

// The printed characters of `text` without the blanks at either end (CR and
// LF stay, so a text of line ends alone is not empty).
inline QByteArray trimmedRadioText(const hvn54::RadioText& text) {
    const QByteArray& bytes = text.bytes();
    qsizetype first = 0;
    qsizetype last = bytes.size();
    while (first < last && hvn54::RadioText::isBlank(bytes[first])) ++first;
    while (last > first && hvn54::RadioText::isBlank(bytes[last - 1])) --last;
    return bytes.sliced(first, last - first);
}

// Characters of `trimmed` from the first character of the marker's first
// occurrence to the end, the marker included; 0 when the marker is absent.
inline int countFromMarker(const QByteArray& trimmed, const QByteArray& marker) {
    const qsizetype at = trimmed.indexOf(marker);
    return at < 0 ? 0 : int(trimmed.size() - at);
}

// 1-based position of the marker's first occurrence in `trimmed`; 0 when
// absent.
inline int markerPosition(const QByteArray& trimmed, const QByteArray& marker) {
    return int(trimmed.indexOf(marker) + 1);
}

// True when a channel prompt's printed text ends with the "1" the radio
// types itself (blanks, CR and LF after it allowed).
inline bool endsWithLeadingOne(const QByteArray& prompt) {
    qsizetype end = prompt.size();
    while (end > 0 && (hvn54::RadioText::isBlank(prompt[end - 1]) || hvn54::RadioText::isLineEnd(prompt[end - 1])))
        --end;
    return end > 0 && prompt[end - 1] == '1';
}

} // namespace testsupport
