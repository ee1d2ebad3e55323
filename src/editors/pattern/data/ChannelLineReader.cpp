#include "editors/pattern/data/ChannelLineReader.h"

#include <utility>
#include <vector>

namespace pattern {

std::optional<int> bandOfLines(const EditorProfile& profile, const QList<ReadableLine>& lines,
                               const std::any& editorState) {
    struct Tally {
        qsizetype lines = 0;
        qsizetype first = 0; // the first line that belongs to the band
    };
    std::vector<Tally> tally(static_cast<size_t>(profile.bandCount()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        for (int band = 0; band < profile.bandCount(); ++band) {
            if (!lineBelongsToBand(profile, lines[i], band, editorState)) continue;
            Tally& t = tally[static_cast<size_t>(band)];
            if (t.lines++ == 0) t.first = i;
        }
    }
    std::optional<int> chosen;
    for (int band = 0; band < profile.bandCount(); ++band) {
        const Tally& t = tally[static_cast<size_t>(band)];
        if (t.lines == 0) continue;
        const Tally* best = chosen ? &tally[static_cast<size_t>(*chosen)] : nullptr;
        if (!best || t.lines > best->lines || (t.lines == best->lines && t.first < best->first)) chosen = band;
    }
    return chosen;
}

ChannelLineReader::ChannelLineReader(const EditorProfile& profile, ChannelTable& table, LineReaderHooks hooks,
                                     std::any editorState)
    : profile_(profile), table_(table), hooks_(std::move(hooks)), editorState_(std::move(editorState)) {}

void ChannelLineReader::read(const ReadableLine& line) { held_.append(line); }

void ChannelLineReader::finish() {
    const QList<ReadableLine> held = std::exchange(held_, {});
    if (held.isEmpty()) return;
    const std::optional<int> band = bandOfLines(profile_, held, editorState_);
    if (!band) {
        // A file or radio of no band this editor has changes no row; its
        // channel lines are the ones not read.
        for (const ReadableLine& line : held)
            if (lineInAnEditorForm(profile_, line) ||
                lineOwnRow(profile_, line, lineBand(profile_, line, editorState_)))
                ++notRead_.refused;
        return;
    }
    band_ = *band;
    row_ = 0;
    if (hooks_.switchBand) hooks_.switchBand(band_);
    for (const ReadableLine& line : held) readInBand(line);
}

void ChannelLineReader::readInBand(const ReadableLine& line) {
    const LineRead read = parseChannelLine(profile_, line, table_, band_, row_);
    row_ = read.row;
    if (read.result == LineReadResult::Refused) ++notRead_.refused;
    if (read.result == LineReadResult::NoSuchRow) ++notRead_.noSuchRow;
    if (hooks_.afterLine) hooks_.afterLine(read);
}

} // namespace pattern
