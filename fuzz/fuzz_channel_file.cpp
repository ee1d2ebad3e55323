// Channel files of every pattern editor: the file's lines read with every
// profile, once as an Open does (the first line chooses the band) and once
// into each band as it is shown; every row a line stored is written again,
// must keep its columns and read back to the same record (so that the band
// saved opens again whole).

#include "FuzzProfiles.h"
#include "FuzzSupport.h"
#include "PatternChecks.h"

#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/ChannelLine.h"

#include <set>

namespace {

// `table` holds only default records on entry and is left so.
void readAndCheck(const pattern::EditorProfile& profile, const QList<QByteArray>& lines, int presetBand,
                  pattern::ChannelTable& table)
{
    int band = presetBand;
    int row = 0;
    int switches = 0;
    std::set<int> stored;
    for (const QByteArray& line : lines) {
        const int before = band;
        const auto result = pattern::ReadLine(profile, line, table, band, row, [&](int chosen) {
            ++switches;
            FUZZ_CHECK(profile.hasBand(chosen), line);
        });
        FUZZ_CHECK(before < 0 || band == before, line);
        if (result == pattern::LineReadResult::Stored) {
            FUZZ_CHECK(profile.hasBand(band) && table.contains(band, row), line);
            stored.insert(row);
        } else {
            FUZZ_CHECK(row == 0, line);
        }
    }
    FUZZ_CHECK(switches <= 1, QByteArray::number(switches));
    for (const int r : stored) {
        // Spare records beyond the grid are never written.
        if (r < profile.band(band).rows) {
            fuzzing::checkLineColumns(profile, band, r, table.at(band, r));
            fuzzing::checkLineRoundTrip(profile, band, r, table.at(band, r));
        }
        table.at(band, r) = pattern::ChannelRecord{};
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One table per profile for the whole run: a table is large, and each
    // reading puts back the rows it stored.
    static std::vector<pattern::ChannelTable> tables = [] {
        std::vector<pattern::ChannelTable> made;
        for (const fuzzing::FuzzProfile& entry : fuzzing::fuzzProfiles())
            made.emplace_back(entry.profile->bandCount(), entry.profile->recordsPerBand);
        return made;
    }();
    const QList<QByteArray> lines = pattern::ChannelFile::splitLines(fuzzing::bytesOf(data, size));
    for (size_t i = 0; i < tables.size(); ++i) {
        const pattern::EditorProfile& profile = *fuzzing::fuzzProfiles()[i].profile;
        readAndCheck(profile, lines, -1, tables[i]);
        for (int band = 0; band < profile.bandCount(); ++band)
            readAndCheck(profile, lines, band, tables[i]);
    }
    return 0;
}
