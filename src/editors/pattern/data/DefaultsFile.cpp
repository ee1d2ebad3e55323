/*
 * Builds, reads, checks and writes the band-per-record defaults file. loadOrCreate reads one
 * record a band, checks each with rowsAccept against its band and, if the read fails or any record
 * is refused, falls back to createdRecords, written from record 1. rowsAccept relies on the band's
 * frequency text check, the tone list and the octal code range. Both public writers go through
 * writeRecordsOf, which places the records by their 1-based position.
 */
#include "editors/pattern/data/DefaultsFile.h"

#include "editors/pattern/data/FreqCheck.h"
#include "editors/pattern/data/GridRules.h"
#include "editors/pattern/data/ToneList.h"
#include "platform/files/AtomicWrite.h"
#include "platform/files/SmallFile.h"

namespace pattern {

namespace DefaultsFile {

ChannelRecord createdRecord(const BandProfile& band) {
    ChannelRecord r;
    r.portMenuIndex = 1;
    r.scanBits = 0;
    r.description = FieldText("Channels ");
    r.mode = 1;
    r.rxFreq = FieldText(band.defaultFreqText);
    r.rxTone = band.defaultTone;
    r.rxCode = 0;
    r.txFreq = FieldText(band.defaultFreqText);
    r.txTone = band.defaultTone;
    r.txCode = 0;
    r.flags = 0;
    return r;
}

std::vector<ChannelRecord> createdRecords(const EditorProfile& profile) {
    std::vector<ChannelRecord> records;
    records.reserve(profile.bands.size());
    for (const BandProfile& band : profile.bands) records.push_back(createdRecord(band));
    return records;
}

std::optional<std::vector<ChannelRecord>> read(const QString& path, int count) {
    if (count < 0) return std::nullopt;
    // The bytes of records 1..count; a shorter file yields nothing rather than a partial list.
    const qsizetype needed = static_cast<qsizetype>(count) * ChannelRecord::kStoredSize;
    const std::optional<QByteArray> data = platform::readFileHead(path, needed);
    if (!data || data->size() < needed) return std::nullopt;
    std::vector<ChannelRecord> records;
    records.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Record i (0-based) starts i whole records into the data, so the records follow one
        // another with no gap or header.
        const auto record = ChannelRecord::fromStored(QByteArrayView(*data).sliced(
            static_cast<qsizetype>(i) * ChannelRecord::kStoredSize, ChannelRecord::kStoredSize));
        records.push_back(*record);
    }
    return records;
}

namespace {

// Writes `records` from firstRecord on into a file of `fileRecords` records.
bool writeRecordsOf(const QString& path, int fileRecords, int firstRecord, const std::vector<ChannelRecord>& records) {
    // Record numbers are 1-based; 0 or less is refused before anything is written.
    if (firstRecord < 1) return false;
    QByteArray bytes;
    for (const ChannelRecord& record : records) bytes += record.toStored();
    // The records go at byte offset (firstRecord - 1) record sizes. writeRecords passes 0 records
    // for the last argument, writeRecord1 the byte size of one record a band.
    return bool(platform::writeFileBytes(path, static_cast<qint64>(firstRecord - 1) * ChannelRecord::kStoredSize, bytes,
                                         kMaxFileBytes, static_cast<qint64>(fileRecords) * ChannelRecord::kStoredSize));
}

} // namespace

bool writeRecords(const QString& path, int firstRecord, const std::vector<ChannelRecord>& records) {
    return writeRecordsOf(path, 0, firstRecord, records);
}

bool writeRecord1(const EditorProfile& profile, const QString& path, const ChannelRecord& record) {
    return writeRecordsOf(path, profile.bandCount(), 1, {record});
}

namespace {

// The frequency's box text passes the band's leave check as it stands: the
// check neither refuses it nor has to bring it to the band's form.
bool freqAccepted(const BandProfile& band, const FieldText& freq) {
    // A text that passes only after reformatting is refused: on a band with three whole-MHz
    // digits, "157.000" formats to "157.0000", which differs from the trimmed box text.
    const QString shown = freqBoxText(band, freq);
    const FreqTextCheck check = checkFreqText(band, shown);
    return check.accepted && check.text == shown.trimmed();
}

// Three octal digits: 0 to 0777 (511).
bool codeAccepted(qint16 code) { return code >= 0 && code <= 0777; }

} // namespace

bool rowsAccept(const BandProfile& band, const ChannelRecord& record) {
    if (record.mode != Mode::kNarrow && record.mode != Mode::kWide) return false;
    // Five scan-list bits, so 0 to 31.
    if (record.scanBits < 0 || record.scanBits > 31) return false;
    if (!freqAccepted(band, record.rxFreq) || !freqAccepted(band, record.txFreq)) return false;
    // A band without tones and codes starts its rows Off and without codes.
    if (!band.carriesTones) return true;
    return ToneList::contains(record.rxTone) && ToneList::contains(record.txTone) && codeAccepted(record.rxCode) &&
           codeAccepted(record.txCode);
}

std::vector<ChannelRecord> loadOrCreate(const EditorProfile& profile, const QString& path) {
    if (auto records = read(path, profile.bandCount())) {
        bool accepted = true;
        for (int band = 0; band < profile.bandCount(); ++band)
            accepted = accepted && rowsAccept(profile.band(band), (*records)[size_t(band)]);
        if (accepted) return *records;
    }
    std::vector<ChannelRecord> created = createdRecords(profile);
    // Written whether or not the read failed or a record was refused; the result is ignored.
    writeRecords(path, 1, created);
    return created;
}

} // namespace DefaultsFile

} // namespace pattern
