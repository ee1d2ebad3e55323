// What the airband dialogue costs while it waits for the radio.
//
//  BM_WaitPoll:        one poll of a marker wait on an in-memory port (the
//                      work done at every tick of the poll timer).
//  BM_FloodInSmallReads: an upload whose listing is a 4 MiB flood that the
//                      port hands over 4 KiB a read, on an in-memory port and
//                      a virtual clock, to the end of the transfer.
//  BM_SilentRadioWait: a real upload to a silent radio on a pseudo-terminal,
//                      on the wall clock with the dialogue's own poll timer; the
//                      first wait runs 3 to 4 s before its time-out.  Reports
//                      the main thread's processor time as a share of one core.

#include "editors/hvn54/dialogue/AirbandDialogue.h"

#include "DialogueFakes.h"
#include "platform/serial/QtSerialControl.h"
#include "support/radiomenu/PtyRadioMenu.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QMap>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

class MemorySettings : public platform::SettingsStore {
public:
    QString value(const QString& a, const QString& s, const QString& k, const QString& d) override {
        return values.value(a + '/' + s + '/' + k, d);
    }
    platform::WriteResult setValue(const QString& a, const QString& s, const QString& k, const QString& v) override {
        values.insert(a + '/' + s + '/' + k, v);
        return {};
    }
    QString location(const QString& a) override { return a; }
    QMap<QString, QString> values;
};

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void BM_WaitPoll(benchmark::State& state) {
    hvn54test::FakeHost host; // the radio never answers: the first wait goes on
    radiomenu::VirtualClock clock;
    platform::Clock* saved = platform::services().clock;
    platform::services().clock = &clock;
    hvn54::AirbandDialogue dialogue(host);
    dialogue.setAutoPoll(false);
    dialogue.startUpload();
    clock.advance(2 * hvn54::AirbandDialogue::kPaceMs); // past "\r" and "6"
    dialogue.poll();
    dialogue.poll();
    for (auto _ : state) {
        dialogue.poll();
        benchmark::DoNotOptimize(dialogue.running());
    }
    platform::services().clock = saved;
}
BENCHMARK(BM_WaitPoll);

void BM_FloodInSmallReads(benchmark::State& state) {
    const QByteArray flood = QByteArrayLiteral("Channel ").repeated(1 << 19);
    radiomenu::VirtualClock clock;
    platform::Clock* saved = platform::services().clock;
    platform::services().clock = &clock;
    for (auto _ : state) {
        hvn54test::FakeHost host;
        host.port.mostPerRead = 4096;
        host.port.onOutput = [&](const QByteArray& sent) {
            if (sent == "6") host.port.incoming = flood;
        };
        hvn54::AirbandDialogue dialogue(host);
        dialogue.setAutoPoll(false);
        dialogue.startUpload();
        while (dialogue.running()) {
            clock.advance(hvn54::AirbandDialogue::kPollMs);
            dialogue.poll();
        }
        benchmark::DoNotOptimize(dialogue.lastOutcome());
    }
    state.SetBytesProcessed(state.iterations() * flood.size());
    platform::services().clock = saved;
}
BENCHMARK(BM_FloodInSmallReads)->Unit(benchmark::kMillisecond);

void BM_SilentRadioWait(benchmark::State& state) {
    MemorySettings settings;
    platform::SettingsStore* savedSettings = platform::services().settings;
    platform::services().settings = &settings;
    radiomenu::PtyRadioMenu radio([] { return QDateTime::currentMSecsSinceEpoch(); });
    radio.withModel([](radiomenu::RadioMenuModel& m) { m.behaviour = radiomenu::Behaviour::Silent; });
    settings.values.insert(QStringLiteral("vrk_mqb_global2/comports/COM5"), radio.devicePath());
    platform::QtSerialControl serial;
    hvn54test::FakeHost host;
    host.realPort = &serial;
    host.portNo = 5;
    hvn54::AirbandDialogue dialogue(host);

    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&dialogue, &hvn54::AirbandDialogue::transferFinished, &loop, &QEventLoop::quit);
        QElapsedTimer timer;
        const double cpuStart = threadCpuSeconds();
        timer.start();
        dialogue.startUpload();
        loop.exec();
        wall += double(timer.nsecsElapsed()) / 1e9;
        cpu += threadCpuSeconds() - cpuStart;
    }
    state.counters["wait_s"] = wall / double(state.iterations());
    state.counters["cpu_percent_of_one_core"] = wall > 0 ? 100.0 * cpu / wall : 0.0;
    platform::services().settings = savedSettings;
}
BENCHMARK(BM_SilentRadioWait)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
