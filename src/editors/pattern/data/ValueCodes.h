#pragma once
// The value functions of the pattern editors: octal codes, scan texts, and the
// lenient reading of numbers in channel lines.  All texts are single-byte; the
// windows convert their cell and box texts with QString::toLatin1().

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

namespace pattern {

struct ChannelRecord;

// ---- numbers in lines ------------------------------------------------------

// The decimal number a text begins with: spaces, tabs and line feeds are
// skipped wherever they stand, an optional sign, digits with at most one "."
// (in every locale); reading stops at the first other character.  0 when the
// text holds no number.
double leadingNumber(QByteArrayView text);

// Rounds to the nearest whole number, a half to the even neighbour.
double roundHalfEven(double value);

// The text without its leading and trailing spaces (no other character).
QByteArray trimSpaces(QByteArrayView text);

// ---- octal codes ----------------------------------------------------------

// The value of a text of digits read as octal from its last character back
// (8 and 9 count at face value).  0 for an empty text, for any character that is
// not a decimal digit (a space or sign included) and for a total beyond the
// signed 32-bit range.
qint32 fromOctValue(QByteArrayView text);
// The same value as decimal text ("15" for "017", "0" for "7a").
QByteArray octalToDecimalText(QByteArrayView text);

// The value in octal digits, at least three ("000", "010", "777", "1000"); a
// negative value is written as its 16-bit two's complement ("177777" for -1).
QByteArray toOctalText(qint16 value);

// ---- scan texts -------------------------------------------------------------

// ScanText of scanBits: "LOCK " for 0, else for lists 1 to 5 the digit or "_"
// ("1_3__" for 5).  Bits above bit 4 are not shown.
QByteArray scanText(qint16 scanBits);
// The ScanText of a record (the editor's current record).
QByteArray scanText(const ChannelRecord& record);

// scanBits of the scan field of a line: bit i-1 is set when character i (i = 1
// to 5) is a digit other than "0".  Never fails.
qint16 scanBitsOfField(QByteArrayView text);

// scanBits of a grid scan cell: 0 for "LOCK" (spaces around it ignored);
// otherwise the set of lists named by the digits "1" to "5" in the text.  Every
// other character ("_", spaces, other digits, letters) is ignored, and a digit
// named twice counts once.
qint16 scanBitsOfCell(QByteArrayView text);

// scanBits with the list of the typed key ("1" to "5") added as a plain sum,
// without storing it (the caller checks that the bit is still clear).  Any
// other key leaves scanBits as they are.
qint16 addScanKey(qint16 scanBits, int keyCode);

} // namespace pattern
