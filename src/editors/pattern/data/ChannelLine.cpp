#include "editors/pattern/data/ChannelLine.h"

#include "editors/pattern/data/ToneList.h"
#include "editors/pattern/data/ValueCodes.h"
#include "platform/ControlCodes.h"

#include <QByteArrayView>

#include <algorithm>
#include <utility>

namespace pattern {

char lineCharacter(char c) { return platform::isControlCode(static_cast<unsigned char>(c)) ? ' ' : c; }

namespace {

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
    // Text from a record, a control byte as a blank: the readers blank them
    // already, but a record that comes from elsewhere (a damaged defaults
    // record) may still hold one.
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
    const BandProfile* b = profile.hasBand(band) ? &profile.band(band) : nullptr;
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

} // namespace pattern
