#include "PatternChecks.h"

#include "FuzzSupport.h"
#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/data/ChannelLineGate.h"
#include "editors/pattern/data/ValueCodes.h"

#include <algorithm>

namespace fuzzing {

namespace {

QByteArray describe(const pattern::EditorProfile& profile, int band, int row, const QByteArray& line) {
    return QByteArray("band ") + QByteArray::number(band) + " row " + QByteArray::number(row) + " (" +
           profile.defaultsFileName.toLatin1() + "): [" + line + "]";
}

// Columns are 1-based, as the line's layout is described.
bool textAt(const QByteArray& line, int column, QByteArrayView text) {
    return line.size() >= column - 1 + text.size() && QByteArrayView(line).sliced(column - 1, text.size()) == text;
}

QByteArray trimmedFrequency(const pattern::FieldText& field) { return field.trimmed(); }

bool isControlByte(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

bool holdsControlByte(QByteArrayView text) { return std::any_of(text.begin(), text.end(), isControlByte); }

// A record's text as a line carries it: every control byte goes as a blank.
QByteArray asWritten(QByteArray text) {
    for (char& c : text)
        if (isControlByte(c)) c = ' ';
    return text;
}

} // namespace

bool textsHoldControlByte(const pattern::ChannelRecord& record) {
    return holdsControlByte(record.description.bytes()) || holdsControlByte(record.rxFreq.bytes()) ||
           holdsControlByte(record.txFreq.bytes());
}

void checkLineColumns(const pattern::EditorProfile& profile, int band, int row, const pattern::ChannelRecord& record) {
    const pattern::BandProfile& b = profile.band(band);
    const bool guard = profile.isGuardRow(band, row);
    const int lists = record.scanBits & 0x1F; // the lists a line shows
    for (const pattern::LineTarget target : {pattern::LineTarget::File, pattern::LineTarget::Radio}) {
        const QByteArray line = pattern::buildChannelLine(profile, record, band, row, target);
        const auto where = [&] { return describe(profile, band, row, line); };
        qsizetype length = 0;
        if (guard)
            length = !profile.lineRules.guardLineKeepsScan ? 60 : lists != 0 ? 66 : 65;
        else if (b.lineForm == pattern::LineForm::VloLetterL)
            length = 73;
        else
            length = lists != 0 ? 77 : 76;
        FUZZ_CHECK(line.size() == length, where());
        FUZZ_CHECK(line.first(3) == QByteArray::number(row + 1).rightJustified(3, '0'), where());
        FUZZ_CHECK(line[3] == ' ' && line[13] == ' ', where());
        FUZZ_CHECK(textAt(line, 23, "RX ") && textAt(line, 34, "TX CTCSS: "), where());
        if (b.lineForm != pattern::LineForm::Regular) FUZZ_CHECK(line[14] == ' ' && line[25] == ' ', where());
        if (guard) {
            FUZZ_CHECK(textAt(line, 46, "TX DPL: ") && textAt(line, 57, "TX "), where());
        } else {
            FUZZ_CHECK(textAt(line, 46, "RX ") && textAt(line, 51, "TX DPL: "), where());
            FUZZ_CHECK(textAt(line, 62, "RX ") && textAt(line, 68, "TX "), where());
            if (b.lineForm == pattern::LineForm::VloLetterL) FUZZ_CHECK(textAt(line, 71, "L "), where());
        }
        FUZZ_CHECK(line.back() == 'N' || line.back() == ' ', where());
        // A file is read up to its first NUL, line by line at each LF, and the
        // radio ends a line at its CR: no line holds a control byte of its own.
        FUZZ_CHECK(!holdsControlByte(line), where());
    }
}

void checkLineRoundTrip(const pattern::EditorProfile& profile, int band, int row,
                        const pattern::ChannelRecord& record) {
    const QByteArray line = pattern::buildChannelLine(profile, record, band, row, pattern::LineTarget::File);
    const auto where = [&] {
        return describe(profile, band, row, line) + " from rx [" + record.rxFreq.bytes() + "] tx [" +
               record.txFreq.bytes() + "]";
    };
    // The reader of one line into one record, as the reading of a band does it.
    const std::optional<int> named = pattern::lineRow(profile, line + "\r\n", band, 0);
    FUZZ_CHECK(named && *named == row, where());
    pattern::ChannelRecord back;
    pattern::readLineFields(profile, line + "\r\n", band, row, back);

    FUZZ_CHECK(back.description.left(9) == asWritten(record.description.left(9)), where());
    FUZZ_CHECK(back.mode == (record.mode == 0 ? 0 : 1), where());
    const bool guard = profile.isGuardRow(band, row);
    const bool letterL = profile.band(band).lineForm == pattern::LineForm::VloLetterL;
    if (!guard ? !letterL : profile.lineRules.guardLineKeepsScan)
        FUZZ_CHECK(back.scanBits == (record.scanBits & 0x1F), where());
    // Values a line can show (damaged records hold others: they are limited).
    const auto showable = [](qint16 tone) { return tone >= -10 && tone <= 98; };
    const auto sameTone = [&](qint16 read, qint16 written) {
        return !showable(written) || read == (written >= 63 ? qint16(63) : written);
    };
    const auto sameCode = [](qint16 read, qint16 written) { return written < 0 || written > 0777 || read == written; };
    FUZZ_CHECK(sameTone(back.txTone, record.txTone) && sameCode(back.txCode, record.txCode), where());
    if (!guard) FUZZ_CHECK(sameTone(back.rxTone, record.rxTone) && sameCode(back.rxCode, record.rxCode), where());
    const qsizetype width = profile.band(band).lineForm == pattern::LineForm::Regular ? 8 : 7;
    const auto sameFrequency = [&](const pattern::FieldText& read, const pattern::FieldText& written) {
        const QByteArray shown = pattern::FieldText(asWritten(written.bytes())).trimmed().left(width);
        FUZZ_CHECK(trimmedFrequency(read) == pattern::FieldText(shown).trimmed(),
                   where() + " read [" + read.bytes() + "] written [" + written.bytes() + "]");
    };
    sameFrequency(back.rxFreq, record.rxFreq);
    sameFrequency(back.txFreq, record.txFreq);

    // One round brings every record to what its line shows.  Two kinds of
    // damaged record take a second: a tone beyond the list (64 to 98) is
    // written as its number and read back as Off, and a frequency text longer
    // than its columns is cut, blanks that then end it included, and read
    // back without them.
    const auto readable = [](qint16 tone) { return tone >= -10 && tone <= 63; };
    const auto fits = [&](const pattern::FieldText& f) {
        return pattern::FieldText(asWritten(f.bytes())).trimmed().size() <= width;
    };
    const auto settled = [&](const pattern::ChannelRecord& r) {
        return readable(r.txTone) && (guard || readable(r.rxTone)) && fits(r.rxFreq) && fits(r.txFreq);
    };
    const QByteArray again = pattern::buildChannelLine(profile, back, band, row, pattern::LineTarget::File);
    if (settled(record))
        FUZZ_CHECK(again == line, where() + " then [" + again + "]");
    else {
        FUZZ_CHECK(settled(back), where() + " then [" + again + "]");
        checkLineRoundTrip(profile, band, row, back);
    }
}

QByteArray lineAsRead(const pattern::EditorProfile& profile, int band, QByteArray line) {
    while (!line.isEmpty() && (line.back() == '\n' || line.back() == '\r')) line.chop(1);
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    if (profile.lineRules.dropVloLeadingCharacter && profile.band(band).freqDigits == 7) {
        for (const qsizetype at : {14, 25}) {
            const QByteArray field = pattern::trimSpaces(line.mid(at, 8));
            if (field.size() > 7 && (field[0] == '?' || field[0] == '0'))
                line.replace(at, 8, field.mid(1).rightJustified(8, ' '));
        }
    }
    while (!line.isEmpty() && line.back() == ' ') line.chop(1);
    // A narrow guard line without scan field in its original writer's form
    // (a blank at 60, the flag at 61) is written back without the blank.
    const bool guardFlagAfterBlank = !profile.lineRules.guardLineKeepsScan && profile.band(band).guardRows > 0 &&
                                     line.size() == 61 && line.endsWith("TX  N");
    if (guardFlagAfterBlank) line.remove(59, 1);
    return line.mid(3);
}

} // namespace fuzzing
