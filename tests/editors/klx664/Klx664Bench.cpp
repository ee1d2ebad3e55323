// KLX-664 measurement: the warm in-process start-up with the 600 rows of its three bands
// rendered and the shown grid painted.

#include "editors/klx664/Klx664Editor.h"
#include "editors/pattern/window/StartUpBench.h"

namespace {

void WarmStartUpInProcess(benchmark::State& state) { testsupport::WarmStartUpInProcess<klx664::klx664Editor>(state); }
BENCHMARK(WarmStartUpInProcess)->Unit(benchmark::kMillisecond);

} // namespace
