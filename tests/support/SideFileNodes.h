#pragma once
// Nodes that are no regular file, put where a program keeps a side file (a
// defaults file, VRK54, the settings file): a FIFO, whose opening waits for a
// writer; a link to /dev/zero, which never ends and must never be replaced;
// a folder.  And what a test compares to see each left as it was.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

inline const QStringList kOddNodes = {QStringLiteral("fifo"), QStringLiteral("link to /dev/zero"),
                                      QStringLiteral("folder")};

// A file name for a node of kOddNodes: its name with "_" for "/".
inline QString oddNodeFileName(const QString& kind) {
    return QString(kind).replace(QLatin1Char('/'), QLatin1Char('_'));
}

// Puts the node named in kOddNodes at `path`.
inline bool makeOddNode(const QString& kind, const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (kind == kOddNodes[0]) return ::mkfifo(name.constData(), 0600) == 0;
    if (kind == kOddNodes[1]) return ::symlink("/dev/zero", name.constData()) == 0;
    if (kind == kOddNodes[2]) return QDir().mkdir(path);
    return false;
}

// The names in a folder, hidden ones included, sorted and joined by blanks.
inline std::string namesIn(const QDir& folder) {
    return folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)
        .join(QLatin1Char(' '))
        .toStdString();
}

// What stands at `path`, not following a link: "fifo", "link to <target>",
// "folder [<names in it>]", "file", "missing" or "other".
inline std::string nodeAt(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return "missing";
    if (S_ISFIFO(st.st_mode)) return "fifo";
    if (S_ISLNK(st.st_mode)) return "link to " + QFileInfo(path).symLinkTarget().toStdString();
    if (S_ISDIR(st.st_mode)) return "folder [" + namesIn(QDir(path)) + "]";
    return S_ISREG(st.st_mode) ? "file" : "other";
}

// The names in the folder that holds `path` (see namesIn).
inline std::string namesBeside(const QString& path) { return namesIn(QFileInfo(path).dir()); }

// The settings file of the programs, in the private configuration folder the
// test main sets up.
inline QString settingsFilePath() {
    return QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("vrk_mqb_global2.ini"));
}

} // namespace testsupport
