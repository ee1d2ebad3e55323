/*
 * Converts the lists to and from the file image, and reads or writes that image through the
 * platform file helpers. Building walks the lists in frame order, each by ascending position, with
 * one data frame per non-empty row. Reading splits the bytes at each frame-end byte and hands each
 * record to applyRecord.
 */
#include "editors/satcom/SatcomFile.h"

#include "editors/satcom/SatcomRecord.h"
#include "platform/files/AtomicWrite.h"
#include "platform/files/SmallFile.h"

namespace satcom {

QByteArray buildSatcomImage(const SatcomLists& lists) {
    QByteArray image;
    for (const ListKind list : kFrameOrder) {
        for (int position = 1; position <= SatcomLists::rowCount(list); ++position) {
            const QString text = lists.rowText(list, position);
            if (text.isEmpty()) continue;
            image += dataFrame(list, position, text, fileForwardFlags(lists.forwardFlags(position)));
        }
    }
    return image;
}

int fileForwardFlags(int forwardFlags) {
    // Only the sign survives the round trip through the boxes. For example, flags 0 or 256 become
    // 33, and -256 becomes -33.
    return (forwardFlags & 0xFF) == 0 ? forwardFlagsFromBoxes(boxesFromForwardFlags(forwardFlags)) : forwardFlags;
}

void readSatcomImage(SatcomLists& lists, QByteArrayView image) {
    qsizetype recordStart = 0;
    for (qsizetype i = 0; i < image.size(); ++i) {
        const auto byte = static_cast<unsigned char>(image[i]);
        // Bytes after the last frame end are never applied.
        if (byte == 0) return;
        if (byte != kFrameEnd) continue;
        // The slice runs from the record start through the frame-end byte itself.
        applyRecord(lists, image.sliced(recordStart, i + 1 - recordStart));
        recordStart = i + 1;
    }
}

platform::WriteResult writeSatcomFile(const QString& path, const SatcomLists& lists) {
    return platform::writeFileAtomically(path, buildSatcomImage(lists));
}

bool readSatcomFile(const QString& path, SatcomLists& lists) {
    const std::optional<QByteArray> image = platform::readSmallFile(path, kMaxFileBytes);
    if (!image) return false;
    readSatcomImage(lists, *image);
    return true;
}

QString presetFileName(const QString& lastName) {
    const qsizetype dot = lastName.indexOf(u'.');
    return dot < 0 ? lastName : lastName.left(dot);
}

} // namespace satcom
