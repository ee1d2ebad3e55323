/*
 * Tests the VRK54 settings record. It checks the exact bytes a first run writes and that a stored
 * record, with bytes after it, is read and written back unchanged. It also covers sixteen-bit
 * little-endian numbers, short records read as zeros, and text fields filled with blanks and cut
 * at a whole character. Further cases cover the serial number in Latin-1 both ways and a failed
 * write leaving the target as it was.
 */
#include "editors/hvn54/AirbandSettings.h"

#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace hvn54;
using testsupport::fileBytesOrEmpty;
using testsupport::writeFile;

namespace {

// A record as another run of the editor (or an older version) left it.
QByteArray storedRecord() {
    // Layout shown by these offsets: bytes 0-1 are the port menu index, 2-3 the channel count and
    // 4-11 the serial number. Recent-file entries follow from 12, each 500 bytes wide, so
    // recentFile(1) starts at 512 and recentFile(2) at 1012.
    QByteArray r(kSettingsRecordLength, ' ');
    r[0] = 2;
    r[1] = 0; // port item 2
    r[2] = 6;
    r[3] = 0; // six channels
    r.replace(4, 8, "SN123456");
    // entry 0: arbitrary bytes that must survive untouched
    for (int i = 0; i < kRecentFileWidth; ++i) r[12 + i] = static_cast<char>(i * 7);
    // The trailing blank is why the reads below compare trimmed text.
    r.replace(512, 11, "/data/a.54 ");
    r.replace(1012, 10, "/data/b.54");
    return r;
}

} // namespace

TEST(AirbandSettings, FirstRunRecordBytes) {
    testsupport::ScopedCurrentDir dir;
    AirbandSettings s;
    // A missing file reads as false and leaves the defaults, with port index 0.
    EXPECT_FALSE(readSettingsFile(settingsPath(), s)); // missing file
    EXPECT_EQ(s.portMenuIndex, 0);
    s.applyFirstRun();
    ASSERT_TRUE(writeSettingsFile(settingsPath(), s));

    const QByteArray bytes = fileBytesOrEmpty(dir.file("VRK54"));
    // 2012 = 2 + 2 + 8 + 4 × 500.
    ASSERT_EQ(bytes.size(), 2012);
    // A first run stores port index 1 and channel count 1, each as two little-endian bytes.
    EXPECT_EQ(bytes.left(4), QByteArray("\x01\x00\x01\x00", 4));
    EXPECT_EQ(bytes.mid(4, 8), QByteArray(8, ' '));
    // Entry 0 is zeros on a first run, while the three entries from 512 are blanks.
    EXPECT_EQ(bytes.mid(12, 500), QByteArray(500, '\0'));
    EXPECT_EQ(bytes.mid(512, 1500), QByteArray(1500, ' '));
}

TEST(AirbandSettings, StoredRecordReadAndWrittenBackUnchanged) {
    testsupport::ScopedCurrentDir dir;
    // The bytes past the record must survive the rewrite too.
    const QByteArray original = storedRecord() + QByteArray("tail bytes of a longer file");
    writeFile(dir.file("VRK54"), original);

    AirbandSettings s;
    ASSERT_TRUE(readSettingsFile(settingsPath(), s));
    EXPECT_EQ(s.portMenuIndex, 2);
    EXPECT_EQ(s.channelCount, 6);
    EXPECT_EQ(s.serialNumberText(), "SN123456");
    EXPECT_EQ(s.recentFile(1).trimmed(), "/data/a.54");
    EXPECT_EQ(s.recentFile(2).trimmed(), "/data/b.54");
    EXPECT_EQ(s.recentFile(3).trimmed(), "");

    ASSERT_TRUE(writeSettingsFile(settingsPath(), s));
    EXPECT_EQ(fileBytesOrEmpty(dir.file("VRK54")), original);
}

TEST(AirbandSettings, NumbersAreSixteenBitLittleEndian) {
    QByteArray r(kSettingsRecordLength, '\0');
    r[0] = 0x02;
    // 0x02 then 0x01 reads as 0x0102 = 258.
    r[1] = 0x01; // 258
    r[2] = static_cast<char>(0xFE);
    // 0xFE then 0xFF reads as 0xFFFE, which is −2 as a signed sixteen-bit number.
    r[3] = static_cast<char>(0xFF); // -2
    const AirbandSettings s = AirbandSettings::fromRecord(r);
    EXPECT_EQ(s.portMenuIndex, 258);
    EXPECT_EQ(s.channelCount, -2);
    EXPECT_EQ(s.toRecord().left(4), r.left(4));
}

TEST(AirbandSettings, ShortFileReadsZerosAndNulEndsAField) {
    // A 12-byte record holds only numbers and the serial number. The NUL at offset 6 ends the
    // number at "AB", the missing recent entries read as empty, and toRecord still gives the full
    // 2012 bytes.
    AirbandSettings s = AirbandSettings::fromRecord(QByteArray("\x03\x00\x06\x00"
                                                               "AB\0CDEFG",
                                                               12));
    EXPECT_EQ(s.portMenuIndex, 3);
    EXPECT_EQ(s.channelCount, 6);
    EXPECT_EQ(s.serialNumberText(), "AB");
    EXPECT_EQ(s.recentFile(1), "");
    EXPECT_EQ(s.toRecord().size(), 2012);

    // Only the first two bytes: the count reads as zero.
    s = AirbandSettings::fromRecord(QByteArray("\x01\x00", 2));
    EXPECT_EQ(s.portMenuIndex, 1);
    EXPECT_EQ(s.channelCount, 0);
}

TEST(AirbandSettings, EmptyFileIsAFirstRun) {
    testsupport::ScopedCurrentDir dir;
    writeFile(dir.file("VRK54"), QByteArray());
    AirbandSettings s;
    // An empty file counts as a first run, like a missing one.
    EXPECT_FALSE(readSettingsFile(settingsPath(), s));
    EXPECT_EQ(s.portMenuIndex, 0);
}

TEST(AirbandSettings, TextsAreBlankFilledAndCutAtAWholeCharacter) {
    struct Case {
        QString text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"12", QByteArray("12      ")},
        {"123456789", QByteArray("12345678")},
        {"", QByteArray(8, ' ')},
    };
    for (const Case& c : cases) {
        AirbandSettings s;
        s.setSerialNumberText(c.text);
        EXPECT_EQ(s.serialNumber, c.bytes) << c.text.toStdString();
    }
    // A character that does not fit whole is left out (UTF-8 here: "é" is 2 bytes).
    const QByteArray cut = fieldBytes(QString::fromUtf8("1234567\xC3\xA9"), 8);
    EXPECT_EQ(cut.size(), 8);
    EXPECT_EQ(fieldText(cut).trimmed(), "1234567");
}

// The serial number goes to the file and back in Latin-1, one byte a
// character: printable characters only, others left out; a NUL ends it.
TEST(AirbandSettings, SerialNumberIsLatin1BothWays) {
    struct Written {
        QString text;
        QByteArray bytes;
        QString readBack;
    };
    const Written written[] = {
        {QString::fromUtf8("ééééÿÿÿÿ"), "\xE9\xE9\xE9\xE9\xFF\xFF\xFF\xFF", QString::fromUtf8("ééééÿÿÿÿ")},
        {QString::fromUtf8("A\u00A0Z~ \u00BF"), "A\xA0Z~ \xBF  ", QString::fromUtf8("A\u00A0Z~ \u00BF  ")},
        {QString::fromUtf8("1\x01"
                           "2\t3\r\n4\x7F"
                           "5\u00856€7\u01008"),
         "12345678", "12345678"},
        {QStringLiteral("AB") + QChar(0) + QStringLiteral("CD"), "ABCD    ", "ABCD    "},
    };
    for (const Written& w : written) {
        AirbandSettings s;
        s.setSerialNumberText(w.text);
        EXPECT_EQ(s.serialNumber, w.bytes) << w.text.toStdString();
        const AirbandSettings read = AirbandSettings::fromRecord(s.toRecord());
        EXPECT_EQ(read.serialNumberText(), w.readBack) << w.text.toStdString();
    }

    struct Read {
        QByteArray bytes;
        QString text;
    };
    const Read reads[] = {
        // A number an older version wrote in UTF-8 reads byte by byte.
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", QString::fromUtf8("Ã©Ã©Ã©Ã©")},
        {QByteArray("A\x01"
                    "B\x7F"
                    "C\x9D"
                    "D\0EF",
                    10),
         "ABCD"},
    };
    for (const Read& r : reads) {
        AirbandSettings s;
        s.serialNumber = r.bytes;
        EXPECT_EQ(s.serialNumberText(), r.text) << r.bytes.toHex().toStdString();
    }
}

TEST(AirbandSettings, FailedWriteKeepsTheOldFile) {
    testsupport::ScopedCurrentDir dir;
    const QString blocked = dir.file("sub");
    QDir().mkdir(blocked);
    AirbandSettings s;
    s.applyFirstRun();
    // The target is a folder: nothing can replace it.
    EXPECT_FALSE(writeSettingsFile(blocked, s));
    EXPECT_TRUE(QFileInfo(blocked).isDir());
    // No temporary or partial file is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);
}
