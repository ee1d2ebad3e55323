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

// What the lines say of each band by their rows and form, whatever their
// values: the row of a band each line names in the band's own form, asked
// once for each line and band (lineRowInBandForm builds the line again), and
// what follows from those rows.  Only lines that name a row count.
class LineForms {
public:
    LineForms(const EditorProfile& profile, const QList<ReadableLine>& lines, const std::any& editorState)
        : profile_(profile), lines_(lines), editorState_(editorState), bands_(profile.bandCount()),
          rows_(size_t(lines.size()) * size_t(bands_), kUnknown), ruled_(size_t(lines.size())),
          counts_(size_t(bands_)) {
        names_.reserve(size_t(lines.size()));
        for (const ReadableLine& line : lines) names_.push_back(lineNamesRow(line));
        namingLines_ = std::count(names_.begin(), names_.end(), true);
    }

    qsizetype size() const { return lines_.size(); }
    const ReadableLine& line(qsizetype i) const { return lines_[i]; }
    bool names(qsizetype i) const { return names_[size_t(i)]; }

    // The row of `band` line `i` names in the band's own form; nothing when
    // it names none there, or names no row at all.
    std::optional<int> rowInForm(qsizetype i, int band) {
        int& row = rows_[at(i, band)];
        if (row == kUnknown) row = names(i) ? lineRowInBandForm(profile_, lines_[i], band).value_or(kNone) : kNone;
        return row == kNone ? std::nullopt : std::optional<int>(row);
    }

    // Records the row of `band` that line `i` names, for a line that belongs
    // to the band (lineBelongsToBand) and so is in its form: rowInForm then
    // need not build the line again.
    void recordRowOfBelongingLine(qsizetype i, int band) {
        if (names(i)) rows_[at(i, band)] = lineOwnRow(profile_, lines_[i], band).value_or(kNone);
    }

    // True when every line that names a row names one of `band` in its own
    // form, and one line does: the band takes every line.
    bool takesEveryLine(int band) {
        if (namingLines_ == 0) return false;
        for (qsizetype i = 0; i < size(); ++i)
            if (names(i) && !rowInForm(i, band)) return false;
        return true;
    }

    // True when the lines name every row of `band`, each in its own form.
    bool namesEveryRow(int band) {
        if (!mayNameEveryRow(band)) return false;
        const Count& c = count(band);
        return c.lines > 0 && c.rowsNamed == profile_.band(band).rows;
    }

    // True when the lines fill `band` exactly: every row of it named in its
    // own form, and no line naming a row it lacks or out of its form there.
    bool fills(int band) { return namesEveryRow(band) && takesEveryLine(band); }

    // Of the bands whose every row the lines name, the one with most lines
    // in its form (a band with guard rows before one without, whose rows its
    // channel lines name too); of bands with as many, the one the band rule
    // gives most of them, then the band of the first line.
    std::optional<int> mostNamedWhole() {
        std::optional<int> chosen;
        std::tuple<qsizetype, qsizetype, qsizetype> chosenRank;
        for (int band = 0; band < bands_; ++band) {
            if (!namesEveryRow(band)) continue;
            const Count& c = count(band);
            const std::tuple<qsizetype, qsizetype, qsizetype> rank{c.lines, ruledLines(band), -c.first};
            if (!chosen || rank > chosenRank) {
                chosen = band;
                chosenRank = rank;
            }
        }
        return chosen;
    }

private:
    static constexpr int kUnknown = -2; // not asked yet
    static constexpr int kNone = -1;    // no row of the band in its form

    // The lines in a band's own form.
    struct Count {
        bool counted = false;
        qsizetype lines = 0;
        qsizetype first = 0; // the first line in the band's form
        qsizetype rowsNamed = 0;
    };

    size_t at(qsizetype i, int band) const { return size_t(i) * size_t(bands_) + size_t(band); }

    // Each row needs a line of its own: fewer lines name no band whole.
    bool mayNameEveryRow(int band) const { return profile_.band(band).rows <= namingLines_; }

    const Count& count(int band) {
        Count& c = counts_[size_t(band)];
        if (c.counted) return c;
        c.counted = true;
        std::vector<bool> named(size_t(profile_.band(band).rows));
        for (qsizetype i = 0; i < size(); ++i) {
            const std::optional<int> row = rowInForm(i, band);
            if (!row) continue;
            if (c.lines++ == 0) c.first = i;
            std::vector<bool>::reference n = named[size_t(*row)];
            if (!n) ++c.rowsNamed;
            n = true;
        }
        return c;
    }

    // The lines in `band`'s form that the band rule gives the band (lineBand).
    qsizetype ruledLines(int band) {
        qsizetype ruled = 0;
        for (qsizetype i = 0; i < size(); ++i) {
            if (!rowInForm(i, band)) continue;
            std::optional<int>& r = ruled_[size_t(i)];
            if (!r) r = lineBand(profile_, lines_[i], editorState_);
            if (*r == band) ++ruled;
        }
        return ruled;
    }

    const EditorProfile& profile_;
    const QList<ReadableLine>& lines_;
    const std::any& editorState_;
    const int bands_;
    std::vector<bool> names_;
    qsizetype namingLines_ = 0;
    std::vector<int> rows_;
    std::vector<std::optional<int>> ruled_; // lineBand of each line, once asked
    std::vector<Count> counts_;
};

// ---- the tiers of bandOfLines, in the order it asks them -----------------------------

// The lines each band has of those that belong to it (lineBelongsToBand):
// the band their values choose is the one most of them belong to.
BandTally belongingLines(const EditorProfile& profile, const std::any& editorState, LineForms& forms) {
    BandTally tally(profile.bandCount());
    for (qsizetype i = 0; i < forms.size(); ++i) {
        for (int band = 0; band < profile.bandCount(); ++band) {
            if (!lineBelongsToBand(profile, forms.line(i), band, editorState)) continue;
            tally.add(band, i);
            forms.recordRowOfBelongingLine(i, band);
        }
    }
    return tally;
}

// The band their values choose takes the lines when they fill it.
std::optional<int> chosenBandTheyFill(LineForms& forms, int chosen) {
    return forms.fills(chosen) ? std::optional<int>(chosen) : std::nullopt;
}

// True when a line names a row of `other` (which takes every line) that
// `band` lacks: one past its rows, or a row of the other kind there (a guard
// row where it has a channel, a channel where it has a guard row).
bool namesRowsItLacks(const EditorProfile& profile, LineForms& forms, int band, int other) {
    for (qsizetype i = 0; i < forms.size(); ++i) {
        const std::optional<int> there = forms.rowInForm(i, other);
        if (!there || forms.rowInForm(i, band)) continue;
        const std::optional<int> here = lineOwnRow(profile, forms.line(i), band);
        if (!here || profile.isGuardRow(band, *here) != profile.isGuardRow(other, *there)) return true;
    }
    return false;
}

// The lines that name a row whose receive frequency `band`'s check accepts.
qsizetype linesInLimits(const EditorProfile& profile, const LineForms& forms, int band) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < forms.size(); ++i)
        if (forms.names(i) && lineInBandLimits(profile, forms.line(i), band)) ++count;
    return count;
}

// Lines naming rows the chosen band lacks (a band with guard rows whose
// every row took a channel 1 of its range, the longer of two models of one
// range) go into a band that has every row they name, in its own form: of
// several, the one whose limits hold most of their receive frequencies, then
// the band on show, then the one more lines belong to.
std::optional<int> bandWithTheRowsTheyName(const EditorProfile& profile, LineForms& forms, const BandTally& belonging,
                                           int chosen, int shownBand) {
    if (forms.takesEveryLine(chosen)) return std::nullopt;
    std::optional<int> found;
    std::tuple<qsizetype, bool> foundRank;
    for (int other = 0; other < profile.bandCount(); ++other) {
        if (!forms.takesEveryLine(other) || !namesRowsItLacks(profile, forms, chosen, other)) continue;
        const std::tuple<qsizetype, bool> rank{linesInLimits(profile, forms, other), other == shownBand};
        if (!found || rank > foundRank || (rank == foundRank && belonging.before(other, *found))) {
            found = other;
            foundRank = rank;
        }
    }
    return found;
}

// Lines that leave rows of the chosen band unnamed go into another band they
// fill (a UHF band of 200 rows at values inside the limits of VHF, which has
// two guard rows more): of several, the band on show; where it is none of
// them the rows tell no band.  Where the chosen band takes every line too,
// the lines read whole both ways (the same 200 lines are VHF's channels
// without its guard lines), and only the user tells the two apart: with the
// chosen band on show they stay in it.
std::optional<int> otherBandTheyFill(const EditorProfile& profile, LineForms& forms, int chosen, int shownBand) {
    if (forms.namesEveryRow(chosen)) return std::nullopt;
    if (chosen == shownBand && forms.takesEveryLine(chosen)) return std::nullopt;
    std::optional<int> filled;
    int count = 0;
    for (int other = 0; other < profile.bandCount(); ++other) {
        if (other == chosen || !forms.fills(other)) continue;
        if (other == shownBand) return other;
        filled = other;
        ++count;
    }
    return count == 1 ? filled : std::nullopt;
}

// Lines of which none belongs to a band (frequencies a file or radio brought
// from outside every band's limits or off the raster, as a band copied from
// such a channel 1 holds them) go into the band on show when they fill it.
std::optional<int> shownBandTheyFill(const EditorProfile& profile, LineForms& forms, int shownBand) {
    return profile.hasBand(shownBand) && forms.fills(shownBand) ? std::optional<int>(shownBand) : std::nullopt;
}

// Else only their form can tell the band (VLO lines from the others, guard
// lines from lines without, a tone-free band's lines from lines with tones),
// and only for lines that name every row of a band, as the program saves a
// band and a radio sends it: such a band (LineForms::mostNamedWhole).
std::optional<int> bandTheyNameWhole(LineForms& forms) { return forms.mostNamedWhole(); }

// Else the band on show takes them where every line that names a row names
// one of it in its own form, however few.
std::optional<int> shownBandTheyFit(const EditorProfile& profile, LineForms& forms, int shownBand) {
    return profile.hasBand(shownBand) && forms.takesEveryLine(shownBand) ? std::optional<int>(shownBand) : std::nullopt;
}

} // namespace

std::optional<int> bandOfLines(const EditorProfile& profile, const QList<ReadableLine>& lines,
                               const std::any& editorState, int shownBand) {
    LineForms forms(profile, lines, editorState);
    const BandTally belonging = belongingLines(profile, editorState, forms);
    if (const std::optional<int> chosen = belonging.most()) {
        if (const std::optional<int> band = chosenBandTheyFill(forms, *chosen)) return band;
        if (const std::optional<int> band = bandWithTheRowsTheyName(profile, forms, belonging, *chosen, shownBand))
            return band;
        if (const std::optional<int> band = otherBandTheyFill(profile, forms, *chosen, shownBand)) return band;
        // Else the band their values choose, whatever its rows.
        return chosen;
    }
    if (const std::optional<int> band = shownBandTheyFill(profile, forms, shownBand)) return band;
    if (const std::optional<int> band = bandTheyNameWhole(forms)) return band;
    return shownBandTheyFit(profile, forms, shownBand);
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
