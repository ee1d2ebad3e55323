/*
 * Converts channel records to the fixed-column text lines of a channel file or the radio, and
 * back. MakeLine writes a line, and EndLine writes the closing "300" line. ReadLine works out
 * which row a line names, picks the band from the first line it reads when no band is set yet, and
 * fills that record through readLineFields. The caller keeps currentBand and currentRow between
 * lines. A rejected line sets currentRow back to 0.
 */
#include "editors/klx644/data/ChannelLine.h"

#include "editors/klx644/data/ToneList.h"
#include "editors/klx644/data/ValueCodes.h"

#include <limits>

namespace pattern {

namespace {

// Columns are 1-based; a range past the end of the line gives what exists.
QByteArrayView columns(QByteArrayView line, int first, int count)
{
    // Columns start at 1. For example, first 15 with count 8 takes bytes 14 to 21; a line of 18
    // bytes gives only 4 of them.
    const qsizetype start = first - 1;
    if (start >= line.size() || count <= 0)
        return {};
    return line.sliced(start, std::min<qsizetype>(count, line.size() - start));
}

char column(QByteArrayView line, int at)
{
    return at >= 1 && at <= line.size() ? line[at - 1] : '\0';
}

const BandProfile* bandOf(const EditorProfile& profile, int band)
{
    return profile.hasBand(band) ? &profile.bands[static_cast<size_t>(band)] : nullptr;
}

QByteArray firstCharacter(const QByteArray& text) { return text.left(1); }

// Tone field value minus 1, limited from above to Off.
qint16 readTone(const EditorProfile& profile, QByteArrayView field)
{
    // The value is rounded before 1 is taken off. A field of "12" gives tone 11, and any index at
    // or past kCount reads as Off.
    const double index = roundHalfEven(leadingNumber(field)) - 1;
    if (index >= ToneList::kCount)
        return ToneList::kOff;
    if (profile.lineRules.toneOneReadsOff && index == 0)
        return ToneList::kOff;
    if (index < std::numeric_limits<qint16>::min())
        return std::numeric_limits<qint16>::min();
    return static_cast<qint16>(index);
}

qint16 readCode(QByteArrayView field)
{
    // Three characters give at most 657, well inside 16 bits.
    return static_cast<qint16>(fromOctValue(field));
}

FieldText readFrequency(const EditorProfile& profile, const BandProfile* band, QByteArrayView field)
{
    // Only a 7-digit band drops the first character, and only when more than seven remain after
    // trimming. For example, "?75.0000" becomes "75.0000".
    if (band && band->freqDigits == 7 && profile.lineRules.dropVloLeadingCharacter) {
        const QByteArray trimmed = trimSpaces(field);
        if (trimmed.size() > 7 && (trimmed[0] == '?' || trimmed[0] == '0'))
            return FieldText(QByteArrayView(trimmed).sliced(1));
    }
    return FieldText(field);
}

} // namespace

QByteArray MakeLine(const EditorProfile& profile, const ChannelRecord& record, int band, int row,
                    LineTarget target)
{
    const BandProfile* b = bandOf(profile, band);
    const LineForm form = b ? b->lineForm : LineForm::Regular;
    const bool guard = profile.isGuardRow(band, row);

    QByteArray line;
    line.reserve(80);

    // Rows are written one-based with three digits, so row 4 becomes "005".
    QByteArray number = QByteArray::number(row + 1);
    while (number.size() < 3)
        number.prepend('0');
    line += number;
    line += ' ';
    line += record.description.left(9);
    line += ' ';

    const QByteArray rx = record.rxFreq.trimmed();
    const QByteArray tx = record.txFreq.trimmed();
    if (form != LineForm::Regular) {
        line += ' ' + rx + "RX " + ' ' + tx;
    } else if (target == LineTarget::Radio && b && b->exchangeForRadio) {
        // Each frequency takes the other's first character, and the rest stays its own.
        line += firstCharacter(tx) + rx.mid(1) + "RX " + firstCharacter(rx) + tx.mid(1);
    } else {
        line += rx + "RX " + tx;
    }
    line += "TX CTCSS: ";

    // Guard rows carry only transmit tone and transmit code, and readLineFields skips the same
    // fields.
    if (!guard)
        line += ToneList::lineCode(record.rxTone) + "RX ";
    line += ToneList::lineCode(record.txTone) + "TX DPL: ";
    if (!guard)
        line += ToOct(record.rxCode) + "RX ";
    line += ToOct(record.txCode) + "TX ";

    if (form == LineForm::VloLetterL && !guard) {
        line += "L ";
    } else if (guard && !profile.lineRules.guardLineKeepsScan) {
        // A guard line without scan field ends with the mode flag at 60: the
        // blank that would follow a scan text has nothing to separate here.
    } else {
        line += GetScanStr(record.scanBits);
        if (record.scanBits != 0)
            line += ' ';
    }
    line += record.mode == Mode::kNarrow ? 'N' : ' ';
    return line;
}

// The closing line is "300" followed by 74 blanks, 77 characters in all.
QByteArray EndLine() { return QByteArray("300") + QByteArray(74, ' '); }

std::optional<int> lineRow(const EditorProfile& profile, QByteArrayView line, int currentBand,
                           int currentRow)
{
    // On a "G" line, a "1" in column 3 names the band's second-last row and a "2" its last row.
    // Any other character leaves the current row as it is.
    if (profile.readsGuardLetterLines() && column(line, 1) == 'G') {
        const char which = column(line, 3);
        if (which != '1' && which != '2')
            return currentRow;
        const BandProfile* b = bandOf(profile, currentBand);
        if (!b)
            return std::nullopt;
        return which == '1' ? b->rows - 2 : b->rows - 1;
    }
    // The first three columns give the row: "012" reads as row 11. A value outside 16 bits rejects
    // the line.
    const double row = roundHalfEven(leadingNumber(columns(line, 1, 3)) - 1);
    if (row < std::numeric_limits<qint16>::min() || row > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<int>(row);
}

int lineBand(const EditorProfile& profile, QByteArrayView line)
{
    const double mhz = leadingNumber(trimSpaces(columns(line, 15, 8)));
    return profile.chooseBand ? profile.chooseBand(mhz) : 0;
}

void readLineFields(const EditorProfile& profile, QByteArrayView line, int band, int row,
                    ChannelRecord& record)
{
    const BandProfile* b = bandOf(profile, band);
    const bool guard = profile.isGuardRow(band, row);

    record.description = FieldText(columns(line, 5, 9));
    record.rxFreq = readFrequency(profile, b, columns(line, 15, 8));
    record.txFreq = readFrequency(profile, b, columns(line, 26, 8));

    // On a regular row, the fields start at 44, 49, 59, 65 and 71 (scan), and the mode flag is at
    // 76, or at 77 when scan is set. On a guard row without scan, they start at 44 and 54, and the
    // mode flag is at 60, just as MakeLine writes them.
    int p = 44;
    if (!guard) {
        record.rxTone = readTone(profile, columns(line, p, 2));
        p = 49;
    }
    record.txTone = readTone(profile, columns(line, p, 2));

    p += 10;
    if (!guard) {
        record.rxCode = readCode(columns(line, p, 3));
        p += 6;
    }
    record.txCode = readCode(columns(line, p, 3));
    p += 6;

    if (b && b->lineForm == LineForm::VloLetterL && !guard) {
        record.scanBits = 0;
        p += 2;
    } else if (!guard || profile.lineRules.guardLineKeepsScan) {
        record.scanBits = GetScan(columns(line, p, 5));
        p += record.scanBits != 0 ? 6 : 5;
    }
    record.mode = column(line, p) == 'N' ? Mode::kNarrow : Mode::kWide;
}

LineReadResult ReadLine(const EditorProfile& profile, QByteArrayView line, ChannelTable& table,
                        int& currentBand, int& currentRow,
                        const std::function<void(int band)>& switchBand)
{
    const std::optional<int> named = lineRow(profile, line, currentBand, currentRow);
    if (!named) {
        currentRow = 0;
        return LineReadResult::Rejected;
    }
    int row = *named;

    // A negative band means none has been chosen yet. The first line's receive frequency chooses
    // it, and the window switches to it before anything is stored.
    if (currentBand < 0) {
        const int band = lineBand(profile, line);
        if (switchBand)
            switchBand(band);
        currentBand = band;
        if (profile.lineRules.bandChoiceStoresInFirstRow)
            row = 0;
    }

    // If the band is not in the profile or the row is not in the table, the line is rejected and
    // the record is not touched.
    if (!profile.hasBand(currentBand) || !table.contains(currentBand, row)) {
        currentRow = 0;
        return LineReadResult::Rejected;
    }
    currentRow = row;
    readLineFields(profile, line, currentBand, row, table.at(currentBand, row));
    return LineReadResult::Stored;
}

} // namespace pattern
