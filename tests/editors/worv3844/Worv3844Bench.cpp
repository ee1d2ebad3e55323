// WORV-3844 measurement: the start-up with the 1000 rows of its five bands
// rendered and the shown grid painted.

#include "editors/pattern/window/StartUpBench.h"
#include "editors/worv3844/Worv3844Editor.h"

namespace {

void StartUpWithAllRowsRendered(benchmark::State& state) {
    testsupport::StartUpWithAllRowsRendered<worv3844::worv3844Editor>(state);
}
BENCHMARK(StartUpWithAllRowsRendered)->Unit(benchmark::kMillisecond);

} // namespace
