#pragma once
// What a file command the user gave says when it fails: an OK box with the
// file's name as chosen, then what did not happen and, for a save, why.
// Nothing else changes; the caller leaves its caption, data and the old file
// as they were.

#include "platform/files/FileError.h"

#include <QString>

namespace platform {

// "<path>" newline "The file was not saved: <cause>." (the cause in the
// system's words, "No space left on device"), and "... not opened."
QString fileNotSavedText(const QString& path, const std::error_code& cause);
QString fileNotOpenedText(const QString& path);

void showFileNotSaved(const QString& path, const std::error_code& cause);
void showFileNotOpened(const QString& path);

} // namespace platform
