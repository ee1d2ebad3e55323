#pragma once
// Writing a whole file safely: the bytes go to a temporary file in the same
// folder, which replaces the target only once every byte was written.  Only a
// regular file (or nothing) is ever replaced: a FIFO, a device or a folder in
// the target's place, or a link to one, is left as it is, so that no rewrite
// goes through a link to a device (a temporary file beside the device, renamed
// over it) or puts a file where a FIFO stood.

#include <QByteArrayView>
#include <QString>

namespace platform {

// False when the file could not be written or the path holds no regular file;
// the file that was there is then unchanged and no temporary file is left
// behind.
bool writeFileAtomically(const QString& path, QByteArrayView bytes);

// Puts `bytes` at `offset` of the file at `path` and keeps every other byte
// of it; a missing file is created, a gap before `offset` filled with zero
// bytes.  A file that holds these bytes at `offset` already is left as it is:
// only the bytes up to their end are read to tell.  A file to be rewritten is
// read whole, so one of more than `maxBytes` bytes is left alone.  False when
// nothing was written but had to be: the path holds no regular file, the
// file is too long, or the write failed (see writeFileAtomically).
bool writeFileBytes(const QString& path, qint64 offset, QByteArrayView bytes, qint64 maxBytes);

} // namespace platform
