// What Chanmira's start costs before an editor opens: reading the model setting
// from the settings file, and building and filling the start-up picker.
#include "shell/Startup.h"

#include "shell/RadioType.h"

#include <QCoreApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

namespace {

void BM_ReadRadioTypeSetting(benchmark::State& state) {
    shell::saveRadioTypeSetting(QStringLiteral("2"));
    for (auto _ : state) benchmark::DoNotOptimize(shell::radioTypeSetting());
}
BENCHMARK(BM_ReadRadioTypeSetting);

void BM_WriteRadioTypeSetting(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) shell::saveRadioTypeSetting(QString::number(1 + (i++ % 9)));
}
BENCHMARK(BM_WriteRadioTypeSetting);

// The picker loads, finds a model recorded (one without an editor here) and
// closes unseen.
void BM_PickerLoadWithModelRecorded(benchmark::State& state) {
    shell::saveRadioTypeSetting(QStringLiteral("10"));
    for (auto _ : state) {
        auto* picker = new shell::StartupPicker;
        picker->startUp();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_PickerLoadWithModelRecorded)->Unit(benchmark::kMicrosecond);

// First run: the picker fills its list and shows itself.
void BM_PickerLoadAndShow(benchmark::State& state) {
    shell::saveRadioTypeSetting(QStringLiteral("0"));
    for (auto _ : state) {
        auto* picker = new shell::StartupPicker;
        picker->startUp();
        picker->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_PickerLoadAndShow)->Unit(benchmark::kMicrosecond);

} // namespace
