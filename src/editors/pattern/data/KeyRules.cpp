/*
 * Filters typed keys for description and code fields, returning the key (letters raised to
 * capitals) or 0 to drop it, and supplies the regular-expression forms that the checked boxes
 * accept for a paste or drop.
 */
#include "editors/pattern/data/KeyRules.h"

#include "editors/pattern/data/EditorProfile.h"

#include <QString>

namespace pattern {

int descriptionKey(int key) {
    // Backspace passes before the case mapping, so it is never confused with a character.
    if (key == 8) return key;
    const int upper = key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
    if (upper >= 'A' && upper <= 'Z') return upper;
    if (upper >= '0' && upper <= '9') return upper;
    switch (upper) {
    case '-':
    case '.':
    case '/':
    case ':':
    case '+':
    case '?':
    case '_':
    case ' ': return upper;
    default: return 0;
    }
}

int codeKey(int key) {
    if (key == 8 || key == 13 || (key >= '0' && key <= '7')) return key;
    return 0;
}

bool isCodeText(const QString& text) {
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('7')) return false;
    return true;
}

QString freqBoxForm(const BandProfile& band) {
    // Seven-digit bands allow one optional blank before the digits.
    return band.freqDigits == 7 ? QStringLiteral(" ?[0-9]*\\.?[0-9]*") : QStringLiteral("[0-9]*\\.?[0-9]*");
}

QString codeBoxForm() { return QStringLiteral("[0-7]*"); }

} // namespace pattern
