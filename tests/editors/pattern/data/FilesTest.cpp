/*
 * Tests the defaults file, channel files, text export and printed channel list against the KLX-644
 * profile, each inside a ScopedCurrentDir so bare names such as "VRK644b" resolve in the test's
 * own folder. Shared helpers build a start-up table and grid rows, and files are written with
 * writeFile and read back with fileBytesOrEmpty. Failure cases lean on support code: FileSizeLimit
 * caps writes, child processes make reads fail or create links owned by another user, and fake
 * services stand in for the printer, clock and message box. Many checks list the folder to show
 * that no second file was left behind.
 */
#include "TestProfiles.h"
#include "editors/klx644/Klx644Profile.h"
#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/DefaultsFile.h"
#include "editors/pattern/data/TextExport.h"
#include "platform/QtServices.h"
#include "support/ChildRun.h"
#include "support/FailingCalls.h"
#include "support/FakeServices.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/ForeignLink.h"
#include "support/PdfPrintouts.h"
#include "support/TempDir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace pattern;
using testsupport::fileBytesOrEmpty;
using testsupport::FileSizeLimit;
using testsupport::writeFile;

namespace {

// Hidden entries are listed too, so a folder check catches any leftover file, including a
// dot-named one.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A KLX-644 table filled as the editor's start-up fills it.
ChannelTable startupTable() {
    // Each row starts from its band's created record and then gets row-dependent values; row 65,
    // for example, gets description "CHAN 66", scan bits 1, mode 1, receive tone 1 and receive
    // code 65.
    const EditorProfile& p = klx644::klx644Profile();
    // The table has recordsPerBand places per band, but only each band's rows are filled; the
    // remaining places keep ChannelRecord defaults.
    ChannelTable table(p.bandCount(), p.recordsPerBand);
    const auto defaults = DefaultsFile::createdRecords(p);
    for (int band = 0; band < p.bandCount(); ++band) {
        for (int row = 0; row < p.bands[static_cast<size_t>(band)].rows; ++row) {
            ChannelRecord r = defaults[static_cast<size_t>(band)];
            r.portMenuIndex = 0;
            r.description = FieldText("CHAN " + QByteArray::number(row + 1));
            r.scanBits = static_cast<qint16>(row % 32);
            r.mode = static_cast<qint16>(row % 2);
            r.rxTone = static_cast<qint16>(row % 64);
            r.rxCode = static_cast<qint16>(row % 512);
            table.at(band, row) = r;
        }
    }
    return table;
}

} // namespace

// ---- defaults file ------------------------------------------------------------------

TEST(DefaultsFile, ExistingRecordsAreReadAndShortOrMissingFilesRebuilt) {
    testsupport::ScopedCurrentDir dir;
    const EditorProfile& p = klx644::klx644Profile();

    ChannelRecord uhf = DefaultsFile::createdRecord(p.bands[1]);
    uhf.rxFreq = uhf.txFreq = FieldText("450.1250");
    uhf.rxTone = uhf.txTone = 5;
    uhf.scanBits = 3;
    ChannelRecord vhf = DefaultsFile::createdRecord(p.bands[0]);
    vhf.portMenuIndex = 4;
    // Two whole records followed by extra bytes: loadOrCreate is expected to take the two records
    // and ignore the tail.
    writeFile(dir.file("VRK644b"), vhf.toStored() + uhf.toStored() + "extra");

    auto records = DefaultsFile::loadOrCreate(p, "VRK644b");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], vhf);
    EXPECT_EQ(records[1], uhf);

    // Fewer than two whole records: rebuilt.
    writeFile(dir.file("VRK644b"), vhf.toStored() + uhf.toStored().left(45));
    EXPECT_FALSE(DefaultsFile::read("VRK644b", 2).has_value());
    records = DefaultsFile::loadOrCreate(p, "VRK644b");
    EXPECT_EQ(records, DefaultsFile::createdRecords(p));
    EXPECT_EQ(fileBytesOrEmpty(dir.file("VRK644b")).size(), 92);

    EXPECT_FALSE(DefaultsFile::read("missing", 2).has_value());
}

// A read that breaks off (a failing disk, a share gone) is not taken for the
// whole file: a rewrite that could not read the file does not cut it short.
TEST(DefaultsFile, AFileWhoseReadFailsIsLeftAsItWas) {
    const EditorProfile& p = klx644::klx644Profile();
    const QByteArray held = DefaultsFile::createdRecords(p)[0].toStored() +
                            DefaultsFile::createdRecords(p)[1].toStored() + QByteArray("kept by the user");
    // The parent writes the file and reruns this test in a child process with the file's path as
    // the case. The child makes reads of exactly the file's size fail and expects both writes to
    // give up. The parent then checks the bytes and that no other file appeared.
    if (testsupport::childCase().isEmpty()) {
        testsupport::ScopedCurrentDir dir;
        writeFile(dir.file("VRK644b"), held);
        testsupport::inChildProcess({dir.file("VRK644b")}, 30000);
        EXPECT_EQ(fileBytesOrEmpty(dir.file("VRK644b")), held);
        EXPECT_EQ(entries(dir.path()), QStringList{"VRK644b"});
        return;
    }
    // Only reads whose size matches the held file fail, so other reads in the child still work.
    ASSERT_TRUE(testsupport::failReadsOfSize(unsigned(held.size())));
    ChannelRecord changed = DefaultsFile::createdRecord(p.bands[0]);
    changed.portMenuIndex = 3;
    // Both writes are expected to return false once the read fails, leaving the file whole for the
    // parent's check.
    EXPECT_FALSE(DefaultsFile::writeRecord1(p, testsupport::childCase(), changed));
    EXPECT_FALSE(DefaultsFile::writeRecords(testsupport::childCase(), 1, {changed}));
}

TEST(DefaultsFile, RecordsWithAValueTheBandRefusesAreRebuilt) {
    testsupport::ScopedCurrentDir dir;
    EditorProfile p = klx644::klx644Profile();
    using Change = void (*)(ChannelRecord&);
    struct Case {
        const char* what;
        Change change;
        bool bandCarriesTones;
        bool rebuilt;
    };
    // Each case changes the UHF default record and states whether the band, with or without tones,
    // still accepts it; a refused record makes loadOrCreate rebuild and rewrite both records.
    const Case cases[] = {
        {"mode 2", [](ChannelRecord& r) { r.mode = 2; }, true, true},
        {"mode -1", [](ChannelRecord& r) { r.mode = -1; }, false, true},
        {"receive tone 98 (line code 99)", [](ChannelRecord& r) { r.rxTone = 98; }, true, true},
        {"transmit tone 64", [](ChannelRecord& r) { r.txTone = 64; }, true, true},
        {"receive tone -1", [](ChannelRecord& r) { r.rxTone = -1; }, true, true},
        {"narrow, tones 0 and Off",
         [](ChannelRecord& r) {
             r.mode = 0;
             r.rxTone = 0;
             r.txTone = 63;
         },
         true, false},
        // A band without tones shows Off whatever its default record holds.
        {"tone 98 on a band without tones", [](ChannelRecord& r) { r.rxTone = r.txTone = 98; }, false, false},
        // Frequencies: the box's text as it stands must pass the band's leave check.
        {"receive frequency ABC", [](ChannelRecord& r) { r.rxFreq.assign("ABC"); }, true, true},
        {"transmit frequency 999.9999", [](ChannelRecord& r) { r.txFreq.assign("999.9999"); }, true, true},
        {"receive frequency 402.5000 (below 403)", [](ChannelRecord& r) { r.rxFreq.assign("402.5000"); }, true, true},
        {"transmit frequency 450.1233 (off the raster)", [](ChannelRecord& r) { r.txFreq.assign("450.1233"); }, true,
         true},
        {"receive frequency 450.125 (not the band's form)", [](ChannelRecord& r) { r.rxFreq.assign("450.125"); }, true,
         true},
        {"receive frequency empty", [](ChannelRecord& r) { r.rxFreq.assign(""); }, true, true},
        {"transmit frequency 999.9999 on a band without tones", [](ChannelRecord& r) { r.txFreq.assign("999.9999"); },
         false, true},
        {"frequencies 512.5000 and 402.5025 (within the limits once rounded)",
         [](ChannelRecord& r) {
             r.rxFreq.assign("512.5000");
             r.txFreq.assign("402.5025");
         },
         true, false},
        // Codes: three octal digits.
        {"receive code 9999", [](ChannelRecord& r) { r.rxCode = 9999; }, true, true},
        {"transmit code 01000", [](ChannelRecord& r) { r.txCode = 01000; }, true, true},
        {"receive code -1", [](ChannelRecord& r) { r.rxCode = -1; }, true, true},
        {"codes 0777 and 023",
         [](ChannelRecord& r) {
             r.rxCode = 0777;
             r.txCode = 023;
         },
         true, false},
        {"code 9999 on a band without codes", [](ChannelRecord& r) { r.rxCode = 9999; }, false, false},
        // Scan lists 1 to 5.
        {"scan bits -1", [](ChannelRecord& r) { r.scanBits = -1; }, true, true},
        {"scan bits 32", [](ChannelRecord& r) { r.scanBits = 32; }, false, true},
        {"scan bits 31", [](ChannelRecord& r) { r.scanBits = 31; }, true, false},
        // No row takes the description or the Com Port position.
        {"description and Com Port position",
         [](ChannelRecord& r) {
             r.description.assign("low*case\x01");
             r.portMenuIndex = -7;
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The band flag is set in every case, so the value from the previous case never carries
        // over.
        p.bands[1].carriesTones = c.bandCarriesTones;
        ChannelRecord vhf = DefaultsFile::createdRecord(p.bands[0]);
        vhf.portMenuIndex = 4;
        ChannelRecord uhf = DefaultsFile::createdRecord(p.bands[1]);
        uhf.rxFreq = uhf.txFreq = FieldText("450.1250");
        c.change(uhf);
        // rowsAccept is checked on its own first, so a wrong verdict is told apart from a wrong
        // rebuild.
        EXPECT_EQ(DefaultsFile::rowsAccept(p.bands[1], uhf), !c.rebuilt);
        const QByteArray stored = vhf.toStored() + uhf.toStored();
        writeFile(dir.file("VRK644b"), stored);

        const auto records = DefaultsFile::loadOrCreate(p, "VRK644b");
        if (c.rebuilt) {
            // Both records are built and written again, the port choice with them.
            EXPECT_EQ(records, DefaultsFile::createdRecords(p));
            EXPECT_EQ(fileBytesOrEmpty(dir.file("VRK644b")), records[0].toStored() + records[1].toStored());
        } else {
            EXPECT_EQ(records, (std::vector<ChannelRecord>{vhf, uhf}));
            // An accepted file is not rewritten: its bytes stay exactly as stored.
            EXPECT_EQ(fileBytesOrEmpty(dir.file("VRK644b")), stored);
        }
    }
}

TEST(DefaultsFile, RecordOneIsRewrittenAndTheRestKept) {
    testsupport::ScopedCurrentDir dir;
    const EditorProfile& p = klx644::klx644Profile();
    DefaultsFile::loadOrCreate(p, "VRK644b");
    // A tail after the two records lets the test see that writing record 1 keeps every byte after
    // it.
    const QByteArray before = fileBytesOrEmpty(dir.file("VRK644b")) + "tail";
    writeFile(dir.file("VRK644b"), before);

    ChannelRecord r1 = DefaultsFile::createdRecord(p.bands[0]);
    r1.portMenuIndex = 3;
    ASSERT_TRUE(DefaultsFile::writeRecord1(p, "VRK644b", r1));
    const QByteArray after = fileBytesOrEmpty(dir.file("VRK644b"));
    // The record now opens with portMenuIndex 3 as a little-endian 16-bit value.
    EXPECT_EQ(after.left(2), QByteArray::fromHex("0300"));
    EXPECT_EQ(after.mid(2), before.mid(2));

    // Writing past the end of a missing file fills the gap with zero bytes.
    ASSERT_TRUE(DefaultsFile::writeRecords("other", 2, {r1}));
    const QByteArray other = fileBytesOrEmpty(dir.file("other"));
    EXPECT_EQ(other, QByteArray(46, '\0') + r1.toStored());
    EXPECT_FALSE(DefaultsFile::writeRecords("other", 0, {r1}));
}

TEST(DefaultsFile, AWriteOfTheBytesTheFileHoldsLeavesTheFileAlone) {
    const EditorProfile& p = klx644::klx644Profile();
    // A fixed old modification time shows whether the file was touched at all.
    const QDateTime longAgo(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    struct Case {
        const char* what;
        bool present;
        qint16 portMenuIndex;
        bool rewritten;
    };
    const Case cases[] = {
        {"the same record 1", true, 1, false},
        {"another record 1", true, 4, true},
        {"no file", false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ScopedCurrentDir dir;
        const QByteArray held =
            DefaultsFile::createdRecords(p)[0].toStored() + DefaultsFile::createdRecords(p)[1].toStored() + "tail";
        if (c.present) {
            writeFile(dir.file("VRK644b"), held);
            QFile file(dir.file("VRK644b"));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
        }
        ChannelRecord r1 = DefaultsFile::createdRecord(p.bands[0]);
        r1.portMenuIndex = c.portMenuIndex;
        ASSERT_TRUE(DefaultsFile::writeRecord1(p, "VRK644b", r1));
        // When the file exists, only the first 46 bytes change and the rest, tail included, is
        // kept; with no file, only the record is written.
        const QByteArray expected = c.present ? r1.toStored() + held.mid(ChannelRecord::kStoredSize) : r1.toStored();
        EXPECT_EQ(fileBytesOrEmpty(dir.file("VRK644b")), expected);
        // The first case writes the bytes the file already holds, so its old time must survive.
        EXPECT_EQ(QFileInfo(dir.file("VRK644b")).lastModified().toUTC() != longAgo, c.rewritten);
    }
}

TEST(DefaultsFile, FailedWriteLeavesTheFileThatWasThere) {
    testsupport::ScopedCurrentDir dir;
    DefaultsFile::loadOrCreate(klx644::klx644Profile(), "VRK644b");
    const QByteArray before = fileBytesOrEmpty(dir.file("VRK644b"));
    ChannelRecord r1;
    r1.portMenuIndex = 9;
    {
        // With writes capped at 50 bytes in this block, writing record 1 must fail and leave the
        // old file, as the checks after the block show.
        FileSizeLimit full(50);
        EXPECT_FALSE(DefaultsFile::writeRecord1(klx644::klx644Profile(), "VRK644b", r1));
        // Start-up still gets its records when the rebuilt file cannot be written.
        EXPECT_EQ(DefaultsFile::loadOrCreate(klx644::klx644Profile(), "VRK684b").size(), 2u);
    }
    EXPECT_EQ(fileBytesOrEmpty(dir.file("VRK644b")), before);
    EXPECT_EQ(entries(dir.path()), QStringList{"VRK644b"});
    // A folder that does not exist cannot take the file.
    EXPECT_FALSE(DefaultsFile::writeRecord1(klx644::klx644Profile(), dir.file("no/such/VRK644b"), r1));
}

TEST(DefaultsFile, StartUpWritesThroughALinkOnlyWhenTheUserOrTheFolderOwnerMadeIt) {
    // Making a link owned by another user needs root, so the test is skipped otherwise.
    if (::geteuid() != 0) GTEST_SKIP() << "making another user's link takes root";
    // The body goes on only where inChildProcess returns true, and the link case is then taken
    // from childCase().
    if (!testsupport::inChildProcess(testsupport::linkOwnerCaseNames(), 60000)) return;
    const testsupport::LinkOwnerCase link = testsupport::linkOwnerCase(testsupport::childCase());
    const EditorProfile& p = klx644::klx644Profile();
    testsupport::ScopedCurrentDir dir;
    std::optional<testsupport::ForeignLinkScene> scene;
    ASSERT_NO_FATAL_FAILURE(scene.emplace(dir.path(), QStringList{"VRK644b"}, link.owner));
    // The private text is no defaults file: the start-up takes the created
    // records and writes them where it may.
    const std::vector<ChannelRecord> created = DefaultsFile::createdRecords(p);
    // The link's target holds no defaults file, so the created records come back whoever owns the
    // link.
    EXPECT_EQ(DefaultsFile::loadOrCreate(p, "VRK644b"), created);
    const QByteArray records = created[0].toStored() + created[1].toStored();
    // When the link is followed, the 92 record bytes overwrite the start of the private text and
    // the rest of it stays.
    const QByteArray written = records + scene->privateText().mid(records.size());
    EXPECT_EQ(scene->privateNow(), link.followed ? written : scene->privateText());
    ChannelRecord port = created[0];
    port.portMenuIndex = 3;
    // writeRecord1 must report success exactly when the start-up may follow the link.
    EXPECT_EQ(DefaultsFile::writeRecord1(p, "VRK644b", port), link.followed);
    EXPECT_EQ(scene->privateNow().left(2), link.followed ? QByteArray::fromHex("0300") : scene->privateText().left(2));
    EXPECT_EQ(entries("."), QStringList{"VRK644b"});
}

TEST(DefaultsFile, AFileOverTheBoundKeepsItsRecordsAndDropsTheRest) {
    testsupport::ScopedCurrentDir dir;
    const EditorProfile& p = klx644::klx644Profile();
    std::vector<ChannelRecord> stored = DefaultsFile::createdRecords(p);
    stored[1].portMenuIndex = 5; // no reader takes it, but it is the record's
    const QByteArray records = stored[0].toStored() + stored[1].toStored();
    // Three sizes are tried: the bound, one past it, and 5000 bytes. Only a file within the bound
    // keeps its tail.
    for (const qint64 size : {DefaultsFile::kMaxFileBytes, DefaultsFile::kMaxFileBytes + 1, qint64(5000)}) {
        SCOPED_TRACE(size);
        const QByteArray held = records + QByteArray(size - records.size(), 't');
        writeFile(dir.file("VRK644b"), held);
        ChannelRecord port = stored[0];
        port.portMenuIndex = 3;
        ASSERT_TRUE(DefaultsFile::writeRecord1(p, "VRK644b", port));
        // Over the bound, the file is cut back to its two records, 92 bytes, and record 1 is then
        // replaced.
        const QByteArray kept = size <= DefaultsFile::kMaxFileBytes ? held : records;
        EXPECT_EQ(fileBytesOrEmpty(dir.file("VRK644b")), port.toStored() + kept.mid(ChannelRecord::kStoredSize));
        EXPECT_EQ(entries(dir.path()), QStringList{"VRK644b"});
    }
}

// ---- channel files ------------------------------------------------------------------

TEST(ChannelFile, SplitLinesFollowsTheByteRules) {
    // Only lines ending in LF are kept, each with its line end.
    EXPECT_EQ(ChannelFile::splitLines("a\r\nb\r\n"), (QList<QByteArray>{"a\r\n", "b\r\n"}));
    EXPECT_EQ(ChannelFile::splitLines("a\r\nlast"), QList<QByteArray>{"a\r\n"}); // no LF: dropped
    EXPECT_EQ(ChannelFile::splitLines("a\nb"), QList<QByteArray>{"a\n"});
    // A NUL ends the data: nothing from the NUL on is read, not even a later full line.
    EXPECT_EQ(ChannelFile::splitLines(QByteArray("a\r\nb\0c\r\n", 8)), QList<QByteArray>{"a\r\n"});
    // A NUL at the very start leaves no lines at all.
    EXPECT_EQ(ChannelFile::splitLines(QByteArray("\0a\n", 3)), QList<QByteArray>{});
    EXPECT_EQ(ChannelFile::splitLines(""), QList<QByteArray>{});
    EXPECT_EQ(ChannelFile::splitLines("\n\n"), (QList<QByteArray>{"\n", "\n"}));
}

TEST(ChannelFile, SavedBandsHaveOneCrLfLinePerRowWithTheGuardRowsLast) {
    const EditorProfile& p = klx644::klx644Profile();
    const ChannelTable table = startupTable();

    const QList<QByteArray> vhf = ChannelFile::splitLines(ChannelFile::compose(p, table, 0));
    // Band 0 gives 202 lines: 200 grid rows and then the two guard rows, 200 and 201.
    ASSERT_EQ(vhf.size(), 202);
    for (const QByteArray& line : vhf) EXPECT_TRUE(line.endsWith("\r\n")) << line.constData();
    // A line opens with the three-digit channel, then the padded description, then the receive
    // frequency.
    EXPECT_TRUE(vhf[0].startsWith("001 CHAN 1    157.0000"));
    EXPECT_TRUE(vhf[200].startsWith("201 "));
    // A guard line is 62 bytes, CR LF included.
    EXPECT_EQ(vhf[200].size(), 62);
    EXPECT_TRUE(vhf[201].startsWith("202 "));

    const QByteArray uhf = ChannelFile::compose(p, table, 1);
    // The UHF band has 200 rows, so 200 lines, the last one ended like the rest.
    EXPECT_EQ(ChannelFile::splitLines(uhf).size(), 200);
    EXPECT_TRUE(uhf.endsWith("\r\n"));
    EXPECT_FALSE(uhf.contains("553.0000")); // files never carry the radio exchange
}

TEST(ChannelFile, WrittenFileReadsBackIntoTheSameRows) {
    testsupport::ScopedCurrentDir dir;
    const EditorProfile& p = klx644::klx644Profile();
    const ChannelTable table = startupTable();

    for (int band : {0, 1}) {
        SCOPED_TRACE(band);
        ASSERT_TRUE(ChannelFile::write("a.644", p, table, band));
        const auto lines = ChannelFile::readLines("a.644");
        ASSERT_TRUE(lines.has_value());

        // A fresh 2 × 203 table starts empty, so every row that is checked must come from the
        // file.
        ChannelTable fresh(2, 203);
        std::vector<int> switches;
        int stored = 0;
        // The hooks record band switches and count stored lines: one switch to the file's band and
        // one stored line per row are expected.
        const LineReaderHooks hooks{[&](int b) { switches.push_back(b); },
                                    [&](const LineRead& r) { stored += r.result == LineReadResult::Stored; }};
        const ChannelFile::FileRead read = ChannelFile::readInto(p, *lines, fresh, hooks);
        EXPECT_EQ(read.band, band);
        EXPECT_EQ(switches, std::vector<int>{band});
        // Guard rows count as stored lines too, so band 0 stores 202 and band 1 stores 200.
        EXPECT_EQ(stored, p.bands[static_cast<size_t>(band)].rows);
        for (int row = 0; row < p.bands[static_cast<size_t>(band)].rows; ++row) {
            ChannelRecord expected = table.at(band, row);
            expected.portMenuIndex = 0;
            if (p.isGuardRow(band, row)) {
                // A guard line carries no receive tone, receive code or scan lists.
                expected.rxTone = 0;
                expected.rxCode = 0;
                expected.scanBits = 0;
            }
            EXPECT_EQ(fresh.at(band, row), expected) << row;
        }
        // Written again, the file is the same to the byte.
        EXPECT_EQ(ChannelFile::compose(p, fresh, band), fileBytesOrEmpty(dir.file("a.644")));
    }
}

TEST(ChannelFile, SavingReplacesTheFileWholeAndAFailedSaveKeepsTheOldOne) {
    testsupport::ScopedCurrentDir dir;
    const EditorProfile& p = klx644::klx644Profile();
    const ChannelTable table = startupTable();

    // A 40000-byte file, longer than the saved band, shows that the save leaves no old tail
    // behind.
    writeFile(dir.file("a.644"), QByteArray(40000, 'x'));
    ASSERT_TRUE(ChannelFile::write("a.644", p, table, 1));
    EXPECT_EQ(fileBytesOrEmpty(dir.file("a.644")), ChannelFile::compose(p, table, 1));

    const QByteArray before = fileBytesOrEmpty(dir.file("a.644"));
    {
        // With writes capped at 1000 bytes neither save can finish: a.644 keeps its bytes and
        // b.644 is never created, as the listing below shows.
        FileSizeLimit full(1000);
        EXPECT_FALSE(ChannelFile::write("a.644", p, table, 0));
        EXPECT_FALSE(ChannelFile::write("b.644", p, table, 0));
    }
    EXPECT_EQ(fileBytesOrEmpty(dir.file("a.644")), before);
    EXPECT_EQ(entries(dir.path()), QStringList{"a.644"});
    // A missing file gives no lines at all rather than an empty list.
    EXPECT_FALSE(ChannelFile::readLines(dir.file("missing.644")).has_value());
}

TEST(ChannelFile, SavingUnderALinkWritesTheFileItLeadsTo) {
    testsupport::ScopedCurrentDir dir;
    const EditorProfile& p = klx644::klx644Profile();
    const ChannelTable table = startupTable();
    ASSERT_TRUE(QDir().mkdir(dir.file("files")));
    // The link's target is tried both absent and present: the saved bytes must land at the target
    // and the link must stay a link.
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "a link to a file" : "a link to nothing yet");
        QFile::remove(dir.file("files/a.644"));
        QFile::remove(dir.file("chosen.644"));
        if (present) writeFile(dir.file("files/a.644"), "old");
        ASSERT_TRUE(QFile::link("files/a.644", dir.file("chosen.644")));
        ASSERT_TRUE(ChannelFile::write(dir.file("chosen.644"), p, table, 0));
        EXPECT_EQ(fileBytesOrEmpty(dir.file("files/a.644")), ChannelFile::compose(p, table, 0));
        EXPECT_EQ(QFileInfo(dir.file("chosen.644")).symLinkTarget(), dir.file("files/a.644"));
        // The target's folder must hold only the target, with nothing left over from the save.
        EXPECT_EQ(entries(dir.file("files")), QStringList{"a.644"});
    }
}

TEST(ChannelFile, OnlyARegularFileOfAtMostTheBoundOpens) {
    testsupport::ScopedCurrentDir dir;
    const EditorProfile& p = klx644::klx644Profile();
    const QByteArray band0 = ChannelFile::compose(p, startupTable(), 0);
    writeFile(dir.file("valid.644"), band0);
    // The same lines with NUL bytes behind them, up to the bound and one past it.
    writeFile(dir.file("at-bound.644"), band0 + QByteArray(ChannelFile::kMaxBytes - band0.size(), '\0'));
    // One byte over the bound is refused even though every byte is a line end.
    writeFile(dir.file("over-bound.644"), QByteArray(ChannelFile::kMaxBytes + 1, '\n'));
    // A link that leads to a device must be refused, just as the device itself is.
    ASSERT_TRUE(QFile::link("/dev/zero", dir.file("zero.644")));

    struct Case {
        const char* name;
        QString path;
        qsizetype lines; // -1: the file does not open
    };
    const Case cases[] = {
        {"a valid file", dir.file("valid.644"), 202},
        {"a file of the bound", dir.file("at-bound.644"), 202},
        {"a file just over the bound", dir.file("over-bound.644"), -1},
        {"a device", QStringLiteral("/dev/zero"), -1},
        {"a link to a device", dir.file("zero.644"), -1},
        {"a folder", dir.path(), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto lines = ChannelFile::readLines(c.path);
        EXPECT_EQ(lines ? lines->size() : -1, c.lines);
    }
}

TEST(ChannelFile, AFifoDoesNotOpenAndDoesNotBlock) {
    testsupport::ScopedCurrentDir dir;
    const QByteArray fifo = QFile::encodeName(dir.file("pipe.644"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // The read runs on its own thread, so a blocking open shows up as a missed two-second wait.
    auto reading = std::async(std::launch::async, [&] { return ChannelFile::readLines(dir.file("pipe.644")); });
    const bool returned = reading.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    if (!returned) {
        // Let the blocked opening through: a writer comes and goes.
        const int fd = ::open(fifo.constData(), O_WRONLY);
        if (fd >= 0) ::close(fd);
    }
    EXPECT_TRUE(returned) << "opening a FIFO waits for a writer";
    EXPECT_FALSE(reading.get().has_value());
}

TEST(ChannelFile, OpeningLeavesUnnamedRowsAndAnEmptyFileChoosesNoBand) {
    const EditorProfile& p = klx644::klx644Profile();
    ChannelTable table = startupTable();
    const ChannelTable before = table;
    // With no lines, no band is chosen, which shows as -1.
    EXPECT_EQ(ChannelFile::readInto(p, {}, table).band, -1);

    // A file of a UHF line and a line with tone "00" fills the UHF row only:
    // every later line is read into the chosen band, where the tone is refused.
    ChannelRecord r = before.at(1, 0);
    r.description = FieldText("NEW");
    // A copy of row 9's line with the two characters at byte 43 set to "00", a tone the band
    // refuses.
    QByteArray noTone = buildChannelLine(p, before.at(1, 9), 1, 9, LineTarget::File);
    noTone.replace(43, 2, "00");
    QList<QByteArray> lines = {buildChannelLine(p, r, 1, 3, LineTarget::File) + "\r\n", noTone + "\r\n"};
    const ChannelFile::FileRead read = ChannelFile::readInto(p, lines, table);
    EXPECT_EQ(read.band, 1);
    EXPECT_EQ(read.notRead.refused, 1);
    EXPECT_EQ(table.at(1, 3).description.trimmed(), "NEW");
    // The refused line leaves row 9 as it was, and row 4, named by no line, is untouched.
    EXPECT_EQ(table.at(1, 9), before.at(1, 9));
    EXPECT_EQ(table.at(1, 4), before.at(1, 4));
}

// ---- text export and printout -------------------------------------------------------

namespace {

// The ten cells of a row in grid order: channel, scan lists, description, mode, receive frequency,
// tone and code, then transmit frequency, tone and code. Only the channel, description and receive
// tone and code vary.
RowCells cells(const char* channel, const char* description, const char* rxTone, const char* rxCode) {
    return {channel, "1_3__ ", description, "w ", "157.0000 ", rxTone, rxCode, "157.0000 ", "Off   ", "000 "};
}

std::vector<RowCells> gridRows(int count) {
    std::vector<RowCells> rows;
    for (int r = 1; r <= count; ++r) {
        // Channel cells are three digits and a blank: row 7 gives "007 ".
        QByteArray number = QByteArray::number(r).rightJustified(3, '0') + ' ';
        rows.push_back(cells(number.constData(), "CHAN", "67.0  ", "023 "));
    }
    return rows;
}

} // namespace

TEST(TextExportFile, HeadLinesAndOneLinePerRowEachLedByABlank) {
    std::vector<RowCells> rows = gridRows(200);
    // Guard rows have a named channel cell, an empty receive tone and a blank receive code cell.
    rows.push_back(cells("GD1", "CHAN 201", "", "          "));
    rows.push_back(cells("GD2", "CHAN 202", "", "          "));

    const QList<QByteArray> lines = TextExportFile::lines(rows);
    // Three head lines and one line per row: 3 + 202 = 205.
    ASSERT_EQ(lines.size(), 205);
    EXPECT_EQ(lines[0], "   Basic Information     Rx Information     Tx Information   ");
    EXPECT_EQ(lines[1], " Ch# Scan  Desc     Md   Freq   Tone  Cod   Freq   Tone  Cod ");
    EXPECT_EQ(lines[2], " --------------------- ------------------ ------------------ ");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[i].size(), 61);
    EXPECT_EQ(lines[3], " 001  1_3__  CHAN w  157.0000  67.0   023  157.0000  Off    000  ");
    EXPECT_EQ(lines[204], " GD2 1_3__  CHAN 202 w  157.0000   "
                          "           157.0000  Off    000  ");
    const QByteArray data = TextExportFile::compose(rows);
    // Every line, head lines included, ends in CR LF.
    EXPECT_EQ(data.count("\r\n"), 205);
    EXPECT_TRUE(data.startsWith("   Basic"));
    EXPECT_TRUE(data.endsWith("000  \r\n"));
}

TEST(TextExportFile, WriteReplacesTheFileAndAFailedWriteKeepsIt) {
    testsupport::ScopedCurrentDir dir;
    // A 50000-byte file, longer than the export, shows that write replaces the file whole.
    writeFile(dir.file("list.Txt"), QByteArray(50000, 'x'));
    ASSERT_TRUE(TextExportFile::write("list.Txt", gridRows(200)));
    EXPECT_EQ(fileBytesOrEmpty(dir.file("list.Txt")), TextExportFile::compose(gridRows(200)));
    {
        // Capped at 100 bytes, the three-row export cannot be written, and the 200-row file stays.
        FileSizeLimit full(100);
        EXPECT_FALSE(TextExportFile::write("list.Txt", gridRows(3)));
    }
    EXPECT_EQ(fileBytesOrEmpty(dir.file("list.Txt")), TextExportFile::compose(gridRows(200)));
}

TEST(ChannelListPrintout, PageHeadsAndRowLines) {
    const QList<QByteArray> head = ChannelListPrintout::pageHead();
    ASSERT_EQ(head.size(), 4);
    EXPECT_EQ(head[0], "\r\n\r\n");
    EXPECT_EQ(head[1].size(), 1 + 64);
    EXPECT_EQ(head[2].size(), 1 + 69);
    EXPECT_EQ(head[3].size(), 1 + 67);
    // Each text line of the head starts with a tab.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(head[i][0], '\t');

    EXPECT_EQ(ChannelListPrintout::rowLine(cells("001 ", "CHAN 1", "Off   ", "000 ")),
              "\t001  1_3__ CHAN 1  \tw   157.0000  Off   000  157.0000  Off   000  ");
    // A guard row's empty tone cell prints as six blanks.
    EXPECT_EQ(ChannelListPrintout::rowLine(cells("GD1", "CHAN 201", "", "          ")),
              "\tGD1  1_3__ CHAN 201  \tw   157.0000" + QByteArray(10, ' ') + "157.0000  Off   000  ");
    // A cell longer than six characters gets no padding.
    RowCells wide = cells("001 ", "X", "1234567", "000 ");
    // The seven-character tone runs straight into the code cell "000".
    EXPECT_TRUE(ChannelListPrintout::rowLine(wide).contains("  1234567000  "));
}

TEST(ChannelListPrintout, SixtyRowsAPageWithANewPageBeforeEveryHeadButTheFirst) {
    const auto items = ChannelListPrintout::items(gridRows(202));
    const QList<QByteArray> head = ChannelListPrintout::pageHead();
    std::vector<size_t> newPages;
    std::vector<int> rowsBeforeHead;
    int rowLines = 0;
    // Items are sorted into new-page markers, the head's first item (noting how many rows came
    // before it) and row lines, which are neither.
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind == ChannelListPrintout::Item::NewPage)
            newPages.push_back(i);
        else if (items[i].text == head[0])
            rowsBeforeHead.push_back(rowLines);
        else if (!head.contains(items[i].text))
            ++rowLines;
    }
    EXPECT_EQ(rowLines, 202);
    // 202 rows at 60 per page give four pages, whose heads come after 0, 60, 120 and 180 rows.
    EXPECT_EQ(rowsBeforeHead, (std::vector<int>{0, 60, 120, 180}));
    EXPECT_EQ(newPages.size(), 3u);
    // 202 row lines, four head items on each of four pages, and three new-page markers between the
    // pages.
    EXPECT_EQ(items.size(), 202u + 4 * 4 + 3);
    EXPECT_EQ(items.front().text, "\r\n\r\n");

    testsupport::ScopedFakeServices fakes;
    ChannelListPrintout::print(*platform::services().printer, gridRows(61));
    EXPECT_EQ(fakes.printer.fontName, "Courier New");
    EXPECT_EQ(fakes.printer.fontSize, 9);
    // 61 rows give a head, 60 rows, a new page, a head and the last row: 70 outputs, with the
    // marker at index 64 and the 61st row at 69.
    ASSERT_EQ(fakes.printer.output.size(), 4 + 60 + 1 + 4 + 1);
    EXPECT_EQ(fakes.printer.output[64], testsupport::FakePrinter::kNewPage);
    EXPECT_EQ(fakes.printer.output[69], QString::fromLatin1(ChannelListPrintout::rowLine(gridRows(61)[60])));
}

// The page head's first line, CR LF CR LF, is three empty lines on paper: on
// every page the first header line stands in the fourth line.
TEST(ChannelListPrintout, EveryPageOpensWithThreeEmptyLinesOnThePrintersPage) {
    // Skipped when a printer is installed; the checks below read the PDF files left in the
    // printout folder.
    if (testsupport::printerInstalled()) GTEST_SKIP() << "a printer is installed";
    testsupport::ScopedPrintoutFolder printouts;
    testsupport::ScopedFakeServices fakes; // the clock, and the notice's message box
    platform::Printer& printer = *platform::qtServices().printer;
    ChannelListPrintout::print(printer, gridRows(61));
    printer.endDoc();
    ASSERT_EQ(printouts.pdfFiles().size(), 1);
    const QList<QList<double>> pages =
        testsupport::pdfTextBaselines(printouts.folder().filePath(printouts.pdfFiles().first()));
    ASSERT_EQ(pages.size(), 2);
    for (const QList<double>& baselines : pages) {
        // Each page shows three head text lines, since the CR LF item gives no text, plus 60 row
        // lines on the first page and 1 on the second.
        ASSERT_EQ(baselines.size(), 3 + (&baselines == &pages.first() ? 60 : 1));
        // The header's own lines give the line pitch.
        const double pitch = baselines[1] - baselines[0];
        ASSERT_GT(pitch, 0);
        // The three empty lines put the first baseline between three and four line pitches down
        // the page.
        EXPECT_GT(baselines[0], 3 * pitch) << "first header line at " << baselines[0] << " pt";
        EXPECT_LT(baselines[0], 4 * pitch) << "first header line at " << baselines[0] << " pt";
    }
}
