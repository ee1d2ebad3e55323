/*
 * Shared fuzz-run support: a failed check reports to stderr and aborts so libFuzzer keeps the
 * input, Qt setup runs once through function-local statics, and ScriptedPort plays a byte script
 * through one cursor, turning pause bytes and waits into fake-clock ticks.
 */
#include "FuzzSupport.h"

#include "platform/QtServices.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QTimeZone>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzzing {

void fail(const char* what, const QByteArray& detail) {
    std::fprintf(stderr, "\n==fuzz== %s\n", what);
    if (!detail.isEmpty())
        std::fprintf(stderr, "==fuzz== %s\n", detail.toPercentEncoding(" :,./\"'=-+_()[]").constData());
    std::fflush(stderr);
    std::abort();
}

void startQt() {
    // Once, whether libFuzzer or a program of its own calls it.
    static int argc = 1;
    static char name[] = "chanmira-fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // The comma expression installs the Qt services on the first call only; the bool exists to
    // make that step a one-time static initializer.
    static const bool qtServicesInstalled = (platform::services() = platform::qtServices(), true);
    (void)qtServicesInstalled;
}

void useVirtualClock(testsupport::FakeClock& clock) {
    clock.processQtEvents = false;
    clock.start = QDateTime(QDate(2026, 1, 2), QTime(10, 0, 0), Qt::UTC);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startQt();
    return 0;
}

QString scratchPath(const QString& fileName) {
    // In memory where the system offers it: the file readers run thousands of times a second.
    static const QString base =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    static QTemporaryDir dir(base + QStringLiteral("/chanmira-fuzz-XXXXXX"));
    if (!dir.isValid()) fail("no scratch folder");
    return dir.filePath(fileName);
}

QByteArrayView bytesOf(const uint8_t* data, size_t size) {
    return QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

ScriptedPort::ScriptedPort(QByteArrayView script, testsupport::FakeClock& clock, qint64 pollCap)
    : script_(script), clock_(clock), pollCap_(pollCap) {}

bool ScriptedPort::setCommPort(int port) {
    // Only ports 1 to 22 are accepted, and only while the port is closed.
    if (open_ || port < 1 || port > 22) return false;
    port_ = port;
    return true;
}

bool ScriptedPort::output(const QByteArray& data) {
    if (!open_) return false;
    written_ += data;
    return true;
}

bool ScriptedPort::input(QByteArray& received) {
    received.clear();
    if (!open_) return false;
    // Counted before the script is checked, so reads on a spent script also count toward the cap.
    if (++polls_ > pollCap_)
        fail("the reader never ends: it keeps polling a port", QByteArray::number(polls_) + " reads");
    // Example, script "AB", kPause, "C": the first read returns AB and stops at the pause without
    // taking it, the second takes the pause, ticks one second and returns nothing, and the third
    // returns C.
    while (at_ < script_.size() && received.size() < kChunk) {
        const char c = script_[at_];
        const bool control = c == kPause || c == kLongPause || c == kFail || c == kBreak;
        if (control && !received.isEmpty()) break;
        ++at_;
        if (c == kBreak) continue;
        if (c == kPause || c == kLongPause) {
            clock_.tick(c == kPause ? 1000 : 7000);
            return true;
        }
        if (c == kFail) return false;
        received += c;
    }
    return true;
}

void ScriptedPort::waitForInput(int milliseconds) {
    // Input still in the script is pending: the wait returns at once.
    if (spent() && milliseconds > 0) clock_.tick(milliseconds);
}

} // namespace fuzzing
