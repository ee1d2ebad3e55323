#pragma once
// What every fuzz target shares: a failed property ends the run as a crash (so
// that libFuzzer keeps the input that broke it), Qt is started once, files go
// to a scratch folder of the process, and a scripted serial port plays the
// radio (or the satellite unit) on a virtual clock.

#include "platform/serial/SerialControl.h"
#include "support/FakeServices.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzzing {

// Ends the run with a report of the property that failed (and the input
// stays behind as libFuzzer's crash file).
[[noreturn]] void fail(const char* what, const QByteArray& detail = {});

#define FUZZ_CHECK(condition, detail)                                                                                  \
    do {                                                                                                               \
        if (!(condition)) ::fuzzing::fail("property failed: " #condition, (detail));                                   \
    } while (0)

// The QCoreApplication of the process.  Every target's LLVMFuzzerInitialize
// (defined here, once for all) calls it.
void startQt();

// The fake services' clock made for many reads a run: it lets no Qt events
// run and counts in UTC (no time zone is looked up at every read).
void useVirtualClock(testsupport::FakeClock& clock);

// A folder of this process for the files a reader is given; gone at exit.
QString scratchPath(const QString& fileName);

QByteArrayView bytesOf(const uint8_t* data, size_t size);

// A serial port that delivers a script on the services' fake clock: the
// script's bytes arrive in the order written, at most `kChunk` per read,
// except for four control bytes:
//   kPause      nothing arrives in this read, and one second passes;
//   kLongPause  the same with seven seconds (past every time limit);
//   kFail       this read fails (a port pulled out);
//   kBreak      the bytes before it arrive in one read, those after in the next.
// Once the script is spent the line stays silent; every wait on it lets its
// milliseconds pass.  A caller that keeps reading beyond `pollCap` reads is
// stuck: the run ends with that report.
class ScriptedPort : public platform::SerialControl {
public:
    static constexpr char kPause = '\x11';
    static constexpr char kLongPause = '\x12';
    static constexpr char kFail = '\x13';
    static constexpr char kBreak = '\x14';
    static constexpr int kChunk = 48;

    ScriptedPort(QByteArrayView script, testsupport::FakeClock& clock, qint64 pollCap);

    bool setCommPort(int port) override;
    int commPort() const override { return port_; }
    bool setSettings(const QString& settings) override {
        settings_ = settings;
        return true;
    }
    QString settings() const override { return settings_; }
    bool setPortOpen(bool open) override {
        open_ = open;
        return true;
    }
    bool portOpen() const override { return open_; }
    // Nothing of the script has arrived before it is read: there is nothing to discard.
    bool setInBufferCount(int count) override { return open_ && count == 0; }
    int inBufferCount() override { return 0; }
    bool output(const QByteArray& data) override;
    bool input(QByteArray& received) override;
    void waitForInput(int milliseconds) override;

    const QByteArray& written() const { return written_; }
    qint64 polls() const { return polls_; }
    bool spent() const { return at_ >= script_.size(); }

private:
    QByteArrayView script_;
    testsupport::FakeClock& clock_;
    qint64 pollCap_;
    qsizetype at_ = 0;
    qint64 polls_ = 0;
    int port_ = 1;
    bool open_ = false;
    QString settings_ = QStringLiteral("9600,N,8,1");
    QByteArray written_;
};

} // namespace fuzzing
