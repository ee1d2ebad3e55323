#pragma once
// Channel files: the channel lines of one band, each followed by CR LF, no
// header; the band is known from the lines (and, for lines whose values no
// band's limits hold, from the band on show).  Reading goes byte by byte: a
// line is the bytes up to and including the next LF; a NUL byte or the end of
// the file ends the reading; the bytes after the last LF are dropped.  Saving
// writes a temporary file in the same folder that replaces the target only
// once every byte is written.

#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/data/ChannelLineReader.h"
#include "editors/pattern/data/ChannelRecord.h"
#include "editors/pattern/data/EditorProfile.h"
#include "platform/files/FileError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <any>
#include <optional>

namespace pattern {

namespace ChannelFile {

// The complete lines of a file's bytes, each with its CR and LF.
QList<QByteArray> splitLines(QByteArrayView data);

// The largest file that opens: far above any band's lines (some 16 KB).
constexpr qint64 kMaxBytes = 1024 * 1024;

// The complete lines of the file at `path`; nothing when it cannot be opened,
// is no regular file (a FIFO, a device, a folder) or holds more than
// kMaxBytes.  A read that fails part-way gives the lines read before.
std::optional<QList<QByteArray>> readLines(const QString& path);

// The file's bytes for rows 0 .. rows-1 of `band`: each line in its file form
// followed by CR LF.
QByteArray compose(const EditorProfile& profile, const ChannelTable& table, int band);

// Writes compose() to `path`, replacing an existing file whole.  False, with
// the cause, when the file could not be written; a file that was there is
// then unchanged.
platform::WriteResult write(const QString& path, const EditorProfile& profile, const ChannelTable& table, int band);

// Where reading a file's lines left the reader: the band chosen, -1 when the
// lines are of no band, the row of the last line read (0 when there is
// none), and the lines not read (noneStored also for a file of no line).
struct FileRead {
    int band = -1;
    int row = 0;
    LinesNotRead notRead;
};

// Reads every line of `lines` through one ChannelLineReader, which chooses
// the band of the file, and finishes it.  `hooks` are the window's (band
// switch, and each row shown as it is read); `editorState` what the band rule
// reads of it; `shownBand` the band on show before the file was opened (-1:
// none), which takes a file whose values no band's limits hold when its
// lines fit it.
FileRead readInto(const EditorProfile& profile, const QList<QByteArray>& lines, ChannelTable& table,
                  const LineReaderHooks& hooks = {}, const std::any& editorState = {}, int shownBand = -1);

} // namespace ChannelFile

} // namespace pattern
