#include "editors/pattern/data/ChannelLineReader.h"

#include <utility>

namespace pattern {

ChannelLineReader::ChannelLineReader(const EditorProfile& profile, ChannelTable& table, int band, int row,
                                     LineReaderHooks hooks, std::any editorState)
    : profile_(profile), table_(table), band_(band), row_(row), hooks_(std::move(hooks)),
      editorState_(std::move(editorState)) {}

void ChannelLineReader::read(QByteArrayView line) {
    if (band_ >= 0) {
        readInBand(line);
        return;
    }
    held_.append(line.toByteArray());
    if (const std::optional<int> band = lineChoosesBand(profile_, line, editorState_)) choose(*band);
}

void ChannelLineReader::finish() {
    if (band_ >= 0) return;
    // No line chose a band: the lines that name a row of the band their
    // frequency goes to by the band rule are the ones not read.
    for (const QByteArray& line : std::as_const(held_)) {
        const int band = lineBand(profile_, line, editorState_);
        const std::optional<int> row = lineRow(profile_, line, band, 0);
        if (!line.startsWith('G') && row && *row >= 0 && profile_.hasBand(band) && *row < profile_.band(band).rows)
            ++notRead_.refused;
    }
    held_.clear();
}

void ChannelLineReader::choose(int band) {
    band_ = band;
    row_ = 0;
    if (hooks_.switchBand) hooks_.switchBand(band);
    const QList<QByteArray> held = std::exchange(held_, {});
    for (const QByteArray& line : held) readInBand(line);
}

void ChannelLineReader::readInBand(QByteArrayView line) {
    const LineRead read = parseChannelLine(profile_, line, table_, band_, row_);
    row_ = read.row;
    if (read.result == LineReadResult::Refused) ++notRead_.refused;
    if (read.result == LineReadResult::NoSuchRow) ++notRead_.noSuchRow;
    if (hooks_.afterLine) hooks_.afterLine(read);
}

} // namespace pattern
