// Channel files of every pattern editor: the file's lines read with every
// profile, once as an Open does (the first line chooses the band) and once
// into each band as it is shown; no row a line stored keeps a control byte,
// and every row a line stored is written again, must keep its columns, read
// back to the same record and pass the checks again (so that the band saved
// opens again whole); a refused line stays on a row of its band.

#include "FuzzProfiles.h"
#include "FuzzSupport.h"
#include "PatternChecks.h"
#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/ChannelLine.h"

#include <set>

namespace {

// `table` holds only default records on entry and is left so.  The rows stored
// are checked when `checkRows` is set (the reading that chooses its band stores
// what the reading into that band stores).
void readAndCheck(const pattern::EditorProfile& profile, const QList<QByteArray>& lines, int presetBand,
                  pattern::ChannelTable& table, bool checkRows) {
    int band = presetBand;
    int row = 0;
    int switches = 0;
    std::set<int> stored;
    for (const QByteArray& line : lines) {
        const int before = band;
        const pattern::LineRead read = pattern::parseChannelLine(profile, line, table, band, row, [&](int chosen) {
            ++switches;
            FUZZ_CHECK(profile.hasBand(chosen), line);
        });
        band = read.band;
        row = read.row;
        FUZZ_CHECK(before < 0 || band == before, line);
        if (read.result == pattern::LineReadResult::Stored) {
            FUZZ_CHECK(profile.hasBand(band) && table.contains(band, row), line);
            FUZZ_CHECK(!fuzzing::textsHoldControlByte(table.at(band, row)), line);
            stored.insert(row);
        } else if (read.result == pattern::LineReadResult::Refused) {
            // A refused line stays on the row it names, of the band in force.
            FUZZ_CHECK(band < 0 ? row == 0 : profile.hasBand(band) && row >= 0 && row < profile.band(band).rows, line);
        } else {
            FUZZ_CHECK(row == 0, line);
        }
    }
    FUZZ_CHECK(switches <= 1, QByteArray::number(switches));
    for (const int r : stored) {
        // Spare records beyond the grid are never written.
        if (checkRows && r < profile.band(band).rows) {
            fuzzing::checkLineColumns(profile, band, r, table.at(band, r));
            fuzzing::checkLineRoundTrip(profile, band, r, table.at(band, r));
            // What a file gave passes the checks again once it is saved.
            const QByteArray saved =
                pattern::buildChannelLine(profile, table.at(band, r), band, r, pattern::LineTarget::File);
            FUZZ_CHECK(pattern::lineFieldsPass(profile, saved, band, r, pattern::LineSource::File), saved);
        }
        table.at(band, r) = pattern::ChannelRecord{};
    }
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
    for (size_t i = 0; i < tables.size(); ++i)
        readAndCheck(*fuzzing::fuzzProfiles()[i].profile, lines, -1, tables[i], false);
    for (const BandReading& r : readings)
        readAndCheck(*fuzzing::fuzzProfiles()[r.profile].profile, lines, r.band, tables[r.profile], true);
    return 0;
}
