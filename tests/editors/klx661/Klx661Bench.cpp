// KLX-661 measurement: the warm in-process start-up with the 600 rows of its three bands
// rendered and the shown grid painted.

#include "editors/klx661/Klx661Editor.h"
#include "editors/pattern/window/StartUpBench.h"

namespace {

void WarmStartUpInProcess(benchmark::State& state) { testsupport::WarmStartUpInProcess<klx661::klx661Editor>(state); }
BENCHMARK(WarmStartUpInProcess)->Unit(benchmark::kMillisecond);

} // namespace
