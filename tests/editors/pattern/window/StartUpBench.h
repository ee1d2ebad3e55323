#pragma once
// The start-up of a pattern editor window measured with every row of every
// band rendered and the shown grid painted: one function for every editor's
// benchmark program.

#include "editors/pattern/window/PatternEditor.h"
#include "support/FakeServices.h"
#include "support/TempDir.h"

#include <QPixmap>
#include <benchmark/benchmark.h>

namespace testsupport {

template <const pattern::EditorDefinition& (*Editor)()>
void StartUpWithAllRowsRendered(benchmark::State& state) {
    ScopedFakeServices services;
    ScopedCurrentDir dir;
    for (auto _ : state) {
        pattern::PatternEditor editor(Editor());
        editor.show();
        const QPixmap shot = editor.grab();  // paints the window with the shown grid
        benchmark::DoNotOptimize(shot.cacheKey());
        state.PauseTiming();
        editor.sheet.dataSaved = true;
        editor.close();
        state.ResumeTiming();
    }
}

} // namespace testsupport
