#pragma once
// The HVN-54 channel file "*.54": one line per channel, each the row's text and
// CR LF, no header.

#include "platform/files/FileError.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace hvn54 {

constexpr int kChannelRows = 6;
constexpr int kChannelFileReadLimit = 1000; // bytes read when opening

struct AirbandRow {
    QString frequency; // the row form, "118.000"
    bool wide = true;  // "W" (25 kHz) or "N" (8.33 kHz)
};

QString bandText(bool wide); // "W" or "N"

// The rows read from the start of a channel file, for rows 1 to n in order: the
// text is trimmed of blanks, then each row takes the 7 characters at its start,
// and the next start lies two characters after the next CR.  Reading stops at the
// first candidate that fails the airband check; rows not reached are not returned.
// A row holds its candidate's row form (airbandRowForm): "+118.00" reads as
// "118.000".
QList<AirbandRow> parseChannelFile(const QByteArray& contents, int n);

// Rows 1 to n, each the text and CR LF, as single-byte characters.
QByteArray channelFileBytes(const QStringList& rows, int n);

// The first 1000 bytes of an existing file, opened for reading only.  False when
// the file does not exist or cannot be read (nothing is created).
bool readChannelFileStart(const QString& path, QByteArray& contents);

// Writes the file anew through a temporary file in the same folder that replaces
// the target only when every byte was written.  False, with the cause, on any
// failure.
platform::WriteResult writeWholeFile(const QString& path, const QByteArray& contents);

// The base name shown in the caption: the text after the last separator, the
// whole path when it holds none.
QString fileBaseName(const QString& path);

// The dialog's preset: the name cut before its first "." (also one in a folder
// name); a name without "." stays whole.
QString presetFileName(const QString& name);

} // namespace hvn54
