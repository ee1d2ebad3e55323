#include "platform/files/SmallFile.h"

#include <QFile>

#include <limits>

#ifdef Q_OS_WIN
#include <QFileInfo>

#include <cerrno>
#else
#include "platform/files/FileDescriptor.h"

#include <fcntl.h>
#endif

namespace platform {
namespace {

#ifdef Q_OS_WIN

// No FIFO blocks an opening here, and a device is no file to QFileInfo.
ReadResult readRegular(const QString& path, qint64 maxBytes, qint64 sizeLimit, FailedRead failed) {
    const QFileInfo info(path);
    if (!info.exists()) return {std::nullopt, systemError(ENOENT)};
    if (!info.isFile()) return {std::nullopt, fileError(FileError::NotARegularFile)};
    if (info.size() > sizeLimit) return {std::nullopt, fileError(FileError::TooLarge)};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {std::nullopt, systemError(EACCES)};
    QByteArray data = file.read(maxBytes);
    if (failed == FailedRead::Refuse && file.error() != QFileDevice::NoError) return {std::nullopt, systemError(EIO)};
    return {data, {}};
}

#else

// At most `maxBytes` bytes of a regular file of at most `sizeLimit` bytes.
ReadResult readRegular(const QString& path, qint64 maxBytes, qint64 sizeLimit, FailedRead failed) {
    // Without O_NONBLOCK the opening of a FIFO waits for a writer; O_NOCTTY
    // keeps a terminal from becoming the program's.
    const FileDescriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    return readRegularFile(file.fd(), maxBytes, sizeLimit, failed);
}

#endif

} // namespace

ReadResult readSmallFileWithCause(const QString& path, qint64 maxBytes, FailedRead failed) {
    if (maxBytes < 0) return {std::nullopt, fileError(FileError::TooLarge)};
    // One byte more than allowed tells a file that has grown past the bound.
    ReadResult read = readRegular(path, maxBytes + 1, maxBytes, failed);
    if (read.bytes && read.bytes->size() > maxBytes) return {std::nullopt, fileError(FileError::TooLarge)};
    return read;
}

std::optional<QByteArray> readSmallFile(const QString& path, qint64 maxBytes, FailedRead failed) {
    return readSmallFileWithCause(path, maxBytes, failed).bytes;
}

std::optional<QByteArray> readFileHead(const QString& path, qint64 maxBytes, FailedRead failed) {
    if (maxBytes < 0) return std::nullopt;
    return readRegular(path, maxBytes, std::numeric_limits<qint64>::max(), failed).bytes;
}

} // namespace platform
