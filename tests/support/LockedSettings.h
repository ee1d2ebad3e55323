#pragma once
// A configuration folder the programs' user cannot write, holding the user's
// settings file and beside it a lock file the user can neither take nor
// remove: another user's leftover of mode 000.  A test runs the programs'
// part in a child process (see ChildRun.h) that first moves into the folder
// and, where the tests run as root (as CI does: no mode stops root), goes on
// as the unprivileged user "nobody".

#include "support/ChildRun.h"
#include "support/FileBytes.h"
#include "support/UnprivilegedUser.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

class LockedSettingsFolder {
public:
    explicit LockedSettingsFolder(const QByteArray& settings) {
        writeFile(settingsFile(), settings);
        // Written by anyone: the user may write the file, not the folder.
        ::chmod(QFile::encodeName(settingsFile()).constData(), 0666);
        writeFile(lockFile(), "4242\nchanmira\nanother-host\n");
        QFile lock(lockFile());
        if (lock.open(QIODevice::ReadWrite))
            lock.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
        lock.close();
        ::chmod(QFile::encodeName(lockFile()).constData(), 0);
        ::chmod(QFile::encodeName(folder_.path()).constData(), 0555);
    }
    ~LockedSettingsFolder() { ::chmod(QFile::encodeName(folder_.path()).constData(), 0700); }
    LockedSettingsFolder(const LockedSettingsFolder&) = delete;
    LockedSettingsFolder& operator=(const LockedSettingsFolder&) = delete;

    QString path() const { return folder_.path(); }
    QString settingsFile() const { return folder_.filePath(QStringLiteral("vrk_mqb_global2.ini")); }
    QString lockFile() const { return settingsFile() + QStringLiteral(".lock"); }
    // The names in the folder, the lock file's mode, size and time, and the
    // settings file's bytes.
    std::string state() const {
        struct stat lock {};
        ::stat(QFile::encodeName(lockFile()).constData(), &lock);
        return QDir(path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(' ').toStdString() +
               " | lock " + std::to_string(lock.st_mode & 07777) + " " + std::to_string(lock.st_size) + " " +
               std::to_string(lock.st_mtime) + " | " + fileBytes(settingsFile()).toStdString();
    }

private:
    QTemporaryDir folder_;
};

// In the child process: `folder` becomes the programs' configuration folder,
// and a process of root goes on as "nobody".  False when it cannot.
inline bool useSettingsFolderAsUnprivilegedUser(const QString& folder) {
    const bool ordinary = becomeOrdinaryUser();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    return ordinary;
}

// In the test run: runs the running test again in a child process beside a
// locked folder that holds `settings`, expects the child to pass before
// `timeoutMs` and the folder to be left as it was, and returns false.  In the
// child: moves into the folder as the unprivileged user and returns true.
inline bool inChildBesideLockedSettings(const QByteArray& settings, int timeoutMs) {
    if (childCase().isEmpty()) {
        const LockedSettingsFolder folder(settings);
        const std::string before = folder.state();
        inChildProcess({folder.path()}, timeoutMs);
        EXPECT_EQ(folder.state(), before);
        return false;
    }
    EXPECT_TRUE(useSettingsFolderAsUnprivilegedUser(childCase()));
    return true;
}

} // namespace testsupport
