// MQB-744 measurements: the start-up of the window with all five models'
// 590 rows rendered (target under 300 ms); a download of a whole KLX-248
// table to the simulated radio on a pseudo-terminal with a virtual clock (the
// pacing passes at once, so the figure per line is the engine's cost beyond
// the wire; target under 1 ms); and a 122-line channel file opened (one
// repaint).

#include "editors/mqb744/Mqb744Editor.h"
#include "editors/mqb744/Mqb744Profile.h"
#include "editors/pattern/window/StartUpBench.h"
#include "platform/grid/ubGrid.h"
#include "support/radio/SimulatedRadio.h"

#include <QAction>
#include <QCoreApplication>
#include <QRadioButton>

namespace {

void StartUpWithAllRowsRendered(benchmark::State& state) {
    testsupport::StartUpWithAllRowsRendered<mqb744::mqb744Editor>(state);
}
BENCHMARK(StartUpWithAllRowsRendered)->Unit(benchmark::kMillisecond);

void DownloadOfAWholeTable(benchmark::State& state) {
    testsupport::ScopedFakeServices services;
    testsupport::ScopedCurrentDir dir;
    testsupport::SimulatedRadio radio;
    radio.mapAsOnlyPort(2);
    services.clock.onPump = [&] {
        if (radio.idle()) services.clock.tick(100);
    };
    pattern::PatternEditor editor(mqb744::mqb744Editor());
    editor.show();
    editor.action(QStringLiteral("mnuCOMList1"))->trigger();
    editor.bandOption(mqb744::kKlx248)->click();
    editor.action(QStringLiteral("mnuSelAll"))->trigger();
    for (auto _ : state) editor.DownloadToRadio();
    state.counters["lines"] = 122;
    state.counters["per line"] = benchmark::Counter(122 * double(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["complete"] = services.messages.shown.count(QStringLiteral("         Transfer Complete        "));
    editor.sheet.dataSaved = true;
}
BENCHMARK(DownloadOfAWholeTable)->Unit(benchmark::kMillisecond)->Iterations(5);

void OpenA122LineFile(benchmark::State& state) {
    testsupport::ScopedFakeServices services;
    testsupport::ScopedCurrentDir dir;
    pattern::PatternEditor editor(mqb744::mqb744Editor());
    editor.show();
    editor.bandOption(mqb744::kKlx11)->click();
    const QString file = dir.file("table.744");
    services.fileDialogs.saveAnswers.push_back(file);
    editor.SaveChannelFile();
    const int before = editor.grid(mqb744::kKlx11)->repaintCount();
    for (auto _ : state) {
        services.fileDialogs.openAnswers.push_back(file);
        editor.OpenChannelFile();
        QCoreApplication::processEvents();
    }
    state.counters["repaints per open"] =
        double(editor.grid(mqb744::kKlx11)->repaintCount() - before) / double(state.iterations());
    editor.sheet.dataSaved = true;
}
BENCHMARK(OpenA122LineFile)->Unit(benchmark::kMillisecond);

} // namespace
