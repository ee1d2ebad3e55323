#include "platform/SmallFile.h"

#include <QFile>

#include <limits>

#ifdef Q_OS_WIN
#include <QFileInfo>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

#ifdef Q_OS_WIN

// No FIFO blocks an opening here, and a device is no file to QFileInfo.
std::optional<QByteArray> readRegular(const QString& path, qint64 maxBytes, qint64 sizeLimit) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > sizeLimit) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.read(maxBytes);
}

#else

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// At most `maxBytes` bytes of a regular file of at most `sizeLimit` bytes.
std::optional<QByteArray> readRegular(const QString& path, qint64 maxBytes, qint64 sizeLimit) {
    // Without O_NONBLOCK the opening of a FIFO waits for a writer; O_NOCTTY
    // keeps a terminal from becoming the program's.
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.fd() < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > sizeLimit) return std::nullopt;
    QByteArray data;
    data.resize(qsizetype(qMin<qint64>(maxBytes, qMax<qint64>(st.st_size, 0))));
    qsizetype filled = 0;
    // The file may grow or shrink while it is read: read on until its end or the bound.
    while (filled < maxBytes) {
        if (filled == data.size()) data.resize(qsizetype(qMin<qint64>(maxBytes, filled + 4096)));
        const ssize_t got = ::read(file.fd(), data.data() + filled, size_t(data.size() - filled));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        filled += got;
    }
    data.truncate(filled);
    return data;
}

#endif

} // namespace

std::optional<QByteArray> readSmallFile(const QString& path, qint64 maxBytes) {
    if (maxBytes < 0) return std::nullopt;
    // One byte more than allowed tells a file that has grown past the bound.
    std::optional<QByteArray> data = readRegular(path, maxBytes + 1, maxBytes);
    if (data && data->size() > maxBytes) return std::nullopt;
    return data;
}

std::optional<QByteArray> readFileHead(const QString& path, qint64 maxBytes) {
    if (maxBytes < 0) return std::nullopt;
    return readRegular(path, maxBytes, std::numeric_limits<qint64>::max());
}

} // namespace platform
