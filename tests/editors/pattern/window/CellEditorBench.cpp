// Keystroke measurements of the in-place editor and the side panel: what one
// typed key costs with every nested handler it runs (key check, the cell, the
// side panel box, the download mark), one move of the editor to the next row
// (placement, storing the row left, the side panel brought in line), and the
// frequency checks on their own.

#include "editors/pattern/window/CellEditor.h"

#include "editors/klx644/Klx644Editor.h"
#include "editors/klx644/Klx644Profile.h"
#include "editors/pattern/data/FreqCheck.h"
#include "editors/pattern/window/SidePanel.h"
#include "platform/grid/CellGrid.h"
#include "platform/textbox/TextBox.h"
#include "support/FakeServices.h"
#include "support/TempDir.h"

#include <QTest>

#include <benchmark/benchmark.h>

namespace {

struct Window {
    testsupport::ScopedFakeServices services;
    testsupport::ScopedCurrentDir dir;
    pattern::PatternEditor editor{klx644::klx644Editor()};

    Window() {
        editor.show();
        editor.activateWindow();
        (void)QTest::qWaitForWindowActive(&editor);
    }
    ~Window() { editor.sheet().dataSaved = true; }
    platform::TextBox& marker() { return *dynamic_cast<pattern::CellEditor&>(editor.cellEditor()).editBox(); }
    void placeOn(int row, int col) {
        editor.grid(0)->setCurrentCol(col);
        editor.grid(0)->setCurrentRow(row);
    }
};

// Eight keys typed into the receive frequency cell and eight Backspaces.
void TypeFrequencyIntoCell(benchmark::State& state) {
    Window w;
    w.placeOn(5, 6);
    w.marker().setText(QString());
    for (auto _ : state) {
        QTest::keyClicks(&w.marker(), QStringLiteral("151.6250"));
        for (int i = 0; i < 8; ++i) QTest::keyClick(&w.marker(), Qt::Key_Backspace);
    }
    state.SetItemsProcessed(state.iterations() * 16);
}
BENCHMARK(TypeFrequencyIntoCell)->Unit(benchmark::kMicrosecond);

// Eight keys typed into the side panel's receive code box and eight Backspaces.
void TypeCodeIntoSidePanel(benchmark::State& state) {
    Window w;
    w.placeOn(5, 2);
    auto& panel = dynamic_cast<pattern::SidePanel&>(w.editor.sidePanel());
    panel.boxes().rxCodeBox->setFocus();
    panel.boxes().rxCodeBox->setText(QString());
    for (auto _ : state) {
        QTest::keyClicks(panel.boxes().rxCodeBox, QStringLiteral("023"));
        for (int i = 0; i < 3; ++i) QTest::keyClick(panel.boxes().rxCodeBox, Qt::Key_Backspace);
    }
    state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(TypeCodeIntoSidePanel)->Unit(benchmark::kMicrosecond);

// Down and Up in the description column: two placements, two stored rows.
void MoveEditorDownAndUp(benchmark::State& state) {
    Window w;
    w.placeOn(5, 4);
    for (auto _ : state) {
        QTest::keyClick(&w.marker(), Qt::Key_Down);
        QTest::keyClick(&w.marker(), Qt::Key_Up);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(MoveEditorDownAndUp)->Unit(benchmark::kMicrosecond);

void CheckFrequencyText(benchmark::State& state) {
    const pattern::BandProfile& vhf = klx644::klx644Profile().bands[0];
    const QString texts[] = {QStringLiteral("157.1"), QStringLiteral("137.4999"), QStringLiteral("1 50"),
                             QStringLiteral("157.0025")};
    for (auto _ : state)
        for (const QString& t : texts) benchmark::DoNotOptimize(pattern::checkFreqText(vhf, t));
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(CheckFrequencyText);

} // namespace
