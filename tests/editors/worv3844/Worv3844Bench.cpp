// WORV-3844 measurement: the window's start-up with all 1000 rows of its five
// bands rendered (the defaults file read, every grid filled), in an empty
// folder and with the defaults file in place.

#include "editors/worv3844/Worv3844Editor.h"
#include "platform/grid/ubGrid.h"
#include "support/FakeServices.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void StartUpWithAllRowsRendered(benchmark::State& state) {
    testsupport::ScopedFakeServices services;
    testsupport::ScopedCurrentDir dir;
    int rows = 0;
    for (auto _ : state) {
        pattern::PatternEditor editor(worv3844::worv3844Editor());
        editor.show();
        QCoreApplication::processEvents();
        rows = 0;
        for (int b = 0; b < editor.profile().bandCount(); ++b) rows += editor.grid(b)->Rows();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(StartUpWithAllRowsRendered)->Unit(benchmark::kMillisecond);

} // namespace
