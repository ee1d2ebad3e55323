/*
 * Turns the prompt's raw text into an entry decision, and turns the rows into printable text, with
 * CR LF line ends throughout.
 */
#include "editors/hvn54/Printout.h"

namespace hvn54 {

SerialEntry serialEntryRule(const QString& text) {
    SerialEntry entry;
    if (text.isEmpty()) return entry;
    entry.changed = true;
    const QChar last = text.back();
    entry.lastCharacter = QString(last);
    // For "AB12\r\n" the last character is LF, so the length drops from 6 to 5 and then to 4 over
    // the CR, giving "AB12". A text of just "\n" yields an empty serial number.
    const bool enter = last == QLatin1Char('\n');
    if (!enter && text.size() < kSerialEntryLength) return entry;
    entry.accepted = true;
    // Once the entry is accepted, the echo shows this marker in place of the character typed.
    entry.lastCharacter = QStringLiteral("CR->end");
    if (enter) {
        int length = text.size() - 1;
        if (length > 0 && text[length - 1] == QLatin1Char('\r')) --length;
        entry.serialText = text.left(length);
    } else {
        entry.serialText = text.left(kSerialEntryLength);
    }
    return entry;
}

QString printoutText(const QString& serialText, const QDateTime& now, const QStringList& rows, int n,
                     const QLocale& locale) {
    const QString crlf = QStringLiteral("\r\n");
    QString text = crlf.repeated(4);
    text += QStringLiteral("\tSerial No:  \t") + serialText + QStringLiteral("\t\t\t\t") +
            locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral("   ") +
            locale.toString(now.time(), QLocale::ShortFormat) + crlf;
    text += QLatin1Char('\t') + QString(68, QChar(0x00AF)) + crlf;
    text += crlf;
    for (int i = 1; i <= n; ++i) {
        // When n exceeds the rows given, the extra channels still print, with an empty frequency.
        const QString row = i - 1 < rows.size() ? rows[i - 1] : QString();
        text += QStringLiteral("\tChannel %1:\t").arg(i) + row + QStringLiteral("\tMHz") + crlf;
    }
    return text;
}

} // namespace hvn54
