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

// A character a row (an address, a phone number, a description) takes of
// text put in by the user in any way (keys, a paste, a middle click, a drop,
// an input method), and a message takes besides its line breaks: a
// typeable one that is no control character (a byte below 32, DEL, or one
// of the five bytes the code page leaves undefined).
bool isRowCharacter(QChar c);
// `text` without the characters a row does not take.
QString typeableRowText(const QString& text);
// What a message takes of text put in by the user: its line breaks (a CR, an
// LF or a CR LF pair is one break) as CR LF, and the typeable characters
// that are no control character.  Texts from files and uploads keep every byte
// but NUL, so that they go back as they came.
QString typeableMessageText(const QString& text);

// How a row and the message editor show a text: each control character,
// which only a file or the unit brings, as a mark of its own, so that it is
// seen and stays in the text byte for byte while the user edits elsewhere
// in it.  A byte below 32 and DEL show as their control pictures (U+2400 to
// U+241F, U+2421), and the five undefined bytes, which Unicode gives no
// picture, as the circled numbers 1 to 5 in byte order (0x81 as U+2460 "1",
// 0x8D "2", 0x8F "3", 0x90 "4", 0x9D as U+2464 "5").  No typeable character
// is one of these marks, so textFromShown(shownText(t)) gives t back, and
// the text of an edited box maps back with nothing changed but what the user
// put in or took out.  The boxes draw the marks from the families
// platform::controlMarkFamilies() names.
QString shownText(const QString& text);
QString textFromShown(const QString& shown);
// The message editor shows a message as shownText does, but breaks a line
// where the message holds CR LF; a lone CR or LF shows as its picture.
QString messageShown(const QString& message);
QString messageFromShown(const QString& shown);
// What the message editor takes of text the user puts in, as it shows it:
// typeableMessageText with each line break as LF.
QString typeableMessageShown(const QString& text);

} // namespace satcom
