#include "editors/pattern/data/ChannelLine.h"

#include "editors/pattern/data/FreqCheck.h"
#include "editors/pattern/data/ToneList.h"
#include "editors/pattern/data/ValueCodes.h"
#include "platform/ControlCodes.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace pattern {

namespace {

// Columns are 1-based; a range past the end of the line gives what exists.
QByteArrayView columns(QByteArrayView line, int first, int count) {
    const qsizetype start = first - 1;
    if (start >= line.size() || count <= 0) return {};
    return line.sliced(start, std::min<qsizetype>(count, line.size() - start));
}

char column(QByteArrayView line, int at) { return at >= 1 && at <= line.size() ? line[at - 1] : '\0'; }

const BandProfile* bandOf(const EditorProfile& profile, int band) {
    return profile.hasBand(band) ? &profile.bands[static_cast<size_t>(band)] : nullptr;
}

// The line without the CR or CR LF that ends it on the link or in a file.
QByteArrayView withoutLineEnd(QByteArrayView line) {
    while (!line.isEmpty() && (line.back() == '\r' || line.back() == '\n')) line.chop(1);
    return line;
}

// Tone field value minus 1, limited from above to Off.
qint16 readTone(QByteArrayView field) {
    const double index = roundHalfEven(leadingNumber(field)) - 1;
    if (index >= ToneList::kCount) return ToneList::kOff;
    if (index < std::numeric_limits<qint16>::min()) return std::numeric_limits<qint16>::min();
    return static_cast<qint16>(index);
}

qint16 readCode(QByteArrayView field) {
    // Three characters give at most 657, well inside 16 bits.
    return static_cast<qint16>(fromOctValue(field));
}

FieldText readFrequency(const EditorProfile& profile, const BandProfile* band, QByteArrayView field) {
    if (band && band->freqDigits == 7 && profile.lineRules.dropVloLeadingCharacter) {
        const QByteArray trimmed = trimSpaces(field);
        if (trimmed.size() > 7 && (trimmed[0] == '?' || trimmed[0] == '0'))
            return FieldText(QByteArrayView(trimmed).sliced(1));
    }
    return FieldText(field);
}

// The bytes below 32 and DEL.  A CR ends a line on the link, an LF one in a
// file, a NUL the reading of a file; the rest mean something to the radio or
// to whatever shows the file.  No field of a line carries one.
bool isControlByte(char c) { return platform::isControlCode(static_cast<unsigned char>(c)); }

// A control byte is written as a blank.  The readers blank them already; a
// record that comes from elsewhere (a damaged defaults record) may still
// hold one.
char lineCharacter(char c) { return isControlByte(c) ? ' ' : c; }

// The line as its fields are read: without the CR or CR LF that ends it, and
// with every control byte inside it as a blank, so that a byte a file or a
// radio garbled reaches no record.
QByteArray readableLine(QByteArrayView line) {
    QByteArray text = withoutLineEnd(line).toByteArray();
    std::transform(text.begin(), text.end(), text.begin(), lineCharacter);
    return text;
}

// A frequency text as its line shows it: without the blanks around it.
QByteArray shownFrequency(const FieldText& field) {
    QByteArray text(field.data(), FieldText::kSize);
    std::transform(text.begin(), text.end(), text.begin(), lineCharacter);
    return trimSpaces(text);
}

// Appends the pieces of a line to one buffer, numbers formatted in place.
// Every value field keeps its own width whatever the record holds, so the
// columns after it stay where the radio and the reader look for them.
class LineBuilder {
public:
    LineBuilder() { line_.reserve(96); }

    void add(char c) { line_.append(c); }
    void add(QByteArrayView text) { line_.append(text); }
    // Text from a record.
    void addText(QByteArrayView text) {
        for (const char c : text) line_.append(lineCharacter(c));
    }
    // Digits of a non-negative value, zero-padded to `width`.
    void addNumber(qint64 value, int width, int base = 10) {
        char digits[24];
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + value % base);
            value /= base;
        } while (value > 0);
        for (int i = count; i < width; ++i) line_.append('0');
        while (count > 0) line_.append(digits[--count]);
    }
    // A tone's line code in its two columns: the index + 1, zero-padded, or a
    // sign and one digit when negative; a value that two columns cannot hold
    // (only a damaged record has one) is limited to -9 or 99.
    void addToneCode(qint16 index) {
        const int value = std::clamp(index + 1, -9, 99);
        if (value < 0) {
            add('-');
            addNumber(-value, 1);
        } else {
            addNumber(value, 2);
        }
    }
    // Three octal digits; a value beyond them (only a damaged record holds
    // one) is written as the largest, 777.
    void addOctal(qint16 value) { addNumber(std::min<quint16>(static_cast<quint16>(value), 0777), 3, 8); }
    // A frequency text without its blanks, right-aligned in `width` columns.
    // The frequency checks keep typed texts at the band's width; a text read
    // from elsewhere may be shorter (blanks go in front) or longer (cut after
    // `width` characters).
    void addFrequency(const FieldText& field, int width) {
        const QByteArray text = shownFrequency(field);
        const qsizetype used = std::min<qsizetype>(text.size(), width);
        line_.append(width - used, ' ');
        line_.append(text.first(used));
    }
    qsizetype size() const { return line_.size(); }
    void exchange(qsizetype at, qsizetype with) { std::swap(line_[at], line_[with]); }

    QByteArray take() { return std::move(line_); }

private:
    QByteArray line_;
};

} // namespace

QByteArray buildChannelLine(const EditorProfile& profile, const ChannelRecord& record, int band, int row,
                            LineTarget target) {
    const BandProfile* b = bandOf(profile, band);
    const LineForm form = b ? b->lineForm : LineForm::Regular;
    const bool guard = profile.isGuardRow(band, row);

    LineBuilder line;
    if (row + 1 < 0) line.add('-');
    line.addNumber(row + 1 < 0 ? -static_cast<qint64>(row + 1) : row + 1, 3);
    line.add(' ');
    line.addText(QByteArrayView(record.description.data(), 9));
    line.add(' ');

    // Columns 15-22 and 26-33; the VLO forms keep column 15 and 26 blank and
    // the seven characters of their frequency after it.
    if (form != LineForm::Regular) {
        line.add(' ');
        line.addFrequency(record.rxFreq, 7);
        line.add("RX ");
        line.add(' ');
        line.addFrequency(record.txFreq, 7);
    } else {
        const qsizetype rxAt = line.size();
        line.addFrequency(record.rxFreq, 8);
        line.add("RX ");
        const qsizetype txAt = line.size();
        line.addFrequency(record.txFreq, 8);
        // To the radio the first characters of the two frequencies change places.
        if (target == LineTarget::Radio && b && b->exchangeForRadio) line.exchange(rxAt, txAt);
    }
    line.add("TX CTCSS: ");

    if (!guard) {
        line.addToneCode(record.rxTone);
        line.add("RX ");
    }
    line.addToneCode(record.txTone);
    line.add("TX DPL: ");
    if (!guard) {
        line.addOctal(record.rxCode);
        line.add("RX ");
    }
    line.addOctal(record.txCode);
    line.add("TX ");

    if (form == LineForm::VloLetterL && !guard) {
        line.add("L ");
    } else if (guard && !profile.lineRules.guardLineKeepsScan) {
        // A guard line without scan field ends with the mode flag at 60: the
        // blank that would follow a scan text has nothing to separate here.
    } else {
        // Only lists 1 to 5 show; bits above them (a damaged record) would
        // otherwise write "_____" and a blank, which the reader takes for no
        // list and then finds the mode flag a column early.
        const qint16 lists = record.scanBits & 0x1F;
        line.add(scanText(lists));
        if (lists != 0) line.add(' ');
    }
    line.add(record.mode == Mode::kNarrow ? 'N' : ' ');
    return line.take();
}

QByteArray downloadEndLine() { return QByteArray("300") + QByteArray(74, ' '); }

namespace {

// The row, band and fields of a line that readableLine has made ready.

// "GD1" and "GD2" (a "G" and, third, "1" or "2"): the guard rows' own labels,
// which a radio may send in place of their numbers.  The character that
// tells the two apart; 0 for any other line.
char guardLabelDigit(QByteArrayView line) {
    const char which = column(line, 3);
    return column(line, 1) == 'G' && (which == '1' || which == '2') ? which : '\0';
}

// A "G" line of another kind, in an editor with guard rows: it names no row
// and stays on the row before it.
bool staysOnCurrentRow(const EditorProfile& profile, QByteArrayView line) {
    return profile.readsGuardLetterLines() && column(line, 1) == 'G' && guardLabelDigit(line) == '\0';
}

std::optional<int> rowOfLine(const EditorProfile& profile, QByteArrayView line, int currentBand, int currentRow) {
    if (const char which = guardLabelDigit(line)) {
        // The two rows after the band's channels: its guard rows, or rows a
        // band without them does not have.
        const BandProfile* b = bandOf(profile, currentBand);
        if (!b) return std::nullopt;
        return b->rows - b->guardRows + (which - '1');
    }
    if (staysOnCurrentRow(profile, line)) return currentRow;
    const double row = roundHalfEven(leadingNumber(columns(line, 1, 3)) - 1);
    if (row < std::numeric_limits<qint16>::min() || row > std::numeric_limits<qint16>::max()) return std::nullopt;
    return static_cast<int>(row);
}

// True when the line names `row` of `band` itself, a row the band's grid
// shows: by its number, or as "GD1" and "GD2" on a band with guard rows.
bool namesRowOfBand(const EditorProfile& profile, QByteArrayView line, int band, int row) {
    const BandProfile* b = bandOf(profile, band);
    return b && row >= 0 && row < b->rows && !staysOnCurrentRow(profile, line);
}

// The row of `band` the line names itself, when the band's grid shows it.
std::optional<int> ownRowOfBand(const EditorProfile& profile, QByteArrayView line, int band) {
    const std::optional<int> row = rowOfLine(profile, line, band, -1);
    if (!row || !namesRowOfBand(profile, line, band, *row)) return std::nullopt;
    return row;
}

int choiceOf(const EditorProfile& profile, double mhz, const std::any& editorState) {
    return profile.chooseBand ? profile.chooseBand(mhz, editorState) : 0;
}

// The band whose rule takes the receive field as that band's check judges
// it: the field as the band's reader forms it, in the band's form, rounded to
// whole MHz.  A field that is a number in no band's form goes by its number.
int bandOfLine(const EditorProfile& profile, QByteArrayView line, const std::any& editorState) {
    const QByteArrayView field = columns(line, 15, 8);
    for (int band = 0; band < profile.bandCount(); ++band) {
        const FieldText formed = readFrequency(profile, bandOf(profile, band), field);
        const std::optional<double> mhz = judgedMHz(profile.band(band), QString::fromLatin1(formed.trimmed()));
        if (mhz && choiceOf(profile, *mhz, editorState) == band) return band;
    }
    return choiceOf(profile, leadingNumber(trimSpaces(field)), editorState);
}

// Where the value fields of a line stand, read as row `row` of `band`: a
// guard line carries no receive tone and code, so its transmit fields move up.
struct FieldColumns {
    int rxTone = 0; // 0: the line form has none
    int txTone = 0;
    int rxCode = 0;
    int txCode = 0;
    int scan = 0; // 0: none
    int afterCodes = 0;
};

FieldColumns fieldColumns(const EditorProfile& profile, int band, int row) {
    FieldColumns at;
    const bool guard = profile.isGuardRow(band, row);
    int p = 44;
    if (!guard) {
        at.rxTone = p;
        p = 49;
    }
    at.txTone = p;
    p += 10;
    if (!guard) {
        at.rxCode = p;
        p += 6;
    }
    at.txCode = p;
    at.afterCodes = p + 6;
    return at;
}

bool allDigits(QByteArrayView field, int count, char highest) {
    if (field.size() != count) return false;
    return std::all_of(field.begin(), field.end(), [highest](char c) { return c >= '0' && c <= highest; });
}

// A tone field: an entry of the tone list or Off, "01" to "64".  The list has
// no entry for "00" or "65" to "99", whichever source gives them.
bool toneFieldPasses(QByteArrayView field) {
    if (!allDigits(field, 2, '9')) return false;
    const int value = (field[0] - '0') * 10 + (field[1] - '0');
    return value >= 1 && value <= ToneList::kCount;
}

// A code field: three octal digits, "000" to "777".
bool codeFieldPasses(QByteArrayView field) { return allDigits(field, 3, '7'); }

// A frequency as the band's reader forms it: a number in the band's form,
// whatever its value.  A radio may hold channels outside the entry limits and
// the raster, and a file keeps what the radio gave.
bool frequencyPasses(const BandProfile& band, const FieldText& field) {
    const QString text = QString::fromLatin1(field.trimmed());
    return text.size() == band.freqDigits && isPlainNumber(text) && formatFreq(text, band.freqDigits - 5) == text;
}

// The tone and code fields of a band without tones and codes: its rows are
// Off and without a code, so its lines carry "64" and "000".
bool toneFreeFieldsPass(QByteArrayView line, const FieldColumns& at) {
    if (at.rxTone && columns(line, at.rxTone, 2) != "64") return false;
    if (at.rxCode && columns(line, at.rxCode, 3) != "000") return false;
    return columns(line, at.txTone, 2) == "64" && columns(line, at.txCode, 3) == "000";
}

void readFields(const EditorProfile& profile, QByteArrayView line, int band, int row, ChannelRecord& record);

// True when the line, its fields read as row `row` of `band` and written
// again, gives the line back: so it is in the band's own line form ("L "
// where one VLO form carries it, a scan field in the other; a guard line's
// form on a guard row), and a file saved from it reads back as read.  The
// row number is the row's own business; a frequency compares as the band's
// reader forms it; blanks after the last field do not count.
bool writtenBackAsRead(const EditorProfile& profile, QByteArrayView line, int band, int row) {
    const BandProfile* b = bandOf(profile, band);
    ChannelRecord record;
    readFields(profile, line, band, row, record);
    QByteArray written = buildChannelLine(profile, record, band, row, LineTarget::File);
    QByteArray read = line.toByteArray();
    for (const int at : {15, 26}) {
        // A leading character the band's reader drops ("?41.0000") is no
        // part of the frequency it keeps.
        const QByteArrayView field = columns(line, at, 8);
        const QByteArray formed = readFrequency(profile, b, field).trimmed();
        if (formed != trimSpaces(field)) read.replace(at - 1, 8, formed.rightJustified(8, ' '));
    }
    const auto withoutTrailingBlanks = [](QByteArray& text) {
        while (!text.isEmpty() && text.back() == ' ') text.chop(1);
    };
    withoutTrailingBlanks(read);
    withoutTrailingBlanks(written);
    return read.size() >= 3 && written.size() >= 3 && read.sliced(3) == written.sliced(3);
}

bool fieldsPass(const EditorProfile& profile, QByteArrayView line, int band, int row) {
    const BandProfile* b = bandOf(profile, band);
    if (!b) return false;
    if (!frequencyPasses(*b, readFrequency(profile, b, columns(line, 15, 8))) ||
        !frequencyPasses(*b, readFrequency(profile, b, columns(line, 26, 8))))
        return false;
    const FieldColumns at = fieldColumns(profile, band, row);
    if (!b->carriesTones) {
        if (!toneFreeFieldsPass(line, at)) return false;
    } else {
        if (at.rxTone && !toneFieldPasses(columns(line, at.rxTone, 2))) return false;
        if (at.rxCode && !codeFieldPasses(columns(line, at.rxCode, 3))) return false;
        if (!toneFieldPasses(columns(line, at.txTone, 2)) || !codeFieldPasses(columns(line, at.txCode, 3)))
            return false;
    }
    return writtenBackAsRead(profile, line, band, row);
}

// True when `band`'s frequency entry check accepts the receive field as the
// band's reader forms it, and no other band's rule takes the line first: of
// bands whose checks both accept a value (bands of the same limits), only the
// one the profile's rule gives.
bool acceptedBy(const EditorProfile& profile, QByteArrayView line, int band, const std::any& editorState) {
    const QByteArrayView field = columns(line, 15, 8);
    const auto accepts = [&](int b) {
        const FieldText formed = readFrequency(profile, bandOf(profile, b), field);
        return checkFreqText(profile.band(b), QString::fromLatin1(formed.trimmed())).accepted;
    };
    if (!profile.hasBand(band) || !accepts(band)) return false;
    const int ruled = bandOfLine(profile, line, editorState);
    return ruled == band || !profile.hasBand(ruled) || !accepts(ruled);
}

bool belongsTo(const EditorProfile& profile, QByteArrayView line, int band, const std::any& editorState) {
    const std::optional<int> row = ownRowOfBand(profile, line, band);
    return row && fieldsPass(profile, line, band, *row) && acceptedBy(profile, line, band, editorState);
}

// True when the line is in the form of a channel or a guard row of one of
// the editor's bands, whatever row it names: a channel line of this editor,
// not a heading, a blank line or the "300" that closes a download.
bool inAnEditorLineForm(const EditorProfile& profile, QByteArrayView line) {
    for (int band = 0; band < profile.bandCount(); ++band) {
        const BandProfile& b = profile.band(band);
        if (fieldsPass(profile, line, band, 0)) return true;
        if (b.guardRows > 0 && fieldsPass(profile, line, band, b.rows - 1)) return true;
    }
    return false;
}

void readFields(const EditorProfile& profile, QByteArrayView line, int band, int row, ChannelRecord& record) {
    const BandProfile* b = bandOf(profile, band);
    const bool guard = profile.isGuardRow(band, row);
    const FieldColumns at = fieldColumns(profile, band, row);

    record.description = FieldText(columns(line, 5, 9));
    record.rxFreq = readFrequency(profile, b, columns(line, 15, 8));
    record.txFreq = readFrequency(profile, b, columns(line, 26, 8));
    if (at.rxTone) record.rxTone = readTone(columns(line, at.rxTone, 2));
    record.txTone = readTone(columns(line, at.txTone, 2));
    if (at.rxCode) record.rxCode = readCode(columns(line, at.rxCode, 3));
    record.txCode = readCode(columns(line, at.txCode, 3));

    int p = at.afterCodes;
    if (b && b->lineForm == LineForm::VloLetterL && !guard) {
        record.scanBits = 0;
        p += 2;
    } else if (!guard || profile.lineRules.guardLineKeepsScan) {
        record.scanBits = scanBitsOfField(columns(line, p, 5));
        p += record.scanBits != 0 ? 6 : 5;
    }
    record.mode = column(line, p) == 'N' ? Mode::kNarrow : Mode::kWide;
}

} // namespace

std::optional<int> lineRow(const EditorProfile& profile, QByteArrayView line, int currentBand, int currentRow) {
    return rowOfLine(profile, readableLine(line), currentBand, currentRow);
}

int lineBand(const EditorProfile& profile, QByteArrayView line, const std::any& editorState) {
    return bandOfLine(profile, readableLine(line), editorState);
}

bool lineNamesRow(const EditorProfile& profile, QByteArrayView line, int band) {
    return ownRowOfBand(profile, readableLine(line), band).has_value();
}

bool lineBelongsToBand(const EditorProfile& profile, QByteArrayView line, int band, const std::any& editorState) {
    return belongsTo(profile, readableLine(line), band, editorState);
}

bool lineInAnEditorForm(const EditorProfile& profile, QByteArrayView line) {
    return inAnEditorLineForm(profile, readableLine(line));
}

bool lineFieldsPass(const EditorProfile& profile, QByteArrayView line, int band, int row) {
    return fieldsPass(profile, readableLine(line), band, row);
}

void readLineFields(const EditorProfile& profile, QByteArrayView line, int band, int row, ChannelRecord& record) {
    readFields(profile, readableLine(line), band, row, record);
}

LineRead parseChannelLine(const EditorProfile& profile, QByteArrayView line, ChannelTable& table, int band,
                          int currentRow) {
    const QByteArray readable = readableLine(line);
    const std::optional<int> named = rowOfLine(profile, readable, band, currentRow);
    if (!named || *named < 0 || !profile.hasBand(band)) return {LineReadResult::Rejected, band, 0};
    const int row = *named;
    const bool ownRow = !staysOnCurrentRow(profile, readable);
    if (row >= profile.band(band).rows) {
        // A row the band has no channel for, in whatever form the line
        // names it: a line of a radio or band with more of them.  A spare
        // record beyond the grid keeps a line that passes there, out of sight
        // and out of every file.
        if (ownRow && table.contains(band, row) && fieldsPass(profile, readable, band, row)) {
            readFields(profile, readable, band, row, table.at(band, row));
            return {LineReadResult::NoSuchRow, band, row};
        }
        const bool channelLine = ownRow && inAnEditorLineForm(profile, readable);
        return {channelLine ? LineReadResult::NoSuchRow : LineReadResult::Rejected, band, 0};
    }
    if (!fieldsPass(profile, readable, band, row)) {
        // The row stays as it was; a line that names it still counts as read,
        // also one in the form of a channel on a guard row.
        if (ownRow) return {LineReadResult::Refused, band, row};
        return {LineReadResult::Rejected, band, 0};
    }
    readFields(profile, readable, band, row, table.at(band, row));
    return {LineReadResult::Stored, band, row};
}

} // namespace pattern
