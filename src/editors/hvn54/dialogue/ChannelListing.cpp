#include "editors/hvn54/dialogue/ChannelListing.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

namespace hvn54 {
namespace {

// By channel number, 1 to 6.
using ListedChannels = std::array<std::optional<QString>, kRadioChannels + 1>;

// "Channel", its number (a colon after it allowed), the frequency and "MHz"
// on one line, with blanks between them.
const QRegularExpression& listingLine() {
    static const QRegularExpression line(QStringLiteral("channel +([0-9]+)(?: *: *| +)([^ \\r\\n]+) *mhz"),
                                         QRegularExpression::CaseInsensitiveOption);
    return line;
}

bool isBlankOrLineEnd(char c) { return RadioText::isBlank(c) || RadioText::isLineEnd(c); }
bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }
bool isNumberCharacter(QChar c) { return (c >= u'0' && c <= u'9') || c == u'.'; }

qsizetype skipBlanksAndLineEnds(const QByteArray& text, qsizetype at) {
    while (at < text.size() && isBlankOrLineEnd(text[at])) ++at;
    return at;
}

// Nothing when a channel is given twice with different frequencies.
std::optional<ListedChannels> readByLabels(const QString& listing) {
    ListedChannels given;
    QRegularExpressionMatchIterator lines = listingLine().globalMatch(listing);
    while (lines.hasNext()) {
        const QRegularExpressionMatch line = lines.next();
        bool ok = false;
        const int channel = line.captured(1).toInt(&ok);
        if (!ok || channel < 1 || channel > kRadioChannels) continue;
        const QString frequency = line.captured(2);
        if (given[channel] && *given[channel] != frequency) return std::nullopt;
        given[channel] = frequency;
    }
    return given;
}

constexpr qsizetype kListingLineLength = 26; // the line proper and its line end
constexpr qsizetype kListingLineText = 24;
constexpr qsizetype kListingLabelLength = 13;
constexpr qsizetype kListingFrequencyLength = 7;

// The channel number of a label in the radio's layout: a letter first, then
// one number among other characters ("Channel 1", "CH-01:").
std::optional<int> labelledChannel(QStringView label) {
    if (!label.front().isLetter()) return std::nullopt;
    qsizetype first = 0;
    while (first < label.size() && !label[first].isDigit()) ++first;
    qsizetype end = first;
    while (end < label.size() && label[end].isDigit()) ++end;
    if (first == end) return std::nullopt;
    for (qsizetype i = end; i < label.size(); ++i)
        if (label[i].isDigit()) return std::nullopt;
    bool ok = false;
    const int channel = label.sliced(first, end - first).toInt(&ok);
    return ok ? std::optional<int>(channel) : std::nullopt;
}

// The six lines from `start` read by position, when the text there has the
// radio's layout: each line names its own channel and ends where the layout
// says, and its frequency field stands apart from any number beside it.
std::optional<ListedChannels> readByPosition(const QString& listing, qsizetype start) {
    ListedChannels given;
    for (int k = 1; k <= kRadioChannels; ++k) {
        const qsizetype at = start + (k - 1) * kListingLineLength;
        // The last line may end the text or run into the radio's question;
        // every other one needs its line end before the next.
        const qsizetype needed = k < kRadioChannels ? kListingLineLength : kListingLineText;
        if (at + needed > listing.size()) return std::nullopt;
        const QStringView line = QStringView(listing).sliced(at, kListingLineText);
        if (std::any_of(line.begin(), line.end(), isLineEnd)) return std::nullopt;
        if (k < kRadioChannels &&
            !(isLineEnd(listing[at + kListingLineText]) && isLineEnd(listing[at + kListingLineText + 1])))
            return std::nullopt;
        if (labelledChannel(line.first(kListingLabelLength)) != k) return std::nullopt;
        if (isNumberCharacter(line[kListingLabelLength - 1]) ||
            isNumberCharacter(line[kListingLabelLength + kListingFrequencyLength]))
            return std::nullopt;
        given[k] = line.sliced(kListingLabelLength, kListingFrequencyLength).toString();
    }
    return given;
}

// From the first "C" where the radio's layout fits: a line before the listing
// (a heading, the menu's last words) does not hide it.
std::optional<ListedChannels> readByPosition(const QString& listing) {
    for (qsizetype start = listing.indexOf(u'C'); start >= 0; start = listing.indexOf(u'C', start + 1))
        if (std::optional<ListedChannels> given = readByPosition(listing, start)) return given;
    return std::nullopt;
}

} // namespace

std::optional<ListingRead> parseChannelListing(const RadioText& radioListing, bool singleChannel,
                                               const FrequencyCheck& check) {
    if (!radioListing.whole()) return std::nullopt;
    const QString listing = QString::fromLatin1(radioListing.bytes());
    const std::optional<ListedChannels> labelled = readByLabels(listing);
    if (!labelled) return std::nullopt;
    ListedChannels given = *labelled;
    if (const std::optional<ListedChannels> positioned = readByPosition(listing)) {
        // A channel the labels give elsewhere with another frequency is given twice.
        for (int k = 1; k <= kRadioChannels; ++k)
            if ((*labelled)[k] && (*labelled)[k] != (*positioned)[k]) return std::nullopt;
        given = *positioned;
    }

    ListingRead read;
    for (int k = 1; k <= kRadioChannels; ++k) {
        if (singleChannel && k != kRadioChannels) continue;
        if (!given[k]) return std::nullopt;
        const AirbandCheck verdict = check(*given[k]);
        if (!verdict) {
            ++read.notTaken;
            continue;
        }
        read.writes.append(RowWrite{singleChannel ? 1 : k, *given[k], verdict.wide});
    }
    return read;
}

std::optional<RadioDigits> digitsForRadio(const QString& rowText, const FrequencyCheck& check) {
    if (!check(rowText)) return std::nullopt;
    // The check admits a sign, digits and one point around 118 to 138 MHz in
    // whole 5 kHz steps, so the value in kHz is a whole number of six digits.
    bool ok = false;
    const double megahertz = rowText.trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    const long long kilohertz = std::llround(megahertz * 1000.0);
    const QByteArray text = QByteArray::number(kilohertz);
    if (text.size() != 6) return std::nullopt;
    return RadioDigits{text.mid(1, 2), text.mid(3, 3)};
}

bool echoesDigits(const RadioText& radioAnswer, const RadioDigits& digits, const QByteArray& nextMarker,
                  NextText next) {
    if (!radioAnswer.whole()) return false;
    const QByteArray& answer = radioAnswer.bytes();
    qsizetype at = 0;
    for (const QByteArray& piece : {digits.megahertz, QByteArrayLiteral("."), digits.decimals}) {
        at = skipBlanksAndLineEnds(answer, at);
        if (!answer.sliced(at).startsWith(piece)) return false;
        at += piece.size();
    }
    const QByteArray rest = answer.sliced(at);
    const qsizetype marker = rest.indexOf(nextMarker);
    qsizetype end = marker < 0 ? rest.size() : marker;
    if (marker >= 0 && next == NextText::QuestionLine)
        end = std::max(rest.lastIndexOf('\r', marker), rest.lastIndexOf('\n', marker)) + 1;
    return skipBlanksAndLineEnds(rest, 0) >= end;
}

} // namespace hvn54
