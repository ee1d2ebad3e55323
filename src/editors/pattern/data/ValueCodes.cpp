/*
 * Converts the small text formats of channel lines and grid cells: decimal numbers are read
 * leniently, octal codes in both directions, and scan-list bit sets to and from their
 * five-character texts. leadingNumber walks the text once, adding digits to a whole part and a
 * fraction part. fromOctValue first checks every character, then sums in 64 bits and range-checks
 * the result.
 */
#include "editors/pattern/data/ValueCodes.h"

#include "editors/pattern/data/ChannelRecord.h"

#include <cmath>
#include <limits>

namespace pattern {

// ---- numbers in lines ------------------------------------------------------------

namespace {

bool isSkippedBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

double leadingNumber(QByteArrayView text) {
    double whole = 0;
    double fraction = 0;
    double scale = 1;
    bool negative = false;
    bool signAllowed = true;
    bool inFraction = false;

    for (const char c : text) {
        // Blanks are skipped even between digits: "1 2.5" reads as 12.5.
        if (isSkippedBlank(c)) continue;
        if (signAllowed && (c == '-' || c == '+')) {
            negative = c == '-';
            signAllowed = false;
            continue;
        }
        // Only the first non-blank character may be a sign, so "1-2" stops at the "-" and gives 1.
        signAllowed = false;
        if (isDigit(c)) {
            if (inFraction) {
                scale /= 10;
                fraction += (c - '0') * scale;
            } else {
                whole = whole * 10 + (c - '0');
            }
        } else if (c == '.' && !inFraction) {
            inFraction = true;
        } else {
            // A second "." also ends reading here: "1.2.3" gives 1.2.
            break;
        }
    }
    const double value = whole + fraction;
    return negative ? -value : value;
}

// Ties go to the even neighbour only under the default rounding mode: 2.5 gives 2, 3.5 gives 4.
double roundHalfEven(double value) { return std::nearbyint(value); }

QByteArray trimSpaces(QByteArrayView text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == ' ') ++first;
    while (last > first && text[last - 1] == ' ') --last;
    // An all-space text leaves first equal to last and gives an empty result.
    return text.sliced(first, last - first).toByteArray();
}

// ---- octal codes -----------------------------------------------------------------

qint32 fromOctValue(QByteArrayView text) {
    // An empty text passes this check and sums to 0.
    for (const char c : text) {
        if (!isDigit(c)) return 0;
    }
    qsizetype first = 0;
    while (first < text.size() && text[first] == '0') ++first;
    // Twelve significant digits already pass the 32-bit range.
    if (text.size() - first > 11) return 0;
    qint64 total = 0;
    // "017": 0*8+1 = 1, then 1*8+7 = 15. "19" gives 1*8+9 = 17.
    for (qsizetype i = first; i < text.size(); ++i) total = total * 8 + (text[i] - '0');
    return total > std::numeric_limits<qint32>::max() ? 0 : static_cast<qint32>(total);
}

QByteArray octalToDecimalText(QByteArrayView text) { return QByteArray::number(fromOctValue(text)); }

QByteArray toOctalText(qint16 value) {
    // Through quint16, so -1 becomes 65535, which is "177777" in octal.
    QByteArray digits = QByteArray::number(static_cast<quint16>(value), 8);
    while (digits.size() < 3) digits.prepend('0');
    return digits;
}

// ---- scan texts ------------------------------------------------------------------

QByteArray scanText(qint16 scanBits) {
    // The trailing space keeps the text five characters long like "1_3__".
    if (scanBits == 0) return QByteArrayLiteral("LOCK ");
    QByteArray text(5, '_');
    for (int list = 1; list <= 5; ++list) {
        // Bit 0 puts "1" at position 0. For 5 (binary 101), positions 0 and 2 give "1_3__".
        if (scanBits & (1 << (list - 1))) text[list - 1] = static_cast<char>('0' + list);
    }
    return text;
}

QByteArray scanText(const ChannelRecord& record) { return scanText(record.scanBits); }

qint16 scanBitsOfField(QByteArrayView text) {
    qint16 bits = 0;
    for (int i = 0; i < 5 && i < text.size(); ++i) {
        const char c = text[i];
        // Position i sets bit i: "10203" sets bits 0, 2 and 4, which is 21.
        if (c >= '1' && c <= '9') bits = static_cast<qint16>(bits | (1 << i));
    }
    return bits;
}

qint16 scanBitsOfCell(QByteArrayView text) {
    if (trimSpaces(text) == "LOCK") return 0;
    qint16 bits = 0;
    for (const char c : text) {
        if (c >= '1' && c <= '5') bits = static_cast<qint16>(bits | (1 << (c - '1')));
    }
    return bits;
}

qint16 addScanKey(qint16 scanBits, int keyCode) {
    if (keyCode < '1' || keyCode > '5') return scanBits;
    // A sum, not an OR: if the bit is already set it carries, so 1 plus key "1" gives 2.
    return static_cast<qint16>(scanBits + (1 << (keyCode - '1')));
}

} // namespace pattern
