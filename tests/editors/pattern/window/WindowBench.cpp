// Window measurements: the warm in-process start-up of a KLX-644 editor window with its 402
// rows rendered and painted, and the opening of a 202-line channel file.

#include "editors/klx644/Klx644Editor.h"
#include "editors/pattern/window/StartUpBench.h"
#include "platform/grid/CellGrid.h"
#include "support/FakeServices.h"
#include "support/TempDir.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void WarmStartUpInProcess(benchmark::State& state) { testsupport::WarmStartUpInProcess<klx644::klx644Editor>(state); }
BENCHMARK(WarmStartUpInProcess)->Unit(benchmark::kMillisecond);

void OpenChannelFileOf202Lines(benchmark::State& state) {
    testsupport::ScopedFakeServices services;
    testsupport::ScopedCurrentDir dir;
    pattern::PatternEditor editor(klx644::klx644Editor());
    editor.show();
    const QString file = dir.file("full.644");
    services.fileDialogs.saveAnswers.push_back(file);
    editor.commands().saveChannelFile();
    // Different rows in the table than in the file, so every row is rendered anew.
    for (int r = 0; r < 202; ++r) editor.sheet().table.at(0, r).description.assign("OTHER");
    int repaints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int r = 1; r <= 202; ++r) editor.grid(0)->setCellText(r, 4, QStringLiteral("OTHER"));
        editor.grid(0)->repaintGrid();
        services.fileDialogs.openAnswers.push_back(file);
        const int before = editor.grid(0)->repaintCount();
        state.ResumeTiming();
        editor.commands().openChannelFile();
        QCoreApplication::processEvents();
        repaints = editor.grid(0)->repaintCount() - before;
    }
    state.counters["repaints"] = repaints;
    editor.sheet().dataSaved = true;
}
BENCHMARK(OpenChannelFileOf202Lines)->Unit(benchmark::kMillisecond);

} // namespace
