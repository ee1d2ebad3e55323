#include "editors/pattern/data/FreqCheck.h"

#include "editors/pattern/data/ValueCodes.h"

namespace pattern {
namespace {

constexpr char kDigits[] = "0123456789";

QByteArray digitRange(char from, char to) {
    QByteArray out;
    for (char c = from; c <= to; ++c) out += c;
    return out;
}

bool isBlank(QChar c) { return c == QLatin1Char(' '); }

QString trimBlanks(const QString& text) {
    qsizetype from = 0, to = text.size();
    while (from < to && isBlank(text[from])) ++from;
    while (to > from && isBlank(text[to - 1])) --to;
    return text.mid(from, to - from);
}

} // namespace

FreqKeyTable freqKeyTableFor(const BandProfile& band) {
    FreqKeyTable table;
    table.digits = band.freqDigits;
    table.leadingBlankShifts = band.freqDigits == 7;
    const QByteArray low = QByteArray::number(band.lowMHz);
    const QByteArray high = QByteArray::number(band.highMHz);
    const int intDigits = band.freqDigits - 5;
    if (low.isEmpty() || high.isEmpty()) return table;
    table.firstChars = digitRange(low[0], high[0] >= low[0] ? high[0] : low[0]);
    if (intDigits == 3 && low.size() == 3 && high.size() == 3 && low[0] == high[0])
        table.secondChars = digitRange(low[1], high[1]);
    return table;
}

FreqKey judgeFreqKey(const FreqKeyTable& table, int key, const QString& frq, int pos, const QString& boxText) {
    if (key == 8) return FreqKey::Accept;
    if (key == 13) return FreqKey::Enter;

    int p = pos;
    if (table.leadingBlankShifts && !frq.isEmpty() && isBlank(frq[0])) p = pos - 1;
    if (p < 1 || p > table.digits) return FreqKey::Accept;

    const int intDigits = table.digits - 5;
    QByteArray allowed;
    if (p == 1) {
        allowed = table.firstChars;
    } else if (p == 2 && intDigits == 3) {
        allowed = table.secondChars;
    } else if (p <= intDigits) {
        allowed = kDigits;
    } else if (p == intDigits + 1) {
        allowed = ".";
    } else if (p <= intDigits + 3) {
        allowed = kDigits;
    } else if (p == intDigits + 4) {
        allowed = "0257";
    } else {
        // The raster digit: 25 and 75 end in 5, 00 and 50 in 0.  The digit before
        // it is read from the box, counted from its start.
        int before = table.digits - 2; // 0-based index of the digit before
        if (table.leadingBlankShifts && !boxText.isEmpty() && isBlank(boxText[0])) ++before;
        const QChar prev = before < boxText.size() ? boxText[before] : QChar();
        allowed = (prev == QLatin1Char('2') || prev == QLatin1Char('7')) ? "5" : "0";
    }
    // Characters are compared by their code.
    if (key > 0 && key < 128 && allowed.contains(char(key))) return FreqKey::Accept;
    return FreqKey::Refuse;
}

double roundedMHz(const QString& text) { return roundHalfEven(leadingNumber(text.toLatin1())); }

bool isPlainNumber(const QString& text) {
    int digits = 0, points = 0;
    for (QChar c : trimBlanks(text)) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++digits;
        else if (c == QLatin1Char('.'))
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

QString formatFreq(const QString& text, int intDigits) {
    const QString t = trimBlanks(text);
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? t : t.left(point);
    QString fraction = point < 0 ? QString() : t.mid(point + 1);
    while (whole.size() > 1 && whole[0] == QLatin1Char('0')) whole.remove(0, 1);
    if (whole.isEmpty()) whole = QStringLiteral("0");

    // Round at the fifth decimal, a half away from zero, carrying leftwards.
    const bool roundUp = fraction.size() > 4 && fraction[4] >= QLatin1Char('5');
    fraction = fraction.left(4).leftJustified(4, QLatin1Char('0'));
    QString digits = whole + fraction;
    if (roundUp) {
        int i = int(digits.size()) - 1;
        while (i >= 0) {
            if (digits[i] == QLatin1Char('9')) {
                digits[i] = QLatin1Char('0');
                --i;
            } else {
                digits[i] = QChar(digits[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) digits.prepend(QLatin1Char('1'));
    }
    whole = digits.left(digits.size() - 4).rightJustified(intDigits, QLatin1Char('0'));
    return whole + QLatin1Char('.') + digits.right(4);
}

namespace {

// The text in the band's form that the check judges and keeps; nothing when
// the text that counts is no plain number.
std::optional<QString> formattedForCheck(const BandProfile& band, const QString& text) {
    // On a seven-character band only the first seven characters count, and
    // what follows them is dropped unread: "00000041" is 4 MHz there, not 41,
    // and a character typed after "41.0025" (its boxes take eight) leaves
    // 41.0025.
    QString source = text;
    if (band.freqDigits == 7) {
        while (!source.isEmpty() && isBlank(source[0])) source.remove(0, 1);
        source.truncate(7);
    }
    if (!isPlainNumber(source)) return std::nullopt;
    return formatFreq(source, band.freqDigits - 5);
}

} // namespace

std::optional<double> judgedMHz(const BandProfile& band, const QString& text) {
    const std::optional<QString> formatted = formattedForCheck(band, text);
    if (!formatted) return std::nullopt;
    return roundedMHz(*formatted);
}

FreqTextCheck checkFreqText(const BandProfile& band, const QString& text) {
    FreqTextCheck result;
    result.text = text;
    const std::optional<QString> formatted = formattedForCheck(band, text);
    if (!formatted) return result;

    // The limits judge the formatted text, the one the channel keeps: on a
    // 403-512 MHz band "402.500007" rounds to 403 but keeps 402.5000.
    const double mhz = roundedMHz(*formatted);
    if (mhz < band.lowMHz || mhz > band.highMHz) return result;

    // A plain number formats to at least seven characters, so the old rule
    // that let shorter texts through unchanged never applies.
    result.text = *formatted;
    const int last = band.freqDigits - 1;
    result.accepted =
        result.text.size() > last && (result.text[last] == QLatin1Char('0') || result.text[last] == QLatin1Char('5'));
    return result;
}

} // namespace pattern
