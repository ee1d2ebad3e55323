/*
 * Reads and writes channel files. readLines loads a file of bounded size, splitLines cuts it into
 * LF-terminated lines, and readInto passes those lines through one ChannelLineReader, which picks
 * the band. compose turns a band's rows into CR LF lines, and write hands them to an atomic file
 * write.
 */
#include "editors/pattern/data/ChannelFile.h"

#include "platform/files/AtomicWrite.h"
#include "platform/files/SmallFile.h"

namespace pattern {

namespace ChannelFile {

QList<QByteArray> splitLines(QByteArrayView data) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const char c = data[i];
        // A NUL ends the data just as the end of the file does. Bytes after the last LF never form
        // a line, so "a\r\nb" gives the single line "a\r\n".
        if (c == '\0') break;
        if (c == '\n') {
            lines.append(data.sliced(start, i + 1 - start).toByteArray());
            start = i + 1;
        }
    }
    return lines;
}

std::optional<QList<QByteArray>> readLines(const QString& path) {
    const std::optional<QByteArray> data = platform::readSmallFile(path, kMaxBytes);
    if (!data) return std::nullopt;
    return splitLines(*data);
}

QByteArray compose(const EditorProfile& profile, const ChannelTable& table, int band) {
    QByteArray data;
    if (!profile.hasBand(band)) return data;
    // The smaller of the band's rows and the table's records per band. With 200 rows against 201
    // records, 200 lines are written.
    const int rows = std::min(profile.bands[static_cast<size_t>(band)].rows, table.recordsPerBand());
    data.reserve(static_cast<qsizetype>(rows) * 80);
    for (int row = 0; row < rows; ++row) {
        data += buildChannelLine(profile, table.at(band, row), band, row, LineTarget::File);
        data += "\r\n";
    }
    return data;
}

platform::WriteResult write(const QString& path, const EditorProfile& profile, const ChannelTable& table, int band) {
    return platform::writeFileAtomically(path, compose(profile, table, band));
}

FileRead readInto(const EditorProfile& profile, const QList<QByteArray>& lines, ChannelTable& table,
                  const LineReaderHooks& hooks, const std::any& editorState, int shownBand) {
    ChannelLineReader reader(profile, table, hooks, editorState, shownBand);
    for (const QByteArray& line : lines) reader.read(line);
    reader.finish();
    // band(), row() and notRead() are taken only after finish(), once the reader has seen every
    // line.
    FileRead read{reader.band(), reader.row(), reader.notRead()};
    // A file of no line at all stores nothing either.
    if (read.band < 0) read.notRead.noneStored = true;
    return read;
}

} // namespace ChannelFile

} // namespace pattern
