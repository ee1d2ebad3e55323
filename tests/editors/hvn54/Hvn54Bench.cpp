// Costs of the HVN-54 editor's formats: the airband check, reading a channel
// file, the printout text and a settings write (temporary file and rename).
#include "editors/hvn54/AirbandFrequency.h"
#include "editors/hvn54/AirbandSettings.h"
#include "editors/hvn54/ChannelFile54.h"
#include "editors/hvn54/Printout.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Seven texts per iteration mix passing, narrow, failing and malformed ones, which is why items
// processed is iterations × 7.
static void BM_CheckAirbandFrequency(benchmark::State& state) {
    const QString texts[] = {"118.000", "136.975", "118.005", "118.020", "117.995", "+118.00", "1l8.000"};
    for (auto _ : state)
        for (const QString& t : texts) benchmark::DoNotOptimize(hvn54::checkAirbandFrequency(t));
    state.SetItemsProcessed(state.iterations() * 7);
}
BENCHMARK(BM_CheckAirbandFrequency);

static void BM_ParseSixLineFile(benchmark::State& state) {
    // This is the same six-line file as the reader test, read in 6-channel mode.
    const QByteArray file = "118.000\r\n118.005\r\n118.025\r\n136.975\r\n137.010\r\n121.500\r\n";
    for (auto _ : state) benchmark::DoNotOptimize(hvn54::parseChannelFile(file, 6));
}
BENCHMARK(BM_ParseSixLineFile);

static void BM_PrintoutText(benchmark::State& state) {
    const QStringList rows = {"118.000", "118.005", "118.025", "136.975", "137.010", "121.500"};
    // A fixed time and the C locale make every iteration format the same text.
    const QDateTime now(QDate(2026, 1, 2), QTime(10, 0));
    const QLocale locale = QLocale::c();
    for (auto _ : state) benchmark::DoNotOptimize(hvn54::printoutText("SN123456", now, rows, 6, locale));
}
BENCHMARK(BM_PrintoutText);

// Each iteration writes the same VRK54 path in one temporary folder, which is removed when dir
// goes out of scope.
static void BM_WriteSettingsFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("VRK54");
    hvn54::AirbandSettings settings;
    settings.applyFirstRun();
    for (auto _ : state) benchmark::DoNotOptimize(hvn54::writeSettingsFile(path, settings));
}
BENCHMARK(BM_WriteSettingsFile);
