#include "platform/files/IniText.h"

#include <QList>

namespace platform {
namespace {

enum class IniLineKind {
    Blank,   // nothing but blanks, or a comment
    Section, // "[name]"
    Entry,   // "key=value"
    Text,    // anything else: no reader takes it
};

struct IniLine {
    qsizetype begin = 0; // where the line starts in the text
    qsizetype end = 0;   // where its "\n" stands, or the text's end
    IniLineKind kind = IniLineKind::Blank;
    QString name;          // a section's name, an entry's key
    qsizetype equals = -1; // an entry's "=", counted from the line's start
};

IniLine iniLine(QByteArrayView text, qsizetype begin, qsizetype end) {
    IniLine line;
    line.begin = begin;
    line.end = end;
    const QByteArrayView bytes = text.sliced(begin, end - begin);
    const QString trimmed = QString::fromUtf8(bytes).trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'))) return line;
    if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
        line.kind = IniLineKind::Section;
        line.name = trimmed.sliced(1, trimmed.size() - 2).trimmed();
        return line;
    }
    // "=" is one byte in UTF-8 and never part of another character.
    line.equals = bytes.indexOf('=');
    line.kind = line.equals < 0 ? IniLineKind::Text : IniLineKind::Entry;
    if (line.equals >= 0) line.name = QString::fromUtf8(bytes.first(line.equals)).trimmed();
    return line;
}

// Every line of the text, the piece after its last "\n" included.
QList<IniLine> iniLines(QByteArrayView text) {
    QList<IniLine> lines;
    for (qsizetype begin = 0; begin <= text.size();) {
        qsizetype end = text.indexOf('\n', begin);
        if (end < 0) end = text.size();
        lines << iniLine(text, begin, end);
        begin = end + 1;
    }
    return lines;
}

QString entryValue(QByteArrayView text, const IniLine& line) {
    const qsizetype valueBegin = line.begin + line.equals + 1;
    QString value = QString::fromUtf8(text.sliced(valueBegin, line.end - valueBegin)).trimmed();
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.sliced(1, value.size() - 2);
    return value;
}

// The value as an entry holds it: in double quotes where the reader would
// otherwise take blanks or a pair of quotes off it.
QByteArray entryText(const QString& value) {
    const bool quoted = value != value.trimmed() ||
                        (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')));
    return quoted ? '"' + value.toUtf8() + '"' : value.toUtf8();
}

QByteArray lineEnd(QByteArrayView text) {
    const qsizetype newline = text.indexOf('\n');
    return newline > 0 && text[newline - 1] == '\r' ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
}

// The entry line rewritten: its key, "=" and the blanks after it as they stand,
// the new value, and the CR of a CR LF line end.
QByteArray rewrittenEntry(QByteArrayView text, const IniLine& line, const QString& value) {
    const QByteArrayView old = text.sliced(line.begin, line.end - line.begin);
    qsizetype valueBegin = line.equals + 1;
    while (valueBegin < old.size() && (old[valueBegin] == ' ' || old[valueBegin] == '\t')) ++valueBegin;
    QByteArray rewritten = old.first(valueBegin).toByteArray() + entryText(value);
    if (old.endsWith('\r')) rewritten += '\r';
    return rewritten;
}

// Whether the text's last line holds more than blanks.
bool endsInText(QByteArrayView text) {
    const QByteArrayView lines = text.endsWith('\n') ? text.chopped(1) : text;
    return !lines.sliced(lines.lastIndexOf('\n') + 1).trimmed().isEmpty();
}

} // namespace

std::optional<QString> iniValue(QByteArrayView text, const QString& section, const QString& key) {
    std::optional<QString> found;
    QString current;
    for (const IniLine& line : iniLines(text)) {
        if (line.kind == IniLineKind::Section)
            current = line.name;
        else if (line.kind == IniLineKind::Entry && current == section && line.name == key)
            found = entryValue(text, line);
    }
    return found;
}

std::optional<QByteArray> withIniValue(QByteArrayView text, const QString& section, const QString& key,
                                       const QString& value) {
    if (value.contains(QLatin1Char('\n'))) return std::nullopt;
    const QList<IniLine> lines = iniLines(text);
    qsizetype entry = -1;      // the line of the entry that counts
    qsizetype sectionEnd = -1; // the section's last line that is not blank
    QString current;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const IniLine& line = lines[i];
        if (line.kind == IniLineKind::Section) current = line.name;
        if (current != section || line.kind == IniLineKind::Blank) continue;
        sectionEnd = i;
        if (line.kind == IniLineKind::Entry && line.name == key) entry = i;
    }

    const QByteArray eol = lineEnd(text);
    const QByteArray newEntry = key.toUtf8() + '=' + entryText(value) + eol;
    QByteArray out;
    if (entry >= 0) {
        const IniLine& line = lines[entry];
        out = text.first(line.begin).toByteArray() + rewrittenEntry(text, line, value) +
              text.sliced(line.end).toByteArray();
    } else if (sectionEnd >= 0 && lines[sectionEnd].end < text.size()) {
        const qsizetype after = lines[sectionEnd].end + 1;
        out = text.first(after).toByteArray() + newEntry + text.sliced(after).toByteArray();
    } else if (sectionEnd >= 0) { // the section's last line is the text's, without a line end
        out = text.toByteArray() + eol + newEntry;
    } else {
        out = text.toByteArray();
        if (!out.isEmpty() && !out.endsWith('\n')) out += eol;
        // A blank line between the last section and the new one.
        if (endsInText(text)) out += eol;
        out += '[' + section.toUtf8() + ']' + eol + newEntry;
    }
    if (iniValue(out, section, key) != value) return std::nullopt;
    return out;
}

} // namespace platform
