#pragma once
// Another program holding the settings file's lock: a child process that
// takes the lock as every writer does and keeps it while the test runs, so
// that the lock names a live owner and a writer can only wait for it.
//
//     const testsupport::HeldSettingsLock held;
//     if (held.inHolder()) return;
//
// In the test run this starts the running test again in a child and waits
// until the child holds the lock; the lock is let go when `held` ends.  In
// that child the object takes the lock, holds it until the test run lets it
// go, and inHolder() is true: the child's test then ends.

#include "support/ChildRun.h"
#include "support/SideFileNodes.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

namespace testsupport {

// What a model choice shows when the settings store refuses it: the store
// ("<file>", the programs' settings file, by default) and `how`.
inline QString modelNotStoredMessage(const char* how, const QString& store = settingsFilePath()) {
    return QStringLiteral("The radio model could not be stored: %1 %2").arg(store, QLatin1String(how));
}

class HeldSettingsLock {
public:
    HeldSettingsLock() {
        const QString mark = QStringLiteral("settings lock holder\n");
        if (childCase().startsWith(mark)) {
            inHolder_ = true;
            const QStringList folders = childCase().mid(mark.size()).split(QLatin1Char('\n'));
            if (folders.size() == 2) hold(folders[0], QDir(folders[1]));
            return;
        }
        const QString configFolder = QFileInfo(settingsFilePath()).path();
        child_.emplace(childOfRunningTest(mark + configFolder + QLatin1Char('\n') + marks_.path()));
        const QDeadlineTimer deadline(kLimitMs);
        while (!QFileInfo::exists(markFile(kHeld)) && !deadline.hasExpired() && !child_->settle(10)) {
        }
        EXPECT_TRUE(QFileInfo::exists(markFile(kHeld))) << "the child did not take the settings lock";
    }
    ~HeldSettingsLock() {
        if (!child_) return;
        QFile(markFile(kRelease)).open(QIODevice::WriteOnly);
        const ChildRun run = child_->finish(QDeadlineTimer(kLimitMs));
        EXPECT_TRUE(run.passed()) << run.output.toStdString();
    }
    HeldSettingsLock(const HeldSettingsLock&) = delete;
    HeldSettingsLock& operator=(const HeldSettingsLock&) = delete;

    // This process is the child that holds the lock.
    bool inHolder() const { return inHolder_; }

private:
    static constexpr int kLimitMs = 60000;
    static constexpr const char* kHeld = "held";
    static constexpr const char* kRelease = "release";

    QString markFile(const char* name) const { return QDir(marks_.path()).filePath(QLatin1String(name)); }

    static void hold(const QString& configFolder, const QDir& marks) {
        QLockFile lock(QDir(configFolder).filePath(QStringLiteral("vrk_mqb_global2.ini.lock")));
        ASSERT_TRUE(lock.tryLock(0));
        QFile(marks.filePath(QLatin1String(kHeld))).open(QIODevice::WriteOnly);
        const QDeadlineTimer deadline(kLimitMs);
        while (!QFileInfo::exists(marks.filePath(QLatin1String(kRelease))) && !deadline.hasExpired())
            QThread::msleep(10);
    }

    bool inHolder_ = false;
    QTemporaryDir marks_;
    std::optional<ChildTest> child_;
};

} // namespace testsupport
