// KLX-664 measurement: the start-up with the 600 rows of its three bands
// rendered and the shown grid painted.

#include "editors/klx664/Klx664Editor.h"
#include "editors/pattern/window/StartUpBench.h"

namespace {

void StartUpWithAllRowsRendered(benchmark::State& state) {
    testsupport::StartUpWithAllRowsRendered<klx664::klx664Editor>(state);
}
BENCHMARK(StartUpWithAllRowsRendered)->Unit(benchmark::kMillisecond);

} // namespace
