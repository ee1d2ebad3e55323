/*
 * Writes the bytes through QSaveFile, so the file at path is replaced only if every byte is
 * written and the commit succeeds.
 */
#include "editors/klx644/data/AtomicWrite.h"

#include <QSaveFile>

namespace pattern {

bool writeFileAtomically(const QString& path, QByteArrayView bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes.data(), bytes.size()) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace pattern
