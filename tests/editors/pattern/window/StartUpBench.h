#pragma once
// The warm start-up of a pattern editor window inside a running process: Qt,
// the fonts, the icons and the program's code are loaded already, and only the
// window is built, with every row of every band rendered and the shown grid
// painted.  One function for every editor's benchmark program.  The cold start
// a user feels, from process start to the first paint, is the cold-start
// table of scripts/bench.

#include "editors/pattern/window/PatternEditor.h"
#include "support/FakeServices.h"
#include "support/TempDir.h"

#include <QPixmap>

#include <benchmark/benchmark.h>

namespace testsupport {

template <const pattern::EditorDefinition& (*Editor)()>
void WarmStartUpInProcess(benchmark::State& state) {
    ScopedFakeServices services;
    ScopedCurrentDir dir;
    for (auto _ : state) {
        pattern::PatternEditor editor(Editor());
        editor.show();
        const QPixmap shot = editor.grab(); // paints the window with the shown grid
        benchmark::DoNotOptimize(shot.cacheKey());
        state.PauseTiming();
        editor.sheet().dataSaved = true;
        editor.close();
        state.ResumeTiming();
    }
}

} // namespace testsupport
