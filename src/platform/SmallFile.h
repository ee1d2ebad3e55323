#pragma once
// Reading a data file whole, the bound the format sets taken first: a FIFO or
// a device would block the opening or never end, and a huge file would take
// the memory; neither is a data file.

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// The bytes of the file at `path`; nothing when it cannot be opened, is no
// regular file (a FIFO, a device, a folder) or holds more than `maxBytes`.
// A read that fails part-way gives the bytes read before.
std::optional<QByteArray> readSmallFile(const QString& path, qint64 maxBytes);

} // namespace platform
