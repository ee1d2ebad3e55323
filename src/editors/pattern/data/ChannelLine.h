#pragma once
// The fixed-column channel line: the unit of the serial link and of channel
// files.  This is its writer, which builds the line of one record (every
// variant, from the band's LineForm, the guard rows and the target); the gate
// that reads a received or stored line is ChannelLineGate, and the reader of a
// whole file or upload ChannelLineReader.

#include "editors/pattern/data/ChannelRecord.h"
#include "editors/pattern/data/EditorProfile.h"

#include <QByteArray>

namespace pattern {

enum class LineTarget { File, Radio };

// A byte as a channel line carries it, written or read: a control byte (below
// 32, or DEL) is a blank.  A CR ends a line on the link, an LF one in a file,
// a NUL the reading of a file; the rest mean something to the radio or to
// whatever shows the file.  No field of a line carries one.
char lineCharacter(char c);

// The line of `record` as row `row` (0-based) of `band`, without line end:
// 77 characters for a channel in a scan list, 76 for one in none, 73 with
// "L ", 60 for a guard line (65 or 66 when guard lines keep the scan field).
// Every field stands at its fixed columns whatever the record holds: a
// frequency text of another width than the band's is padded or cut, numbers
// that do not fit their columns are limited to what they can show, and a
// control byte in a text is written as a blank.
QByteArray buildChannelLine(const EditorProfile& profile, const ChannelRecord& record, int band, int row,
                            LineTarget target);

// "300" followed by 74 blanks: closes every download.
QByteArray downloadEndLine();

} // namespace pattern
