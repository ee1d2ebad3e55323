// Channel files of every pattern editor: the file's lines read with every
// profile, once as an Open does (the reader holds the lines and reads them
// into the band they came from, which a count of its own checks)
// and once into each band as it is shown; no row a line stored keeps a
// control byte, and every row a line stored is written again as it was read
// (from its fourth column on: the row number has its own form), keeps its
// columns, reads back to the same record and passes the checks again (so that
// the band saved opens again whole); a refused line stays on a row of its band.

#include "FuzzProfiles.h"
#include "FuzzSupport.h"
#include "PatternChecks.h"
#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/data/ChannelLineGate.h"
#include "editors/pattern/data/ChannelLineReader.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace {

// The lines read as an Open reads them, `shown` on show (-1: none): the band
// is chosen at most once, and no row stored keeps a control byte.
void openAndCheck(const pattern::EditorProfile& profile, const QList<QByteArray>& lines, int shown,
                  pattern::ChannelTable& table) {
    int switches = 0;
    std::set<std::pair<int, int>> changed;
    pattern::LineReaderHooks hooks;
    hooks.switchBand = [&](int chosen) {
        ++switches;
        FUZZ_CHECK(profile.hasBand(chosen), QByteArray::number(chosen));
    };
    hooks.afterLine = [&](const pattern::LineRead& read) {
        if (read.result != pattern::LineReadResult::Stored && read.row == 0) return;
        FUZZ_CHECK(profile.hasBand(read.band) && table.contains(read.band, read.row), QByteArray::number(read.row));
        if (read.result == pattern::LineReadResult::Refused) return;
        FUZZ_CHECK(!fuzzing::textsHoldControlByte(table.at(read.band, read.row)), QByteArray::number(read.row));
        changed.insert({read.band, read.row});
    };
    pattern::ChannelLineReader reader(profile, table, hooks, {}, shown);
    for (const QByteArray& line : lines) reader.read(line);
    reader.finish();
    FUZZ_CHECK(switches <= 1, QByteArray::number(switches));
    FUZZ_CHECK(switches == (reader.band() >= 0 ? 1 : 0), QByteArray::number(reader.band()));
    // Counted here line by line, apart from the reader: no band is chosen
    // only when no line belongs to any; a band chosen while lines belong to
    // one holds as many of them as any other band, or has every row the
    // lines name in its own form.  Where no line belongs to one, the band
    // chosen is the one on show, which takes every line, or one whose every
    // row the lines name in its form; none is chosen only when neither is.
    std::vector<int> belonging(static_cast<size_t>(profile.bandCount()), 0);
    for (const QByteArray& line : lines)
        for (int band = 0; band < profile.bandCount(); ++band)
            if (pattern::lineBelongsToBand(profile, line, band)) ++belonging[static_cast<size_t>(band)];
    const int most = belonging.empty() ? 0 : *std::max_element(belonging.begin(), belonging.end());
    const auto takesEveryLine = [&](int band) {
        return std::all_of(lines.begin(), lines.end(), [&](const QByteArray& line) {
            return !pattern::lineNamesRow(line) || pattern::lineInBandForm(profile, line, band);
        });
    };
    const auto namesEveryRow = [&](int band) {
        std::vector<bool> named(static_cast<size_t>(profile.band(band).rows));
        for (const QByteArray& line : lines) {
            if (!pattern::lineNamesRow(line)) continue;
            if (const std::optional<int> row = pattern::lineRowInBandForm(profile, line, band))
                named[static_cast<size_t>(*row)] = true;
        }
        return std::all_of(named.begin(), named.end(), [](bool n) { return n; });
    };
    const auto shownTakesTheLines = [&] {
        return profile.hasBand(shown) && takesEveryLine(shown) &&
               std::any_of(lines.begin(), lines.end(),
                           [](const QByteArray& line) { return pattern::lineNamesRow(line); });
    };
    if (reader.band() < 0) {
        FUZZ_CHECK(most == 0, QByteArray::number(most));
        FUZZ_CHECK(!shownTakesTheLines(), QByteArray::number(shown));
        for (int band = 0; band < profile.bandCount(); ++band)
            FUZZ_CHECK(!namesEveryRow(band), QByteArray::number(band));
    } else if (most > 0) {
        FUZZ_CHECK(profile.hasBand(reader.band()), QByteArray::number(reader.band()));
        FUZZ_CHECK(takesEveryLine(reader.band()) || belonging[static_cast<size_t>(reader.band())] == most,
                   QByteArray::number(reader.band()) + ": " +
                       QByteArray::number(belonging[static_cast<size_t>(reader.band())]) + " of " +
                       QByteArray::number(most));
    } else {
        FUZZ_CHECK((reader.band() == shown && shownTakesTheLines()) || namesEveryRow(reader.band()),
                   QByteArray::number(reader.band()) + " with " + QByteArray::number(shown) + " on show");
    }
    for (const auto& [band, row] : changed) table.at(band, row) = pattern::ChannelRecord{};
}

// `table` holds only default records on entry and is left so.
void readAndCheck(const pattern::EditorProfile& profile, const QList<QByteArray>& lines, int band,
                  pattern::ChannelTable& table) {
    int row = 0;
    std::set<int> changed;
    for (const QByteArray& line : lines) {
        const pattern::LineRead read = pattern::parseChannelLine(profile, line, table, band, row);
        FUZZ_CHECK(read.band == band, line);
        row = read.row;
        if (read.result == pattern::LineReadResult::Stored) {
            FUZZ_CHECK(table.contains(band, row) && row < profile.band(band).rows, line);
            const pattern::ChannelRecord& stored = table.at(band, row);
            FUZZ_CHECK(!fuzzing::textsHoldControlByte(stored), line);
            fuzzing::checkLineColumns(profile, band, row, stored);
            fuzzing::checkLineRoundTrip(profile, band, row, stored);
            // Written again, the line is the line read, and passes again.
            const QByteArray saved = pattern::buildChannelLine(profile, stored, band, row, pattern::LineTarget::File);
            FUZZ_CHECK(fuzzing::lineAsRead(profile, band, saved) == fuzzing::lineAsRead(profile, band, line),
                       line + "|" + saved);
            FUZZ_CHECK(pattern::lineFieldsPass(profile, saved, band, row), saved);
            changed.insert(row);
        } else if (read.result == pattern::LineReadResult::Refused) {
            // A refused line stays on the row it names, of the band read into.
            FUZZ_CHECK(row >= 0 && row < profile.band(band).rows, line);
        } else if (read.result == pattern::LineReadResult::NoSuchRow && row != 0) {
            // Kept in a spare record beyond the grid, which no file holds.
            FUZZ_CHECK(row >= profile.band(band).rows && table.contains(band, row), line);
            changed.insert(row);
        } else {
            FUZZ_CHECK(row == 0, line);
        }
    }
    for (const int r : changed) table.at(band, r) = pattern::ChannelRecord{};
}

// The readings into a shown band worth doing: one per band that reads and
// writes its lines differently from every other (editors share bands).
struct BandReading {
    size_t profile;
    int band;
};

std::vector<BandReading> distinctBandReadings() {
    std::vector<BandReading> readings;
    std::set<QByteArray> seen;
    const auto& profiles = fuzzing::fuzzProfiles();
    for (size_t i = 0; i < profiles.size(); ++i) {
        const pattern::EditorProfile& p = *profiles[i].profile;
        for (int band = 0; band < p.bandCount(); ++band) {
            const pattern::BandProfile& b = p.band(band);
            const QByteArray key =
                QByteArray::number(b.rows) + ',' + QByteArray::number(b.guardRows) + ',' +
                QByteArray::number(b.freqDigits) + ',' + QByteArray::number(int(b.lineForm)) + ',' +
                QByteArray::number(b.exchangeForRadio) + ',' + QByteArray::number(p.readsGuardLetterLines()) + ',' +
                QByteArray::number(p.lineRules.guardLineKeepsScan) + ',' +
                QByteArray::number(p.lineRules.dropVloLeadingCharacter) + ',' + QByteArray::number(p.recordsPerBand);
            if (seen.insert(key).second) readings.push_back({i, band});
        }
    }
    return readings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One table per profile for the whole run: a table is large, and each
    // reading puts back the rows it stored.
    static std::vector<pattern::ChannelTable> tables = [] {
        std::vector<pattern::ChannelTable> made;
        for (const fuzzing::FuzzProfile& entry : fuzzing::fuzzProfiles())
            made.emplace_back(entry.profile->bandCount(), entry.profile->recordsPerBand);
        return made;
    }();
    static const std::vector<BandReading> readings = distinctBandReadings();
    const QList<QByteArray> lines = pattern::ChannelFile::splitLines(fuzzing::bytesOf(data, size));
    for (size_t i = 0; i < tables.size(); ++i) {
        // The band on show, none included, as the input's length picks it.
        const pattern::EditorProfile& profile = *fuzzing::fuzzProfiles()[i].profile;
        const int shown = int(size % size_t(profile.bandCount() + 1)) - 1;
        openAndCheck(profile, lines, shown, tables[i]);
    }
    for (const BandReading& r : readings)
        readAndCheck(*fuzzing::fuzzProfiles()[r.profile].profile, lines, r.band, tables[r.profile]);
    return 0;
}
