#pragma once
// The unprivileged user ("nobody") that tests which run as root (as CI does)
// become in a child process, so that file modes and link owners hold for the
// program's code as they do for an ordinary user.

#include <QDir>
#include <QFile>
#include <QStringList>

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

namespace testsupport {

constexpr uid_t kUnprivilegedUser = 65534;
constexpr gid_t kUnprivilegedGroup = 65534;

// Drops this process's groups, group and user to the unprivileged user for
// good.  True when the process runs as that user afterwards and cannot go
// back to root.
inline bool becomeUnprivilegedUser() {
    return ::setgroups(0, nullptr) == 0 && ::setgid(kUnprivilegedGroup) == 0 && ::setuid(kUnprivilegedUser) == 0 &&
           ::geteuid() == kUnprivilegedUser && ::setuid(0) != 0;
}

// In a child process of a test (see ChildRun.h) that runs as root: goes on as
// the unprivileged user, so that the file modes the test set hold.  The test
// main's own configuration folder goes first, and the folders of `cleared`
// (which hold no folder) become that user's: it clears them away at the end.
// True when the process runs as an ordinary user afterwards.
inline bool becomeOrdinaryUser(const QStringList& cleared = {}) {
    if (::geteuid() != 0) return true;
    QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).removeRecursively();
    for (const QString& folder : cleared)
        if (::chown(QFile::encodeName(folder).constData(), kUnprivilegedUser, kUnprivilegedGroup) != 0) return false;
    return becomeUnprivilegedUser();
}

} // namespace testsupport
