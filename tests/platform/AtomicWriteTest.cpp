// Replacing data files: only a regular file (or nothing) is ever replaced, and
// a rewrite that changes no byte does not happen.
#include "platform/AtomicWrite.h"

#include "support/FileBytes.h"
#include "support/SideFileNodes.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

using testsupport::fileBytes;
using testsupport::writeFile;

namespace {

ino_t inode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

TEST(AtomicWrite, NothingButARegularFileIsReplaced) {
    testsupport::ScopedCurrentDir dir;
    QStringList nodes;
    for (const QString& node : testsupport::kOddNodes) {
        nodes << testsupport::oddNodeFileName(node);
        ASSERT_TRUE(testsupport::makeOddNode(node, dir.file(nodes.back())));
    }
    // A link to a FIFO, and one that leads nowhere.
    ASSERT_TRUE(QFile::link(dir.file("fifo"), dir.file("link to fifo")));
    ASSERT_TRUE(QFile::link(dir.file("nothing"), dir.file("link to nothing")));
    nodes << QStringLiteral("link to fifo") << QStringLiteral("link to nothing");
    for (const QString& node : nodes) {
        SCOPED_TRACE(node.toStdString());
        const QString path = dir.file(node);
        const std::string names = testsupport::namesBeside(path);
        const std::string before = testsupport::nodeAt(path);
        EXPECT_FALSE(platform::writeFileAtomically(path, "bytes"));
        EXPECT_FALSE(platform::writeFileBytes(path, 0, "bytes", 100));
        EXPECT_EQ(testsupport::nodeAt(path), before);
        EXPECT_EQ(testsupport::nodeAt(dir.file("fifo")), "fifo");
        EXPECT_EQ(testsupport::namesBeside(path), names);
    }

    // A link to a regular file replaces the file it leads to.
    writeFile(dir.file("data"), "old");
    ASSERT_TRUE(QFile::link(dir.file("data"), dir.file("link to data")));
    EXPECT_TRUE(platform::writeFileAtomically(dir.file("link to data"), "new"));
    EXPECT_EQ(fileBytes(dir.file("data")), "new");
    EXPECT_EQ(testsupport::nodeAt(dir.file("link to data")), "link to " + dir.file("data").toStdString());
}

TEST(AtomicWrite, BytesPutIntoAFileKeepEveryOtherByte) {
    testsupport::ScopedCurrentDir dir;
    const QString path = dir.file("data");
    struct Case {
        QByteArray before; // null: no file
        qint64 offset;
        const char* bytes;
        qint64 maxBytes;
        bool written;
        QByteArray after;
    };
    const Case cases[] = {
        {QByteArray(), 2, "ab", 100, true, QByteArray("\0\0ab", 4)},
        {"0123456789", 2, "ab", 100, true, "01ab456789"},
        {"0123", 2, "abcd", 100, true, "01abcd"},
        {"01", 4, "ab", 100, true, QByteArray("01\0\0ab", 6)},
        // The bytes stand there already: only they are read, and the file stays.
        {"01ab456789", 2, "ab", 5, true, "01ab456789"},
        // A rewrite reads the file whole: one past the bound stays as it is.
        {"0123456789", 2, "ab", 9, false, "0123456789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.before.isNull() ? "no file" : c.before.constData()) << ", " << c.bytes
                                        << " at " << c.offset);
        QFile::remove(path);
        if (!c.before.isNull()) writeFile(path, c.before);
        const ino_t before = inode(path);
        EXPECT_EQ(platform::writeFileBytes(path, c.offset, c.bytes, c.maxBytes), c.written);
        EXPECT_EQ(fileBytes(path), c.after);
        if (c.before == c.after) {
            EXPECT_EQ(inode(path), before) << "the file was replaced";
        }
    }
}
