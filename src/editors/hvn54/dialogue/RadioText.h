#pragma once
// What the radio sent, as the dialogue judges it.  The radio's menu is meant
// for a person at a terminal, and a radio may pad its lines with fill bytes,
// pace them with flow control or tidy the screen with a terminal's escape
// sequences, none of which that person reads.  So every byte of those is a
// blank, as a space is: NUL, XON, XOFF, DEL and every other control byte but
// CR and LF, and each escape sequence (ESC "[", its parameter and
// intermediate bytes and one final byte, such as the erase-line ESC [ K).
// CR and LF stay the radio's line ends.
//
// The readers of the dialogue (its markers, the echo of a channel, the
// channel listing) take the radio's text only in this form, so that one rule
// holds wherever what the radio sent is judged.

#include <QByteArray>

namespace hvn54 {

class RadioText {
public:
    RadioText() = default;
    // Every blank of `received` becomes a space; the length stays, so counts
    // and positions are those of the bytes received.
    explicit RadioText(const QByteArray& received) { append(received); }

    // Adds what came next, judged as if it had come with the rest: an escape
    // sequence begun before runs on into it.  Each byte is judged once, so a
    // text that grows a little at a time costs no more than one read whole.
    void append(const QByteArray& received);
    void clear();

    // The text without the blanks at either end (CR and LF stay, so a text
    // of line ends alone is not empty), to judge, not to append to.
    RadioText trimmed() const;

    const QByteArray& bytes() const { return bytes_; }
    bool isEmpty() const { return bytes_.isEmpty(); }

    // A blank of the radio's text, once the rule has made every blank a space.
    static bool isBlank(char c) { return c == ' '; }
    static bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

private:
    // Where the last byte left an escape sequence.
    enum class Escape { None, Begun, Parameters, Intermediates };

    QByteArray bytes_;
    Escape escape_ = Escape::None;
};

// Characters of `trimmed` from the first character of the marker's first
// occurrence to the end, the marker included; 0 when the marker is absent.
int countFromMarker(const RadioText& trimmed, const QByteArray& marker);

// 1-based position of the marker's first occurrence in `trimmed`; 0 when absent.
int markerPosition(const RadioText& trimmed, const QByteArray& marker);

} // namespace hvn54
