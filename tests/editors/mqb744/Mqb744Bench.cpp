// MQB-744 measurements: the start-up of the window with all five models'
// 590 rows rendered (target under 300 ms).

#include "editors/mqb744/Mqb744Editor.h"
#include "editors/pattern/window/StartUpBench.h"

namespace {

void StartUpWithAllRowsRendered(benchmark::State& state) {
    testsupport::StartUpWithAllRowsRendered<mqb744::mqb744Editor>(state);
}
BENCHMARK(StartUpWithAllRowsRendered)->Unit(benchmark::kMillisecond);

} // namespace
