/*
 * Tests the .54 channel file. parseChannelFile reads up to n CRLF-ended lines from the first 1000
 * bytes, takes the first seven characters of each after leading blanks and stops at the first line
 * that fails the airband check. It also checks that a written file replaces a longer one whole,
 * that reading a missing path creates nothing, and the preset and base name helpers.
 */
#include "editors/hvn54/ChannelFile54.h"

#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace hvn54;

namespace {

QStringList texts(const QList<AirbandRow>& rows) {
    QStringList out;
    // Each row becomes its frequency text with "/W" for wide or "/N" for narrow.
    for (const AirbandRow& r : rows) out << r.frequency + (r.wide ? "/W" : "/N");
    return out;
}

// Six lines of nine bytes each, seven characters plus CRLF.
const QByteArray kSixLines = "118.000\r\n118.005\r\n118.025\r\n136.975\r\n137.010\r\n121.500\r\n";

} // namespace

TEST(ChannelFileReader, Table) {
    struct Case {
        const char* name;
        QByteArray contents;
        int n;
        QStringList rows;
    };
    const Case cases[] = {
        {"1-channel mode reads one line of six", kSixLines, 1, {"118.000/W"}},
        {"6-channel mode reads all six",
         kSixLines,
         6,
         {"118.000/W", "118.005/N", "118.025/W", "136.975/W", "137.010/N", "121.500/W"}},
        {"third line 118.020 stops after two rows",
         "118.000\r\n118.005\r\n118.020\r\n136.975\r\n",
         6,
         {"118.000/W", "118.005/N"}},
        {"one-line file in 6-channel mode", "121.500\r\n", 6, {"121.500/W"}},
        {"one line without CR", "121.500", 6, {"121.500/W"}},
        {"LF-only lines give the first line only", "118.000\n118.025\n118.050\n", 6, {"118.000/W"}},
        {"characters after the seventh are skipped",
         "118.000 channel one\r\n118.025xyz\r\n",
         6,
         {"118.000/W", "118.025/W"}},
        {"leading blanks are trimmed", "   118.000\r\n118.025\r\n", 6, {"118.000/W", "118.025/W"}},
        {"empty file", "", 6, {}},
        {"garbage", "\x01\xff\xfe garbage\r\n", 6, {}},
        {"texts that pass read in their row form",
         "+118.00\r\n0127.05\r\n0000138\r\n",
         6,
         {"118.000/W", "127.050/W", "138.000/W"}},
    };
    for (const Case& c : cases) EXPECT_EQ(texts(parseChannelFile(c.contents, c.n)), c.rows) << c.name;
}

TEST(ChannelFileReader, OnlyTheFirst1000BytesCount) {
    QByteArray contents(995, ' ');
    // 995 blanks plus 5 characters reach the 1000-byte limit, leaving "118.0", which fails.
    contents += "118.025\r\n"; // cut after 5 characters
    EXPECT_TRUE(parseChannelFile(contents, 6).isEmpty());
}

TEST(ChannelFileWriter, ReplacesALongerFileWhole) {
    testsupport::ScopedCurrentDir dir;
    const QString path = dir.file("plane.54");
    const QStringList rows = {"118.000", "118.005", "118.025", "136.975", "137.010", "121.500"};
    for (int n : {1, 6}) {
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(300, 'x'));
        }
        ASSERT_TRUE(writeWholeFile(path, channelFileBytes(rows, n)));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The 300 old bytes are gone: the file is 9 bytes for one channel or 54 for six.
        EXPECT_EQ(bytes.size(), n * 9);
        EXPECT_TRUE(bytes.startsWith("118.000\r\n"));
        EXPECT_EQ(texts(parseChannelFile(bytes, 6)).size(), n);
    }
}

TEST(ChannelFileReader, MissingFileIsNotCreated) {
    testsupport::ScopedCurrentDir dir;
    QByteArray contents;
    EXPECT_FALSE(readChannelFileStart(dir.file("gone.54"), contents));
    EXPECT_FALSE(QFile::exists(dir.file("gone.54")));
    // A folder path also reads as false.
    EXPECT_FALSE(readChannelFileStart(dir.path(), contents)); // a folder
}

TEST(ChannelFileNames, PresetAndBaseName) {
    EXPECT_EQ(presetFileName("/home/t/plane.54"), "/home/t/plane");
    // The name is cut at the first dot in the whole path, even one inside a folder name.
    EXPECT_EQ(presetFileName("/home/t.v/plane.54"), "/home/t");
    EXPECT_EQ(presetFileName("/home/t/plane"), "/home/t/plane");
    EXPECT_EQ(presetFileName(""), "");
    EXPECT_EQ(fileBaseName("/home/t/plane.54"), "plane.54");
    EXPECT_EQ(fileBaseName("plane.54"), "plane.54");
}
