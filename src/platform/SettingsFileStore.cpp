#include "platform/SettingsFileStore.h"

#include "platform/files/AtomicWrite.h"
#include "platform/files/FileKind.h"
#include "platform/files/IniText.h"
#include "platform/files/SmallFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <optional>

namespace platform {
namespace {

// The longest settings file read or written; the programs write a few short
// lines, and a user's own notes fit many times over.
constexpr qint64 kMaxSettingsBytes = 64 * 1024;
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

bool SettingsFileStore::setValue(const QString& application, const QString& section, const QString& key,
                                 const QString& value) {
    const QString file = settingsFile(application);
    const QString lockFile = file + QStringLiteral(".lock");
    // A FIFO, a device or a folder in the file's place is left as it is.
    if (fileKind(file) == FileKind::Other || !mayTakeLock(lockFile)) return false;
    if (!QDir().mkpath(QFileInfo(file).path())) return false;
    QLockFile lock(lockFile);
    if (!lock.tryLock(kSettingsLockWaitMs)) return false;

    std::optional<QByteArray> text = QByteArray();
    if (fileKind(file) != FileKind::Missing) text = readSmallFile(file, kMaxSettingsBytes, FailedRead::Refuse);
    if (!text) return false; // a file that cannot be read whole is never replaced
    const std::optional<QByteArray> changed = withIniValue(*text, section, key, value);
    if (!changed || changed->size() > kMaxSettingsBytes) return false;
    if (*changed == *text && fileKind(file) == FileKind::Regular) return true;
    return writeFileAtomically(file, *changed);
}

} // namespace platform
