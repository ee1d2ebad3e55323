#include "platform/files/FileKind.h"

#include <QFileInfo>

#ifndef Q_OS_WIN
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#endif

namespace platform {

#ifndef Q_OS_WIN
namespace {

// Looks at a path that keeps changing under them before the path counts as
// one that cannot be examined.
constexpr int kMaxLooks = 8;

} // namespace
#endif

FileKind fileKind(const QString& path) {
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    if (info.isFile()) return FileKind::Regular;
    return info.exists() || info.isSymLink() ? FileKind::Other : FileKind::Missing;
#else
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    for (int look = 0; look < kMaxLooks; ++look) {
        if (::stat(name.constData(), &st) == 0) return S_ISREG(st.st_mode) ? FileKind::Regular : FileKind::Other;
        if (errno != ENOENT) return FileKind::Other;
        if (::lstat(name.constData(), &st) != 0) return FileKind::Missing;
        // Something stands there that the first look did not find: a link
        // whose target is missing, or a file that came between the two looks
        // (another writer's lock file, taken just then), which the next look
        // finds as it is.
    }
    // A link whose target is missing: what a writer would create is the link's
    // business, not ours.
    return FileKind::Other;
#endif
}

} // namespace platform
