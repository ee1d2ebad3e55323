#pragma once
// Writing a whole file safely: the bytes go to a temporary file in the same
// folder, which replaces the target only once every byte was written and is
// on the disk; the folder is synced after the rename.  Where the file system
// allows, that file has no name until it is whole, so that a program killed
// or crashed in a save leaves no copy beside the target; it is named only in
// the instant before it is renamed over the target.  Elsewhere it is named
// from the start, and a save killed then can leave it part-written.  The name
// is ".chanmira-" and six letters or digits, whatever the target's: a target
// of the longest name a folder takes has a temporary file beside it too.
//
// Only a regular file (or nothing) is ever replaced: a FIFO, a device or a
// folder in the target's place, or a link to one, is left as it is, so that
// no rewrite goes through a link to a device (a temporary file beside the
// device, renamed over it) or puts a file where a FIFO stood.
//
// A symbolic link at the path is followed to the file it names, which is
// written (or created, where the link leads to nothing yet) while the link
// stays, but only a link owned by the user or by the owner of the folder that
// holds it: one that someone else put into a folder others may write is no
// way to the user's files, and the path then counts as one that cannot be
// written.  Each link is judged and read through the same opened link, and
// the file is opened and replaced within its opened folder, so that nothing
// put in the place of either between a look and the write is written through.

#include "platform/files/FileError.h"

#include <QByteArrayView>
#include <QString>

namespace platform {

// False, with the cause, when the file could not be written or the path holds
// no regular file that may be replaced (FileError::NotARegularFile; a link
// that may not be followed is refused as the system refuses it, EACCES); the
// file that was there is then unchanged and no temporary file is left behind.
// A file the user may not write is not replaced.
WriteResult writeFileAtomically(const QString& path, QByteArrayView bytes);

// Puts `bytes` at `offset` of the file at `path`; a missing file is created,
// a gap before `offset` filled with zero bytes.  A file that holds these
// bytes at `offset` already is left as it is.  A file of at most `maxBytes`
// bytes keeps every other byte; a longer one is no file this program wrote
// whole, and keeps only its first `keptBytes` bytes (the part its readers
// read) besides the new ones: the bytes after those are dropped.  False when
// nothing was written but had to be (see writeFileAtomically), also when a
// read of the file failed part-way: its other bytes are then not known.
WriteResult writeFileBytes(const QString& path, qint64 offset, QByteArrayView bytes, qint64 maxBytes, qint64 keptBytes);

} // namespace platform
