#pragma once
// Runs the running test program's tests again in child processes, bounded in
// time: for a step that, when it goes wrong, waits for good (an opening of a
// FIFO that waits for a writer) or takes memory without end (a read of
// /dev/zero), so that such a fault fails its test instead of stopping the run.

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

namespace testsupport {

struct ChildRun {
    bool finished = false; // false: stopped at its time limit
    int exitCode = -1;     // the child's; 0 when its test ran and passed
    QString output;        // what the child wrote
    // The test ran in the child (the name matched) and passed.
    bool passed() const { return finished && exitCode == 0 && output.contains(QLatin1String("[  PASSED  ] 1 test.")); }
};

// One test ("Suite.Test") of this program in a child process, started at once.
class ChildTest {
public:
    ChildTest(const QString& testName, const QProcessEnvironment& environment);
    // Waits for the child up to `milliseconds`; true once it has ended, or has
    // been stopped for taking memory without end.
    bool settle(int milliseconds);
    // Waits for the child until `deadline`, and stops it then.
    ChildRun finish(QDeadlineTimer deadline);

private:
    std::unique_ptr<QProcess> process_;
    QString stopped_; // why the child was stopped, if it was
};

// Starts the running test again in a child process for `testCase` (see
// childCase()), at once and without waiting for it.
ChildTest childOfRunningTest(const QString& testCase);

// In the test run itself: runs the running test again once for each of
// `cases`, each in a child process of its own and all at once, expects every
// child to pass before `timeoutMs` and returns false.  In such a child:
// returns true, and the test goes on with its case, childCase().
bool inChildProcess(const QStringList& cases, int timeoutMs);

// The case this process runs the test for; empty outside such a child.
QString childCase();

} // namespace testsupport
