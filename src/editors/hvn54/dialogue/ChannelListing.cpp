#include "ChannelListing.h"

#include <cmath>

namespace hvn54 {

QByteArray trimBlanks(const QByteArray& buffer) {
    qsizetype first = 0;
    qsizetype last = buffer.size();
    while (first < last && buffer[first] == ' ') ++first;
    while (last > first && buffer[last - 1] == ' ') --last;
    return buffer.mid(first, last - first);
}

int countFromMarker(const QByteArray& trimmed, const QByteArray& marker) {
    const qsizetype at = trimmed.indexOf(marker);
    return at < 0 ? 0 : int(trimmed.size() - at);
}

int markerPosition(const QByteArray& trimmed, const QByteArray& marker) { return int(trimmed.indexOf(marker) + 1); }

QByteArray listingFrom(const QByteArray& trimmed) {
    const qsizetype at = trimmed.indexOf('C');
    return at < 0 ? QByteArray() : trimmed.mid(at);
}

QList<RowWrite> parseChannelListing(const QString& listing, bool singleChannel, const FrequencyCheck& check) {
    QList<RowWrite> writes;
    for (int k = 1; k <= kRadioChannels; ++k) {
        if (singleChannel && k != kRadioChannels) continue;
        const QString line = listing.mid((k - 1) * kListingLineStride, kListingLineLength);
        const QString frequency = line.mid(kListingFreqStart - 1, kListingFreqLength);
        const AirbandCheck verdict = check(frequency);
        if (!verdict) continue;
        writes.append(RowWrite{singleChannel ? 1 : k, frequency, verdict.wide});
    }
    return writes;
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

} // namespace hvn54
