#include "XServerRun.h"

#include "ChildRun.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryFile>

namespace testsupport {
namespace {

constexpr int kServerStartMs = 20000;
// The child's hundreds of dialogs, also in the slower sanitizer build.
constexpr int kChildMs = 240000;

// Asks the process to end, and kills it where it does not.
void stopGently(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace

XServerRun runTestOnXServer(const QString& testName, int tests) {
    XServerRun run;
    run.tests = tests;
    QProcess server;
    // The server's messages go to a file: a pipe nobody reads while the child
    // runs could fill and stop the server.
    QTemporaryFile messages;
    if (messages.open()) server.setStandardErrorFile(messages.fileName());
    // With -displayfd the server takes the first free display and writes its
    // number to the descriptor given, here its standard output.
    server.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server.waitForStarted(kServerStartMs)) {
        run.output = QStringLiteral("Xvfb could not be started (%1); scripts/setup-common.sh installs it")
                         .arg(server.errorString());
        return run;
    }
    QByteArray number;
    const QDeadlineTimer deadline(kServerStartMs);
    while (!number.contains('\n') && server.state() == QProcess::Running && !deadline.hasExpired()) {
        server.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        number += server.readAllStandardOutput();
    }
    bool isNumber = false;
    const int display = number.trimmed().toInt(&isNumber);
    if (!isNumber) {
        stopGently(server);
        run.output =
            QStringLiteral("Xvfb started no display: %1").arg(QString::fromLocal8Bit(messages.readAll()).trimmed());
        return run;
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(display));
    const ChildRun child = ChildTest(testName, environment).finish(QDeadlineTimer(kChildMs));
    run.ran = true;
    run.output = child.output;
    run.exitCode = child.exitCode;
    stopGently(server);
    return run;
}

} // namespace testsupport
