// KLX-661 measurement: the start-up with the 600 rows of its three bands
// rendered and the shown grid painted.

#include "editors/klx661/Klx661Editor.h"
#include "editors/pattern/window/StartUpBench.h"

namespace {

void StartUpWithAllRowsRendered(benchmark::State& state) {
    testsupport::StartUpWithAllRowsRendered<klx661::klx661Editor>(state);
}
BENCHMARK(StartUpWithAllRowsRendered)->Unit(benchmark::kMillisecond);

} // namespace
