// What the radio sent, as the dialogue judges it: fill bytes, flow control, the
// bell, the 8-bit control bytes and a terminal's escape sequences and strings
// print nothing and take no room, other control bytes are blanks, and the
// markers are found in the text trimmed of its blanks, also by a wait that
// takes the text as it prints.

#include "editors/hvn54/dialogue/RadioText.h"

#include "support/WholeTextVerdicts.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using hvn54::RadioText;

std::string shown(const QByteArray& bytes) { return bytes.toPercentEncoding().toStdString(); }

TEST(RadioText, WhatPrintsNothingTakesNoRoom) {
    struct Case {
        QByteArray received;
        QByteArray judged;
    };
    const Case cases[] = {
        {"Channel 1: 1\r\n"_ba, "Channel 1: 1\r\n"_ba},
        // NUL, XON, XOFF, BEL and DEL, between the characters of a word.
        {"\0C\0h\x13\x11"
         "an\x7fne\x07l\0 1\x11\x07"_ba,
         "Channel 1"_ba},
        // Every other control byte but CR and LF is a blank.
        {"Channel\t1\x01\x08\x0b\x0c\x0e\x1a\x1c\x1f"_ba, "Channel 1" + QByteArray(8, ' ')},
        // Bytes above ASCII are text, but the 8-bit control bytes.
        {"\xe9\x80\xff\x9c\xa0\x9f"_ba, "\xe9\xff\xa0"_ba},
        {"C\x80h\x85"
         "a\x8en\x9fnel"_ba,
         "Channel"_ba},
        // ESC "[", parameters, intermediates and one final byte.
        {"\x1b[KChan\x1b[2Knel"_ba, "Channel"_ba},
        {"\x1b[2K\x1b[1;24H\x1b[?25l\x1b[0 q1"_ba, "1"_ba},
        {"\x1b[0m\x1b[1m137.990\x1b[m MHz"_ba, "137.990 MHz"_ba},
        {"\x9b"
         "31m18\x9b"
         "0m."_ba,
         "18."_ba},
        // ESC and one character; ESC, intermediates and one character.
        {"\x1b"
         "7Chan\x1b"
         "8nel\x1b"
         "c 1"_ba,
         "Channel 1"_ba},
        {"\x1b(BCh\x1b)0annel\x1b$)A 1"_ba, "Channel 1"_ba},
        // A final byte that is a letter of the text is the sequence's.
        {"\x1b[Channel"_ba, "hannel"_ba},
        // Fill and flow control inside a sequence leave it going.
        {"\x1b\0[\x11"
         "3\x13"
         "2\x7fm18"_ba,
         "18"_ba},
        // A byte that cannot go on a sequence ends it and is judged on its own.
        {"\x1b[2\r\nC"_ba, "\r\nC"_ba},
        {"\x1b\nC"_ba, "\nC"_ba},
        {"\x1b(\r\nB"_ba, "\r\nB"_ba},
        {"\x1b[3\t1"_ba, " 1"_ba},
        {"\x1b[3\xe9"_ba, "\xe9"_ba},
        {"\x1b\x1b[K1\x1b[1\x9b"
         "2K5"_ba,
         "15"_ba},
        // An operating system command up to BEL or the string terminator,
        // ESC "\" or 0x9C; a device control string up to the terminator.
        {"\x1b]0;HVN-54 radio\x07"
         "Channel 1\x1b]2;x\x1b\\\r\n"_ba,
         "Channel 1\r\n"_ba},
        {"\x9d"
         "0;t\x9c"
         "Ch\x9d"
         "0;t\x07"
         "an"_ba,
         "Chan"_ba},
        {"\x1bP1$r0m\x1b\\Chan\x90"
         "1$r\x9cnel"_ba,
         "Channel"_ba},
        // Fill, flow control and bytes above ASCII go on a string; BEL goes
        // on a device control string.
        {"\x1b]0;a\0b\x11\x13\x7f\xe9\x07"
         "C"_ba,
         "C"_ba},
        {"\x1bPab\x07"
         "cd\x1b\\1"_ba,
         "1"_ba},
        // A line end, another control byte or an 8-bit one ends a string and
        // is judged on its own; an ESC begins a sequence of its own.
        {"\x1b]0;title\r\nChannel"_ba, "\r\nChannel"_ba},
        {"\x1bPdata\nC"_ba, "\nC"_ba},
        {"\x1b]0;t\tC"_ba, " C"_ba},
        {"\x1b]0;t\x9b"
         "1mC\x90q\x85"
         "1"_ba,
         "C1"_ba},
        {"\x1b]0;t\x1b[KC"_ba, "C"_ba},
        // A string never ended holds no more than its longest.
        {"\x1b]0;" + QByteArray(RadioText::kLongestString - 2, 'x') + "Channel", "Channel"_ba},
        {"\x1bP" + QByteArray(RadioText::kLongestString + 3, 'x') + "C", "xxxC"_ba},
        // A sequence cut by the text's end; a lone ESC at the end.
        {"S or R\x1b[1"_ba, "S or R"_ba},
        {"S or R\x1b"_ba, "S or R"_ba},
        {"S or R\x1b]0;ti"_ba, "S or R"_ba},
        {"\x1b["_ba, ""_ba},
        {""_ba, ""_ba},
    };
    for (const Case& c : cases) {
        const RadioText text(c.received);
        EXPECT_EQ(text.bytes(), c.judged) << shown(c.received);
        // The rule holds once: what it made is judged the same again.
        EXPECT_EQ(RadioText(text.bytes()).bytes(), c.judged) << shown(c.received);
        // However the bytes arrive: a sequence cut between two reads runs on
        // into the next, also over a text emptied between them or over input
        // thrown away.
        for (qsizetype cut = 0; cut <= c.received.size(); ++cut) {
            const QByteArray first = c.received.first(cut);
            const QByteArray rest = c.received.sliced(cut);
            RadioText pieces(first);
            pieces.append(rest);
            EXPECT_EQ(pieces.bytes(), c.judged) << shown(c.received) << " cut at " << cut;

            const qsizetype printedFirst = RadioText(first).bytes().size();
            RadioText cleared(first);
            cleared.clear();
            cleared.append(rest);
            EXPECT_EQ(cleared.bytes(), c.judged.sliced(printedFirst)) << shown(c.received) << " cut at " << cut;

            RadioText skipped;
            skipped.skip(first);
            skipped.append(rest);
            EXPECT_EQ(skipped.bytes(), c.judged.sliced(printedFirst)) << shown(c.received) << " cut at " << cut;
        }
    }
}

TEST(RadioText, MarkersCompareOnThePrintedTextTrimmedOfBlanks) {
    struct Case {
        QByteArray buffer;
        QByteArray marker;
        int count;
        int position;
    };
    const Case cases[] = {
        {"   Channel 2 - xx  ", "Channel 2", 14, 1},
        {"\r\nCH1 ", "C", 3, 3}, // CR LF stay: the trimmed buffer is not blank
        {"abc", "C", 0, 0},      // case-sensitive
        {"18.", ".", 1, 3},
        {"", ".", 0, 0},
        {"\x1b[KChannel 2 - xx\0\0\x11"_ba, "Channel 2", 14, 1},
        {"\0\x13\x11\r\nCH1\x1b[K"_ba, "C", 3, 3},
        // Counts and positions are of printed characters.
        {"C\0h\0a\0n\0n\0e\0l\0 \0"
         "2\0 \0-"_ba,
         "Channel 2", 11, 1},
        {"\0\0\x1b[K1\x1b"
         "78\x9b"
         "1m."_ba,
         ".", 1, 3},
        {"S or\x1b[1;1H R"_ba, "S or R", 6, 1},
        {"(S o\x13\x11r R)"_ba, "S or R", 7, 2},
        // A marker inside an escape sequence is none.
        {"\x1b[C\x1b[1C\x1b"
         "C"_ba,
         "C", 0, 0},
        {"S o\x01r R", "S or R", 0, 0}, // a blank is not nothing
        // Blanks and line ends after the prompt's "1"; blanks before the marker.
        {"Channel 2 - new frequency: 1 \r\n ", "Channel 2", 31, 1},
        {"  x Channel 2 - 1\x1b[K  "_ba, "Channel 2", 13, 3},
        {"Channel 2 - 1\r\n 7", "Channel 2", 17, 1},
        {" \r\n ", "C", 0, 0},
    };
    for (const Case& c : cases) {
        const QByteArray trimmed = testsupport::trimmedRadioText(RadioText(c.buffer));
        EXPECT_EQ(testsupport::countFromMarker(trimmed, c.marker), c.count) << shown(c.buffer);
        EXPECT_EQ(testsupport::markerPosition(trimmed, c.marker), c.position) << shown(c.buffer);
        // A wait takes the text as it prints, the text it begins on first and
        // then each read, a marker split between two of them too: it judges
        // the text as the whole text trimmed, read at once or a byte at a time.
        auto expectJudgedAsTheWhole = [&](const hvn54::MarkerWatch& watch, const std::string& how) {
            EXPECT_EQ(watch.countFromMarker(), c.count) << shown(c.buffer) << how;
            EXPECT_EQ(watch.found(), c.position != 0) << shown(c.buffer) << how;
            EXPECT_EQ(watch.hasText(), !trimmed.isEmpty()) << shown(c.buffer) << how;
            EXPECT_EQ(watch.endsWithLeadingOne(), testsupport::endsWithLeadingOne(trimmed)) << shown(c.buffer) << how;
        };
        for (qsizetype cut = 0; cut <= c.buffer.size(); ++cut) {
            RadioText text(c.buffer.first(cut));
            hvn54::MarkerWatch watch(c.marker);
            watch.take(text.bytes());
            watch.take(text.append(c.buffer.sliced(cut)));
            expectJudgedAsTheWhole(watch, " cut at " + std::to_string(cut));
        }
        RadioText text;
        hvn54::MarkerWatch watch(c.marker);
        for (const char byte : c.buffer) watch.take(text.append(QByteArray(1, byte)));
        expectJudgedAsTheWhole(watch, " a byte at a time");
    }
    EXPECT_EQ(testsupport::trimmedRadioText(RadioText("  \r\n  ")), QByteArray("\r\n"));
    // Fill alone is no text: a wait for a marker goes on waiting.
    EXPECT_TRUE(testsupport::trimmedRadioText(RadioText("\0\x11\x13\x1b[K \x7f\t\x1b"
                                                        "7\x9b"
                                                        "2J\x07\x1b]0;t\x07\x90q\x9c\x85"_ba))
                    .isEmpty());
}

// A flood does not grow the text past its bound: it keeps the first
// characters that printed, and says it is not whole, until it is emptied.
TEST(RadioText, KeepsNoMoreThanItsBoundAndSaysWhenItIsNotWhole) {
    RadioText text;
    EXPECT_EQ(text.append("\x1b[K" + QByteArray(RadioText::kMostKept - 1, 'x')).size(), RadioText::kMostKept - 1);
    EXPECT_EQ(text.append("\0y\x13"_ba), "y"_ba);
    EXPECT_TRUE(text.whole()); // all that printed fits
    // What prints past the bound is not kept, but still printed.
    EXPECT_EQ(text.append("\0z\x1b[1mC"_ba), "zC"_ba);
    EXPECT_FALSE(text.whole());
    EXPECT_EQ(text.bytes().size(), RadioText::kMostKept);
    EXPECT_TRUE(text.bytes().endsWith("xy"));
    text.append("more");
    EXPECT_FALSE(text.whole());
    text.clear();
    EXPECT_TRUE(text.whole());
    text.append("C");
    EXPECT_EQ(text.bytes(), "C"_ba);
}

} // namespace
