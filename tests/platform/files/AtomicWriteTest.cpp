// Replacing data files: only a regular file (or nothing) is ever replaced,
// through links the user may follow, and a rewrite that changes no byte does
// not happen.  Where the system or the file system lacks a way, the file is
// written another way; a write that fails names its cause.
#include "platform/files/AtomicWrite.h"

#include "support/ChildRun.h"
#include "support/FailingCalls.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/ForeignLink.h"
#include "support/SideFileNodes.h"
#include "support/TempDir.h"
#include "support/UnprivilegedUser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::FileError;
using platform::fileError;
using platform::systemError;
using testsupport::fileBytes;
using testsupport::writeFile;

namespace {

// Far above a child's run in the sanitizer build on a busy machine.
constexpr int kChildLimitMs = 60000;

ino_t inode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// The permission bits of the file at `path` (through links), -1 where there is none.
int modeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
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
        const std::error_code cause =
            node == "link into no folder" ? systemError(ENOENT) : fileError(FileError::NotARegularFile);
        const std::string names = testsupport::namesBeside(path);
        const std::string before = testsupport::nodeAt(path);
        EXPECT_EQ(platform::writeFileAtomically(path, "bytes").cause, cause);
        EXPECT_EQ(platform::writeFileBytes(path, 0, "bytes", 100, 0).cause, cause);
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
    // Refused as the system refuses a link it may not follow.
    const std::error_code cause = link.followed ? std::error_code() : systemError(EACCES);
    EXPECT_EQ(platform::writeFileAtomically(scene->link("whole"), "whole").cause, cause);
    EXPECT_EQ(scene->privateNow(), link.followed ? QByteArray("whole") : scene->privateText());
    EXPECT_EQ(platform::writeFileBytes(scene->link("bytes"), 2, "put", 100, 0).cause, cause);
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
        EXPECT_EQ(bool(platform::writeFileBytes(path, c.offset, c.bytes, c.maxBytes, c.keptBytes)), c.written);
        EXPECT_EQ(fileBytes(path), c.after);
        if (c.before == c.after) {
            EXPECT_EQ(inode(path), before) << "the file was replaced";
        }
    }
}

// The ways round a missing feature: the file system makes no file without a
// name, or the system links none by its descriptor (older systems without the
// privilege, and by its path under /proc where /proc is missing).  Each way
// writes the same bytes with the same mode, through a link, to a name of the
// longest length a folder takes, and leaves no other name in either folder.
TEST(AtomicWrite, EveryWayRoundAMissingFeatureWritesTheSameFile) {
    const QStringList ways = {"default", "no link by descriptor", "no unnamed link", "no O_TMPFILE"};
    if (!testsupport::inChildProcess(ways, kChildLimitMs)) return;
    const QString way = testsupport::childCase();
    bool failing = true;
    if (way == ways[1]) failing = testsupport::failLinksByDescriptor(false);
    if (way == ways[2]) failing = testsupport::failLinksByDescriptor(true);
    if (way == ways[3]) failing = testsupport::failUnnamedFiles();
    ASSERT_TRUE(failing);
    ::umask(022);
    const QString longest(NAME_MAX, QLatin1Char('n'));
    struct Case {
        const char* what;
        const char* chosen; // the name chosen, in "chosen"; a link to "../sub/<name>" where `link` is set
        bool link;
        int modeBefore; // the file's before the write; -1: no file
        int modeAfter;
    };
    const Case cases[] = {
        {"a new file", "file", false, -1, 0644},
        {"an existing 0640 file", "file", false, 0640, 0640},
        {"through a link", "file", true, 0640, 0640},
        {"the longest name", nullptr, false, 0600, 0600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::ScopedCurrentDir dir;
        ASSERT_TRUE(QDir().mkpath(dir.file("chosen")));
        ASSERT_TRUE(QDir().mkpath(dir.file("sub")));
        const QString name = c.chosen ? QString::fromLatin1(c.chosen) : longest;
        const QString chosen = dir.file("chosen/" + name);
        const QString file = c.link ? dir.file("sub/" + name) : chosen;
        if (c.link) {
            ASSERT_TRUE(QFile::link("../sub/" + name, chosen));
        }
        if (c.modeBefore >= 0) {
            writeFile(file, "old bytes, more of them than the new");
            ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), mode_t(c.modeBefore)), 0);
        }
        const std::string chosenNames = testsupport::namesIn(QDir(dir.file("chosen")));
        EXPECT_EQ(platform::writeFileAtomically(chosen, "new bytes").cause, std::error_code());
        EXPECT_EQ(fileBytes(file), "new bytes");
        EXPECT_EQ(modeOf(file), c.modeAfter);
        EXPECT_EQ(testsupport::nodeAt(chosen), c.link ? "link to " + file.toStdString() : "file");
        EXPECT_EQ(testsupport::namesIn(QDir(dir.file("chosen"))), c.modeBefore >= 0 || c.link ? chosenNames : "file");
        EXPECT_EQ(testsupport::namesIn(QDir(dir.file("sub"))), c.link ? "file" : "");
    }
}

// Only the answers of a file system that makes no file without a name send
// the bytes to a named file: any other (a full disk, a quota) is the
// folder's, and is the write's cause.
TEST(AtomicWrite, OnlyANotSupportedAnswerToAFileWithoutANameFallsBack) {
    struct Case {
        const char* answer;
        int error;
        bool written;
    };
    const Case cases[] = {
        {"EOPNOTSUPP", EOPNOTSUPP, true}, {"EISDIR", EISDIR, true},  {"EINVAL", EINVAL, true},
        {"ENOSPC", ENOSPC, false},        {"EDQUOT", EDQUOT, false}, {"EACCES", EACCES, false},
    };
    QStringList answers;
    for (const Case& c : cases) answers << c.answer;
    if (!testsupport::inChildProcess(answers, kChildLimitMs)) return;
    const Case& c = cases[answers.indexOf(testsupport::childCase())];
    ASSERT_TRUE(testsupport::failUnnamedFiles(c.error));
    testsupport::ScopedCurrentDir dir;
    writeFile(dir.file("file"), "old");
    EXPECT_EQ(platform::writeFileAtomically(dir.file("file"), "new").cause,
              c.written ? std::error_code() : systemError(c.error));
    EXPECT_EQ(fileBytes(dir.file("file")), QByteArray(c.written ? "new" : "old"));
    EXPECT_EQ(testsupport::namesIn(QDir(dir.path())), "file");
}

// What the system answers a write that cannot be made, for a new file and for
// one already there, each written whole and with bytes put in: the file stays
// as it was, no other name is left beside it, and the answer is the cause.
TEST(AtomicWrite, AWriteThatFailsNamesItsCause) {
    struct Case {
        const char* what;
        int cause;
    };
    const Case cases[] = {
        {"a full disk", ENOSPC},
        {"a file-size limit", EFBIG},
        {"a folder the user may not write", EACCES},
        {"a name below a file", ENOTDIR},
    };
    // Of a size no other write of the test takes.
    const QByteArray bytes(10007, 'n');
    QStringList causes;
    for (const Case& c : cases) causes << c.what;
    if (testsupport::childCase().isEmpty()) {
        // The folders are the test's, so that it clears them away whoever the child became.
        const QTemporaryDir top;
        ASSERT_EQ(::chmod(QFile::encodeName(top.path()).constData(), 0755), 0);
        QStringList folders;
        for (const QString& cause : causes) folders << top.path() + '/' + QString::number(folders.size()) + ' ' + cause;
        testsupport::inChildProcess(folders, kChildLimitMs);
        for (const QString& folder : folders) ::chmod(QFile::encodeName(folder).constData(), 0755);
        return;
    }
    const QString folder = testsupport::childCase();
    const Case& c = cases[causes.indexOf(folder.section(' ', 1))];
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(folder + "/old", "old");
    writeFile(folder + "/plain", "not a folder");
    std::optional<testsupport::FileSizeLimit> limit;
    if (c.cause == ENOSPC) {
        ASSERT_TRUE(testsupport::failWritesOfSize(unsigned(bytes.size()), ENOSPC));
    }
    if (c.cause == EFBIG) limit.emplace(bytes.size() / 2);
    if (c.cause == EACCES) {
        // The file may be written, its folder not.
        ASSERT_EQ(::chmod(QFile::encodeName(folder + "/old").constData(), 0666), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
        ASSERT_TRUE(testsupport::becomeOrdinaryUser());
    }
    const std::string names = testsupport::namesIn(QDir(folder));
    for (const QString& name : {QString("new"), QString("old")}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = folder + (c.cause == ENOTDIR ? "/plain/" : "/") + name;
        EXPECT_EQ(platform::writeFileAtomically(path, bytes).cause, systemError(c.cause));
        EXPECT_EQ(platform::writeFileBytes(path, 0, bytes, bytes.size(), 0).cause, systemError(c.cause));
        EXPECT_EQ(testsupport::namesIn(QDir(folder)), names);
    }
    EXPECT_EQ(fileBytes(folder + "/old"), "old");
}
