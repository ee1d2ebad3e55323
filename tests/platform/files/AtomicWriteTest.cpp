// Replacing data files: only a regular file (or nothing) is ever replaced,
// through links the user may follow, and a rewrite that changes no byte does
// not happen.
#include "platform/files/AtomicWrite.h"

#include "support/ChildRun.h"
#include "support/FileBytes.h"
#include "support/ForeignLink.h"
#include "support/SideFileNodes.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testsupport::fileBytes;
using testsupport::writeFile;

namespace {

// Far above a child's run in the sanitizer build on a busy machine.
constexpr int kChildLimitMs = 60000;

ino_t inode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Whether the file system of `folder` makes files without a name.
bool makesUnnamedFiles(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// Runs `write` in a child process that the system kills part-way through
// its write, as a crash or a kill would; its signal, or 0 when it ended
// otherwise.
template <class Write>
int killedWhileWriting(Write write) {
    const pid_t child = ::fork();
    if (child == 0) {
        // The default action of the file-size signal ends the child at the
        // write past its limit, without a core file.
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        write();
        ::_exit(0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return 0;
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

} // namespace

TEST(AtomicWrite, AWriterKilledBeforeTheFileIsWholeLeavesNothingBesideIt) {
    if (!makesUnnamedFiles(QDir::tempPath())) GTEST_SKIP() << "the file system here makes no file without a name";
    const QByteArray bytes(64 * 1024, 'n');
    for (const bool whole : {true, false}) {
        SCOPED_TRACE(whole ? "written whole" : "bytes put in");
        testsupport::ScopedCurrentDir dir;
        const QString path = dir.file("data");
        writeFile(path, "old");
        const int signal = killedWhileWriting([&] {
            if (whole)
                platform::writeFileAtomically(path, bytes);
            else
                platform::writeFileBytes(path, 0, bytes, bytes.size(), 0);
        });
        EXPECT_EQ(signal, SIGXFSZ);
        EXPECT_EQ(fileBytes(path), "old");
        EXPECT_EQ(testsupport::namesBeside(path), "data");
    }
}

TEST(AtomicWrite, NothingButARegularFileIsReplaced) {
    testsupport::ScopedCurrentDir dir;
    QStringList nodes;
    for (const QString& node : testsupport::kOddNodes) {
        nodes << testsupport::oddNodeFileName(node);
        ASSERT_TRUE(testsupport::makeOddNode(node, dir.file(nodes.back())));
    }
    // A link to a FIFO, and one to a file in a folder that is not there.
    ASSERT_TRUE(QFile::link(dir.file("fifo"), dir.file("link to fifo")));
    ASSERT_TRUE(QFile::link(dir.file("no folder/file"), dir.file("link into no folder")));
    nodes << QStringLiteral("link to fifo") << QStringLiteral("link into no folder");
    for (const QString& node : nodes) {
        SCOPED_TRACE(node.toStdString());
        const QString path = dir.file(node);
        const std::string names = testsupport::namesBeside(path);
        const std::string before = testsupport::nodeAt(path);
        EXPECT_FALSE(platform::writeFileAtomically(path, "bytes"));
        EXPECT_FALSE(platform::writeFileBytes(path, 0, "bytes", 100, 0));
        EXPECT_EQ(testsupport::nodeAt(path), before);
        EXPECT_EQ(testsupport::nodeAt(dir.file("fifo")), "fifo");
        EXPECT_EQ(testsupport::namesBeside(path), names);
    }
}

TEST(AtomicWrite, ALinkIsWrittenAtTheFileItLeadsTo) {
    struct Case {
        const char* what;
        QByteArray before; // the file the links lead to; null: none
        QStringList links; // each link leads to the next, the last to "sub/data"
    };
    const Case cases[] = {
        {"a link to a file", "old", {"../sub/data"}},
        {"a link to nothing yet", QByteArray(), {"../sub/data"}},
        {"a link to a link to a file", "old", {"chained", "../sub/data"}},
        {"a link to a link to nothing yet", QByteArray(), {"chained", "../sub/data"}},
        {"an absolute link to nothing yet", QByteArray(), {"<absolute>"}},
    };
    for (const Case& c : cases) {
        for (const bool whole : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.what << (whole ? ", written whole" : ", bytes put in"));
            testsupport::ScopedCurrentDir dir;
            ASSERT_TRUE(QDir().mkpath(dir.file("sub")));
            ASSERT_TRUE(QDir().mkpath(dir.file("chosen")));
            const QString data = dir.file("sub/data");
            if (!c.before.isNull()) writeFile(data, c.before);
            // The chosen name, and each link after it, in "chosen".
            QString at = dir.file("chosen/name");
            for (const QString& target : c.links) {
                const QString leadsTo = target == "<absolute>" ? data : target;
                ASSERT_TRUE(::symlink(QFile::encodeName(leadsTo).constData(), QFile::encodeName(at).constData()) == 0);
                at = dir.file("chosen/" + target);
            }
            const std::string links = testsupport::namesIn(QDir(dir.file("chosen")));
            const std::string chosen = testsupport::nodeAt(dir.file("chosen/name"));
            EXPECT_TRUE(whole ? platform::writeFileAtomically(dir.file("chosen/name"), "new")
                              : platform::writeFileBytes(dir.file("chosen/name"), 0, "new", 100, 0));
            EXPECT_EQ(fileBytes(data), "new");
            EXPECT_EQ(testsupport::namesIn(QDir(dir.file("chosen"))), links);
            EXPECT_EQ(testsupport::nodeAt(dir.file("chosen/name")), chosen);
            EXPECT_EQ(testsupport::namesIn(QDir(dir.file("sub"))), "data");
        }
    }
}

TEST(AtomicWrite, ALinkIsWrittenThroughOnlyWhenTheUserOrTheFolderOwnerMadeIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "making another user's link takes root";
    if (!testsupport::inChildProcess(testsupport::linkOwnerCaseNames(), kChildLimitMs)) return;
    const testsupport::LinkOwnerCase link = testsupport::linkOwnerCase(testsupport::childCase());
    testsupport::ScopedCurrentDir dir;
    std::optional<testsupport::ForeignLinkScene> scene;
    ASSERT_NO_FATAL_FAILURE(scene.emplace(dir.path(), QStringList{"whole", "bytes"}, link.owner));
    const std::string whole = testsupport::nodeAt(scene->link("whole"));
    EXPECT_EQ(platform::writeFileAtomically(scene->link("whole"), "whole"), link.followed);
    EXPECT_EQ(scene->privateNow(), link.followed ? QByteArray("whole") : scene->privateText());
    EXPECT_EQ(platform::writeFileBytes(scene->link("bytes"), 2, "put", 100, 0), link.followed);
    EXPECT_EQ(scene->privateNow(), link.followed ? QByteArray("whput") : scene->privateText());
    EXPECT_EQ(testsupport::nodeAt(scene->link("whole")), whole);
    EXPECT_EQ(testsupport::namesBeside(scene->link("whole")), "bytes whole");
}

TEST(AtomicWrite, BytesPutIntoAFileKeepEveryOtherByte) {
    testsupport::ScopedCurrentDir dir;
    const QString path = dir.file("data");
    struct Case {
        QByteArray before; // null: no file
        qint64 offset;
        const char* bytes;
        qint64 maxBytes;
        qint64 keptBytes;
        bool written;
        QByteArray after;
    };
    const Case cases[] = {
        {QByteArray(), 2, "ab", 100, 0, true, QByteArray("\0\0ab", 4)},
        {"0123456789", 2, "ab", 100, 0, true, "01ab456789"},
        {"0123", 2, "abcd", 100, 0, true, "01abcd"},
        {"01", 4, "ab", 100, 0, true, QByteArray("01\0\0ab", 6)},
        // The bytes stand there already: the file stays, past the bound or not.
        {"01ab456789", 2, "ab", 5, 0, true, "01ab456789"},
        // One past the bound keeps the bytes its readers read, and drops the rest.
        {"0123456789", 2, "ab", 9, 6, true, "01ab45"},
        {"0123456789", 2, "ab", 9, 0, true, "01ab"},
        {"0123456789", 2, "ab", 10, 0, true, "01ab456789"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.before.isNull() ? "no file" : c.before.constData()) << ", " << c.bytes
                                        << " at " << c.offset);
        QFile::remove(path);
        if (!c.before.isNull()) writeFile(path, c.before);
        const ino_t before = inode(path);
        EXPECT_EQ(platform::writeFileBytes(path, c.offset, c.bytes, c.maxBytes, c.keptBytes), c.written);
        EXPECT_EQ(fileBytes(path), c.after);
        if (c.before == c.after) {
            EXPECT_EQ(inode(path), before) << "the file was replaced";
        }
    }
}
