// A write past the process's file-size limit, or into a pipe nobody reads,
// fails as any failed write does, instead of ending the program, and the
// programs started from it keep the system's own answer to such writes.
#include "platform/files/WriteSignals.h"

#include "platform/files/AtomicWrite.h"
#include "support/ChildRun.h"
#include "support/SideFileNodes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

TEST(FileSizeSignal, AWritePastTheLimitFailsAndTheProgramGoesOn) {
    // In a child process: without the catch the signal would end the test run.
    if (!testsupport::inChildProcess({QStringLiteral("limited")}, 60000)) return;
    platform::catchFileSizeSignal();
    struct sigaction action {};
    ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &action), 0);
    // Caught, not ignored: an ignored signal would stay ignored in a started program.
    EXPECT_NE(action.sa_handler, SIG_IGN);
    EXPECT_NE(action.sa_handler, SIG_DFL);

    testsupport::ScopedCurrentDir dir;
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    limit.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    EXPECT_TRUE(platform::writeFileAtomically(dir.file("small"), QByteArray(1000, 's')));
    EXPECT_FALSE(platform::writeFileAtomically(dir.file("large"), QByteArray(2012, 'l')));
    EXPECT_FALSE(platform::writeFileAtomically(dir.file("small"), QByteArray(2012, 'l')));
    EXPECT_EQ(testsupport::namesBeside(dir.file("small")), "small");
}

TEST(BrokenPipeSignal, AWriteToAPipeNobodyReadsFailsAndTheProgramGoesOn) {
    // In a child process: without the catch the signal would end the test run.
    if (!testsupport::inChildProcess({QStringLiteral("closed pipe")}, 60000)) return;
    platform::catchBrokenPipeSignal();
    struct sigaction action {};
    ASSERT_EQ(::sigaction(SIGPIPE, nullptr, &action), 0);
    EXPECT_NE(action.sa_handler, SIG_IGN);
    EXPECT_NE(action.sa_handler, SIG_DFL);

    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    errno = 0;
    EXPECT_EQ(::write(ends[1], "warning\n", 8), -1);
    EXPECT_EQ(errno, EPIPE);
    ::close(ends[1]);
}
