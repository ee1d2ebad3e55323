/*
 * Turns channel records into the eleven texts of a grid row and back, and works out description
 * numbering and guard-row download marks. rowTexts builds a row from a record, reusing cell
 * strings that are built once and shared (scan lists, tones, codes, blanks). storeEditedRowTexts
 * rebuilds that same row and compares it with the incoming cells, so that storeRowTexts reads only
 * the changed cells; the other fields are copied back from the record. numberingOf splits a
 * description into a prefix and a whole number, which DescriptionNumbering::numbered counts on by
 * grid row, while linkGuardMarks reconciles the marks of a band's last channel and its two guard
 * rows.
 */
#include "editors/pattern/data/GridRules.h"

#include "editors/pattern/data/ToneList.h"
#include "editors/pattern/data/ValueCodes.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

namespace pattern {

namespace {

QString latin(const QByteArray& bytes) { return QString::fromLatin1(bytes); }

// The code a code cell's text stores: its first three characters in octal.
qint16 codeCellValue(const QString& text) {
    // The text is trimmed before the three characters are taken, so a leading blank in the cell
    // does not use up one of the digits.
    return static_cast<qint16>(fromOctValue(text.trimmed().left(3).toLatin1()));
}

// A decimal number: optional sign, digits, an optional decimal part, spaces
// around.  The value rounded to a whole number, a half to the even neighbour.
std::optional<qint64> wholeNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)\\s*$"));
    if (!number.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // The magnitude is capped at the largest 32-bit int, so the rounded value always fits the
    // qint64 cast and a later int use.
    if (!ok || std::fabs(value) > 2147483647.0) return std::nullopt;
    return static_cast<qint64>(roundHalfEven(value));
}

// A scan cell that scanBitsOfCell can read: "LOCK" or only "_" and digits.
bool readableScanText(const QString& text) {
    // A cell that is empty or all blanks has no characters to refuse, so it counts as readable.
    const QString t = text.trimmed();
    if (t == QLatin1String("LOCK")) return true;
    for (QChar c : t)
        if (c != QLatin1Char('_') && !c.isDigit()) return false;
    return true;
}

// ---- cell texts ----------------------------------------------------------------
// A band's rows are filled whole at every start, open and upload, so a row's
// texts are made with as few allocations as they can be: the texts that many
// rows share (marks, scan lists, modes, tones, codes, blanks) are made once
// and shared, the others in one allocation each.

// `bytes` as Latin-1 text with `blanks` blanks after it.
QString cellText(QByteArrayView bytes, int blanks = 0) {
    // Qt::Uninitialized skips filling the string; this is sound because the two loops below write
    // every one of its bytes.size() + blanks characters.
    QString text(bytes.size() + blanks, Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) *out++ = QLatin1Char(c);
    for (int i = 0; i < blanks; ++i) *out++ = QLatin1Char(' ');
    return text;
}

// The first `count` characters of `text` (all of a shorter one).
QByteArrayView leftOf(QByteArrayView text, qsizetype count) {
    // The clamp keeps first() within its precondition: a negative count gives an empty view, and a
    // count past the end gives the whole text.
    return text.first(std::clamp<qsizetype>(count, 0, text.size()));
}

const QString& blanks(int count) {
    static const QString two(2, QLatin1Char(' ')), six(6, QLatin1Char(' ')), ten(10, QLatin1Char(' '));
    // Any count other than 2 or 6 gets ten blanks; the callers here only ask for 2, 6 and 10.
    return count == 2 ? two : count == 6 ? six : ten;
}

QString markCell(int mark) {
    static const QString zero = QStringLiteral("0"), one = QStringLiteral("1");
    // Marks 0 and 1 return shared strings, while any other mark is formatted on each call.
    return mark == 0 ? zero : mark == 1 ? one : QString::number(mark);
}

// "LOCK " for no list, else the lists the five low bits name ("1_3__ ").
const QString& scanCell(qint16 scanBits) {
    // Entries 0 to 31 hold scanText of the five bits with 0x20 set, each followed by one blank,
    // and entry 32 holds scanText(0), the no-list text.
    static const std::array<QString, 33> cells = [] {
        std::array<QString, 33> made;
        for (int bits = 0; bits < 32; ++bits) made[size_t(bits)] = cellText(scanText(qint16(bits | 0x20)), 1);
        made[32] = cellText(scanText(0), 1);
        return made;
    }();
    // Only a value of exactly 0 shows entry 32. Any other value keeps just its five low bits, so
    // 0x20 and 0x40 both show entry 0.
    return cells[scanBits == 0 ? 32 : size_t(scanBits & 0x1f)];
}

const QString& modeCell(qint16 mode) {
    static const QString narrow = QStringLiteral("n "), wide = QStringLiteral("w ");
    return Mode::letter(mode) == 'n' ? narrow : wide;
}

// The tone's text in six characters: an index the list does not hold shows
// blanks.
const QString& toneCell(qint16 tone) {
    static const std::array<QString, ToneList::kCount> cells = [] {
        std::array<QString, ToneList::kCount> made;
        for (int i = 0; i < ToneList::kCount; ++i)
            made[size_t(i)] = ToneList::text(i).leftJustified(6, QLatin1Char(' '));
        return made;
    }();
    // The contains check guards the array index, so a negative or out-of-list tone shows six
    // blanks instead of reading past the table.
    return ToneList::contains(tone) ? cells[size_t(tone)] : blanks(6);
}

// The code's octal digits and a blank ("000 " shared: most rows hold no code).
QString codeCell(qint16 code) {
    static const QString none = cellText("000", 1);
    // A non-zero code is built on each call as its octal text followed by one blank.
    return code == 0 ? none : cellText(toOctalText(code), 1);
}

} // namespace

bool isTypedColumn(int col) { return col == kColScan || col == kColDescription || isCheckedColumn(col); }

bool isCheckedColumn(int col) {
    return col == kColRxFreq || col == kColRxCode || col == kColTxFreq || col == kColTxCode;
}

bool isToneOrCodeColumn(int col) {
    return col == kColRxTone || col == kColRxCode || col == kColTxTone || col == kColTxCode;
}

bool bandUsesColumn(const BandProfile& band, int col) { return band.carriesTones || !isToneOrCodeColumn(col); }

QString freqCellText(const BandProfile& band, const FieldText& freq) {
    // Trimmed bands show the first eight stored characters with blanks removed at both ends, and
    // nothing is padded.
    if (band.cellForm == FreqCellForm::Trimmed) return cellText(freq.view().first(8).trimmed());
    if (band.freqDigits == 8 || band.cellForm == FreqCellForm::Plain8) return cellText(freq.view().first(8), 1);
    // Here the stored text is trimmed, cut to freqDigits and followed by two blanks. For example,
    // with freqDigits 7, a stored " 41.0025 " becomes "41.0025" and then "41.0025  ".
    return cellText(leftOf(freq.trimmedView(), band.freqDigits), 2);
}

QString freqBoxText(const BandProfile& band, const FieldText& freq) {
    if (band.cellForm != FreqCellForm::Trimmed) return latin(freq.left(8));
    // On Trimmed bands only leading blanks are stripped before the cut to freqDigits; trailing
    // ones are kept if they fall within it.
    QByteArray text = freq.bytes();
    while (text.startsWith(' ')) text.remove(0, 1);
    return latin(text.left(band.freqDigits));
}

RowTexts rowTexts(const EditorProfile& profile, int band, int row, const ChannelRecord& rec, int mark) {
    const BandProfile& b = profile.band(band);
    const bool guard = profile.isGuardRow(band, row);
    const QString label = profile.channelLabel(band, row);
    // The initializer follows the Column order, mark first, so element i holds column i+1.
    RowTexts texts{
        markCell(profile.isAlwaysMarked(band, row) ? 1 : mark),
        guard ? label : label + QLatin1Char(' '),
        scanCell(rec.scanBits),
        cellText(leftOf(rec.description.trimmedView(), 9)),
        modeCell(rec.mode),
        freqCellText(b, rec.rxFreq),
        profile.rowTakesRxTone(band, row) ? toneCell(rec.rxTone) : QString(),
        guard ? blanks(10) : codeCell(rec.rxCode),
        freqCellText(b, rec.txFreq),
        toneCell(rec.txTone),
        codeCell(rec.txCode),
    };
    if (!b.carriesTones) {
        // These overwrite the tone and code cells, guard rows included, because index col-1 maps a
        // column number onto the array.
        for (int col : {kColRxTone, kColTxTone}) texts[size_t(col - 1)] = blanks(6);
        for (int col : {kColRxCode, kColTxCode}) texts[size_t(col - 1)] = blanks(2);
    }
    return texts;
}

// A text that ToneList does not find also gives 0, so it cannot be told apart from the tone at
// index 0.
int toneCellIndex(const QString& text) { return ToneList::indexOf(text).value_or(0); }

qint16 storedCode(const QString& text, qint16 held) {
    // Keeping the held code when its octal text is shown means a code whose octal text runs past
    // three digits is not cut short by codeCellValue's three-character read.
    return text.trimmed() == latin(toOctalText(held)) ? held : codeCellValue(text);
}

std::optional<ChannelRecord> storeRowTexts(const RowTexts& cells, ChannelRecord rec, bool readTones) {
    auto cell = [&cells](int col) { return cells[size_t(col - 1)]; };
    // The scan cell is checked before any field is written. Since rec is a copy, a refusal leaves
    // the caller's record untouched in any case.
    if (!readableScanText(cell(kColScan))) return std::nullopt;
    rec.scanBits = scanBitsOfCell(cell(kColScan).trimmed().toLatin1());
    // The description is trimmed and cut to nine characters, so a leading blank it was stored with
    // is lost here.
    rec.description.assign(cell(kColDescription).trimmed().left(9).toLatin1());
    rec.mode = cell(kColMode).trimmed() == QLatin1String("n") ? Mode::kNarrow : Mode::kWide;
    // Frequency cells are stored as their full text, blanks included, with no check of value or
    // form at this step.
    rec.rxFreq.assign(cell(kColRxFreq).toLatin1());
    rec.txFreq.assign(cell(kColTxFreq).toLatin1());
    if (readTones) {
        rec.rxTone = static_cast<qint16>(toneCellIndex(cell(kColRxTone)));
        rec.rxCode = codeCellValue(cell(kColRxCode));
        rec.txTone = static_cast<qint16>(toneCellIndex(cell(kColTxTone)));
        rec.txCode = codeCellValue(cell(kColTxCode));
    }
    return rec;
}

std::optional<ChannelRecord> storeEditedRowTexts(const EditorProfile& profile, int band, int row, const RowTexts& cells,
                                                 const ChannelRecord& record) {
    // Mark 0 is harmless here because the comparison loop starts at the scan column, so neither
    // the mark nor the channel cell is ever compared.
    const RowTexts shown = rowTexts(profile, band, row, record, 0);
    RowTexts edited = shown;
    bool anyEdited = false;
    for (int col = kColScan; col <= kColumnCount; ++col) {
        const size_t at = size_t(col - 1);
        // Comparing trimmed texts means a cell that differs only in padding does not count as
        // edited.
        if (cells[at].trimmed() == shown[at].trimmed()) continue;
        edited[at] = cells[at];
        anyEdited = true;
    }
    // A row with no edit returns the record as it was, without re-reading any cell, so fields that
    // their displayed text cannot reproduce survive.
    if (!anyEdited) return record;
    std::optional<ChannelRecord> stored = storeRowTexts(edited, record, profile.band(band).carriesTones);
    if (!stored) return std::nullopt;
    // The fields of the cells that show the record's own text stay as they are.
    const auto unedited = [&](int col) { return edited[size_t(col - 1)] == shown[size_t(col - 1)]; };
    if (unedited(kColScan)) stored->scanBits = record.scanBits;
    if (unedited(kColDescription)) stored->description = record.description;
    if (unedited(kColMode)) stored->mode = record.mode;
    if (unedited(kColRxFreq)) stored->rxFreq = record.rxFreq;
    if (unedited(kColRxTone)) stored->rxTone = record.rxTone;
    if (unedited(kColRxCode)) stored->rxCode = record.rxCode;
    if (unedited(kColTxFreq)) stored->txFreq = record.txFreq;
    if (unedited(kColTxTone)) stored->txTone = record.txTone;
    if (unedited(kColTxCode)) stored->txCode = record.txCode;
    return stored;
}

void copyChannelSettings(ChannelRecord& to, const ChannelRecord& from) {
    to.rxFreq = from.rxFreq;
    to.rxTone = from.rxTone;
    to.rxCode = from.rxCode;
    to.txFreq = from.txFreq;
    to.txTone = from.txTone;
    to.txCode = from.txCode;
    to.scanBits = from.scanBits;
    to.mode = from.mode;
}

QString DescriptionNumbering::numbered(int gridRow) const {
    // Row 1 gives base itself. With prefix "CHAN " and base 1, row 3 gives "CHAN 3", and the
    // result is cut to nine characters after the number is appended.
    return (prefix + QString::number(base + gridRow - 1)).left(9);
}

DescriptionNumbering numberingOf(const QString& d) {
    DescriptionNumbering n;
    // Only the first blank splits the text, so the number must fill everything after it. "A B 3"
    // reads "B 3", which is no number, and numbering stays off.
    const qsizetype space = d.indexOf(QLatin1Char(' '));
    if (space >= 0) {
        if (const auto number = wholeNumber(d.mid(space + 1))) {
            n.on = true;
            n.base = *number;
            const QString rest = d.mid(space);
            qsizetype lead = 0;
            while (lead < rest.size() && rest[lead] == QLatin1Char(' ')) ++lead;
            // The prefix keeps every blank between the word and the number. For "CHAN  12" the
            // space is at 4, rest is "  12" with lead 2, and the prefix is d.left(8 - 2), which is
            // "CHAN  ".
            n.prefix = d.left(d.size() - (rest.size() - lead));
        }
    } else if (const auto number = wholeNumber(d)) {
        n.on = true;
        n.base = *number;
    }
    return n;
}

GuardMarks linkGuardMarks(GuardPolicy::Marks policy, GuardMarks m, MarkEdit edited) {
    if (policy == GuardPolicy::Marks::AlwaysOn) {
        // Always-on sets both guard rows and leaves the last channel's mark as it came in.
        m.gd1 = m.gd2 = 1;
        return m;
    }
    // The clearing rules run before the marking rule below. Unmarking the last channel when both
    // guards are 1 therefore gives {0,0,0}, and the marking rule no longer fires.
    if (edited == MarkEdit::LastChannel && m.last == 0) m.gd1 = m.gd2 = 0;
    if ((edited == MarkEdit::Gd1 && m.gd1 == 0) || (edited == MarkEdit::Gd2 && m.gd2 == 0)) m.gd1 = m.gd2 = 0;
    // This also applies for None and OtherRow edits: one guard at 1 with the last channel at 0
    // gives {1,1,1}.
    if (m.gd1 == 1 || m.gd2 == 1) m.last = m.gd1 = m.gd2 = 1;
    return m;
}

} // namespace pattern
