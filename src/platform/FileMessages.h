#pragma once
// What a file command the user gave says when it fails: an OK box with the
// file's name as chosen, then what did not happen.  Nothing else changes; the
// caller leaves its caption, data and the old file as they were.

#include <QString>

namespace platform {

// "<path>" newline "The file was not saved." / "... not opened."
QString fileNotSavedText(const QString& path);
QString fileNotOpenedText(const QString& path);

void showFileNotSaved(const QString& path);
void showFileNotOpened(const QString& path);

} // namespace platform
