#pragma once
// What the radio sent, as the dialogue judges it: the text a person at a
// terminal would read.  A radio may pad its text with fill bytes, pace it with
// flow control, ring the bell, name its window and tidy the screen with a
// terminal's escape sequences and strings, all of which print nothing; they
// may fall anywhere, inside a word or between two echoed digits.  So they are
// left out, as if they had never been sent, and every count and position is
// one of printed characters:
//   - NUL, XON, XOFF, BEL and DEL, wherever they stand (inside a sequence
//     or a string too, but BEL ends an operating system command);
//   - the 8-bit control bytes 0x80 to 0x9F, three of which begin what their
//     7-bit forms begin: 0x9B a control sequence, 0x9D an operating system
//     command and 0x90 a device control string;
//   - the control sequence: ESC "[" or 0x9B, parameter bytes ("0" to "?"),
//     intermediate bytes (" " to "/") and one final byte ("@" to "~"), such
//     as the erase-line ESC [ K or the colour ESC [ 3 1 m;
//   - the operating system command (ESC "]" or 0x9D, such as a window title)
//     and the device control string (ESC "P" or 0x90), each up to the string
//     terminator ESC "\" or 0x9C, the command also up to BEL;
//   - the escape sequence: ESC, intermediate bytes and one final byte ("0"
//     to "~"), such as ESC 7 or ESC ( B.
// A byte that cannot go on the sequence it stands in (a line end, another
// control byte, a byte above ASCII) ends it and is judged on its own, so a
// sequence the radio broke off never swallows a line end; an ESC in a string
// ends the string and begins a sequence of its own (ESC "\" is one).  A
// string takes any other byte, but no more than kLongestString of them: a
// radio that never ends one must not hide the rest of its line from the
// waits, and no title or device string of a radio is nearly that long, so
// the string ends there and what follows is judged as text.  Every other
// control byte but CR and LF is a blank, as a space is; CR and LF stay the
// radio's line ends.
//
// The readers of the dialogue (its waits and markers, the echo of a channel,
// the channel listing) take the radio's text only in this form, so that one
// rule holds wherever what the radio sent is judged.
//
// A radio may also flood the line with far more text than its menu prints.
// A RadioText keeps no more than kMostKept printed characters, the first
// ones; past them it is no longer whole, and the readers that need all of it
// (the listing, the echo) refuse it.  The waits need much less of the text
// and take it as it prints (MarkerWatch), so that a flood costs each of its
// bytes a bounded amount of work however it arrives.

#include <QByteArray>
#include <QByteArrayView>

#include <utility>

namespace hvn54 {

class RadioText {
public:
    RadioText() = default;
    explicit RadioText(const QByteArray& received) { append(received); }

    // Adds what came next, judged as if it had come with the rest: a sequence
    // begun before runs on into it.  Each byte is judged once, so a text that
    // grows a little at a time costs no more than one read whole.  Returns
    // what of it printed, all of it also where the text keeps no more.
    QByteArray append(const QByteArray& received);
    // Takes bytes that are not to be judged (input thrown away) through the
    // sequence they begin, continue or end, as the terminal would have: what
    // comes after them is read as it would have been with them.
    void skip(const QByteArray& received);
    // Empties the text; a sequence the radio is sending runs on into what
    // comes next, for the radio's text goes on.
    void clear() {
        bytes_.clear();
        whole_ = true;
    }

    // The printed characters kept: all of them while the text is whole.
    const QByteArray& bytes() const { return bytes_; }
    bool isEmpty() const { return bytes_.isEmpty(); }
    // False once more has printed than the text keeps.
    bool whole() const { return whole_; }

    // A blank of the radio's text, once the rule has made every blank a space.
    static bool isBlank(char c) { return c == ' '; }
    static bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

    // The most bytes a string (an operating system command, a device control
    // string) holds before the text goes on.
    static constexpr int kLongestString = 256;
    // The most printed characters a text keeps: far more than the radio's
    // menu prints between two of the dialogue's clears (its listing with the
    // questions around it is some 400 characters), far less than a flood.
    static constexpr qsizetype kMostKept = 64 * 1024;

private:
    // Where the bytes so far left a sequence.
    enum class Sequence {
        None,
        Escape,
        EscapeIntermediates,
        ControlParameters,
        ControlIntermediates,
        CommandString, // an operating system command
        DeviceString,  // a device control string
    };

    // Judges a byte of a string; false when it ended the string and is to
    // be judged on its own.
    bool takeStringByte(char c);

    // What `c` prints, if anything: `c` itself, a blank, or nothing (0).
    char judge(char c);

    QByteArray bytes_;
    bool whole_ = true;
    Sequence sequence_ = Sequence::None;
    int stringBytes_ = 0; // the current string's, so far
};

// What a wait judges of the radio's text, taken in as it prints: where the
// marker first stands and how the text ends, as they stand in the whole text
// trimmed of its blanks, without keeping the text.  This is what the program
// runs; the tests and the fuzz target hold the same verdicts written on the
// whole text (tests/support/WholeTextVerdicts.h), the reference it is
// checked against.  Only the characters that came since the last take are
// searched, with the few before them that a marker split between two reads
// needs, so each character costs a bounded amount of work.  The marker
// begins and ends with a character that is not a blank, as every marker of
// the dialogue does: an occurrence then never reaches into the blanks that
// trimming takes off, and stands where it stands in the trimmed text, moved
// by the blanks before it alone.
class MarkerWatch {
public:
    MarkerWatch() = default;
    explicit MarkerWatch(QByteArray marker) { reset(std::move(marker)); }

    // Watches for another marker in another text, none of which has come yet.
    void reset(QByteArray marker);
    // Takes the printed characters that came next (what RadioText::append
    // returns, or a text's bytes).
    void take(QByteArrayView printed);

    // The trimmed text is not empty: something but blanks has printed.
    bool hasText() const { return textEnd_ > 0; }
    // Characters from the marker's first character to the last character
    // that is not a blank; 0 when the marker is absent.
    qint64 countFromMarker() const { return markerAt_ < 0 ? 0 : textEnd_ - markerAt_; }
    // The marker has come.
    bool found() const { return markerAt_ >= 0; }
    // The text ends with the "1" the radio types itself at a channel's
    // prompt (blanks, CR and LF after it allowed).
    bool endsWithLeadingOne() const { return lastMark_ == '1'; }

    // Characters looked at since the watch was made, over every reset, those
    // a split marker needs again included.
    qint64 charactersLookedAt() const { return lookedAt_; }

private:
    QByteArray marker_;
    QByteArray carried_;   // the last characters taken, as many as a split marker needs
    qint64 size_ = 0;      // characters taken
    qint64 markerAt_ = -1; // where the marker first stands, once it has come
    qint64 textEnd_ = 0;   // just past the last character that is not a blank
    char lastMark_ = 0;    // the last character neither a blank nor a line end
    qint64 lookedAt_ = 0;
};

} // namespace hvn54
