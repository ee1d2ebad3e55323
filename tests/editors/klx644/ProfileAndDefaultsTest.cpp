// The KLX-644's band choice and the records and defaults file it creates.

#include "editors/klx644/Klx644Profile.h"
#include "editors/pattern/data/ChannelRecord.h"
#include "editors/pattern/data/DefaultsFile.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace pattern;
using testsupport::fileBytesOrEmpty;

namespace {

// Lists every regular file in the folder, hidden ones included, so a test can show that creating
// the defaults leaves no other file beside them.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(Klx644Profile, BandChoiceFromTheReceiveFrequency) {
    const EditorProfile& p = klx644::klx644Profile();
    // 174.0 still picks band 0 and 174.0125 picks band 1, so the split lies just above 174 MHz; a
    // frequency of 0 falls into band 0.
    EXPECT_EQ(p.chooseBand(174.0, {}), 0);
    EXPECT_EQ(p.chooseBand(174.0125, {}), 1);
    EXPECT_EQ(p.chooseBand(0, {}), 0);
}

TEST(ChannelRecord, CreatedKlx644BandZeroRecordIsItsFortySixBytes) {
    const ChannelRecord record = DefaultsFile::createdRecord(klx644::klx644Profile().bands[0]);
    // 4 + 10 + 2 + 10 + 4 + 10 + 6 bytes: the trailing six are the four-byte 0x3f value followed
    // by two zero bytes.
    const QByteArray expected = QByteArray::fromHex("0100"
                                                    "0000") +
                                "Channels  " + QByteArray::fromHex("0100") + "157.0000  " +
                                QByteArray::fromHex("3f00"
                                                    "0000") +
                                "157.0000  " +
                                QByteArray::fromHex("3f00"
                                                    "0000"
                                                    "0000");
    ASSERT_EQ(expected.size(), 46);
    EXPECT_EQ(record.toStored(), expected);
}

TEST(DefaultsFile, CreatedKlx644FileIsItsNinetyTwoBytes) {
    testsupport::ScopedCurrentDir dir;
    // Run in a fresh current folder, so the defaults file does not exist yet and is created, one
    // record per band.
    const auto records = DefaultsFile::loadOrCreate(klx644::klx644Profile(), "VRK644b");
    ASSERT_EQ(records.size(), 2u);
    const QByteArray data = fileBytesOrEmpty(dir.file("VRK644b"));
    const QByteArray ints = QByteArray::fromHex("3f000000");
    // Two 46-byte records back to back, band 0 then band 1, differing only in the 157 versus 457
    // frequencies.
    const QByteArray expected = QByteArray::fromHex("01000000") + "Channels  " + QByteArray::fromHex("0100") +
                                "157.0000  " + ints + "157.0000  " + ints + QByteArray::fromHex("0000") +
                                QByteArray::fromHex("01000000") + "Channels  " + QByteArray::fromHex("0100") +
                                "457.0000  " + ints + "457.0000  " + ints + QByteArray::fromHex("0000");
    EXPECT_EQ(data.size(), 92);
    EXPECT_EQ(data, expected);
    // The defaults file is the only file written.
    EXPECT_EQ(entries(dir.path()), QStringList{"VRK644b"});
}
