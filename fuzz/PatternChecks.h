#pragma once
// The properties of the pattern engine's channel lines that the pattern fuzz
// targets share: a written line keeps its fixed columns, and a line written
// and read again gives the record back.

#include "editors/pattern/data/ChannelRecord.h"
#include "editors/pattern/data/EditorProfile.h"

#include <QByteArray>

namespace fuzzing {

// Whether the texts of `record` that a line carries (description and
// frequencies) hold a byte below 32 or DEL: no record that a line filled does.
bool textsHoldControlByte(const pattern::ChannelRecord& record);

// The line of `record` as row `row` of `band` (both targets) has the length of
// its form and every fixed text at its columns.
void checkLineColumns(const pattern::EditorProfile& profile, int band, int row, const pattern::ChannelRecord& record);

// The file line of `record`, read back into the same row of a fresh table,
// gives the record as far as a line can carry it, and writes the same line
// again.
void checkLineRoundTrip(const pattern::EditorProfile& profile, int band, int row, const pattern::ChannelRecord& record);

// The line as the reader takes it, from its fourth column on (the row number
// has its own form): without its line end, a control byte as a blank, a VLO
// frequency's leading "?" or "0" dropped where the editor drops it, without
// blanks after its last field, and a narrow guard line without scan field
// without the blank its original writer put before the flag.  A line stored
// is written back so.
QByteArray lineAsRead(const pattern::EditorProfile& profile, int band, QByteArray line);

} // namespace fuzzing
