#pragma once
// Writing a whole file safely: the bytes go to a temporary file in the same
// folder, which replaces the target only once every byte was written.

#include <QByteArrayView>
#include <QString>

namespace platform {

// False when the file could not be written; the file that was there is then
// unchanged and no temporary file is left behind.
bool writeFileAtomically(const QString& path, QByteArrayView bytes);

} // namespace platform
