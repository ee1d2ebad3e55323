/*
 * Frees an owned descriptor when its holder is destroyed or given another, and reads a regular
 * file through a descriptor: fstat checks its kind and size before any byte is read, and the
 * buffer grows in 4096-byte steps up to maxBytes.
 */
#include "platform/files/FileDescriptor.h"

#include <QtGlobal>

#ifndef Q_OS_WIN
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifndef Q_OS_WIN
namespace platform {

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        // The old descriptor is closed first; the moved-from holder keeps -1, so its destructor
        // closes nothing.
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

ReadResult readRegularFile(int fd, qint64 maxBytes, qint64 sizeLimit, FailedRead failed) {
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) return {std::nullopt, lastSystemError()};
    if (!S_ISREG(st.st_mode)) return {std::nullopt, fileError(FileError::NotARegularFile)};
    if (st.st_size > sizeLimit) return {std::nullopt, fileError(FileError::TooLarge)};
    QByteArray data;
    // With 10 bytes and maxBytes 11, reading starts into 10 bytes; once they fill, the buffer
    // grows to 11, so a file grown meanwhile shows one byte more.
    data.resize(qsizetype(qMin<qint64>(maxBytes, qMax<qint64>(st.st_size, 0))));
    qsizetype filled = 0;
    // The file may grow or shrink while it is read: read on until its end or the bound.
    while (filled < maxBytes) {
        if (filled == data.size()) data.resize(qsizetype(qMin<qint64>(maxBytes, filled + 4096)));
        const ssize_t got = ::read(fd, data.data() + filled, size_t(data.size() - filled));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && failed == FailedRead::Refuse) return {std::nullopt, lastSystemError()};
        if (got <= 0) break;
        filled += got;
    }
    data.truncate(filled);
    return {data, {}};
}

} // namespace platform
#endif
