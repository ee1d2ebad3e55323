// WORV-3844 measurement: the warm in-process start-up with the 1000 rows of its five bands
// rendered and the shown grid painted.

#include "editors/pattern/window/StartUpBench.h"
#include "editors/worv3844/Worv3844Editor.h"

namespace {

void WarmStartUpInProcess(benchmark::State& state) {
    testsupport::WarmStartUpInProcess<worv3844::worv3844Editor>(state);
}
BENCHMARK(WarmStartUpInProcess)->Unit(benchmark::kMillisecond);

} // namespace
