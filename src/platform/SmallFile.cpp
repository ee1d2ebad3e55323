#include "platform/SmallFile.h"

#include <QFile>
#include <QFileInfo>

namespace platform {

std::optional<QByteArray> readSmallFile(const QString& path, qint64 maxBytes) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxBytes) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray data = file.read(maxBytes + 1); // it may have grown since
    if (data.size() > maxBytes) return std::nullopt;
    return data;
}

} // namespace platform
