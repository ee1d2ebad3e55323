#pragma once
// The serial-number prompt's entry rule and the text of the channel printout.

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace hvn54 {

constexpr int kSerialEntryLength = 8;

struct SerialEntry {
    bool changed = false;  // false for an empty text: nothing at all happens
    QString lastCharacter; // what the prompt's echo label shows
    bool accepted = false; // the entry is complete: store, close and print
    QString serialText;    // the accepted serial number
};

// Applied after every change of the prompt's text: the eighth character ends the
// entry and is kept; Enter ends it without its line break (CR LF or LF alone); a
// text that is only a line break gives an empty serial number.
SerialEntry serialEntryRule(const QString& text);

// The printed text: four CR LF, the header with the serial number, the date and
// time in the locale's short formats, a rule of 68 macrons, a blank line, and
// one line per channel (rows 1 to n).
QString printoutText(const QString& serialText, const QDateTime& now, const QStringList& rows, int n,
                     const QLocale& locale = QLocale::system());

} // namespace hvn54
