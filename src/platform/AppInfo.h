#pragma once
#include <QString>

namespace platform {

constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 32;
constexpr const char* kProgramName = "Chanmira";

// "v.1.32": the version text editor captions end with.
QString versionText();
// Caption rule of the editors: the designed caption up to its first "[" followed
// by "[v.<major>.<minor>]".
QString captionWithVersion(const QString& designedCaption);
// The folder the running program lives in (help files, manuals and the other program).
QString programFolder();
// Full path of a file in the program folder.
QString programFile(const QString& name);
// The sibling program's file name on this platform ("tunsel" / "Tunsel.exe").
QString siblingExecutable(const QString& baseName);

} // namespace platform
