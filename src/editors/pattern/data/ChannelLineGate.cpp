#include "editors/pattern/data/ChannelLineGate.h"

#include "editors/pattern/data/FreqCheck.h"
#include "editors/pattern/data/ToneList.h"
#include "editors/pattern/data/ValueCodes.h"

#include <QString>

#include <algorithm>
#include <limits>
#include <ostream>

namespace pattern {

namespace {

// The line without the CR or CR LF that ends it on the link or in a file.
QByteArrayView withoutLineEnd(QByteArrayView line) {
    while (!line.isEmpty() && (line.back() == '\r' || line.back() == '\n')) line.chop(1);
    return line;
}

} // namespace

ReadableLine::ReadableLine(QByteArrayView line) : text_(withoutLineEnd(line).toByteArray()) {
    std::transform(text_.begin(), text_.end(), text_.begin(), lineCharacter);
}

QByteArrayView ReadableLine::columns(int first, int count) const {
    const qsizetype start = first - 1;
    if (start >= text_.size() || count <= 0) return {};
    return QByteArrayView(text_).sliced(start, std::min<qsizetype>(count, text_.size() - start));
}

namespace {

const BandProfile* bandOf(const EditorProfile& profile, int band) {
    return profile.hasBand(band) ? &profile.band(band) : nullptr;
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

// A frequency field as the band's reader forms it: on a seven-character band
// of an editor that drops it, the leading "?" or "0" of an eight-character
// text is no part of the frequency.
FieldText readFrequency(const EditorProfile& profile, const BandProfile* band, QByteArrayView field) {
    if (band && band->freqDigits == 7 && profile.lineRules.dropVloLeadingCharacter) {
        const QByteArray trimmed = trimSpaces(field);
        if (trimmed.size() > 7 && (trimmed[0] == '?' || trimmed[0] == '0'))
            return FieldText(QByteArrayView(trimmed).sliced(1));
    }
    return FieldText(field);
}

// "GD1" and "GD2" (a "G" and, third, "1" or "2"): the guard rows' own labels,
// which a radio may send in place of their numbers.  The character that
// tells the two apart; 0 for any other line.
char guardLabelDigit(const ReadableLine& line) {
    const char which = line.column(3);
    return line.column(1) == 'G' && (which == '1' || which == '2') ? which : '\0';
}

// A "G" line of another kind, in an editor with guard rows: it names no row
// and stays on the row before it.
bool staysOnCurrentRow(const EditorProfile& profile, const ReadableLine& line) {
    return profile.readsGuardLetterLines() && line.column(1) == 'G' && guardLabelDigit(line) == '\0';
}

int choiceOf(const EditorProfile& profile, double mhz, const std::any& editorState) {
    return profile.chooseBand ? profile.chooseBand(mhz, editorState) : 0;
}

// Where the value fields of a line stand, read as row `row` of `band`: a
// guard line carries no receive tone and code, so its transmit fields move up.
struct FieldColumns {
    int rxTone = 0; // 0: the line form has none
    int txTone = 0;
    int rxCode = 0;
    int txCode = 0;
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

// The line format's original writer put a guard row whose record holds scan
// bits (Set Channels to Default gives the guard rows channel 1's) one column
// longer where guard lines carry no scan field: a blank at 60 and the mode
// flag at 61.  Files of that form exist, so a narrow guard line in it reads
// with its flag; a wide one is the program's own line with one blank more.
// The column of that blank, 0 when the line is in no such form.
int blankBeforeGuardFlag(const EditorProfile& profile, const ReadableLine& line, int band, int row) {
    if (!profile.isGuardRow(band, row) || profile.lineRules.guardLineKeepsScan) return 0;
    const int at = fieldColumns(profile, band, row).afterCodes;
    return line.column(at) == ' ' && line.column(at + 1) == 'N' ? at : 0;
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

// True when the text begins with a number as leadingNumber reads one: blanks
// anywhere, a sign, a point, and a digit.
bool beginsWithNumber(QByteArrayView text) {
    QByteArray kept;
    for (const char c : text)
        if (c != ' ') kept.append(c);
    qsizetype at = 0;
    if (at < kept.size() && (kept[at] == '-' || kept[at] == '+')) ++at;
    if (at < kept.size() && kept[at] == '.') ++at;
    return at < kept.size() && kept[at] >= '0' && kept[at] <= '9';
}

// A frequency as the band's reader forms it: a number in the band's form,
// whatever its value.  A radio may hold channels outside the entry limits and
// the raster, and a file keeps what the radio gave.
bool frequencyPasses(const BandProfile& band, const FieldText& field) {
    const QString text = QString::fromLatin1(field.trimmed());
    return text.size() == band.freqDigits && isPlainNumber(text) && formatFreq(text, band.freqDigits - 5) == text;
}

// The tone and code fields of a band without tones and codes: its rows are
// Off and without a code, so its lines carry "64" and "000".
bool toneFreeFieldsPass(const ReadableLine& line, const FieldColumns& at) {
    if (at.rxTone && line.columns(at.rxTone, 2) != "64") return false;
    if (at.rxCode && line.columns(at.rxCode, 3) != "000") return false;
    return line.columns(at.txTone, 2) == "64" && line.columns(at.txCode, 3) == "000";
}

// True when the line, its fields read as row `row` of `band` and written
// again, gives the line back: so it is in the band's own line form ("L "
// where one VLO form carries it, a scan field in the other; a guard line's
// form on a guard row), and a file saved from it reads back as read.  The
// row number is the row's own business; a frequency compares as the band's
// reader forms it; blanks after the last field do not count, nor the blank
// before the flag of a guard line in its original writer's form (the program
// writes its own).
bool writtenBackAsRead(const EditorProfile& profile, const ReadableLine& line, int band, int row) {
    const BandProfile* b = bandOf(profile, band);
    ChannelRecord record;
    readLineFields(profile, line, band, row, record);
    QByteArray written = buildChannelLine(profile, record, band, row, LineTarget::File);
    QByteArray read = line.text().toByteArray();
    for (const int at : {15, 26}) {
        // A leading character the band's reader drops ("?41.0000") is no
        // part of the frequency it keeps.
        const QByteArrayView field = line.columns(at, 8);
        const QByteArray formed = readFrequency(profile, b, field).trimmed();
        if (formed != trimSpaces(field)) read.replace(at - 1, 8, formed.rightJustified(8, ' '));
    }
    if (const int blank = blankBeforeGuardFlag(profile, line, band, row)) read.remove(blank - 1, 1);
    const auto withoutTrailingBlanks = [](QByteArray& text) {
        while (!text.isEmpty() && text.back() == ' ') text.chop(1);
    };
    withoutTrailingBlanks(read);
    withoutTrailingBlanks(written);
    return read.size() >= 3 && written.size() >= 3 && read.sliced(3) == written.sliced(3);
}

} // namespace

std::optional<int> lineRow(const EditorProfile& profile, const ReadableLine& line, int currentBand, int currentRow) {
    if (const char which = guardLabelDigit(line)) {
        // The two rows after the band's channels: its guard rows, or rows a
        // band without them does not have.
        const BandProfile* b = bandOf(profile, currentBand);
        if (!b) return std::nullopt;
        return b->rows - b->guardRows + (which - '1');
    }
    if (staysOnCurrentRow(profile, line)) return currentRow;
    const double row = roundHalfEven(leadingNumber(line.columns(1, 3)) - 1);
    if (row < std::numeric_limits<qint16>::min() || row > std::numeric_limits<qint16>::max()) return std::nullopt;
    return static_cast<int>(row);
}

int lineBand(const EditorProfile& profile, const ReadableLine& line, const std::any& editorState) {
    const QByteArrayView field = line.columns(15, 8);
    for (int band = 0; band < profile.bandCount(); ++band) {
        const FieldText formed = readFrequency(profile, bandOf(profile, band), field);
        const std::optional<double> mhz = judgedMHz(profile.band(band), QString::fromLatin1(formed.trimmed()));
        if (mhz && choiceOf(profile, *mhz, editorState) == band) return band;
    }
    return choiceOf(profile, leadingNumber(trimSpaces(field)), editorState);
}

std::optional<int> lineOwnRow(const EditorProfile& profile, const ReadableLine& line, int band) {
    const BandProfile* b = bandOf(profile, band);
    if (!b || staysOnCurrentRow(profile, line)) return std::nullopt;
    const std::optional<int> row = lineRow(profile, line, band, -1);
    if (!row || *row < 0 || *row >= b->rows) return std::nullopt;
    return row;
}

std::optional<int> lineRowInBandForm(const EditorProfile& profile, const ReadableLine& line, int band) {
    const std::optional<int> row = lineOwnRow(profile, line, band);
    if (!row || !lineFieldsPass(profile, line, band, *row)) return std::nullopt;
    return row;
}

bool lineInBandForm(const EditorProfile& profile, const ReadableLine& line, int band) {
    return lineRowInBandForm(profile, line, band).has_value();
}

bool lineInBandLimits(const EditorProfile& profile, const ReadableLine& line, int band) {
    const BandProfile* b = bandOf(profile, band);
    if (!b) return false;
    const FieldText formed = readFrequency(profile, b, line.columns(15, 8));
    return checkFreqText(*b, QString::fromLatin1(formed.trimmed())).accepted;
}

bool lineBelongsToBand(const EditorProfile& profile, const ReadableLine& line, int band, const std::any& editorState) {
    // The limits first: they cost a number's check, the form a line built.
    if (!lineInBandLimits(profile, line, band) || !lineInBandForm(profile, line, band)) return false;
    // Of bands whose checks both accept the value (bands of the same limits),
    // only the one the profile's rule gives.
    const int ruled = lineBand(profile, line, editorState);
    return ruled == band || !lineInBandLimits(profile, line, ruled);
}

bool lineNamesRow(const ReadableLine& line) {
    // A number alone names no channel: the line that closes a download.
    if (trimSpaces(line.text().sliced(std::min<qsizetype>(3, line.text().size()))).isEmpty()) return false;
    return guardLabelDigit(line) != '\0' || beginsWithNumber(line.columns(1, 3));
}

FieldsVerdict lineFieldsPass(const EditorProfile& profile, const ReadableLine& line, int band, int row) {
    const BandProfile* b = bandOf(profile, band);
    if (!b) return {LineRule::Band};
    if (!frequencyPasses(*b, readFrequency(profile, b, line.columns(15, 8))) ||
        !frequencyPasses(*b, readFrequency(profile, b, line.columns(26, 8))))
        return {LineRule::FrequencyForm};
    const FieldColumns at = fieldColumns(profile, band, row);
    if (!b->carriesTones) {
        if (!toneFreeFieldsPass(line, at)) return {LineRule::ToneFreeBand};
    } else {
        if ((at.rxTone && !toneFieldPasses(line.columns(at.rxTone, 2))) || !toneFieldPasses(line.columns(at.txTone, 2)))
            return {LineRule::ToneEntry};
        if ((at.rxCode && !codeFieldPasses(line.columns(at.rxCode, 3))) || !codeFieldPasses(line.columns(at.txCode, 3)))
            return {LineRule::OctalCode};
    }
    if (!writtenBackAsRead(profile, line, band, row)) return {LineRule::OwnForm};
    return {};
}

void readLineFields(const EditorProfile& profile, const ReadableLine& line, int band, int row, ChannelRecord& record) {
    const BandProfile* b = bandOf(profile, band);
    const bool guard = profile.isGuardRow(band, row);
    const FieldColumns at = fieldColumns(profile, band, row);

    record.description = FieldText(line.columns(5, 9));
    record.rxFreq = readFrequency(profile, b, line.columns(15, 8));
    record.txFreq = readFrequency(profile, b, line.columns(26, 8));
    if (at.rxTone) record.rxTone = readTone(line.columns(at.rxTone, 2));
    record.txTone = readTone(line.columns(at.txTone, 2));
    if (at.rxCode) record.rxCode = readCode(line.columns(at.rxCode, 3));
    record.txCode = readCode(line.columns(at.txCode, 3));

    int p = at.afterCodes;
    if (b && b->lineForm == LineForm::VloLetterL && !guard) {
        record.scanBits = 0;
        p += 2;
    } else if (!guard || profile.lineRules.guardLineKeepsScan) {
        record.scanBits = scanBitsOfField(line.columns(p, 5));
        p += record.scanBits != 0 ? 6 : 5;
    } else if (blankBeforeGuardFlag(profile, line, band, row)) {
        ++p;
    }
    record.mode = line.column(p) == 'N' ? Mode::kNarrow : Mode::kWide;
}

LineRead judgeLine(const EditorProfile& profile, const ReadableLine& line, int band, int currentRow) {
    const BandProfile* b = bandOf(profile, band);
    if (!b) return {LineReadResult::Rejected, band, 0};
    if (staysOnCurrentRow(profile, line)) {
        // A "G" line that names no row is stored on the current row when it
        // passes there, and passed over when not.
        if (currentRow >= 0 && currentRow < b->rows && lineFieldsPass(profile, line, band, currentRow))
            return {LineReadResult::Stored, band, currentRow};
        return {LineReadResult::Rejected, band, 0};
    }
    const std::optional<int> named = lineRow(profile, line, band, currentRow);
    if (!named || !lineNamesRow(line)) return {LineReadResult::Rejected, band, 0};
    const int row = *named;
    // A row past the band's channels, or before its first ("000"), is one it
    // does not have, whatever else is wrong with the line.
    if (row >= b->rows || row < 0) return {LineReadResult::NoSuchRow, band, 0};
    if (!lineFieldsPass(profile, line, band, row)) return {LineReadResult::Refused, band, row};
    return {LineReadResult::Stored, band, row};
}

LineRead parseChannelLine(const EditorProfile& profile, const ReadableLine& line, ChannelTable& table, int band,
                          int currentRow) {
    const LineRead read = judgeLine(profile, line, band, currentRow);
    if (read.result == LineReadResult::Stored) {
        readLineFields(profile, line, band, read.row, table.at(band, read.row));
    } else if (read.result == LineReadResult::NoSuchRow) {
        // A line of a radio or band with more channels: a spare record beyond
        // the grid keeps one that passes there, out of sight and out of every
        // file.
        const int row = *lineRow(profile, line, band, currentRow);
        if (table.contains(band, row) && lineFieldsPass(profile, line, band, row)) {
            readLineFields(profile, line, band, row, table.at(band, row));
            return {LineReadResult::NoSuchRow, band, row};
        }
    }
    return read;
}

std::ostream& operator<<(std::ostream& out, LineRule rule) {
    switch (rule) {
    case LineRule::None: return out << "LineRule::None";
    case LineRule::Band: return out << "LineRule::Band";
    case LineRule::FrequencyForm: return out << "LineRule::FrequencyForm";
    case LineRule::ToneFreeBand: return out << "LineRule::ToneFreeBand";
    case LineRule::ToneEntry: return out << "LineRule::ToneEntry";
    case LineRule::OctalCode: return out << "LineRule::OctalCode";
    case LineRule::OwnForm: return out << "LineRule::OwnForm";
    }
    return out << "LineRule(" << static_cast<int>(rule) << ')';
}

std::ostream& operator<<(std::ostream& out, LineReadResult result) {
    switch (result) {
    case LineReadResult::Stored: return out << "LineReadResult::Stored";
    case LineReadResult::Refused: return out << "LineReadResult::Refused";
    case LineReadResult::NoSuchRow: return out << "LineReadResult::NoSuchRow";
    case LineReadResult::Rejected: return out << "LineReadResult::Rejected";
    }
    return out << "LineReadResult(" << static_cast<int>(result) << ')';
}

} // namespace pattern
