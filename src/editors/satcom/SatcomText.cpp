#include "editors/satcom/SatcomText.h"

#include "editors/satcom/SatcomRecord.h"
#include "platform/ControlCodes.h"

#include <array>

namespace satcom {

namespace {
// The control pictures: U+2400 plus the byte below 32, U+2421 for DEL.
constexpr char16_t kPictures = 0x2400;
constexpr char16_t kDelPicture = 0x2421;

// 0x80 to 0x9F; the undefined bytes keep their own value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The five bytes the code page leaves undefined stand for the C1 controls
// of their value, which a font draws as nothing and Unicode gives no
// pictures: each shows as a circled number, 1 to 5 in byte order, a mark of
// its own that has no byte form, so that no typed character is taken for
// one.  The numbers past 10 (their distance from 0x80 would need 13 to 29)
// have no glyph in the bold faces the product installs.
struct ControlMark {
    char16_t control;
    char16_t mark;
};
constexpr std::array<ControlMark, 5> kUndefinedByteMarks = {{
    {0x0081, 0x2460}, // 1
    {0x008D, 0x2461}, // 2
    {0x008F, 0x2462}, // 3
    {0x0090, 0x2463}, // 4
    {0x009D, 0x2464}, // 5
}};

bool isC1Control(char16_t u) { return u >= 0x80 && u <= 0x9F; }

QChar shownChar(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x20) return QChar(char16_t(kPictures + u));
    if (u == 0x7F) return QChar(kDelPicture);
    for (const ControlMark& m : kUndefinedByteMarks)
        if (m.control == u) return QChar(m.mark);
    return c;
}

QChar charFromShown(QChar c) {
    const char16_t u = c.unicode();
    if (u >= kPictures && u < kPictures + 0x20) return QChar(char16_t(u - kPictures));
    if (u == kDelPicture) return QChar(char16_t(0x7F));
    for (const ControlMark& m : kUndefinedByteMarks)
        if (m.mark == u) return QChar(m.control);
    return c;
}
} // namespace

QChar charFromByte(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return QChar(kHighControls[byte - 0x80]);
    return QChar(byte);
}

QString textFromBytes(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) text += charFromByte(static_cast<unsigned char>(b));
    return text;
}

int byteFromChar(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < static_cast<int>(kHighControls.size()); ++i)
        if (kHighControls[i] == u) return 0x80 + i;
    return -1;
}

QByteArray bytesFromText(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const int b = byteFromChar(c);
        if (b >= 0) bytes += static_cast<char>(b);
    }
    return bytes;
}

bool isTypeable(QChar c) {
    const int b = byteFromChar(c);
    return b >= 0 && b != kFrameStart && b != kFrameEnd;
}

QString typeableOnly(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
        if (isTypeable(c)) kept += c;
    return kept;
}

bool isControlCharacter(QChar c) { return platform::isControlCode(c.unicode()) || isC1Control(c.unicode()); }

bool isRowCharacter(QChar c) { return isTypeable(c) && !isControlCharacter(c); }

QString typeableRowText(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
        if (isRowCharacter(c)) kept += c;
    return kept;
}

QString typeableMessageText(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            kept += QStringLiteral("\r\n");
        } else if (isRowCharacter(c)) {
            kept += c;
        }
    }
    return kept;
}

QString shownText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) shown += shownChar(c);
    return shown;
}

QString textFromShown(const QString& shown) {
    QString text;
    text.reserve(shown.size());
    for (const QChar c : shown) text += charFromShown(c);
    return text;
}

QString messageShown(const QString& message) {
    QString shown;
    shown.reserve(message.size());
    for (qsizetype i = 0; i < message.size(); ++i) {
        if (message[i] == u'\r' && i + 1 < message.size() && message[i + 1] == u'\n') {
            shown += u'\n';
            ++i;
        } else {
            shown += shownChar(message[i]);
        }
    }
    return shown;
}

QString messageFromShown(const QString& shown) {
    QString message;
    message.reserve(shown.size());
    for (const QChar c : shown) {
        if (c == u'\n')
            message += QStringLiteral("\r\n");
        else
            message += charFromShown(c);
    }
    return message;
}

QString typeableMessageShown(const QString& text) { return messageShown(typeableMessageText(text)); }

} // namespace satcom
