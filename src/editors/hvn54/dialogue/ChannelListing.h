#pragma once
// Plain text rules of the radio dialogue: the radio's channel listing, the
// digits typed for a frequency and the radio's answer to them.  Each reads
// the radio's text as RadioText gives it: printed characters only, positions
// counted in them.  A text that is not whole (more printed than it keeps) is
// never read: what was not kept could give a channel twice or refuse one.

#include "editors/hvn54/AirbandCheck.h"
#include "editors/hvn54/dialogue/RadioText.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace hvn54 {

constexpr int kRadioChannels = 6;

using FrequencyCheck = std::function<AirbandCheck(const QString& text)>;

struct RowWrite {
    int row = 0;
    QString text;
    bool wide = false;
    bool operator==(const RowWrite&) const = default;
};

// What an upload takes from the radio's listing: the rows it writes, and how
// many of the channels those rows need were listed with a frequency that
// fails the check (their rows are left as they are).
struct ListingRead {
    QList<RowWrite> writes;
    int notTaken = 0;
    bool operator==(const ListingRead&) const = default;
};

// Reads the radio's listing.  Where the text from a "C" on has the radio's
// layout (six lines of 24 characters and a line end, each naming its channel
// in characters 1-13, with the frequency as characters 14-20), the lines from
// the first such "C" are read by position, whatever their labels say;
// otherwise each line is read by its labels wherever it stands and whatever
// ends the lines: "Channel" (in any letter case), the channel number (a colon
// after it allowed), the frequency and "MHz", with blanks between them on one
// line.  Every frequency is checked and a failing one leaves its row alone.
// In 6-channel mode channel k writes row k; in 1-channel mode channel 6 alone
// is read, for row 1.  Nothing when the listing lacks a channel the rows need,
// or gives one twice with different frequencies (also by labels elsewhere).
// Nothing past the listing's end is read, wherever it stops.  Nothing from
// a text that is not whole.
std::optional<ListingRead> parseChannelListing(const RadioText& listing, bool singleChannel,
                                               const FrequencyCheck& check);

// The five digits the radio is typed for a row: the checked value written as
// three digits, a point and three decimals, without the leading digit and the
// point ("136.975" -> "36" and "975"; "+118.00" -> "18" and "000").  Nothing
// when the text fails the check.
struct RadioDigits {
    QByteArray megahertz; // the two digits after the leading "1"
    QByteArray decimals;  // the three decimals
};
std::optional<RadioDigits> digitsForRadio(const QString& rowText, const FrequencyCheck& check);

// What follows the radio's answer to a channel: the next channel's prompt,
// which begins with its marker, or the save question, whose marker stands
// inside the question's line.
enum class NextText { Prompt, QuestionLine };

// The radio's answer to a channel's five digits, as received after its "1":
// the two digits as typed, the radio's "." and the three decimals as typed,
// with blanks, CR and LF allowed before, between and after them, and nothing
// else up to the next text: up to the marker of the next prompt, up to the
// line holding the question's marker, or, when the marker has not come, up to
// the end.  A refusal, a prompt for the same channel again or another
// channel's number fails, on a line of its own or on the prompt's, and so
// does an answer that is not whole.
bool echoesDigits(const RadioText& answer, const RadioDigits& digits, const QByteArray& nextMarker, NextText next);

} // namespace hvn54
