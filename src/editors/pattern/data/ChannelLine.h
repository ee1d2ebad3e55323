#pragma once
// The fixed-column channel line: the unit of the serial link and of channel
// files.  The writer builds the line of one record (every variant, from the
// band's LineForm, the guard rows and the target); the reader parses a received
// or stored line into the table, choosing the band first when none is chosen.
// The editor windows' channel grids (writeChannelLine, readChannelLine) are thin
// wrappers over these.

#include "editors/pattern/data/ChannelRecord.h"
#include "editors/pattern/data/EditorProfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <any>
#include <functional>
#include <optional>

namespace pattern {

enum class LineTarget { File, Radio };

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

// The row a line names, read with the current band and row:
// a line beginning "G" (in an editor with guard rows) names rows-2 for a third
// character "1", rows-1 for "2", and keeps `currentRow` for any other; it fails
// while `currentBand` is -1.  Any other line names the number of columns 1-3
// minus 1, rounded half to even (a failure when that does not fit 16 bits).
std::optional<int> lineRow(const EditorProfile& profile, QByteArrayView line, int currentBand, int currentRow);

// The band a line's receive frequency (columns 15-22) goes to while none is
// chosen: the band whose profile.chooseBand, given the window's
// `editorState`, takes the value that band's frequency check judges (the
// field as the band's reader forms it, in the band's form, rounded to whole
// MHz, a half to the even neighbour), so that a frequency the check accepts
// reads back into its band.  A field that is a number in no band's form goes
// by its number (0 when it holds none).
int lineBand(const EditorProfile& profile, QByteArrayView line, const std::any& editorState = {});

// Where a line comes from.  A channel file holds what the checks accepted
// when it was typed; a radio may hold channels outside the entry limits and
// the raster.
enum class LineSource { File, Radio };

// True when the value fields of the line, read as row `row` of `band`, pass:
// each frequency as the reader forms it (from a file accepted by the band's
// check as it stands, without being brought to another form; from the radio
// a number in the band's form); on a band with tones and codes each tone
// field two digits (from a file "01" to "64") and each code three octal
// digits.  A guard line carries no receive tone and code.
bool lineFieldsPass(const EditorProfile& profile, QByteArrayView line, int band, int row, LineSource source);

// Stores the fields the line carries into `record`, read as row `row` of
// `band` (guard rows in the guard layout).  portMenuIndex and flags are never
// touched; frequencies are stored as read, blanks included.  Like every reader
// here it takes a control byte (below 32, or DEL) inside the line for a blank.
void readLineFields(const EditorProfile& profile, QByteArrayView line, int band, int row, ChannelRecord& record);

// Stored: the line's fields are in its row.  Refused: the line names a row of
// the band (001 to its rows, GD1 and GD2; before a band is chosen, of the band
// its frequency goes to) but its fields do not pass (lineFieldsPass), and its
// row stays as it was.  Rejected: any other line that is not stored (no row,
// a row beyond the band's, a heading, a blank line).
enum class LineReadResult { Stored, Refused, Rejected };

// What reading one line did, and where the reader stands after it: the band
// in force (the one it was given, or the one the line chose) and the row.
struct LineRead {
    LineReadResult result = LineReadResult::Rejected;
    int band = -1;
    int row = 0; // Stored: the row written; Refused: the row named (0 before a band is chosen); Rejected: 0
};

// The reader (readChannelLine without the grid): the row of the line; while
// `currentBand` is -1 the band choice; the bounds of the table; the fields.
// While no band is chosen a line chooses only when it names a row of the band
// lineBand gives (001 to the band's rows; a guard line never chooses) and its
// fields pass there (lineFieldsPass); it then calls `switchBand` (the
// window's band switch: option Click, caption, grid), and its band becomes
// the band in force.  Any other line read then is passed over (Refused when
// it names a row there but its fields fail): the next line may choose.  Once
// a band is in force, every line is stored only when its fields pass; a line
// that names a row of the band and fails is Refused and leaves the row as it
// was.  A band chosen before stays chosen.  A trailing CR or CR LF is no part
// of any field, also on a short line; any other control byte reads as a
// blank.  `editorState` is what the profile's band choice reads of the
// window's own state; `source` sets the checks (lineFieldsPass).
LineRead parseChannelLine(const EditorProfile& profile, QByteArrayView line, ChannelTable& table, int currentBand,
                          int currentRow, const std::function<void(int band)>& switchBand = {},
                          const std::any& editorState = {}, LineSource source = LineSource::File);

// The one message shown once a file or an upload is read when `count` of its
// lines were refused (LineReadResult::Refused).
QString refusedLinesMessage(int count, LineSource source);

} // namespace pattern
