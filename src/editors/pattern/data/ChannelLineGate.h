#pragma once
// The gate of a received or stored channel line: the row it names, the band
// it belongs to, whether its fields pass that band's checks, and the reading
// of one line into a band of the table.  The band of a whole file or upload is
// chosen from these (ChannelLineReader); the line itself is the writer's
// (ChannelLine).

#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/data/ChannelRecord.h"
#include "editors/pattern/data/EditorProfile.h"

#include <QByteArray>
#include <QByteArrayView>

#include <any>
#include <iosfwd>
#include <optional>

namespace pattern {

// A channel line as the gate reads it: without the CR or CR LF that ends it on
// the link or in a file, and with every control byte inside it as a blank
// (lineCharacter), so that a byte a file or a radio garbled reaches no record.
// A line becomes readable once, where it enters the gate: the constructors
// are implicit so that a line passes as it came, and every question the gate
// asks of it after that reads the same bytes.
class ReadableLine {
public:
    ReadableLine(QByteArrayView line);
    ReadableLine(const QByteArray& line) : ReadableLine(QByteArrayView(line)) {}
    ReadableLine(const char* line) : ReadableLine(QByteArrayView(line)) {}

    QByteArrayView text() const { return text_; }
    // Columns are 1-based; a range past the end of the line gives what exists.
    QByteArrayView columns(int first, int count) const;
    // The character at column `at`; 0 past the end.
    char column(int at) const { return at >= 1 && at <= text_.size() ? text_[at - 1] : '\0'; }

private:
    QByteArray text_;
};

// The row a line names, read with the current band and row: "GD1" and "GD2"
// (a "G" with "1" or "2" third) name the two rows after the band's channels,
// its guard rows or, on a band without them, rows it does not have (nothing
// while `currentBand` is no band); in an editor with guard rows any other
// line beginning "G" keeps `currentRow`.  Any other line names the number of
// columns 1-3 minus 1, rounded half to even (a failure when that does not fit
// 16 bits).
std::optional<int> lineRow(const EditorProfile& profile, const ReadableLine& line, int currentBand, int currentRow);

// The band a line's receive frequency (columns 15-22) goes to by the
// profile's band rule (profile.chooseBand, given the window's `editorState`):
// the band whose rule takes the value that band's frequency check judges (the
// field as the band's reader forms it, in the band's form, rounded to whole
// MHz, a half to the even neighbour).  A field that is a number in no band's
// form goes by its number (0 when it holds none).
int lineBand(const EditorProfile& profile, const ReadableLine& line, const std::any& editorState = {});

// The row of `band` the line names itself, when the band's grid shows it: by
// its number (001 to the band's rows), or as "GD1" or "GD2" on a band with
// guard rows.  Nothing for any other line, a "G" line that stays on the
// current row included.
std::optional<int> lineOwnRow(const EditorProfile& profile, const ReadableLine& line, int band);

// The row of `band` the line names (lineOwnRow) where it is in the band's own
// line form there (lineFieldsPass), whatever the values of its frequencies;
// nothing for a line of no row of the band or of another form.
std::optional<int> lineRowInBandForm(const EditorProfile& profile, const ReadableLine& line, int band);

// True when the line names a row of `band` in the band's own line form
// (lineRowInBandForm): a line of that band's file or radio.
bool lineInBandForm(const EditorProfile& profile, const ReadableLine& line, int band);

// True when `band`'s frequency entry check accepts the line's receive field
// (columns 15-22) as the band's reader forms it, whichever band the profile's
// rule gives the line.
bool lineInBandLimits(const EditorProfile& profile, const ReadableLine& line, int band);

// True when the line belongs to `band`: it is in the band's own line form at
// a row of the band (lineInBandForm), and the band's frequency entry check
// accepts its receive field (lineInBandLimits).  Where the checks of several
// bands accept the field (bands of the same limits, such as two models of
// one band), it belongs only to the band the profile's rule gives, which may
// read the window's `editorState`.
bool lineBelongsToBand(const EditorProfile& profile, const ReadableLine& line, int band,
                       const std::any& editorState = {});

// True when the line names a row of its own: "GD1" or "GD2", or a number in
// columns 1-3 with more of the line after it.  A line that begins with no
// number (a heading, a "G" line that stays on the current row), a blank line
// and a number alone (the "300" that closes a download) name none.
bool lineNamesRow(const ReadableLine& line);

// The rules of the one check of a channel line from outside (lineFieldsPass),
// in the order it applies them.  The verdict names the first that refuses a
// line, also where a later one would refuse it too (a code with an 8 is never
// written back as read either), so that each rule answers for itself.
enum class LineRule {
    None, // no rule refuses the line: it passes
    // The band is one of the profile's.
    Band,
    // Each frequency, as the band's reader forms it, is a number in the band's
    // form ("000.0000", or "00.0000" on a seven-character band), inside or
    // outside the entry limits and the raster, since a radio may hold such
    // channels and a file keeps what the radio gave.
    FrequencyForm,
    // On a band without tones and codes, each tone field is "64" and each code
    // field "000", as that band's own lines carry them.
    ToneFreeBand,
    // On a band with tones and codes, each tone field is "01" to "64": an entry
    // of the tone list, or Off.
    ToneEntry,
    // On a band with tones and codes, each code field is three octal digits.
    OctalCode,
    // The rest of the line is in the band's own line form: "L " where a VLO
    // form carries it, else a scan field ("LOCK " or five digits and "_"), the
    // blank after a scan field that names lists, and a mode flag "N", a blank
    // or nothing; a guard line carries no receive tone and code (and no scan
    // field unless the editor's guard lines keep it; one without may hold a
    // blank before its "N", as the line format's original writer put it).
    // The line, its fields read and written again, gives itself back but for
    // the row number, the blanks after its last field and that blank.
    OwnForm,
};

// The verdict of lineFieldsPass: the first rule that refuses the line.
struct FieldsVerdict {
    LineRule refusedBy = LineRule::None;
    explicit operator bool() const { return refusedBy == LineRule::None; }
};

// The one check of a channel line from outside, read as row `row` of `band`:
// it passes when no rule of LineRule refuses it.  Every line
// buildChannelLine writes for a record whose values passed passes, so a file
// the program writes reads back whole.
FieldsVerdict lineFieldsPass(const EditorProfile& profile, const ReadableLine& line, int band, int row);

// Stores the fields the line carries into `record`, read as row `row` of
// `band` (guard rows in the guard layout).  portMenuIndex and flags are never
// touched; frequencies are stored as read, blanks included.
void readLineFields(const EditorProfile& profile, const ReadableLine& line, int band, int row, ChannelRecord& record);

// Stored: the line's fields are in its row.  Refused: the line names a row
// (lineNamesRow) in the band's range but does not pass lineFieldsPass there,
// in whatever form it comes (a channel's form on a guard row included); its
// row stays as it was.  NoSuchRow: the line names a row the band does not
// have, whatever else is wrong with it: one past its channels (beyond its
// rows, "GD1" and "GD2" on a band without guard rows), a line of a radio or
// band with more channels, or one before its first ("000").  It is not
// shown; only a line that passes in a spare record of the table beyond the
// grid is kept there, out of sight and out of every file.  Rejected: a line
// that names no row and is not stored (a heading, a blank line, the "300"
// that closes a download).
enum class LineReadResult { Stored, Refused, NoSuchRow, Rejected };

// The names of the verdicts, so that a test that fails says which.
std::ostream& operator<<(std::ostream& out, LineRule rule);
std::ostream& operator<<(std::ostream& out, LineReadResult result);

// What reading one line did, and where the reader stands after it: the band
// it was read into and the row.
struct LineRead {
    LineReadResult result = LineReadResult::Rejected;
    int band = -1;
    int row = 0; // the row written (a spare record too), or the row of the band a Refused line named; else 0
};

// What parseChannelLine makes of the line in `band`, without storing it: the
// result, and the row it would store (0 for a NoSuchRow line, whether or not
// a spare record would keep it).  `currentRow` as for parseChannelLine.
LineRead judgeLine(const EditorProfile& profile, const ReadableLine& line, int band, int currentRow);

// The reader of one line into `band` of `table` (without the grid, and
// without choosing the band: see ChannelLineReader for a whole file or
// upload): the row of the line, then the fields, stored only when
// lineFieldsPass holds.  `currentRow` is the row a "G" line that names no
// row stays on.  A band that is no band of the profile reads nothing.
LineRead parseChannelLine(const EditorProfile& profile, const ReadableLine& line, ChannelTable& table, int band,
                          int currentRow);

} // namespace pattern
