/*
 * Holds 63 tones as tenths of a Hz, with Off as the extra entry at index 63. It turns an index
 * into a number, a display text or a line code, and turns a display text back into an index.
 * Display texts are built once and shared by text() and indexOf(). Also maps the mode field to its
 * letter and to its box and list texts.
 */
#include "editors/pattern/data/ToneList.h"

#include <array>

namespace pattern {

namespace {

// Tenths of a Hz, in index order: three ascending runs.
constexpr std::array<int, ToneList::kOff> kTones = {
    670,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000, 1035, 1072, 1109, 1148,
    1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567, 1622, 1679, 1738, 1799, 1862, 1928, 2035,
    330,  354,  366,  379,  396,  444,  475,  492,  512,  530,  549,  568,  588,  630,  694,  1598,
    1655, 1713, 1773, 1835, 1899, 1966, 1995, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503,
};

} // namespace

namespace ToneList {

bool contains(int index) { return index >= 0 && index < kCount; }

int tenthsOfHz(int index) {
    // The table ends at index 62, so Off (63) reads as 0 here like any index outside the list.
    if (index < 0 || index >= kOff) return 0;
    return kTones[static_cast<size_t>(index)];
}

// Every entry's display text, made once: the grid's lists, its cells and
// the side panel's lists ask for them by the thousand.
const std::array<QString, kCount>& texts() {
    // The static is filled on the first call only; every later call returns the same array.
    static const std::array<QString, kCount> made = [] {
        std::array<QString, kCount> list;
        for (int i = 0; i < kOff; ++i) {
            const int tenths = kTones[static_cast<size_t>(i)];
            // Whole Hz and one digit of tenths: 1035 gives "103" + "." + "5" = "103.5".
            list[static_cast<size_t>(i)] =
                QString::number(tenths / 10) + QLatin1Char('.') + QString::number(tenths % 10);
        }
        list[kOff] = QStringLiteral("Off");
        return list;
    }();
    return made;
}

QString text(int index) { return contains(index) ? texts()[static_cast<size_t>(index)] : QString(); }

std::optional<int> indexOf(const QString& wanted) {
    // Only surrounding whitespace is removed and the match is exact: "67" does not find "67.0",
    // and "off" does not find "Off".
    const QString key = wanted.trimmed();
    for (int i = 0; i < kCount; ++i) {
        if (texts()[static_cast<size_t>(i)] == key) return i;
    }
    return std::nullopt;
}

QByteArray lineCode(int index) {
    const int value = index + 1;
    // Negated in 64 bits before formatting, so the sign is added once by hand: index -6 gives -5,
    // digits "5", padded "05", result "-05".
    QByteArray digits = QByteArray::number(value < 0 ? -static_cast<qint64>(value) : value);
    while (digits.size() < 2) digits.prepend('0');
    return value < 0 ? QByteArray("-") + digits : digits;
}

} // namespace ToneList

namespace Mode {

// Every value but 0 gives 'w'.
char letter(qint16 mode) { return mode == kNarrow ? 'n' : 'w'; }

QString itemText(qint16 mode) { return mode == kNarrow ? QStringLiteral("Narrow") : QStringLiteral("Wide"); }

// The letter as a number: 'n' is 110 and 'w' is 119.
int itemData(qint16 mode) { return letter(mode); }

// Entry 0 is wide; any other entry gives narrow.
QString gridListText(int entry) { return entry == 0 ? QStringLiteral("wide") : QStringLiteral("narrow"); }

QString gridListValue(int entry) { return entry == 0 ? QStringLiteral("w") : QStringLiteral("n"); }

} // namespace Mode

} // namespace pattern
