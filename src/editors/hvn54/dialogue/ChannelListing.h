#pragma once
// Plain text rules of the radio dialogue: the receive buffer's trimming and
// markers, the radio's channel listing, and the digits typed for a frequency.

#include "editors/hvn54/AirbandCheck.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace hvn54 {

// The buffer without leading and trailing blanks (spaces only: CR, LF and
// other control characters stay).
QByteArray trimBlanks(const QByteArray& buffer);

// Characters of `trimmed` from the first character of the marker's first
// occurrence to the end, the marker included; 0 when the marker is absent.
int countFromMarker(const QByteArray& trimmed, const QByteArray& marker);

// 1-based position of the marker's first occurrence in `trimmed`; 0 when absent.
int markerPosition(const QByteArray& trimmed, const QByteArray& marker);

// The listing the radio prints: from the first "C" of the trimmed buffer on
// (empty when there is none).
QByteArray listingFrom(const QByteArray& trimmed);

constexpr int kListingLineStride = 26; // 24 characters, CR, LF
constexpr int kListingLineLength = 24;
constexpr int kListingFreqStart = 14; // characters 14 to 20 of a line
constexpr int kListingFreqLength = 7;
constexpr int kRadioChannels = 6;

using FrequencyCheck = std::function<AirbandCheck(const QString& text)>;

struct RowWrite {
    int row = 0;
    QString text;
    bool wide = false;
    bool operator==(const RowWrite&) const = default;
};

// The rows an upload writes from the radio's listing: line k (k = 1..6) is 24
// characters at (k - 1) * 26 + 1 and its frequency characters 14 to 20; every
// frequency is checked and a failing line leaves its row alone.  In 6-channel
// mode line k writes row k; in 1-channel mode only line 6 is used, for row 1.
QList<RowWrite> parseChannelListing(const QString& listing, bool singleChannel, const FrequencyCheck& check);

// The five digits the radio is typed for a row: the checked value written as
// three digits, a point and three decimals, without the leading digit and the
// point ("136.975" -> "36" and "975"; "+118.00" -> "18" and "000").  Nothing
// when the text fails the check.
struct RadioDigits {
    QByteArray megahertz; // the two digits after the leading "1"
    QByteArray decimals;  // the three decimals
};
std::optional<RadioDigits> digitsForRadio(const QString& rowText, const FrequencyCheck& check);

} // namespace hvn54
