#pragma once
// The lines of a channel file or an upload that were not read, and the one
// message that tells the user so once the reading is over.

#include <QString>

namespace pattern {

// Where the lines came from: a channel file or the radio.  Both pass the same
// checks; only the message names the source.
enum class LineSource { File, Radio };

struct LinesNotRead {
    int refused = 0;   // LineReadResult::Refused
    int noSuchRow = 0; // LineReadResult::NoSuchRow
    // The band the lines were read into, or, when they were of no band, the
    // band they were counted in; -1 when no line named a row.
    int band = -1;
    // No line was stored: the lines are of no band of the editor.
    bool noneStored = false;
    bool any() const { return refused > 0 || noSuchRow > 0 || noneStored; }
};

// The message shown once a file or an upload is read when some of its lines
// were not read, or none was stored; `bandLabel` names the band (or model)
// they were read or counted in.  Empty when every line was read.
QString linesNotReadMessage(const LinesNotRead& notRead, LineSource source, const QString& bandLabel);

} // namespace pattern
