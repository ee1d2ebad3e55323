/*
 * Builds the version text, the editor captions and the paths of files in the running program's
 * folder.
 */
#include "platform/AppInfo.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {

QString versionText() { return QStringLiteral("v.%1.%2").arg(kVersionMajor).arg(kVersionMinor); }

QString captionWithVersion(const QString& designedCaption) {
    // Example: "Editor [old]" keeps "Editor " and becomes "Editor [v.1.32]"; a caption without "["
    // keeps its whole text.
    const int bracket = designedCaption.indexOf(QLatin1Char('['));
    const QString head = bracket < 0 ? designedCaption : designedCaption.left(bracket);
    return head + QLatin1Char('[') + versionText() + QLatin1Char(']');
}

QString programFolder() { return QCoreApplication::applicationDirPath(); }

QString programFile(const QString& name) { return QDir(programFolder()).filePath(name); }

QString siblingExecutable(const QString& baseName) {
#ifdef Q_OS_WIN
    QString name = baseName;
    // On Windows "tunsel" becomes "Tunsel.exe"; elsewhere the name is only lowercased.
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name + QStringLiteral(".exe");
#else
    return baseName.toLower();
#endif
}

} // namespace platform
