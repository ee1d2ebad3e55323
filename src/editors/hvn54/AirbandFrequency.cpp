#include "editors/hvn54/AirbandFrequency.h"

#include <cmath>
#include <optional>

namespace hvn54 {
namespace {

// Optional sign, digits and at most one point, nothing else; "." as the decimal
// point whatever the system's number format.
std::optional<double> readNumber(const QString& text) {
    int i = 0;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits = true;
        else if (c == QLatin1Char('.') && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digits) return std::nullopt;
    return text.toLatin1().toDouble();
}

} // namespace

QString trimSpaces(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' ')) ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' ')) --end;
    return text.mid(begin, end - begin);
}

AirbandCheck checkAirbandFrequency(const QString& text) {
    const QString t = trimSpaces(text);
    if (t.size() != 7) return {};
    const std::optional<double> f = readNumber(t);
    if (!f) return {};
    if (*f < 118.0 || *f > 138.0) return {};
    const double a = *f * 10.0;
    // Rounded to the nearest, halves to even (the default rounding mode).
    const int k = static_cast<int>(std::nearbyint((a - std::floor(a)) * 100.0));
    if (k % 5 != 0) return {};
    if (k == 20 || k == 45 || k == 70 || k == 95) return {};
    return {true, k == 0 || k == 25 || k == 50 || k == 75};
}

QString airbandRowForm(const QString& text) {
    if (!checkAirbandFrequency(text)) return QString();
    // Seven characters that pass hold at most three decimals, and 118 to 138
    // has three digits before the point: the value printed with three
    // decimals is the same frequency, exactly.
    return QString::number(*readNumber(trimSpaces(text)), 'f', 3);
}

} // namespace hvn54
