#include "platform/FileKind.h"

#include <QFileInfo>

#ifndef Q_OS_WIN
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#endif

namespace platform {

FileKind fileKind(const QString& path) {
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    if (info.isFile()) return FileKind::Regular;
    return info.exists() || info.isSymLink() ? FileKind::Other : FileKind::Missing;
#else
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) == 0) return S_ISREG(st.st_mode) ? FileKind::Regular : FileKind::Other;
    if (errno != ENOENT) return FileKind::Other;
    // A link whose target is missing: what a writer would create is the link's
    // business, not ours.
    return ::lstat(name.constData(), &st) == 0 ? FileKind::Other : FileKind::Missing;
#endif
}

} // namespace platform
