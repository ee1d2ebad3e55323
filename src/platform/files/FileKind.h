#pragma once
// What stands at a path, asked before a file is replaced: only a regular file
// (or nothing) may be.  A FIFO, a device or a folder in a data file's place is
// no data file; a link is followed, so that a rewrite never goes through a link
// to a device.

#include <QString>

namespace platform {

enum class FileKind {
    Missing, // nothing at the path, not even a link
    Regular, // a regular file, reached through links or not
    Other,   // anything else: a FIFO, a device, a folder, a socket, a link that leads nowhere, a path that cannot be
             // examined
};

FileKind fileKind(const QString& path);

} // namespace platform
