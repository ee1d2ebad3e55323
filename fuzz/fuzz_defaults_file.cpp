// Defaults files of every pattern editor, of any length: the start-up reads
// them (or rebuilds a short one, or one whose records the rows do not accept),
// every default record read writes channel lines that keep their columns, and
// rewriting record 1 keeps every other byte.  Something that is no regular
// file in the file's place (a FIFO, a link to /dev/zero, a folder) is read as
// a file that cannot be read, at once, and is never replaced.

#include "FuzzProfiles.h"
#include "FuzzSupport.h"
#include "PatternChecks.h"
#include "editors/pattern/data/DefaultsFile.h"
#include "editors/pattern/data/GridRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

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
    } else if (bytes.size() <= pattern::DefaultsFile::kMaxFileBytes) {
        // A short one, or one with a record the rows do not accept, is rebuilt
        // from the created records (bytes after them stay).
        FUZZ_CHECK(records == pattern::DefaultsFile::createdRecords(profile), name);
        FUZZ_CHECK(after.size() == std::max(needed, bytes.size()), name);
        FUZZ_CHECK(after.sliced(needed) == bytes.sliced(std::min(needed, bytes.size())), name);
    } else {
        // One too long to be kept whole is rebuilt as its records alone.
        FUZZ_CHECK(records == pattern::DefaultsFile::createdRecords(profile), name);
        FUZZ_CHECK(after.size() == needed, name);
    }

    // Record 1 rewritten (the Com Port menu position): every byte after it
    // stays, but for a file too long to be kept whole, which keeps its records
    // alone, unless it holds that record already.
    pattern::ChannelRecord first = records.front();
    first.portMenuIndex = 3;
    const bool kept = after.size() <= pattern::DefaultsFile::kMaxFileBytes ||
                      after.first(pattern::ChannelRecord::kStoredSize) == first.toStored();
    FUZZ_CHECK(pattern::DefaultsFile::writeRecord1(profile, path, first), name);
    const QByteArray rewritten = readAll(path);
    FUZZ_CHECK(rewritten.first(pattern::ChannelRecord::kStoredSize) == first.toStored(), name);
    FUZZ_CHECK(rewritten.sliced(pattern::ChannelRecord::kStoredSize) ==
                   after.sliced(pattern::ChannelRecord::kStoredSize,
                                (kept ? after.size() : needed) - pattern::ChannelRecord::kStoredSize),
               name);
    const auto reread = pattern::DefaultsFile::read(path, profile.bandCount());
    FUZZ_CHECK(reread && reread->front() == first, name);
}

// What stands at `path` without following a link: its kind of node, and
// where a link leads.
QByteArray nodeAt(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return "missing";
    if (S_ISLNK(st.st_mode)) return "link to " + QFile::encodeName(QFileInfo(path).symLinkTarget());
    return S_ISFIFO(st.st_mode) ? "fifo" : S_ISDIR(st.st_mode) ? "folder" : "other";
}

// Each node made once, and kept for the runs after.
QString oddNode(unsigned which) {
    static const QString fifo = [] {
        const QString path = fuzzing::scratchPath(QStringLiteral("fifo"));
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0) fuzzing::fail("no FIFO can be made");
        return path;
    }();
    static const QString link = [] {
        const QString path = fuzzing::scratchPath(QStringLiteral("zero"));
        if (!QFile::link(QStringLiteral("/dev/zero"), path)) fuzzing::fail("no link can be made");
        return path;
    }();
    static const QString folder = [] {
        const QString path = fuzzing::scratchPath(QStringLiteral("folder"));
        if (!QDir().mkdir(path)) fuzzing::fail("no folder can be made");
        return path;
    }();
    const QString nodes[] = {fifo, link, folder};
    return nodes[which % 3];
}

void checkOddNode(const pattern::EditorProfile& profile, unsigned which) {
    const QString path = oddNode(which);
    const QByteArray node = nodeAt(path);
    const QByteArray name = profile.defaultsFileName.toLatin1() + " as " + node;
    FUZZ_CHECK(pattern::DefaultsFile::loadOrCreate(profile, path) == pattern::DefaultsFile::createdRecords(profile),
               name);
    FUZZ_CHECK(!pattern::DefaultsFile::read(path, 1), name);
    FUZZ_CHECK(
        !pattern::DefaultsFile::writeRecord1(profile, path, pattern::DefaultsFile::createdRecords(profile).front()),
        name);
    FUZZ_CHECK(nodeAt(path) == node, name);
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
    checkOddNode(fuzzing::fuzzProfile(unsigned(size)), unsigned(size) / 7);
    return 0;
}
