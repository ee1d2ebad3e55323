#pragma once
// Reading a data file, the bound the format sets taken first: a FIFO or a
// device would block the opening or never end, and a huge file would take the
// memory; neither is a data file.  The file is opened without waiting and
// examined through the opened descriptor, so that nothing put in its place
// between a look and the opening is read.

#include "platform/files/FileError.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// What a read that fails part-way (a failing disk, a share gone) gives.
enum class FailedRead {
    KeepBytes, // the bytes read before: a reader that shows what it could read
    Refuse,    // nothing: a caller that writes the file back would take the
               // bytes read before for all of it
};

// The bytes of the file at `path`; nothing when it cannot be opened, is no
// regular file (a FIFO, a device, a folder, reached through links or not) or
// holds more than `maxBytes`.  A read that fails part-way gives what `failed`
// says.
std::optional<QByteArray> readSmallFile(const QString& path, qint64 maxBytes,
                                        FailedRead failed = FailedRead::KeepBytes);
// As readSmallFile, with the cause where there are no bytes (FileError::TooLarge
// for a file past `maxBytes`).
ReadResult readSmallFileWithCause(const QString& path, qint64 maxBytes, FailedRead failed = FailedRead::KeepBytes);

// The first `maxBytes` bytes of the file at `path` (all of a shorter one);
// nothing when it cannot be opened or is no regular file.  Whatever follows is
// not read.  A read that fails part-way gives what `failed` says.
std::optional<QByteArray> readFileHead(const QString& path, qint64 maxBytes, FailedRead failed = FailedRead::KeepBytes);

} // namespace platform
