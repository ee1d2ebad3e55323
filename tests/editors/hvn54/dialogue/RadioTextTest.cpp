// What the radio sent, as the dialogue judges it: fill bytes, flow control and
// a terminal's escape sequences are blanks, and the markers are found in the
// text trimmed of its blanks.

#include "editors/hvn54/dialogue/RadioText.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using hvn54::RadioText;

TEST(RadioText, FillFlowControlAndEscapeSequencesAreBlanks) {
    struct Case {
        QByteArray received;
        QByteArray judged;
    };
    const Case cases[] = {
        {"Channel 1: 1\r\n"_ba, "Channel 1: 1\r\n"_ba},
        {"\0\0Channel\t1\x11\x13\x7f"_ba, "  Channel 1   "_ba},
        {"\x01\x07\x08\x0b\x0c\x0e\x1a\x1c\x1f"_ba, QByteArray(9, ' ')},
        // Bytes above ASCII are text, not control bytes.
        {"\xe9\x80\xff"_ba, "\xe9\x80\xff"_ba},
        // ESC "[", parameters, intermediates and one final byte.
        {"\x1b[KChannel"_ba, "   Channel"_ba},
        {"\x1b[2K\x1b[1;24H\x1b[?25l\x1b[0 q1"_ba, QByteArray(4 + 7 + 6 + 5, ' ') + "1"},
        {"\x1b[0m\x1b[1m137.990\x1b[m MHz"_ba, QByteArray(8, ' ') + "137.990" + QByteArray(4, ' ') + "MHz"},
        // A final byte that is a letter of the text is the sequence's.
        {"\x1b[Channel"_ba, "   hannel"_ba},
        // A sequence cut by a line end or by the text's end.
        {"\x1b[2\r\nC"_ba, "   \r\nC"_ba},
        {"S or R\x1b[1"_ba, "S or R   "_ba},
        {"\x1b["_ba, "  "_ba},
        // ESC without "[" is a control byte alone.
        {"\x1b"
         "c\x1b"
         "7Channel"_ba,
         " c 7Channel"_ba},
        {""_ba, ""_ba},
    };
    for (const Case& c : cases) {
        const RadioText text(c.received);
        EXPECT_EQ(text.bytes(), c.judged) << c.received.toPercentEncoding().constData();
        // The rule holds once: what it made is judged the same again.
        EXPECT_EQ(RadioText(text.bytes()).bytes(), c.judged) << c.received.toPercentEncoding().constData();
        // However the bytes arrive, an escape sequence cut between two reads.
        for (qsizetype cut = 0; cut <= c.received.size(); ++cut) {
            RadioText pieces(c.received.first(cut));
            pieces.append(c.received.sliced(cut));
            EXPECT_EQ(pieces.bytes(), c.judged) << c.received.toPercentEncoding().constData() << " cut at " << cut;
        }
    }

    // A cleared text starts afresh: no sequence runs on from before.
    RadioText text("Channel\x1b[");
    text.clear();
    text.append("K1");
    EXPECT_EQ(text.bytes(), QByteArray("K1"));
}

TEST(RadioText, MarkersCompareOnTheTextTrimmedOfBlanks) {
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
        // A marker inside an escape sequence is none.
        {"\x1b[C\x1b[1C"_ba, "C", 0, 0},
        {"S or\x1b[1;1H R"_ba, "S or R", 0, 0},
    };
    for (const Case& c : cases) {
        const RadioText trimmed = RadioText(c.buffer).trimmed();
        EXPECT_EQ(hvn54::countFromMarker(trimmed, c.marker), c.count) << c.buffer.toPercentEncoding().constData();
        EXPECT_EQ(hvn54::markerPosition(trimmed, c.marker), c.position) << c.buffer.toPercentEncoding().constData();
    }
    EXPECT_EQ(RadioText("  \r\n  ").trimmed().bytes(), QByteArray("\r\n"));
    // Fill alone is no text: a wait for a marker goes on waiting.
    EXPECT_TRUE(RadioText("\0\x11\x13\x1b[K \x7f\t"_ba).trimmed().isEmpty());
}

} // namespace
