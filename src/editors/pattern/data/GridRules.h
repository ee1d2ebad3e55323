#pragma once
// The rules of a channel grid row that need no widget: the cell texts of a
// record, the record from the cell texts, the numbered descriptions of "Set
// Channels to Default", and the download marks of guard rows.  The window
// moves these texts in and out of its grid control.

#include "editors/pattern/data/ChannelRecord.h"
#include "editors/pattern/data/EditorProfile.h"

#include <QString>

#include <array>
#include <optional>

namespace pattern {

// The grid's columns, counted from 1 as the grid control counts them.
enum Column : int {
    kColMark = 1, // download mark, 1 or 0
    kColChannel,  // "001" .. "200", "GD1", "GD2"
    kColScan,     // scan lists ("LOCK ", "1_3__ ")
    kColDescription,
    kColMode, // "n" or "w"
    kColRxFreq,
    kColRxTone,
    kColRxCode,
    kColTxFreq,
    kColTxTone,
    kColTxCode,
};
constexpr int kColumnCount = 11;

// The texts of one grid row; index 0 is column 1.
using RowTexts = std::array<QString, kColumnCount>;

// True for the columns typed through the in-place editor.
bool isTypedColumn(int col);
// True for the frequency and code columns, which are checked when left.
bool isCheckedColumn(int col);
// True for the tone and code columns (7, 8, 10, 11).
bool isToneOrCodeColumn(int col);
// True when column `col` of a band's grid holds a value of its own: every
// column on a band that carries tones and codes, all but the tone and code
// columns on one that does not.
bool bandUsesColumn(const BandProfile& band, int col);

// The text of a frequency cell: the band's form followed by its blanks, or
// trimmed (FreqCellForm).
QString freqCellText(const BandProfile& band, const FieldText& freq);
// The text a side-panel frequency box shows of a stored frequency.
QString freqBoxText(const BandProfile& band, const FieldText& freq);

// The row of record `row` of `band` as the grid shows it, with download mark
// `mark`.  Guard rows show their label without a blank and no receive code,
// and a receive tone only where the row takes one
// (EditorProfile::rowTakesRxTone); guard rows that are always marked show
// "1" whatever `mark` is.  A band without tones and codes shows six blanks
// in the tone cells and two in the code cells.
RowTexts rowTexts(const EditorProfile& profile, int band, int row, const ChannelRecord& record, int mark);

// The tone list index a tone cell names (spaces aside), 0 when it names none.
int toneCellIndex(const QString& text);
// The code a code cell holding `text` stores into a record whose code is
// `held`: `held` itself while the text shows it (blanks around it aside),
// else the octal value of the text's first three characters ("00" and ""
// store 0, as "000" does).
qint16 storedCode(const QString& text, qint16 held);

// `record` with the cell texts stored into it; nothing when the scan cell
// holds more than "LOCK", "_" and digits.  The download mark is no field of
// the record: the channel sheet holds it, and its cell is not read.  With
// `readTones` false (a band without tones and codes) the tone and code cells
// are not read and the record keeps its own.
std::optional<ChannelRecord> storeRowTexts(const RowTexts& cells, ChannelRecord record, bool readTones = true);

// `record` with the cells of `cells` that show another text than the record
// gives them (rowTexts of row `row` of `band`, blanks around a text aside)
// stored into it, as storeRowTexts stores them; a cell that shows the
// record's own text leaves its field as it is, so that a row the user did not
// edit keeps what a file or the radio gave it (a description that begins with
// a blank, say).  Nothing when an edited scan cell cannot be read.
std::optional<ChannelRecord> storeEditedRowTexts(const EditorProfile& profile, int band, int row, const RowTexts& cells,
                                                 const ChannelRecord& record);

// The channel's settings (frequencies, tones, codes, scan lists, mode) from
// `from`; description, portMenuIndex and flags stay.
void copyChannelSettings(ChannelRecord& to, const ChannelRecord& from);

// "Set Channels to Default" numbers the descriptions when channel 1's ends
// with a number ("CHAN 1" → "CHAN 2", "CHAN 3", ...; "7" → "8", ...).
struct DescriptionNumbering {
    bool on = false;
    qint64 base = 0;
    QString prefix;
    // The description of grid row `gridRow` (channel 1 is row 1), cut to the
    // nine characters a channel line carries ("CHANNEL 9" names row 2
    // "CHANNEL 1"): grid, record and text export show what files and the
    // radio get, repeats included.
    QString numbered(int gridRow) const;
};
DescriptionNumbering numberingOf(const QString& description);

// The download marks of a guard band's last ordinary channel and its two guard
// rows, and which of them an edit in the grid just changed.
struct GuardMarks {
    int last = 0;
    int gd1 = 0;
    int gd2 = 0;
    friend bool operator==(const GuardMarks&, const GuardMarks&) = default;
};
enum class MarkEdit { None, LastChannel, Gd1, Gd2, OtherRow };
// The marks after the edit, by the band's guard policy.  Linked: the last
// channel unmarked clears both guard rows; a guard row unmarked clears both;
// either guard row marked marks the last channel and both guard rows.  Always
// on: both guard rows stay marked.
GuardMarks linkGuardMarks(GuardPolicy::Marks policy, GuardMarks marks, MarkEdit edited);

} // namespace pattern
