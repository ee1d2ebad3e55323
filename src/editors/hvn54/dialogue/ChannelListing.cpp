#include "ChannelListing.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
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

namespace {

// "Channel", its number, the frequency and "MHz" on one line.
const QRegularExpression& listingLine() {
    static const QRegularExpression line(QStringLiteral("Channel[ \\t]+([0-9]+)[ \\t]+([^ \\t\\r\\n]+)[ \\t]*MHz"));
    return line;
}

bool isBlankOrLineEnd(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

qsizetype skipBlanksAndLineEnds(const QByteArray& text, qsizetype at) {
    while (at < text.size() && isBlankOrLineEnd(text[at])) ++at;
    return at;
}

} // namespace

std::optional<QList<RowWrite>> parseChannelListing(const QString& listing, bool singleChannel,
                                                   const FrequencyCheck& check) {
    std::array<std::optional<QString>, kRadioChannels + 1> given; // by channel number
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

    QList<RowWrite> writes;
    for (int k = 1; k <= kRadioChannels; ++k) {
        if (singleChannel && k != kRadioChannels) continue;
        if (!given[k]) return std::nullopt;
        const AirbandCheck verdict = check(*given[k]);
        if (!verdict) continue;
        writes.append(RowWrite{singleChannel ? 1 : k, *given[k], verdict.wide});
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

bool echoesDigits(const QByteArray& answer, const RadioDigits& digits, const QByteArray& nextMarker, NextText next) {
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

bool endsWithLeadingOne(const QByteArray& prompt) {
    qsizetype end = prompt.size();
    while (end > 0 && isBlankOrLineEnd(prompt[end - 1])) --end;
    return end > 0 && prompt[end - 1] == '1';
}

} // namespace hvn54
