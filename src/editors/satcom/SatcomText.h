#pragma once
// The satellite unit and the "*.944" files carry text as single bytes in the
// Western Windows code page (1252).  Every byte maps to exactly one character
// and back, so files and frames round-trip byte for byte: the five bytes that
// code page leaves undefined stand for the control characters of the same value.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace satcom {

QChar charFromByte(unsigned char byte);
QString textFromBytes(QByteArrayView bytes);

// The character's byte, or -1 when it has no single-byte form.
int byteFromChar(QChar c);
// Characters without a byte form are dropped (only typed text can hold them,
// and typing filters them out first).
QByteArray bytesFromText(const QString& text);

// A character a user may put into a text: it has a byte form and is not one of
// the two bytes that open and close a frame (0xC8 "È", 0xC9 "É"), which would
// break the framing on the line and in files.
bool isTypeable(QChar c);
// `text` without the characters that are not typeable.
QString typeableOnly(const QString& text);

} // namespace satcom
