#pragma once
// The fixed-column channel line: the unit of the serial link and of channel
// files.  The writer builds the line of one record (every variant, from the
// band's LineForm, the guard rows and the target); the reader parses a received
// or stored line into a band of the table, and tells which bands a line
// belongs to, from which the band of a whole file or upload is chosen
// (ChannelLineReader).

#include "editors/pattern/data/ChannelRecord.h"
#include "editors/pattern/data/EditorProfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <any>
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

// The row a line names, read with the current band and row: "GD1" and "GD2"
// (a "G" with "1" or "2" third) name the two rows after the band's channels,
// its guard rows or, on a band without them, rows it does not have (nothing
// while `currentBand` is no band); in an editor with guard rows any other
// line beginning "G" keeps `currentRow`.  Any other line names the number of
// columns 1-3 minus 1, rounded half to even (a failure when that does not fit
// 16 bits).
std::optional<int> lineRow(const EditorProfile& profile, QByteArrayView line, int currentBand, int currentRow);

// The band a line's receive frequency (columns 15-22) goes to by the
// profile's band rule (profile.chooseBand, given the window's `editorState`):
// the band whose rule takes the value that band's frequency check judges (the
// field as the band's reader forms it, in the band's form, rounded to whole
// MHz, a half to the even neighbour).  A field that is a number in no band's
// form goes by its number (0 when it holds none).
int lineBand(const EditorProfile& profile, QByteArrayView line, const std::any& editorState = {});

// True when the line names a row of `band` that the band's grid shows: by its
// number (001 to the band's rows), or as "GD1" or "GD2" on a band with guard
// rows.
bool lineNamesRow(const EditorProfile& profile, QByteArrayView line, int band);

// True when the line belongs to `band`: it names a row of the band
// (lineNamesRow), it is in the band's own line form there (lineFieldsPass),
// and the band's frequency entry check accepts its receive field as the
// band's reader forms it.  Where the checks of several bands accept the
// field (bands of the same limits, such as two models of one band), it
// belongs only to the band the profile's rule gives, which may read the
// window's `editorState`.
bool lineBelongsToBand(const EditorProfile& profile, QByteArrayView line, int band, const std::any& editorState = {});

// True when the line is in the form of a channel or of a guard row of one of
// the editor's bands, whatever row it names and whatever its values are
// worth to a band's check: a channel line of this editor, not a heading, a
// blank line or the "300" line that closes a download.
bool lineInAnEditorForm(const EditorProfile& profile, QByteArrayView line);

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

// Stored: the line's fields are in its row.  Refused: the line names a row
// of the band (lineNamesRow) but does not pass lineFieldsPass there, in
// whatever form it comes (a channel's form on a guard row included), and its
// row stays as it was.  NoSuchRow: the line names a row the band has no
// channel for (beyond its rows, "GD1" and "GD2" on a band without guard
// rows) and is in a line form of the editor (lineInAnEditorForm): a line of
// a radio or band with more channels.  It is not shown; only a line that
// passes in a spare record of the table beyond the grid is kept there, out of
// sight and out of every file.  Rejected: any other line that is not stored
// (no row, a heading, a blank line, the "300" that closes a download).
enum class LineReadResult { Stored, Refused, NoSuchRow, Rejected };

// What reading one line did, and where the reader stands after it: the band
// it was read into and the row.
struct LineRead {
    LineReadResult result = LineReadResult::Rejected;
    int band = -1;
    int row = 0; // the row written (a spare record too), or the row a Refused line named; otherwise 0
};

// The reader of one line into `band` of `table` (without the grid, and
// without choosing the band: see ChannelLineReader for a whole file or
// upload): the row of the line, then the fields, stored only when
// lineFieldsPass holds.  `currentRow` is the row a "G" line that names no
// row stays on.  A trailing CR or CR LF is no part of any field, also on a
// short line; any other control byte reads as a blank.  A band that is no
// band of the profile reads nothing.
LineRead parseChannelLine(const EditorProfile& profile, QByteArrayView line, ChannelTable& table, int band,
                          int currentRow);

} // namespace pattern
