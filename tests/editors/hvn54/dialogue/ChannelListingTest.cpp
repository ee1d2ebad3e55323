// The plain text rules of the radio dialogue: the radio's channel listing,
// the digits typed for a row and the radio's echo of them.

#include "editors/hvn54/dialogue/ChannelListing.h"

#include "editors/hvn54/AirbandFrequency.h"
#include "editors/hvn54/dialogue/RadioText.h"
#include "support/WholeTextVerdicts.h"
#include "support/radiomenu/RadioMenu.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using radiomenu::RadioMenuModel;

// `text` with `inserted` after every `every`-th of its characters.
QByteArray withAfterEvery(const QByteArray& text, int every, const QByteArray& inserted) {
    // Example: text "abc", every 2, inserted "-" gives "ab-c"; with every 1 the insertion also
    // follows the last character.
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        out += text[i];
        if ((i + 1) % every == 0) out += inserted;
    }
    return out;
}

TEST(DialogueText, ParseChannelListingChecksEveryLine) {
    const hvn54::FrequencyCheck check = hvn54::checkAirbandFrequency;
    // listingOf gives line k the k-th frequency through the simulated radio's own line format.
    auto listingOf = [](const QStringList& freqs) {
        QByteArray text;
        for (int k = 1; k <= freqs.size(); ++k) text += RadioMenuModel::listingLine(k, freqs[k - 1]);
        return text;
    };
    const QStringList six = {"118.000", "118.005", "121.500", "124.010", "130.025", "137.990"};
    // The same six lines of 24 characters and CR LF, labelled otherwise.
    auto relabelled = [&](const QString& label) {
        QString text;
        for (int k = 1; k <= 6; ++k) text += label.arg(k).leftJustified(13, ' ') + six[k - 1] + " MHz\r\n";
        return text.toLatin1();
    };
    const QString bad = QStringLiteral("118.020");
    using W = hvn54::RowWrite;
    using R = hvn54::ListingRead;
    // The expected writes when all six lines pass, each to the row of its own channel number.
    const QList<W> allSix = {W{1, "118.000", true},  W{2, "118.005", false}, W{3, "121.500", true},
                             W{4, "124.010", false}, W{5, "130.025", true},  W{6, "137.990", false}};
    auto withoutThree = [&] {
        QList<W> writes = allSix;
        writes.removeAt(2);
        return writes;
    };
    QStringList garbled = six;
    garbled[2] = QStringLiteral("13#.000");
    QStringList twoOut = six;
    twoOut[2] = QStringLiteral("999.999");
    twoOut[4] = QStringLiteral("118.020");
    struct Case {
        const char* name;
        QByteArray listing;
        bool single;
        std::optional<R> expected; // nothing: the listing lacks a channel
    };
    const Case cases[] = {
        {"only line 3 valid, 6 channels", listingOf({bad, bad, "136.975", bad, bad, bad}), false,
         R{{W{3, "136.975", true}}, 5}},
        {"all six, 6 channels", listingOf(six), false, R{allSix, 0}},
        {"1 channel: line 6 alone, to row 1",
         listingOf({"118.000", "119.000", "120.000", "121.000", "122.000", "136.975"}), true,
         R{{W{1, "136.975", true}}, 0}},
        {"1 channel: a bad line 6 writes nothing",
         listingOf({"118.000", "119.000", "120.000", "121.000", "122.000", bad}), true, R{{}, 1}},
        {"1 channel: a bad line 3 is not needed", listingOf(garbled), true, R{{W{1, "137.990", false}}, 0}},
        {"1 channel: channel 6 alone is enough", RadioMenuModel::listingLine(6, "136.975"), true,
         R{{W{1, "136.975", true}}, 0}},
        // The radio's layout, whatever the labels say.
        {"capital labels", relabelled("CHANNEL %1"), false, R{allSix, 0}},
        {"a colon after the number", relabelled("Channel %1:"), false, R{allSix, 0}},
        {"short labels", relabelled("Ch%1"), false, R{allSix, 0}},
        {"headed", "Current channel settings\r\n" + relabelled("CH-0%1"), false, R{allSix, 0}},
        {"a garbled channel 3", listingOf(garbled), false, R{withoutThree(), 1}},
        {"two channels out of range", listingOf(twoOut), false,
         R{{W{1, "118.000", true}, W{2, "118.005", false}, W{4, "124.010", false}, W{6, "137.990", false}}, 2}},
        {"a channel given again with another frequency", listingOf(six) + "Channel 3    119.000 MHz\r\n", false,
         std::nullopt},
        {"a channel given again alike", listingOf(six) + "Channel 3    121.500 MHz\r\n", false, R{allSix, 0}},
        {"lines numbered otherwise fail both readers", relabelled("Channel %1").replace("Channel 4", "Channel 7"),
         false, std::nullopt},
        // Otherwise by labels, in any letter case.
        {"labels with LF alone, in capitals", relabelled("CHANNEL %1:").replace("\r\n", "\n").replace("MHz", "MHZ"),
         false, R{allSix, 0}},
        {"labels with a frequency a column off",
         relabelled("Channel %1").replace("Channel 3    121.500", "Channel 3   121.500 "), false, R{allSix, 0}},
        {"labels on lines of their own kind, other channels and words ignored",
         "Channel 6\t 137.990MHz\rChannel 7 120.000 MHz\n\nChannels 1 119.000 MHz\r\n  Channel 1 118.000 MHz", false,
         std::nullopt},
        {"labels on lines of their own kind, 1 channel",
         "Channel 6\t 137.990MHz\rChannel 7 120.000 MHz\n\nChannel 1 118.000 MHz", true,
         R{{W{1, "137.990", false}}, 0}},
        {"a label split over two lines gives nothing", "Channel 6\r\n137.990 MHz", true, std::nullopt},
        {"short listing: line 6 cut inside its frequency", listingOf(six).left(5 * 26 + 16), false, std::nullopt},
        // Nothing is read past the text's end, wherever it stops.
        {"cut after line 3's text", listingOf(six).left(2 * 26 + 24), false, std::nullopt},
        {"cut after line 3's CR", listingOf(six).left(2 * 26 + 25), false, std::nullopt},
        {"cut after line 1's text, 1 channel", listingOf(six).left(24), true, std::nullopt},
        {"cut after line 5's CR, 1 channel", listingOf(six).left(4 * 26 + 25), true, std::nullopt},
        {"empty listing", QByteArray(), false, std::nullopt},
        {"empty listing, 1 channel", QByteArray(), true, std::nullopt},
        // Fill bytes, flow control and escape sequences take no room, wherever
        // they fall: the layout is read by printed characters.
        {"two NULs after each line feed", listingOf(six).replace("\n", QByteArray("\n\0\0", 3)), false, R{allSix, 0}},
        {"XON after each line feed", listingOf(six).replace("\n", "\n\x11"), false, R{allSix, 0}},
        {"erase-line at each line start", "\x1b[K" + listingOf(six).replace("\n", "\n\x1b[K"), false, R{allSix, 0}},
        {"a NUL after every character", withAfterEvery(listingOf(six), 1, QByteArray(1, '\0')), false, R{allSix, 0}},
        {"XOFF XON after every 16th character", withAfterEvery(listingOf(six), 16, "\x13\x11"), false, R{allSix, 0}},
        {"a NUL after every 23rd character", withAfterEvery(listingOf(six), 23, QByteArray(1, '\0')), false,
         R{allSix, 0}},
        {"ESC 7 after every 5th character",
         withAfterEvery(listingOf(six), 5,
                        "\x1b"
                        "7"),
         false, R{allSix, 0}},
        {"ESC ( B after every 7th character", withAfterEvery(listingOf(six), 7, "\x1b(B"), false, R{allSix, 0}},
        {"a one-byte CSI colour inside every frequency",
         listingOf(six).replace(".", "\x9b"
                                     "1;31m."),
         false, R{allSix, 0}},
        {"labels with a NUL inside, a tab for a blank",
         "Chan\0nel\t6 13\0"
         "7.990 MHz"_ba,
         true, R{{W{1, "137.990", false}}, 0}},
        {"a coloured frequency", "Channel 6    \x1b[1m137.990\x1b[0m MHz", true, R{{W{1, "137.990", false}}, 0}},
    };
    // Every case runs the same reader with the same check; the name shows which case failed.
    for (const Case& c : cases)
        EXPECT_EQ(hvn54::parseChannelListing(hvn54::RadioText(c.listing), c.single, check), c.expected) << c.name;
}

TEST(DialogueText, TheEchoIsTheTypedDigitsAndThePointAlone) {
    // The megahertz part lacks the leading "1", as digitsForRadio gives it, so the echo looked for
    // is "18.025".
    const hvn54::RadioDigits digits{"18", "025"};
    using hvn54::NextText;
    // save is the next text looked for when the save question follows the last channel.
    const QByteArray save = "S or R";
    struct Case {
        QByteArray answer;
        QByteArray next;
        NextText kind;
        bool echoes;
    };
    // Blanks and line ends may come around the digits and the point, but not between two digits;
    // any other printed character before the next text, another channel's prompt, a changed digit
    // or a missing point makes it no echo. When the next text has not come yet, the echo alone
    // still counts.
    const Case cases[] = {
        {"18.025\r\nChannel 2 - new", "Channel 2", NextText::Prompt, true},
        {" 18 \r\n. 025 \n\r\nChannel 2", "Channel 2", NextText::Prompt, true},
        {"18.025Channel 2", "Channel 2", NextText::Prompt, true},
        {"18.025\r\nSave the new channels? (S or R): ", save, NextText::QuestionLine, true},
        {"18.025 \r\n", save, NextText::QuestionLine, true}, // no question: nothing else came
        {"18.025", save, NextText::QuestionLine, true},
        // Anything else before the next text is no echo, on any line.
        {" 18 \r\n. 025 \n\r\n> Channel 2", "Channel 2", NextText::Prompt, false},
        {"18.025\r\nInvalid frequency.  Channel 2", "Channel 2", NextText::Prompt, false},
        {"18.025\r\nNot accepted.\r\nChannel 2", "Channel 2", NextText::Prompt, false},
        {"18.025\r\nChannel 1 - new frequency: 1", "Channel 2", NextText::Prompt, false},
        {"18.025\r\nChannel 3 - new frequency: 1", "Channel 2", NextText::Prompt, false},
        {"18.025\r\nSave the new channels? (S/R): ", save, NextText::QuestionLine, false},
        {"18.025\r\nInvalid.\r\nSave? (S/R): ", save, NextText::QuestionLine, false},
        {"18.025\r\nChannel 6 - new frequency: 1", save, NextText::QuestionLine, false},
        {"18.025 not accepted\r\n", save, NextText::QuestionLine, false},
        {"18.020\r\nChannel 2", "Channel 2", NextText::Prompt, false},
        {"18025\r\nChannel 2", "Channel 2", NextText::Prompt, false},
        {"1 8.025\r\nChannel 2", "Channel 2", NextText::Prompt, false},
        {"118.025\r\nChannel 2", "Channel 2", NextText::Prompt, false},
        {"18.02", "Channel 2", NextText::Prompt, false},
        {"", "Channel 2", NextText::Prompt, false},
        // Fill bytes, flow control and escape sequences take no room, on any line.
        {"18.025\r\n\0\0Channel 2"_ba, "Channel 2", NextText::Prompt, true},
        {"\x1b[K18\x11.\x13\x11"
         "025\r\n\x1b[2KChannel 2",
         "Channel 2", NextText::Prompt, true},
        {"18.025\r\n\x11Save the new channels? (S or R):\x13\x11 ", save, NextText::QuestionLine, true},
        {"18.025\x7f\r\n\x1b[K", save, NextText::QuestionLine, true},
        {"18.025\r\n\0\0Invalid frequency.\r\n\0\0Channel 2"_ba, "Channel 2", NextText::Prompt, false},
        {"18.025\r\n\x1b[KInvalid.  Channel 2", "Channel 2", NextText::Prompt, false},
        {"18.025\r\n\x1b[31m!\x1b[0m\r\nChannel 2", "Channel 2", NextText::Prompt, false},
        {"18\x1b[1;5H.025\r\nChannel 2", "Channel 2", NextText::Prompt, true},
        // What prints nothing takes no room between the digits; a blank does.
        {withAfterEvery("18.025\r\nChannel 2", 1, QByteArray(1, '\0')), "Channel 2", NextText::Prompt, true},
        {"\x1b[32m1\x1b[32m8\x1b[32m.\x1b[32m0\x1b[32m2\x1b[32m5\r\nChannel 2", "Channel 2", NextText::Prompt, true},
        {"18\x1b"
         "7.\x1b(B02\x9b"
         "0m5\x13\x11\r\nChannel 2",
         "Channel 2", NextText::Prompt, true},
        {"18.025\r\nS\0 \0o\0r\0 \0R"_ba, save, NextText::QuestionLine, true},
        {"18.0\x01"
         "25\r\nChannel 2",
         "Channel 2", NextText::Prompt, false},
        {"18.025\r\n\x1b[31m\0!\r\nChannel 2"_ba, "Channel 2", NextText::Prompt, false},
    };
    // The answer is printed percent-encoded so that control bytes show in a failure.
    for (const Case& c : cases)
        EXPECT_EQ(hvn54::echoesDigits(hvn54::RadioText(c.answer), digits, c.next, c.kind), c.echoes)
            << c.answer.toPercentEncoding().constData();

    // A prompt ends with the "1" the radio types: as the wait judges it,
    // taking the text as it prints, and as the whole text's reference does.
    const auto endsWithLeadingOne = [](const QByteArray& prompt) {
        const hvn54::RadioText text(prompt);
        hvn54::MarkerWatch watch(QByteArrayLiteral("Channel"));
        watch.take(text.bytes());
        EXPECT_EQ(watch.endsWithLeadingOne(), testsupport::endsWithLeadingOne(text.bytes()));
        return watch.endsWithLeadingOne();
    };
    // A final "1" followed by blanks, line ends, flow control, fill bytes, a finished escape
    // sequence or a lone trailing ESC still ends the prompt.
    for (const QByteArray& prompt :
         {"Channel 1 - new frequency: 1 \r\n"_ba, "Channel 1 - new frequency:\x13\x11 1\x11"_ba,
          "Channel 1 - new frequency: 1\r\n\0\0\x1b[K"_ba, "Channel 1 - new frequency: 1\x1b"_ba,
          "Channel 1 - new frequency: \x1b[32m1\x1b[0m\x1b"
          "7"_ba})
        EXPECT_TRUE(endsWithLeadingOne(prompt)) << prompt.toPercentEncoding().constData();
    // No "1", an empty text, or a "1" inside an unfinished CSI or right after ESC does not.
    for (const QByteArray& prompt :
         {"Channel 1 - new frequency: "_ba, QByteArray(), "Channel 1 - new frequency: \x1b[1"_ba,
          "Channel 1 - new frequency: \x1b"
          "1"_ba})
        EXPECT_FALSE(endsWithLeadingOne(prompt)) << prompt.toPercentEncoding().constData();
}

// A flood past what the text keeps: what was not kept could give a channel
// twice or refuse the digits, so neither reader reads a text that is not
// whole, however good its beginning; one that fills the bound is read.
TEST(DialogueText, ATextNotKeptWholeIsNotRead) {
    const hvn54::FrequencyCheck check = hvn54::checkAirbandFrequency;
    QByteArray listing;
    // Six lines of 118.000 padded with '-' to exactly kMostKept bytes are read; one byte more and
    // the text is no longer kept whole, so nothing is read.
    for (int k = 1; k <= hvn54::kRadioChannels; ++k) listing += RadioMenuModel::listingLine(k, "118.000");
    listing += QByteArray(hvn54::RadioText::kMostKept - listing.size(), '-');
    EXPECT_TRUE(hvn54::parseChannelListing(hvn54::RadioText(listing), false, check));
    EXPECT_FALSE(hvn54::parseChannelListing(hvn54::RadioText(listing + "-"), false, check));

    const hvn54::RadioDigits digits{"18", "025"};
    const QByteArray next = "Channel 2";
    // The 6 bytes of "18.025", the blanks and "Channel 2" fill kMostKept exactly; the four bytes
    // added next push it past the bound.
    const QByteArray answer = "18.025" + QByteArray(hvn54::RadioText::kMostKept - 6 - next.size(), ' ') + next;
    EXPECT_TRUE(hvn54::echoesDigits(hvn54::RadioText(answer), digits, next, hvn54::NextText::Prompt));
    EXPECT_FALSE(hvn54::echoesDigits(hvn54::RadioText(answer + " - 1"), digits, next, hvn54::NextText::Prompt));
}

TEST(DialogueText, DigitsForTheRadioComeFromTheCheckedValue) {
    const hvn54::FrequencyCheck check = hvn54::checkAirbandFrequency;
    struct Case {
        QString row;
        QByteArray mhz;
        QByteArray decimals;
    };
    // The leading "1" is dropped and the decimals come as three digits, so "0118.00", "+118.00"
    // and " 118.000" all give "18" and "000"; a trailing blank is accepted too.
    const Case cases[] = {
        {"136.975", "36", "975"},  {"118.025", "18", "025"}, {"0118.00", "18", "000"},  {"+118.00", "18", "000"},
        {" 118.000", "18", "000"}, {"138.000", "38", "000"}, {"118.000 ", "18", "000"},
    };
    for (const Case& c : cases) {
        const auto digits = hvn54::digitsForRadio(c.row, check);
        ASSERT_TRUE(digits.has_value()) << c.row.toStdString();
        EXPECT_EQ(digits->megahertz, c.mhz) << c.row.toStdString();
        EXPECT_EQ(digits->decimals, c.decimals) << c.row.toStdString();
    }
    // 118.020 fails the check, "abc" is no number and an empty row holds nothing; each gives no
    // digits.
    for (const QString& bad : {QStringLiteral("118.020"), QStringLiteral("abc"), QString()})
        EXPECT_FALSE(hvn54::digitsForRadio(bad, check).has_value()) << bad.toStdString();
}

} // namespace
