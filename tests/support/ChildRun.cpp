#include "ChildRun.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>
#include <vector>

namespace testsupport {
namespace {

constexpr const char* kCaseVariable = "CHANMIRA_TEST_CASE";
// Far above what a test program takes, also in the sanitizer build: a child
// past it takes memory without end (it reads /dev/zero, say) and is stopped
// before it takes the machine's.
constexpr qint64 kMemoryLimitBytes = qint64(1024) * 1024 * 1024;
constexpr int kLookEveryMs = 100;

// The memory the process holds, from Linux's /proc; 0 where it cannot be told.
qint64 residentBytes(qint64 pid) {
    QFile statm(QStringLiteral("/proc/%1/statm").arg(pid));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * ::sysconf(_SC_PAGESIZE) : 0;
}

void stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.kill();
    process.waitForFinished(5000);
}

} // namespace

ChildTest::ChildTest(const QString& testName, const QProcessEnvironment& environment)
    : process_(std::make_unique<QProcess>()) {
    // The child runs the tests its filter names, whichever of the program's
    // shards the parent ran in.
    QProcessEnvironment unsharded = environment;
    unsharded.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    unsharded.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    process_->setProcessEnvironment(unsharded);
    process_->setProcessChannelMode(QProcess::MergedChannels);
    process_->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + testName});
}

bool ChildTest::settle(int milliseconds) {
    // waitForFinished() of a process that has ended is false.
    if (!stopped_.isEmpty() || process_->state() == QProcess::NotRunning || process_->waitForFinished(milliseconds))
        return true;
    if (residentBytes(process_->processId()) <= kMemoryLimitBytes) return false;
    stopped_ = QStringLiteral("(stopped: it took more than %1 MB)").arg(kMemoryLimitBytes >> 20);
    stop(*process_);
    return true;
}

ChildRun ChildTest::finish(QDeadlineTimer deadline) {
    while (!settle(int(qBound(qint64(1), deadline.remainingTime(), qint64(kLookEveryMs)))) && !deadline.hasExpired()) {
    }
    if (process_->state() != QProcess::NotRunning) {
        stopped_ = QStringLiteral("(stopped at its time limit)");
        stop(*process_);
    }
    ChildRun run;
    run.finished = stopped_.isEmpty();
    run.output = QString::fromLocal8Bit(process_->readAll());
    if (run.finished && process_->exitStatus() == QProcess::NormalExit) run.exitCode = process_->exitCode();
    if (!run.finished) run.output += QLatin1Char('\n') + stopped_;
    return run;
}

ChildTest childOfRunningTest(const QString& testCase) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString testName = QString::fromLatin1(test->test_suite_name()) + QLatin1Char('.') + test->name();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kCaseVariable), testCase);
    return ChildTest(testName, environment);
}

bool inChildProcess(const QStringList& cases, int timeoutMs) {
    if (!childCase().isEmpty()) return true;
    std::vector<ChildTest> children;
    children.reserve(size_t(cases.size()));
    for (const QString& c : cases) children.push_back(childOfRunningTest(c));
    // Every child is looked at in turn, so that none takes memory unseen
    // while another is waited for.
    const QDeadlineTimer deadline(timeoutMs);
    for (bool settled = false; !settled && !deadline.hasExpired();) {
        settled = true;
        for (ChildTest& child : children) settled = child.settle(kLookEveryMs / int(children.size())) && settled;
    }
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const ChildRun run = children[size_t(i)].finish(deadline);
        EXPECT_TRUE(run.passed()) << cases[i].toStdString() << ":\n" << run.output.toStdString();
    }
    return false;
}

QString childCase() { return qEnvironmentVariable(kCaseVariable); }

} // namespace testsupport
