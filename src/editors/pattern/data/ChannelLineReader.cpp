#include "editors/pattern/data/ChannelLineReader.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace pattern {

namespace {

// The lines each band of a file or upload has: the band with most of them,
// of bands with as many the band of the first such line.
class BandTally {
public:
    explicit BandTally(int bands) : tally_(static_cast<size_t>(bands)) {}

    void add(int band, qsizetype line) {
        Count& c = tally_[static_cast<size_t>(band)];
        if (c.lines++ == 0) c.first = line;
    }

    std::optional<int> most() const {
        std::optional<int> chosen;
        for (size_t band = 0; band < tally_.size(); ++band) {
            if (tally_[band].lines == 0) continue;
            if (!chosen || before(static_cast<int>(band), *chosen)) chosen = static_cast<int>(band);
        }
        return chosen;
    }

    // True when `band` comes before `other` in the tally's order: more lines,
    // then the earlier first line; bands without lines last, in their order.
    bool before(int band, int other) const {
        const Count& c = tally_[static_cast<size_t>(band)];
        const Count& o = tally_[static_cast<size_t>(other)];
        if (c.lines != o.lines) return c.lines > o.lines;
        if (c.lines != 0 && c.first != o.first) return c.first < o.first;
        return band < other;
    }

private:
    struct Count {
        qsizetype lines = 0;
        qsizetype first = 0; // the first line of the band
    };
    std::vector<Count> tally_;
};

// The band of lines none of which a band's check accepts, where they do not
// fit the band on show: channels a file or radio brought from outside every
// band's limits or off the raster, as a band copied from such a channel 1
// holds them.  Only their form can tell the band then (VLO lines from the
// others, guard lines from lines without, a tone-free band's lines from
// lines with tones), and it tells it only for lines that name every row of a
// band: a whole band, as the program saves it and a radio sends it.  Fewer
// such lines, or another model's band (a KLX-644 UHF file in a VHF band of
// the same form but two rows more), are no band's.
class FormTally {
public:
    explicit FormTally(const EditorProfile& profile) : tally_(size_t(profile.bandCount())) {
        for (int band = 0; band < profile.bandCount(); ++band)
            tally_[size_t(band)].named.assign(size_t(profile.band(band).rows), false);
    }

    // Line `at` names `row` of `band` in the band's form; `ruled` is the band
    // the band rule gives it.
    void add(int band, int row, qsizetype at, int ruled) {
        Count& c = tally_[size_t(band)];
        if (c.lines++ == 0) c.first = at;
        std::vector<bool>::reference named = c.named[size_t(row)];
        if (!named) ++c.rowsNamed;
        named = true;
        if (ruled == band) ++c.ruled;
    }

    // True when the lines name every row of `band` in its form.
    bool whole(int band) const {
        const Count& c = tally_[size_t(band)];
        return c.lines > 0 && c.rowsNamed == qsizetype(c.named.size());
    }

    // Of the bands whose every row the lines name, the one with most lines
    // in its form (a band with guard rows before one without, whose rows its
    // channel lines name too); of bands with as many, the one the band rule
    // gives most of them, then the band of the first line.
    std::optional<int> most() const {
        std::optional<int> chosen;
        for (int band = 0; band < int(tally_.size()); ++band) {
            if (!whole(band)) continue;
            if (!chosen || rank(band) > rank(*chosen)) chosen = band;
        }
        return chosen;
    }

private:
    struct Count {
        qsizetype lines = 0;
        qsizetype first = 0; // the first line in the band's form
        qsizetype rowsNamed = 0;
        qsizetype ruled = 0; // lines the band rule gives the band
        std::vector<bool> named;
    };

    std::tuple<qsizetype, qsizetype, qsizetype> rank(int band) const {
        const Count& c = tally_[size_t(band)];
        return {c.lines, c.ruled, -c.first};
    }

    std::vector<Count> tally_;
};

// The lines that name a row whose receive frequency `band`'s check accepts.
qsizetype linesInLimits(const EditorProfile& profile, const QList<ReadableLine>& lines, int band) {
    return std::count_if(lines.begin(), lines.end(), [&](const ReadableLine& line) {
        return lineNamesRow(line) && lineInBandLimits(profile, line, band);
    });
}

} // namespace

std::optional<int> bandOfLines(const EditorProfile& profile, const QList<ReadableLine>& lines,
                               const std::any& editorState, int shownBand) {
    const int bands = profile.bandCount();
    // Whether line i is in a band's own form at a row of it (lineInBandForm,
    // which builds the line again): asked once for each line and band.
    std::vector<signed char> formOf(size_t(lines.size()) * size_t(bands), -1);
    const auto known = [&](qsizetype i, int band) -> signed char& {
        return formOf[size_t(i) * size_t(bands) + size_t(band)];
    };
    const auto inForm = [&](qsizetype i, int band) {
        signed char& form = known(i, band);
        if (form < 0) form = lineInBandForm(profile, lines[i], band) ? 1 : 0;
        return form == 1;
    };
    BandTally tally(bands);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        for (int band = 0; band < bands; ++band) {
            if (!lineBelongsToBand(profile, lines[i], band, editorState)) continue;
            tally.add(band, i);
            known(i, band) = 1; // a line that belongs is in the band's form
        }
    }
    // True when every line that names a row names one of `band` in the
    // band's own form (lineInBandForm), and one line does: the band takes
    // every line.
    const auto fits = [&](int band) {
        bool any = false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (!lineNamesRow(lines[i])) continue;
            if (!inForm(i, band)) return false;
            any = true;
        }
        return any;
    };
    // True when a line names a row of `whole` (which takes every line) that
    // `band` lacks: one past its rows, or a row of the other kind there (a
    // guard row where it has a channel, a channel where it has a guard row).
    const auto lacksRows = [&](int band, int whole) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (!lineNamesRow(lines[i]) || inForm(i, band)) continue;
            const std::optional<int> own = lineOwnRow(profile, lines[i], band);
            if (!own ||
                profile.isGuardRow(band, *own) != profile.isGuardRow(whole, *lineOwnRow(profile, lines[i], whole)))
                return true;
        }
        return false;
    };
    if (const std::optional<int> band = tally.most()) {
        if (fits(*band)) return band;
        // Rows the band lacks (a band with guard rows whose every row took a
        // channel 1 of this band's range, the longer of two models of one
        // range) tell the band the lines came from: one that has every row
        // they name, in its own form.
        std::optional<int> whole;
        std::tuple<qsizetype, bool> wholeRank;
        for (int other = 0; other < bands; ++other) {
            if (!fits(other) || !lacksRows(*band, other)) continue;
            const std::tuple<qsizetype, bool> rank{linesInLimits(profile, lines, other), other == shownBand};
            if (!whole || rank > wholeRank || (rank == wholeRank && tally.before(other, *whole))) {
                whole = other;
                wholeRank = rank;
            }
        }
        return whole ? whole : band;
    }
    // No line inside any band's limits: their values cannot tell the band.
    // Their rows can: a whole band in its own form.  The band on show, named
    // whole, takes them without asking the other bands.
    const auto namesEveryRow = [&](int band) {
        std::vector<bool> named(size_t(profile.band(band).rows));
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lineNamesRow(lines[i])) named[size_t(*lineOwnRow(profile, lines[i], band))] = true;
        return std::all_of(named.begin(), named.end(), [](bool n) { return n; });
    };
    const bool shownFits = profile.hasBand(shownBand) && fits(shownBand);
    if (shownFits && namesEveryRow(shownBand)) return shownBand;
    FormTally forms(profile);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int ruled = lineBand(profile, lines[i], editorState);
        for (int band = 0; band < bands; ++band)
            if (inForm(i, band)) forms.add(band, *lineOwnRow(profile, lines[i], band), i, ruled);
    }
    // The band on show is the one a file was saved from or the radio holds
    // wherever the lines fit it, unless their rows name another band whole
    // and not it (a UHF band of 200 rows read with a VHF band of 202 on
    // show).
    const std::optional<int> whole = forms.most();
    if (shownFits && !whole) return shownBand;
    return whole;
}

ChannelLineReader::ChannelLineReader(const EditorProfile& profile, ChannelTable& table, LineReaderHooks hooks,
                                     std::any editorState, int shownBand)
    : profile_(profile), table_(table), hooks_(std::move(hooks)), editorState_(std::move(editorState)),
      shownBand_(shownBand) {}

void ChannelLineReader::read(const ReadableLine& line) { held_.append(line); }

void ChannelLineReader::finish() {
    const QList<ReadableLine> held = std::exchange(held_, {});
    if (held.isEmpty()) return;
    const std::optional<int> band = bandOfLines(profile_, held, editorState_, shownBand_);
    if (!band) {
        // A file or radio of no band this editor has changes no row.
        notRead_.noneStored = true;
        countWithoutBand(held);
        return;
    }
    band_ = *band;
    notRead_.band = band_;
    row_ = 0;
    if (hooks_.switchBand) hooks_.switchBand(band_);
    for (const ReadableLine& line : held) readInBand(line);
}

void ChannelLineReader::readInBand(const ReadableLine& line) {
    const LineRead read = parseChannelLine(profile_, line, table_, band_, row_);
    row_ = read.row;
    const bool named = read.result == LineReadResult::Stored || read.result == LineReadResult::Refused;
    if (named && read.row == profile_.band(band_).rows - 1) lastRowRead_ = true;
    if (read.result == LineReadResult::Refused) ++notRead_.refused;
    if (read.result == LineReadResult::NoSuchRow) ++notRead_.noSuchRow;
    if (hooks_.afterLine) hooks_.afterLine(read);
}

void ChannelLineReader::countWithoutBand(const QList<ReadableLine>& lines) {
    // The lines are counted in one band, so that one band names the channels
    // it does not have: the band most of their frequencies go to.
    BandTally tally(profile_.bandCount());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lineNamesRow(lines[i])) continue;
        const int band = lineBand(profile_, lines[i], editorState_);
        if (profile_.hasBand(band)) tally.add(band, i);
    }
    const std::optional<int> counted = tally.most();
    if (!counted) return;
    notRead_.band = *counted;
    for (const ReadableLine& line : lines) {
        if (!lineNamesRow(line)) continue;
        // Nothing is stored: a line that would pass in the band is still no
        // line of it (its frequency is outside the band's limits, and the
        // lines name no band whole).
        const LineReadResult result = judgeLine(profile_, line, *counted, 0).result;
        if (result == LineReadResult::NoSuchRow) ++notRead_.noSuchRow;
        if (result == LineReadResult::Refused || result == LineReadResult::Stored) ++notRead_.refused;
    }
}

} // namespace pattern
