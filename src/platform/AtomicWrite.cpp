#include "platform/AtomicWrite.h"

#include <QSaveFile>

namespace platform {

bool writeFileAtomically(const QString& path, QByteArrayView bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // A write that fails while the buffer is flushed does not stop commit()
    // from renaming the short file over the target, so flush and look first.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace platform
