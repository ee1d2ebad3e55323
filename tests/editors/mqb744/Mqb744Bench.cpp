// MQB-744 measurements: the warm in-process start-up of the window with all
// five models' 590 rows rendered (target under 300 ms); a download of a whole
// KLX-248 table to the simulated radio on a pseudo-terminal with a virtual
// clock (the pacing passes at once; counter us_per_line, to be set against the
// bare round trip of pattern_transfer_bench's BM_RadioRoundTrip: target under
// 1 ms beyond it); and the first open of a 122-line channel file (counter
// repaints_first_open: one).

#include "editors/mqb744/Mqb744Editor.h"
#include "editors/mqb744/Mqb744Profile.h"
#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/window/StartUpBench.h"
#include "platform/grid/CellGrid.h"
#include "support/radio/SimulatedRadio.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRadioButton>

namespace {

void WarmStartUpInProcess(benchmark::State& state) { testsupport::WarmStartUpInProcess<mqb744::mqb744Editor>(state); }
BENCHMARK(WarmStartUpInProcess)->Unit(benchmark::kMillisecond);

void DownloadOfAWholeTable(benchmark::State& state) {
    testsupport::ScopedFakeServices services;
    testsupport::ScopedCurrentDir dir;
    testsupport::SimulatedRadio radio;
    radio.mapAsOnlyPort(2);
    services.clock.onPump = [&] {
        if (radio.idle()) services.clock.tick(100);
    };
    pattern::PatternEditor editor(mqb744::mqb744Editor());
    editor.show();
    editor.action(QStringLiteral("mnuCOMList1"))->trigger();
    editor.bandOption(mqb744::kKlx248)->click();
    editor.action(QStringLiteral("mnuSelAll"))->trigger();
    QElapsedTimer wall;
    wall.start();
    for (auto _ : state) editor.transfer().downloadToRadio();
    state.counters["us_per_line"] = 1e3 * double(wall.elapsed()) / (double(state.iterations()) * 122);
    state.counters["complete"] = services.messages.shown.count(QStringLiteral("         Transfer Complete        "));
    editor.sheet().dataSaved = true;
}
BENCHMARK(DownloadOfAWholeTable)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// Every timed open is a first open: the opens take turns between two files
// whose every row differs from the other's, so none reopens the data shown.
void OpenA122LineFile(benchmark::State& state) {
    testsupport::ScopedFakeServices services;
    testsupport::ScopedCurrentDir dir;
    pattern::PatternEditor editor(mqb744::mqb744Editor());
    editor.show();
    editor.bandOption(mqb744::kKlx11)->click();
    // Two KLX-11 tables whose every row differs from the one shown and from each other.
    const QString files[2] = {dir.file("first.744"), dir.file("second.744")};
    pattern::ChannelTable table = editor.sheet().table;
    for (int f = 0; f < 2; ++f) {
        for (int row = 0; row < 122; ++row)
            table.at(mqb744::kKlx11, row).description.assign((f ? "SECOND " : "FIRST ") + QByteArray::number(row));
        pattern::ChannelFile::write(files[f], editor.profile(), table, mqb744::kKlx11);
    }
    // The first open changes every row: the grid is painted once for all of them.
    const int before = editor.grid(mqb744::kKlx11)->repaintCount();
    editor.bandOption(mqb744::kKlx248)->click();
    services.fileDialogs.openAnswers.push_back(files[0]);
    editor.commands().openChannelFile();
    state.counters["repaints_first_open"] = editor.grid(mqb744::kKlx11)->repaintCount() - before;
    int next = 1;
    for (auto _ : state) {
        services.fileDialogs.openAnswers.push_back(files[next]);
        next = 1 - next;
        editor.commands().openChannelFile();
        QCoreApplication::processEvents();
    }
    editor.sheet().dataSaved = true;
}
BENCHMARK(OpenA122LineFile)->Unit(benchmark::kMillisecond);

} // namespace
