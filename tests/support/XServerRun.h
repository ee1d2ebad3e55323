#pragma once
// Runs one test of the running test program again, in a child process on a
// real X server: a private Xvfb on a free display, with Qt's xcb platform.
// There the windows are mapped, exposed and drawn as on a user's desktop and
// fill Qt's drawing caches as they do there, which the offscreen platform of
// the other tests does not show.

#include <QString>

#include <gtest/gtest.h>

namespace testsupport {

struct XServerRun {
    bool ran = false;  // false: no X server could be started, `output` says why
    int exitCode = -1; // the child's; 0 when its tests ran and passed
    QString output;    // what the child wrote
    int tests = 1;     // how many tests the child was to run
    // The tests ran in the child (the names matched, none skipped) and passed.
    bool passed() const {
        const QString summary =
            tests == 1 ? QStringLiteral("[  PASSED  ] 1 test.") : QStringLiteral("[  PASSED  ] %1 tests.").arg(tests);
        return ran && exitCode == 0 && output.contains(summary);
    }
};

// Runs the test `testName` ("Suite.Test") of this program on a fresh Xvfb and
// stops the server afterwards.  A pattern ("Suite/*.*") runs every test it
// matches, `tests` of them, on the same server.
XServerRun runTestOnXServer(const QString& testName, int tests = 1);

// The body of a test that runs `testName` (see runTestOnXServer) on a fresh
// Xvfb: passes when the tests passed there, skips when no server can start.
inline void expectPassOnXServer(const QString& testName, int tests = 1) {
    const XServerRun run = runTestOnXServer(testName, tests);
    if (!run.ran) GTEST_SKIP() << run.output.toStdString();
    EXPECT_TRUE(run.passed()) << run.output.toStdString();
}

} // namespace testsupport
