// Defaults files of every pattern editor, of any length: the start-up reads
// them (or rebuilds a short one, or one whose records the rows do not accept),
// every default record read writes channel lines that keep their columns, and
// rewriting record 1 keeps every other byte.

#include "FuzzProfiles.h"
#include "FuzzSupport.h"
#include "PatternChecks.h"
#include "editors/pattern/data/DefaultsFile.h"
#include "editors/pattern/data/GridRules.h"

#include <QFile>

#include <algorithm>

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) fuzzing::fail("the defaults file cannot be read back");
    return file.readAll();
}

void writeFile(const QString& path, QByteArrayView bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), bytes.size()) != bytes.size())
        fuzzing::fail("the scratch file cannot be written");
}

// The rows the start-up builds from a band's default record: its channel
// settings under "CHAN n" (guard rows without a scan field lose the lists).
void checkRowsFromDefault(const pattern::EditorProfile& profile, int band, const pattern::ChannelRecord& def) {
    for (const int row : {0, profile.band(band).rows - 1}) {
        pattern::ChannelRecord record;
        pattern::copyChannelSettings(record, def);
        if (profile.isGuardRow(band, row) && !profile.lineRules.guardLineKeepsScan) record.scanBits = 0;
        record.description.assign(QByteArray("CHAN ") + QByteArray::number(row + 1));
        fuzzing::checkLineColumns(profile, band, row, record);
        fuzzing::checkLineRoundTrip(profile, band, row, record);
    }
}

void checkFile(const pattern::EditorProfile& profile, QByteArrayView bytes) {
    const QString path = fuzzing::scratchPath(QStringLiteral("defaults"));
    const QByteArray name = profile.defaultsFileName.toLatin1();
    const qsizetype needed = qsizetype(profile.bandCount()) * pattern::ChannelRecord::kStoredSize;
    writeFile(path, bytes);

    bool accepted = bytes.size() >= needed;
    for (int band = 0; accepted && band < profile.bandCount(); ++band) {
        const auto stored =
            pattern::ChannelRecord::fromStored(bytes.sliced(band * pattern::ChannelRecord::kStoredSize));
        accepted = pattern::DefaultsFile::rowsAccept(profile.band(band), *stored);
    }

    const std::vector<pattern::ChannelRecord> records = pattern::DefaultsFile::loadOrCreate(profile, path);
    FUZZ_CHECK(int(records.size()) == profile.bandCount(), name);
    const QByteArray after = readAll(path);
    if (accepted) {
        // A whole file whose records the rows accept is read as it stands and
        // left alone.
        FUZZ_CHECK(after == bytes, name);
        for (int band = 0; band < profile.bandCount(); ++band)
            FUZZ_CHECK(records[size_t(band)].toStored() == bytes.sliced(band * pattern::ChannelRecord::kStoredSize,
                                                                        pattern::ChannelRecord::kStoredSize),
                       name);
    } else {
        // A short one, or one with a record the rows do not accept, is rebuilt
        // from the created records (bytes after them stay).
        FUZZ_CHECK(records == pattern::DefaultsFile::createdRecords(profile), name);
        FUZZ_CHECK(after.size() == std::max(needed, bytes.size()), name);
        FUZZ_CHECK(after.sliced(needed) == bytes.sliced(std::min(needed, bytes.size())), name);
    }

    // Record 1 rewritten (the Com Port menu position): every byte after it stays.
    pattern::ChannelRecord first = records.front();
    first.portMenuIndex = 3;
    FUZZ_CHECK(pattern::DefaultsFile::writeRecord1(path, first), name);
    const QByteArray rewritten = readAll(path);
    FUZZ_CHECK(rewritten.first(pattern::ChannelRecord::kStoredSize) == first.toStored(), name);
    FUZZ_CHECK(rewritten.sliced(pattern::ChannelRecord::kStoredSize) ==
                   after.sliced(pattern::ChannelRecord::kStoredSize),
               name);
    const auto reread = pattern::DefaultsFile::read(path, profile.bandCount());
    FUZZ_CHECK(reread && reread->front() == first, name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes = fuzzing::bytesOf(data, size);
    // The records as every editor takes them; the file itself (read, rebuilt,
    // rewritten) with one editor's profile per input.
    for (const fuzzing::FuzzProfile& entry : fuzzing::fuzzProfiles()) {
        const pattern::EditorProfile& profile = *entry.profile;
        for (int band = 0; band < profile.bandCount(); ++band) {
            const qsizetype at = qsizetype(band) * pattern::ChannelRecord::kStoredSize;
            const auto record = pattern::ChannelRecord::fromStored(bytes.sliced(std::min(at, bytes.size())));
            checkRowsFromDefault(profile, band,
                                 record ? *record : pattern::DefaultsFile::createdRecord(profile.band(band)));
        }
    }
    checkFile(fuzzing::fuzzProfile(unsigned(size)), bytes);
    return 0;
}
