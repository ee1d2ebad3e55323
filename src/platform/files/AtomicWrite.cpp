#include "platform/files/AtomicWrite.h"

#include <QtGlobal>

#include <algorithm>
#include <optional>

#ifdef Q_OS_WIN
#include "platform/files/FileKind.h"
#include "platform/files/SmallFile.h"

#include <QSaveFile>
#else
#include "platform/files/FileDescriptor.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

// The bytes `bytes` put at `offset` of `data` (grown with zero bytes to hold them).
QByteArray withBytesAt(QByteArray data, qint64 offset, QByteArrayView bytes) {
    const qint64 end = offset + bytes.size();
    if (data.size() < end) data.append(qsizetype(end - data.size()), '\0');
    data.replace(qsizetype(offset), bytes.size(), bytes);
    return data;
}

// What a rewrite keeps of the `held` bytes of a file (at most maxBytes + 1 of
// them were read): the whole file, or, for one past the bound, its first
// `keptBytes`.
QByteArray keptOf(QByteArray held, qint64 end, qint64 maxBytes, qint64 keptBytes) {
    if (held.size() > maxBytes) held.truncate(qsizetype(qMin<qint64>(held.size(), qMax(keptBytes, end))));
    return held;
}

#ifdef Q_OS_WIN

bool replaceFile(const QString& path, QByteArrayView bytes) {
    // QSaveFile follows a link to its target, writes its temporary file beside
    // that and renames it over the target, whatever the target is.
    if (fileKind(path) == FileKind::Other) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // A write that fails while the buffer is flushed does not stop commit()
    // from renaming the short file over the target, so flush and look first.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

bool writeFileAtomically(const QString& path, QByteArrayView bytes) { return replaceFile(path, bytes); }

bool writeFileBytes(const QString& path, qint64 offset, QByteArrayView bytes, qint64 maxBytes, qint64 keptBytes) {
    if (offset < 0 || maxBytes < 0) return false;
    const qint64 end = offset + bytes.size();
    QByteArray held;
    switch (fileKind(path)) {
    case FileKind::Other: return false;
    case FileKind::Missing: break;
    case FileKind::Regular: {
        std::optional<QByteArray> head =
            readFileHead(path, std::max({end, keptBytes, maxBytes + 1}), FailedRead::Refuse);
        if (!head) return false;
        if (head->size() >= end && QByteArrayView(*head).sliced(offset, bytes.size()) == bytes) return true;
        held = keptOf(std::move(*head), end, maxBytes, keptBytes);
        break;
    }
    }
    return replaceFile(path, withBytesAt(std::move(held), offset, bytes));
}

#else

// Links followed from one name to the next at most (the system's own bound).
constexpr int kMaxLinks = 40;

// The place a write replaces: a name in an opened folder, reached from the
// path through links that may be followed, and what stood there when it was
// looked at.
struct Target {
    FileDescriptor folder;
    QByteArray name;
    bool exists = false;
    struct stat held {};
};

// The folder part and the name part of a path (folder "." for a bare name).
std::pair<QByteArray, QByteArray> splitPath(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return {QByteArrayLiteral("."), path};
    return {slash == 0 ? QByteArrayLiteral("/") : path.left(slash), path.mid(slash + 1)};
}

// The name the link at `name` of `folder` leads to, when the user may follow
// it: the link is the user's or that of the folder's owner, as the system
// lets a link be followed in a folder that others may write and is sticky.
// Owner and name are read from the same opened link.
std::optional<QByteArray> followableLink(const FileDescriptor& folder, const QByteArray& name) {
    const FileDescriptor link(::openat(folder.fd(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat linkStat {};
    struct stat folderStat {};
    if (!link.isOpen() || ::fstat(link.fd(), &linkStat) != 0 || !S_ISLNK(linkStat.st_mode) ||
        ::fstat(folder.fd(), &folderStat) != 0)
        return std::nullopt;
    if (linkStat.st_uid != ::geteuid() && linkStat.st_uid != folderStat.st_uid) return std::nullopt;
    char buffer[PATH_MAX];
    const ssize_t length = ::readlinkat(link.fd(), "", buffer, sizeof buffer);
    if (length <= 0 || size_t(length) >= sizeof buffer) return std::nullopt;
    return QByteArray(buffer, qsizetype(length));
}

// Where a write to `path` goes; nothing when it may not go anywhere: a path
// that holds no regular file, a link that may not be followed, a folder that
// cannot be opened.
std::optional<Target> targetOf(const QString& path) {
    QByteArray current = QFile::encodeName(path);
    for (int links = 0; links <= kMaxLinks; ++links) {
        auto [folderPath, name] = splitPath(current);
        if (name.isEmpty() || name == "." || name == "..") return std::nullopt;
        Target target;
        target.folder = FileDescriptor(::open(folderPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!target.folder.isOpen()) return std::nullopt;
        if (::fstatat(target.folder.fd(), name.constData(), &target.held, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) return std::nullopt;
            target.name = name;
            return target;
        }
        if (S_ISREG(target.held.st_mode)) {
            target.name = name;
            target.exists = true;
            return target;
        }
        if (!S_ISLNK(target.held.st_mode)) return std::nullopt;
        const std::optional<QByteArray> next = followableLink(target.folder, name);
        if (!next) return std::nullopt;
        current = next->startsWith('/') ? *next : folderPath + '/' + *next;
    }
    return std::nullopt;
}

// Up to `maxBytes` of the file the target held when it was looked at.
std::optional<QByteArray> readTarget(const Target& target, qint64 maxBytes) {
    const FileDescriptor file(::openat(target.folder.fd(), target.name.constData(),
                                       O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat st {};
    if (!file.isOpen() || ::fstat(file.fd(), &st) != 0 || st.st_dev != target.held.st_dev ||
        st.st_ino != target.held.st_ino)
        return std::nullopt;
    // The bytes it keeps are written back: a read that failed part-way would
    // cut the file short.
    return readRegularFile(file.fd(), maxBytes, std::numeric_limits<qint64>::max(), FailedRead::Refuse);
}

bool writeAll(int fd, QByteArrayView bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + written, size_t(bytes.size() - written));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        written += put;
    }
    return true;
}

// A fresh name beside the target's: the target's name, a dot and six letters.
QByteArray temporaryName(const Target& target) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = target.name + '.';
    for (int i = 0; i < 6; ++i) name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return name;
}

// Tries of a fresh name before a write gives up.
constexpr int kNameAttempts = 100;

// A new file beside the target's name, open for writing: an existing file's
// bytes are kept from everyone until its permissions are copied.
std::optional<std::pair<FileDescriptor, QByteArray>> createTemporary(const Target& target) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        QByteArray name = temporaryName(target);
        FileDescriptor file(::openat(target.folder.fd(), name.constData(),
                                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                     target.exists ? 0600 : 0666));
        if (file.isOpen()) return std::make_pair(std::move(file), name);
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

// The written file's bytes (and, for an existing file, its permissions) are
// on the disk, so that the rename never puts a file with missing bytes in
// the target's place.
bool writeAndSync(const Target& target, int fd, QByteArrayView bytes) {
    return writeAll(fd, bytes) && (!target.exists || ::fchmod(fd, target.held.st_mode & 07777) == 0) &&
           ::fdatasync(fd) == 0;
}

// Puts the temporary file `name` in the target's place; false, with the
// temporary file gone, when it cannot be.
bool renameOverTarget(const Target& target, const QByteArray& name) {
    if (::renameat(target.folder.fd(), name.constData(), target.folder.fd(), target.name.constData()) == 0) return true;
    ::unlinkat(target.folder.fd(), name.constData(), 0);
    return false;
}

bool replaceThroughNamedFile(const Target& target, QByteArrayView bytes) {
    auto temporary = createTemporary(target);
    if (!temporary) return false;
    const auto& [file, name] = *temporary;
    if (writeAndSync(target, file.fd(), bytes)) return renameOverTarget(target, name);
    ::unlinkat(target.folder.fd(), name.constData(), 0);
    return false;
}

// Gives the unnamed file open at `fd` a fresh name beside the target's.  Older
// systems let a file be linked by its descriptor alone only with a privilege
// most users lack; the path of the descriptor under /proc serves the others.
std::optional<QByteArray> linkUnnamed(const Target& target, int fd) {
    const QByteArray byProc = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        QByteArray name = temporaryName(target);
        if (::linkat(fd, "", target.folder.fd(), name.constData(), AT_EMPTY_PATH) == 0) return name;
        if (errno != EEXIST &&
            ::linkat(AT_FDCWD, byProc.constData(), target.folder.fd(), name.constData(), AT_SYMLINK_FOLLOW) == 0)
            return name;
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

// The bytes go to a file without a name, which gets one only once it is
// whole and on the disk, just before it is renamed over the target: a
// program killed while it writes leaves nothing behind.  Where the file
// system or the system cannot make or link such a file, the bytes go to a
// named temporary file instead.
bool replaceTarget(const Target& target, QByteArrayView bytes) {
    // A file the user may not write is not the user's to replace.
    if (target.exists && ::faccessat(target.folder.fd(), target.name.constData(), W_OK, AT_EACCESS) != 0) return false;
    const FileDescriptor unnamed(
        ::openat(target.folder.fd(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, target.exists ? 0600 : 0666));
    if (!unnamed.isOpen()) return replaceThroughNamedFile(target, bytes);
    if (!writeAndSync(target, unnamed.fd(), bytes)) return false;
    const std::optional<QByteArray> name = linkUnnamed(target, unnamed.fd());
    if (!name) return replaceThroughNamedFile(target, bytes);
    return renameOverTarget(target, *name);
}

} // namespace

bool writeFileAtomically(const QString& path, QByteArrayView bytes) {
    const std::optional<Target> target = targetOf(path);
    return target && replaceTarget(*target, bytes);
}

bool writeFileBytes(const QString& path, qint64 offset, QByteArrayView bytes, qint64 maxBytes, qint64 keptBytes) {
    if (offset < 0 || maxBytes < 0) return false;
    const std::optional<Target> target = targetOf(path);
    if (!target) return false;
    const qint64 end = offset + bytes.size();
    QByteArray held;
    if (target->exists) {
        std::optional<QByteArray> head = readTarget(*target, std::max({end, keptBytes, maxBytes + 1}));
        if (!head) return false;
        // A caller often stores what it has just read (an editor's start-up
        // does): a write of the bytes the file holds would only replace the
        // file and wait for the disk.
        if (head->size() >= end && QByteArrayView(*head).sliced(qsizetype(offset), bytes.size()) == bytes) return true;
        held = keptOf(std::move(*head), end, maxBytes, keptBytes);
    }
    return replaceTarget(*target, withBytesAt(std::move(held), offset, bytes));
}

#endif

} // namespace platform
