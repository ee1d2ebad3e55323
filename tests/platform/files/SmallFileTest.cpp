// Reading data files: a regular file only, reached through links or not,
// opened without waiting and read no further than the bound.
#include "platform/files/SmallFile.h"

#include "platform/files/FileKind.h"
#include "support/FileBytes.h"
#include "support/SideFileNodes.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <optional>
#include <unistd.h>

using testsupport::writeFile;

namespace {

QString shown(const std::optional<QByteArray>& bytes) {
    return bytes ? QString::fromLatin1(*bytes) : QStringLiteral("<nothing>");
}

} // namespace

TEST(SmallFile, OnlyARegularFileIsReadAndNoFurtherThanTheBound) {
    testsupport::ScopedCurrentDir dir;
    writeFile(dir.file("data"), "0123456789");
    ASSERT_TRUE(QFile::link(dir.file("data"), dir.file("link to data")));
    ASSERT_TRUE(QFile::link(dir.file("nothing"), dir.file("link to nothing")));
    for (const QString& node : testsupport::kOddNodes)
        ASSERT_TRUE(testsupport::makeOddNode(node, dir.file(testsupport::oddNodeFileName(node))));
    // A FIFO with a writer and bytes waiting in it is no file either.
    const int writer = ::open(QFile::encodeName(dir.file("fifo")).constData(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, "fifo", 4), 4);

    struct Case {
        const char* name;
        platform::FileKind kind;
        const char* whole; // readSmallFile with a bound of 10 bytes, then of 9
        const char* cut;
        const char* head; // readFileHead of 4 bytes
    };
    using platform::FileKind;
    const char* no = "<nothing>";
    const Case cases[] = {
        {"data", FileKind::Regular, "0123456789", no, "0123"},
        {"link to data", FileKind::Regular, "0123456789", no, "0123"},
        {"missing", FileKind::Missing, no, no, no},
        {"link to nothing", FileKind::Other, no, no, no},
        {"fifo", FileKind::Other, no, no, no},
        {"link to _dev_zero", FileKind::Other, no, no, no},
        {"folder", FileKind::Other, no, no, no},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.file(QString::fromLatin1(c.name));
        EXPECT_EQ(platform::fileKind(path), c.kind);
        EXPECT_EQ(shown(platform::readSmallFile(path, 10)), c.whole);
        EXPECT_EQ(shown(platform::readSmallFile(path, 9)), c.cut);
        EXPECT_EQ(shown(platform::readFileHead(path, 4)), c.head);
    }
    ::close(writer);
}
