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

// The band a line's receive frequency (columns 15-22) goes to by the
// profile's band rule (profile.chooseBand, given the window's `editorState`):
// the band whose rule takes the value that band's frequency check judges (the
// field as the band's reader forms it, in the band's form, rounded to whole
// MHz, a half to the even neighbour).  A field that is a number in no band's
// form goes by its number (0 when it holds none).
int lineBand(const EditorProfile& profile, QByteArrayView line, const std::any& editorState = {});

// The band a line chooses while none is chosen: the band whose frequency
// entry check accepts its receive field as that band's reader forms it (the
// band lineBand gives first, so that bands of the same limits go by the
// profile's rule), when the line names one of that band's rows by its number
// (001 to the band's rows; a guard line "G.." chooses nothing).  Nothing when
// no band's check accepts the field.
std::optional<int> lineChoosesBand(const EditorProfile& profile, QByteArrayView line, const std::any& editorState = {});

// The one check of a channel line from outside, read as row `row` of `band`:
// it passes when
//  - each frequency, as the band's reader forms it, is a number in the band's
//    form ("000.0000", or "00.0000" on a seven-character band), inside or
//    outside the entry limits and the raster, since a radio may hold such
//    channels and a file keeps what the radio gave;
//  - on a band with tones and codes, each tone field is "01" to "64" (an entry
//    of the tone list, or Off) and each code field three octal digits;
//  - on a band without them, each tone field is "64" and each code field
//    "000", as that band's own lines carry them;
//  - the rest of the line is in the band's own line form: "L " where a VLO
//    form carries it, else a scan field ("LOCK " or five digits and "_"),
//    the blank after a scan field that names lists, and a mode flag "N", a
//    blank or nothing.
// A guard line carries no receive tone and code (and no scan field unless
// the editor's guard lines keep it).  Every line buildChannelLine writes for
// a record whose values passed passes, so a file the program writes reads
// back whole.
bool lineFieldsPass(const EditorProfile& profile, QByteArrayView line, int band, int row);

// Stores the fields the line carries into `record`, read as row `row` of
// `band` (guard rows in the guard layout).  portMenuIndex and flags are never
// touched; frequencies are stored as read, blanks included.  Like every reader
// here it takes a control byte (below 32, or DEL) inside the line for a blank.
void readLineFields(const EditorProfile& profile, QByteArrayView line, int band, int row, ChannelRecord& record);

// Stored: the line's fields are in its row.  Refused: the line names a row of
// the band (001 to its rows, GD1 and GD2) but does not pass lineFieldsPass
// there, and its row stays as it was.  NoSuchRow: a numbered line names a
// row the band has no channel for (beyond its rows, or one of its guard rows
// when the line has a channel's form): a line of a radio with more channels.
// It is not shown; only a line that passes in a spare record of the table
// beyond the grid is kept there, out of sight and out of every file.
// Rejected: any other line that is not stored (no row, a heading, a blank
// line, the "300" that closes a download).
enum class LineReadResult { Stored, Refused, NoSuchRow, Rejected };

// What reading one line did, and where the reader stands after it: the band
// in force (the one it was given, or the one the line chose) and the row.
struct LineRead {
    LineReadResult result = LineReadResult::Rejected;
    int band = -1;
    int row = 0; // the row written (a spare record too), or the row a Refused line named; otherwise 0
};

// The reader of one line (without the grid, and without holding lines: see
// ChannelLineReader for a whole file or upload): the row of the line; while
// `currentBand` is -1 the band choice of lineChoosesBand, which calls
// `switchBand` (the window's band switch: option Click, caption, grid) and
// makes that band the band in force (a line that chooses nothing is
// Rejected); then the fields, stored only when lineFieldsPass holds.  A
// trailing CR or CR LF is no part of any field, also on a short line; any
// other control byte reads as a blank.  `editorState` is what the profile's
// band rule reads of the window's own state.
LineRead parseChannelLine(const EditorProfile& profile, QByteArrayView line, ChannelTable& table, int currentBand,
                          int currentRow, const std::function<void(int band)>& switchBand = {},
                          const std::any& editorState = {});

} // namespace pattern
