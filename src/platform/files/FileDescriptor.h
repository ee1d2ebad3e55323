#pragma once
// POSIX file descriptors for the file helpers: one closed with its owner, and
// the bounded read of a regular file through one.

#include "platform/files/FileError.h"
#include "platform/files/SmallFile.h"

namespace platform {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int fd() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }

private:
    int fd_;
};

// At most `maxBytes` bytes of the regular file open at `fd`, read from where
// it stands, when the file holds at most `sizeLimit` bytes; nothing when `fd`
// is no regular file or the file is longer.  A read that fails part-way gives
// what `failed` says.  A closed `fd` gives the cause of its failed opening.
ReadResult readRegularFile(int fd, qint64 maxBytes, qint64 sizeLimit, FailedRead failed);

} // namespace platform
