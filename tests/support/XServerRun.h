#pragma once
// Runs one test of the running test program again, in a child process on a
// real X server: a private Xvfb on a free display, with Qt's xcb platform.
// There the windows are mapped, exposed and drawn as on a user's desktop and
// fill Qt's drawing caches as they do there, which the offscreen platform of
// the other tests does not show.

#include <QString>

namespace testsupport {

struct XServerRun {
    bool ran = false;  // false: no X server could be started, `output` says why
    int exitCode = -1; // the child's; 0 when its test ran and passed
    QString output;    // what the child wrote
    // The test ran in the child (the name matched) and passed.
    bool passed() const { return ran && exitCode == 0 && output.contains(QLatin1String("[  PASSED  ] 1 test.")); }
};

// Runs the test `testName` ("Suite.Test") of this program on a fresh Xvfb and
// stops the server afterwards.
XServerRun runTestOnXServer(const QString& testName);

} // namespace testsupport
