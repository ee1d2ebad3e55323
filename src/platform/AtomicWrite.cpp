#include "platform/AtomicWrite.h"

#include "platform/FileKind.h"
#include "platform/SmallFile.h"

#include <QSaveFile>

#include <optional>

namespace platform {

bool writeFileAtomically(const QString& path, QByteArrayView bytes) {
    // QSaveFile follows a link to its target, writes its temporary file beside
    // that and renames it over the target, whatever the target is.
    if (fileKind(path) == FileKind::Other) return false;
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

bool writeFileBytes(const QString& path, qint64 offset, QByteArrayView bytes, qint64 maxBytes) {
    if (offset < 0) return false;
    const qint64 end = offset + bytes.size();
    QByteArray data;
    switch (fileKind(path)) {
    case FileKind::Other: return false;
    case FileKind::Missing: break;
    case FileKind::Regular: {
        // A caller often stores what it has just read (an editor's start-up
        // does): a write of the bytes the file holds would only replace the
        // file and wait for the disk.
        const std::optional<QByteArray> head = readFileHead(path, end);
        if (!head) return false;
        if (head->size() == end && QByteArrayView(*head).sliced(offset) == bytes) return true;
        std::optional<QByteArray> whole = readSmallFile(path, maxBytes);
        if (!whole) return false;
        data = std::move(*whole);
        break;
    }
    }
    if (data.size() < end) data.append(end - data.size(), '\0');
    data.replace(offset, bytes.size(), bytes);
    return writeFileAtomically(path, data);
}

} // namespace platform
