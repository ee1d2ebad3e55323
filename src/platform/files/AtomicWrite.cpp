#include "platform/files/AtomicWrite.h"

#include <QtGlobal>

#include <algorithm>
#include <optional>

#ifdef Q_OS_WIN
#include "platform/files/FileKind.h"
#include "platform/files/SmallFile.h"

#include <QSaveFile>

#include <cerrno>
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

// The cause QSaveFile tells as well as it can: it keeps no system answer.
std::error_code saveFileCause(const QSaveFile& file) {
    switch (file.error()) {
    case QFileDevice::PermissionsError: return systemError(EACCES);
    case QFileDevice::OpenError: return systemError(EACCES);
    default: return systemError(EIO);
    }
}

WriteResult replaceFile(const QString& path, QByteArrayView bytes) {
    // QSaveFile follows a link to its target, writes its temporary file beside
    // that and renames it over the target, whatever the target is.
    if (fileKind(path) == FileKind::Other) return {fileError(FileError::NotARegularFile)};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {saveFileCause(file)};
    // A write that fails while the buffer is flushed does not stop commit()
    // from renaming the short file over the target, so flush and look first.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        const std::error_code cause = saveFileCause(file);
        file.cancelWriting();
        return {cause};
    }
    if (!file.commit()) return {saveFileCause(file)};
    return {};
}

} // namespace

WriteResult writeFileAtomically(const QString& path, QByteArrayView bytes) { return replaceFile(path, bytes); }

WriteResult writeFileBytes(const QString& path, qint64 offset, QByteArrayView bytes, qint64 maxBytes,
                           qint64 keptBytes) {
    if (offset < 0 || maxBytes < 0) return {systemError(EINVAL)};
    const qint64 end = offset + bytes.size();
    QByteArray held;
    switch (fileKind(path)) {
    case FileKind::Other: return {fileError(FileError::NotARegularFile)};
    case FileKind::Missing: break;
    case FileKind::Regular: {
        std::optional<QByteArray> head =
            readFileHead(path, std::max({end, keptBytes, maxBytes + 1}), FailedRead::Refuse);
        if (!head) return {systemError(EIO)};
        if (head->size() >= end && QByteArrayView(*head).sliced(offset, bytes.size()) == bytes) return {};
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
// looked at; or why a write may go nowhere.
struct Target {
    FileDescriptor folder;
    QByteArray name;
    bool exists = false;
    struct stat held {};
    std::error_code cause; // empty when the write may go there
};

Target refusedTarget(std::error_code cause) {
    Target target;
    target.cause = cause;
    return target;
}

// The folder part and the name part of a path (folder "." for a bare name).
std::pair<QByteArray, QByteArray> splitPath(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return {QByteArrayLiteral("."), path};
    return {slash == 0 ? QByteArrayLiteral("/") : path.left(slash), path.mid(slash + 1)};
}

// The name the link at `name` of `folder` leads to, when the user may follow
// it: the link is the user's or that of the folder's owner, as the system
// lets a link be followed in a folder that others may write and is sticky
// (and refuses another with EACCES, as here).  Owner and name are read from
// the same opened link.  An empty name and the cause where it may not be
// followed.
std::pair<QByteArray, std::error_code> followableLink(const FileDescriptor& folder, const QByteArray& name) {
    const FileDescriptor link(::openat(folder.fd(), name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!link.isOpen()) return {{}, lastSystemError()};
    struct stat linkStat {};
    struct stat folderStat {};
    if (::fstat(link.fd(), &linkStat) != 0 || ::fstat(folder.fd(), &folderStat) != 0) return {{}, lastSystemError()};
    // Replaced by something else since it was looked at.
    if (!S_ISLNK(linkStat.st_mode)) return {{}, fileError(FileError::ChangedMeanwhile)};
    if (linkStat.st_uid != ::geteuid() && linkStat.st_uid != folderStat.st_uid) return {{}, systemError(EACCES)};
    char buffer[PATH_MAX];
    const ssize_t length = ::readlinkat(link.fd(), "", buffer, sizeof buffer);
    if (length < 0) return {{}, lastSystemError()};
    if (length == 0) return {{}, systemError(ENOENT)};
    if (size_t(length) >= sizeof buffer) return {{}, systemError(ENAMETOOLONG)};
    return {QByteArray(buffer, qsizetype(length)), {}};
}

// Where a write to `path` goes; the cause when it may not go anywhere: a
// path that holds no regular file, a link that may not be followed, a folder
// that cannot be opened.
Target targetOf(const QString& path) {
    QByteArray current = QFile::encodeName(path);
    for (int links = 0; links <= kMaxLinks; ++links) {
        auto [folderPath, name] = splitPath(current);
        if (name.isEmpty() || name == "." || name == "..") return refusedTarget(fileError(FileError::NotARegularFile));
        Target target;
        target.folder = FileDescriptor(::open(folderPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!target.folder.isOpen()) return refusedTarget(lastSystemError());
        if (::fstatat(target.folder.fd(), name.constData(), &target.held, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) return refusedTarget(lastSystemError());
            target.name = name;
            return target;
        }
        if (S_ISREG(target.held.st_mode)) {
            target.name = name;
            target.exists = true;
            return target;
        }
        if (!S_ISLNK(target.held.st_mode)) return refusedTarget(fileError(FileError::NotARegularFile));
        const auto [next, refused] = followableLink(target.folder, name);
        if (refused) return refusedTarget(refused);
        current = next.startsWith('/') ? next : folderPath + '/' + next;
    }
    return refusedTarget(systemError(ELOOP));
}

// Up to `maxBytes` of the file the target held when it was looked at.
ReadResult readTarget(const Target& target, qint64 maxBytes) {
    const FileDescriptor file(::openat(target.folder.fd(), target.name.constData(),
                                       O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.isOpen()) return {std::nullopt, lastSystemError()};
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0) return {std::nullopt, lastSystemError()};
    if (st.st_dev != target.held.st_dev || st.st_ino != target.held.st_ino)
        return {std::nullopt, fileError(FileError::ChangedMeanwhile)};
    // The bytes it keeps are written back: a read that failed part-way would
    // cut the file short.
    return readRegularFile(file.fd(), maxBytes, std::numeric_limits<qint64>::max(), FailedRead::Refuse);
}

std::error_code writeAll(int fd, QByteArrayView bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + written, size_t(bytes.size() - written));
        if (put < 0 && errno == EINTR) continue;
        // A write that puts nothing and tells no cause has found no room.
        if (put == 0) return systemError(ENOSPC);
        if (put < 0) return lastSystemError();
        written += put;
    }
    return {};
}

// A fresh name beside the target's (see AtomicWrite.h).
QByteArray temporaryName() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = QByteArrayLiteral(".chanmira-");
    for (int i = 0; i < 6; ++i) name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return name;
}

// Tries of a fresh name before a write gives up.
constexpr int kNameAttempts = 100;

// The mode a new file of the write is made with: an existing file's bytes
// are kept from everyone until its permissions are copied.
mode_t creationMode(const Target& target) { return target.exists ? 0600 : 0666; }

// A new file beside the target's name, open for writing.
struct NamedTemporary {
    FileDescriptor file;
    QByteArray name;
    std::error_code cause; // empty when the file was made
};

NamedTemporary createTemporary(const Target& target) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        NamedTemporary temporary;
        temporary.name = temporaryName();
        temporary.file =
            FileDescriptor(::openat(target.folder.fd(), temporary.name.constData(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, creationMode(target)));
        if (temporary.file.isOpen()) return temporary;
        if (errno != EEXIST) return {FileDescriptor(), QByteArray(), lastSystemError()};
    }
    return {FileDescriptor(), QByteArray(), systemError(EEXIST)};
}

// The written file's bytes (and, for an existing file, its permissions) are
// on the disk, so that the rename never puts a file with missing bytes in
// the target's place.
std::error_code writeAndSync(const Target& target, int fd, QByteArrayView bytes) {
    if (const std::error_code cause = writeAll(fd, bytes)) return cause;
    if (target.exists && ::fchmod(fd, target.held.st_mode & 07777) != 0) return lastSystemError();
    if (::fdatasync(fd) != 0) return lastSystemError();
    return {};
}

// Puts the temporary file `name` in the target's place, and the folder's new
// entry on the disk; the cause, with the temporary file gone, when it cannot
// be put there.
std::error_code renameOverTarget(const Target& target, const QByteArray& name) {
    if (::renameat(target.folder.fd(), name.constData(), target.folder.fd(), target.name.constData()) != 0) {
        const std::error_code cause = lastSystemError();
        ::unlinkat(target.folder.fd(), name.constData(), 0);
        return cause;
    }
    // Without this a crash soon after the save could bring back the old file
    // (or none).  The file is in place whatever the sync answers: a folder
    // that cannot be opened for it or synced (some file systems refuse) does
    // not make a saved file read as not saved.
    const FileDescriptor folder(::openat(target.folder.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen()) ::fsync(folder.fd());
    return {};
}

std::error_code replaceThroughNamedFile(const Target& target, QByteArrayView bytes) {
    const NamedTemporary temporary = createTemporary(target);
    if (temporary.cause) return temporary.cause;
    if (const std::error_code cause = writeAndSync(target, temporary.file.fd(), bytes)) {
        ::unlinkat(target.folder.fd(), temporary.name.constData(), 0);
        return cause;
    }
    return renameOverTarget(target, temporary.name);
}

// Gives the unnamed file open at `fd` a fresh name beside the target's.  Older
// systems let a file be linked by its descriptor alone only with a privilege
// most users lack; the path of the descriptor under /proc serves the others.
// An empty name and the cause where neither way links it.
std::pair<QByteArray, std::error_code> linkUnnamed(const Target& target, int fd) {
    const QByteArray byProc = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        QByteArray name = temporaryName();
        if (::linkat(fd, "", target.folder.fd(), name.constData(), AT_EMPTY_PATH) == 0) return {name, {}};
        if (errno != EEXIST &&
            ::linkat(AT_FDCWD, byProc.constData(), target.folder.fd(), name.constData(), AT_SYMLINK_FOLLOW) == 0)
            return {name, {}};
        if (errno != EEXIST) return {{}, lastSystemError()};
    }
    return {{}, systemError(EEXIST)};
}

// The answers of a system or file system that makes no file without a name:
// older systems take the flag for a folder's opening (EISDIR), and some file
// systems do not support it.  Any other answer (a full disk, a read-only
// folder) is the folder's, and a named file would get it too.
bool makesNoUnnamedFile(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

// The bytes go to a file without a name, which gets one only once it is
// whole and on the disk, just before it is renamed over the target: a
// program killed while it writes leaves nothing behind.  Where the system or
// the file system cannot make or link such a file, the bytes go to a named
// temporary file instead.
WriteResult replaceTarget(const Target& target, QByteArrayView bytes) {
    // A file the user may not write is not the user's to replace.
    if (target.exists && ::faccessat(target.folder.fd(), target.name.constData(), W_OK, AT_EACCESS) != 0)
        return {lastSystemError()};
    const FileDescriptor unnamed(
        ::openat(target.folder.fd(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, creationMode(target)));
    if (!unnamed.isOpen()) {
        if (!makesNoUnnamedFile(errno)) return {lastSystemError()};
        return {replaceThroughNamedFile(target, bytes)};
    }
    if (const std::error_code cause = writeAndSync(target, unnamed.fd(), bytes)) return {cause};
    const auto [name, unlinked] = linkUnnamed(target, unnamed.fd());
    if (unlinked) return {replaceThroughNamedFile(target, bytes)};
    return {renameOverTarget(target, name)};
}

} // namespace

WriteResult writeFileAtomically(const QString& path, QByteArrayView bytes) {
    const Target target = targetOf(path);
    if (target.cause) return {target.cause};
    return replaceTarget(target, bytes);
}

WriteResult writeFileBytes(const QString& path, qint64 offset, QByteArrayView bytes, qint64 maxBytes,
                           qint64 keptBytes) {
    if (offset < 0 || maxBytes < 0) return {systemError(EINVAL)};
    const Target target = targetOf(path);
    if (target.cause) return {target.cause};
    const qint64 end = offset + bytes.size();
    QByteArray held;
    if (target.exists) {
        ReadResult head = readTarget(target, std::max({end, keptBytes, maxBytes + 1}));
        if (!head.bytes) return {head.cause};
        // A caller often stores what it has just read (an editor's start-up
        // does): a write of the bytes the file holds would only replace the
        // file and wait for the disk.
        if (head.bytes->size() >= end && QByteArrayView(*head.bytes).sliced(qsizetype(offset), bytes.size()) == bytes)
            return {};
        held = keptOf(std::move(*head.bytes), end, maxBytes, keptBytes);
    }
    return replaceTarget(target, withBytesAt(std::move(held), offset, bytes));
}

#endif

} // namespace platform
