// What the transfer engine costs beyond the line itself, against the simulated
// radio on a pseudo-terminal (whose "wire" takes no time):
//   BM_RadioRoundTrip     one line and CR written a character at a time, as every
//                         line goes out, and its ENQ awaited, without the engine
//   BM_DownloadLines      a whole download; counter us_per_line
//   BM_WaitProcessorLoad  a wait for a silent radio; counter cpu_percent of one core
#include "editors/pattern/transfer/ChannelTransfer.h"

#include "TransferTestHost.h"
#include "platform/serial/QtSerialControl.h"
#include "support/FakeServices.h"
#include "support/radio/SimulatedRadio.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

constexpr int kPort = 1;

double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// Real time, but a "second" of the time limits lasts `msPerSecond` real
// milliseconds; Sleep costs nothing.
class FastClock : public platform::Clock {
public:
    explicit FastClock(int msPerSecond) : msPerSecond_(msPerSecond) { timer_.start(); }
    QDateTime now() override { return QDateTime::currentDateTime(); }
    qint64 nowSeconds() override { return timer_.elapsed() / msPerSecond_; }
    void sleepMs(int) override {}
    void pumpEvents() override { QCoreApplication::processEvents(); }

private:
    QElapsedTimer timer_;
    int msPerSecond_;
};

void BM_RadioRoundTrip(benchmark::State& state) {
    testsupport::ScopedFakeServices services;
    testsupport::SimulatedRadio radio;
    radio.mapTo(kPort);
    platform::QtSerialControl comm;
    comm.setCommPort(kPort);
    comm.setPortOpen(true);
    comm.output("dl\r");
    const QByteArray line = QByteArray(76, 'x') + '\r';
    for (auto _ : state) {
        for (const char c : line) comm.output(QByteArray(1, c));
        QByteArray got;
        while (!got.contains('\x05')) {
            QByteArray chunk;
            comm.input(chunk);
            got += chunk;
            if (!got.contains('\x05')) comm.waitForInput(10);
        }
    }
    comm.setPortOpen(false);
}
BENCHMARK(BM_RadioRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_DownloadLines(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    testsupport::ScopedFakeServices services;
    services.clock.processQtEvents = true;
    testsupport::SimulatedRadio radio;
    radio.mapTo(kPort);
    platform::QtSerialControl comm;
    testsupport::TransferTestHost host;
    for (int row = 0; row < lines; ++row) host.mark(row);
    double seconds = 0;
    for (auto _ : state) {
        services.messages.shown.clear();
        QElapsedTimer timer;
        timer.start();
        pattern::downloadToRadio(comm, host, kPort);
        seconds += static_cast<double>(timer.nsecsElapsed()) / 1e9;
        if (services.messages.shown != QStringList{"Transfer Complete"}) state.SkipWithError("transfer failed");
    }
    state.counters["us_per_line"] = 1e6 * seconds / (static_cast<double>(state.iterations()) * lines);
}
BENCHMARK(BM_DownloadLines)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WaitProcessorLoad(benchmark::State& state) {
    testsupport::ScopedFakeServices services;
    FastClock clock(200); // the 5-6 s limit passes in about 1.2 s
    platform::services().clock = &clock;
    testsupport::SimulatedRadio radio;
    radio.mapTo(kPort);
    radio.setBehaviour(testsupport::SimulatedRadio::Behaviour().silent());
    platform::QtSerialControl comm;
    testsupport::TransferTestHost host;
    host.mark(0);
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = processCpuSeconds();
        pattern::downloadToRadio(comm, host, kPort);
        cpu += processCpuSeconds() - cpuStart;
        wall += static_cast<double>(timer.nsecsElapsed()) / 1e9;
    }
    state.counters["cpu_percent"] = wall > 0 ? 100.0 * cpu / wall : 0;
    state.counters["wait_s"] = wall / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WaitProcessorLoad)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
