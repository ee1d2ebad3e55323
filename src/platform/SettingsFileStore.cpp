#include "platform/SettingsFileStore.h"

#include "platform/files/AtomicWrite.h"
#include "platform/files/FileKind.h"
#include "platform/files/IniText.h"
#include "platform/files/SmallFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <cerrno>
#include <filesystem>
#include <optional>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

// The longest lock file taken: one names its owner in a few short lines.
constexpr qint64 kMaxLockBytes = 4 * 1024;

// A lock file the lock may be taken over: missing, or a short regular file.
// The lock reads one it finds to tell whether its owner still runs, with a
// blocking open and to its end: a FIFO there would wait for good, a device
// never end.  The lock also takes "<lock>.rmlock" to remove a stale one.
bool mayTakeLock(const QString& lockFile) {
    for (const QString& file : {lockFile, lockFile + QStringLiteral(".rmlock")}) {
        switch (fileKind(file)) {
        case FileKind::Missing: break;
        case FileKind::Regular:
            if (QFileInfo(file).size() > kMaxLockBytes) return false;
            break;
        case FileKind::Other: return false;
        }
    }
    return true;
}

// The folder of the settings file, made where it is missing; the cause where
// it cannot be made, or the lock cannot be made in it.  A folder the user
// cannot write would keep the lock of another user's leftover there until
// the wait is over, and the file could not be replaced after it anyway.
std::error_code readyFolder(const QString& file) {
    const QString folder = QFileInfo(file).path();
    std::error_code cause;
    std::filesystem::create_directories(std::filesystem::path(folder.toStdU16String()), cause);
    if (cause) return cause;
#ifndef Q_OS_WIN
    if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return lastSystemError();
#endif
    return {};
}

// Why the lock was not taken: another program holds it, or, where the lock
// file could not even be made, the system's answer to that.  QLockFile keeps
// only a kind of failure; the errno its failed call left, `error`, is the
// answer (a full disk where it could not write its lock).
std::error_code lockCause(const QLockFile& lock, int error) {
    if (lock.error() == QLockFile::LockFailedError) return fileError(FileError::InUse);
    if (error != 0) return systemError(error);
    return systemError(lock.error() == QLockFile::PermissionError ? EACCES : EIO);
}

} // namespace

QString settingsFile(const QString& application) {
#ifdef Q_OS_WIN
    // Where Qt's own settings keep a user's INI file.
    const QString folder = qEnvironmentVariable("APPDATA");
#else
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
    return QDir(folder).filePath(application + QStringLiteral(".ini"));
}

QString SettingsFileStore::value(const QString& application, const QString& section, const QString& key,
                                 const QString& defaultValue) {
    const std::optional<QByteArray> text =
        readSmallFile(settingsFile(application), kMaxSettingsBytes, FailedRead::Refuse);
    if (!text) return defaultValue;
    return iniValue(*text, section, key).value_or(defaultValue);
}

WriteResult SettingsFileStore::setValue(const QString& application, const QString& section, const QString& key,
                                        const QString& value) {
    const QString file = settingsFile(application);
    const QString lockFile = file + QStringLiteral(".lock");
    if (const std::error_code cause = readyFolder(file)) return {cause};
    if (!mayTakeLock(lockFile)) return {fileError(FileError::LockNotUsable)};
    QLockFile lock(lockFile);
    errno = 0;
    if (!lock.tryLock(kSettingsLockWaitMs)) return {lockCause(lock, errno)};

    // No file yet, or a link to one not yet made: the value starts the file.
    // What stands there otherwise is judged as the writer judges it: a FIFO,
    // a device or a folder in the file's place is left as it is.
    ReadResult text = readSmallFileWithCause(file, kMaxSettingsBytes, FailedRead::Refuse);
    const bool existed = bool(text.bytes);
    if (text.cause == std::errc::no_such_file_or_directory) text.bytes = QByteArray();
    if (!text.bytes) return {text.cause}; // a file that cannot be read whole is never replaced
    const std::optional<QByteArray> changed = withIniValue(*text.bytes, section, key, value);
    if (!changed) return {systemError(EINVAL)};
    if (changed->size() > kMaxSettingsBytes) return {fileError(FileError::TooLarge)};
    if (existed && *changed == *text.bytes) return {};
    return writeFileAtomically(file, *changed);
}

QString SettingsFileStore::location(const QString& application) { return settingsFile(application); }

} // namespace platform
