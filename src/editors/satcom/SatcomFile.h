#pragma once
// The "*.944" file: the data frames of every row that holds a text, back to
// back, phone numbers first, then descriptions, messages and addresses, each
// list by ascending position.  No header, count, separator or control frame.

#include "editors/satcom/SatcomLists.h"
#include "platform/files/FileError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace satcom {

// The largest file that opens: far above the frames of all 35 rows.
constexpr qint64 kMaxFileBytes = 1024 * 1024;

// The file's bytes for the lists as they stand (empty when every row is).
// Texts go whole, blanks-only texts included; a message goes as its row text.
QByteArray buildSatcomImage(const SatcomLists& lists);

// The flags an address frame of a file carries: the row's flags, except that
// a zero byte (from the unit) goes as 33, what the boxes show for it, since a
// zero byte ends the file's reading.  Downloads send the flags as they are.
int fileForwardFlags(int forwardFlags);

// Reads an image into the lists, which are not emptied first: each 0xC9
// completes a record, which is decoded and stored; other letters than the four
// data letters are ignored.  A zero byte or the end ends the reading and drops
// the unfinished tail.
void readSatcomImage(SatcomLists& lists, QByteArrayView image);

// False, with the cause, when the file could not be written; the file that
// was there then stays as it was.
platform::WriteResult writeSatcomFile(const QString& path, const SatcomLists& lists);
// False (and the lists untouched) when the file cannot be opened, is no
// regular file (a FIFO, a device, a folder) or holds more than kMaxFileBytes.
// A read that fails part-way gives the frames read before.
bool readSatcomFile(const QString& path, SatcomLists& lists);

// The dialogs propose the last name up to its first "." (of the whole path).
QString presetFileName(const QString& lastName);

} // namespace satcom
