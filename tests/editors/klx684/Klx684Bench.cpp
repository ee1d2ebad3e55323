// KLX-684 measurements: the VLO line codec, a VLO band saved and opened
// through the window, and a VLO band uploaded from the simulated radio on a
// pseudo-terminal (virtual clock: the closing 5-second silence passes in a
// few polls, so the figure is the cost of receiving and storing 200 lines).

#include "editors/klx684/Klx684Editor.h"
#include "editors/klx684/Klx684Profile.h"
#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/data/ChannelLineGate.h"
#include "platform/grid/CellGrid.h"
#include "support/FakeServices.h"
#include "support/TempDir.h"
#include "support/radio/SimulatedRadio.h"

#include <QAction>
#include <QCoreApplication>
#include <QRadioButton>

#include <benchmark/benchmark.h>

namespace {

// Band index of VLO on the KLX-684, the same value as in Klx684Fixture.
constexpr int kVlo = 1;

// Each iteration builds one VLO radio line and parses it back into the same record, so every pass
// starts from the last parse's result.
void VloLineWriteAndRead(benchmark::State& state) {
    const pattern::EditorProfile& profile = klx684::klx684Profile();
    pattern::ChannelTable table(profile.bandCount(), profile.recordsPerBand);
    pattern::ChannelRecord& r = table.at(kVlo, 0);
    r.description.assign("VLO 1");
    r.rxFreq.assign("41.0025");
    // The leading "?" makes the parse go through the reader's strip of that character from
    // eight-character VLO fields.
    r.txFreq.assign("?45.5000");
    r.scanBits = 0b10101;
    for (auto _ : state) {
        const QByteArray line = pattern::buildChannelLine(profile, r, kVlo, 0, pattern::LineTarget::Radio);
        pattern::parseChannelLine(profile, line, table, kVlo, 0);
        // Keeps the built line from being optimised away.
        benchmark::DoNotOptimize(line.data());
    }
}
BENCHMARK(VloLineWriteAndRead);

void VloBandSaveAndOpen(benchmark::State& state) {
    testsupport::ScopedFakeServices services;
    testsupport::ScopedCurrentDir dir;
    pattern::PatternEditor editor(klx684::klx684Editor());
    editor.show();
    // Switches the window to VLO so that saving and opening go through the VLO band.
    editor.bandOption(kVlo)->click();
    const QString file = dir.file("band.684");
    for (auto _ : state) {
        // Each dialog call uses up one queued answer, so an answer is pushed for every iteration.
        services.fileDialogs.saveAnswers.push_back(file);
        editor.commands().saveChannelFile();
        services.fileDialogs.openAnswers.push_back(file);
        editor.commands().openChannelFile();
        QCoreApplication::processEvents();
    }
    // Marked as saved so that closing the editor at the end asks no question.
    editor.sheet().dataSaved = true;
}
BENCHMARK(VloBandSaveAndOpen)->Unit(benchmark::kMillisecond);

void VloBandUploadFromTheRadio(benchmark::State& state) {
    testsupport::ScopedFakeServices services;
    testsupport::ScopedCurrentDir dir;
    testsupport::SimulatedRadio radio;
    radio.mapAsOnlyPort(2);
    // Time moves only while the radio has nothing left to send, so no line times out while lines
    // are still arriving.
    services.clock.onPump = [&] {
        if (radio.idle()) services.clock.tick(1000);
    };
    pattern::PatternEditor editor(klx684::klx684Editor());
    editor.show();
    editor.action(QStringLiteral("mnuCOMList1"))->trigger();

    const pattern::EditorProfile& profile = klx684::klx684Profile();
    QByteArray text;
    for (int row = 0; row < 200; ++row) {
        pattern::ChannelRecord r = editor.sheet().table.at(kVlo, row);
        // Frequencies run from 30.5250 to 49.5250 and repeat every 20 rows, all within VLO's
        // accepted range.
        r.rxFreq.assign(QByteArray::number(30 + row % 20) + ".5250");
        // Lines are built in file form and ended with CR LF, and the radio uploads this text.
        text += pattern::buildChannelLine(profile, r, kVlo, row, pattern::LineTarget::File) + "\r\n";
    }
    for (auto _ : state) {
        radio.setBehaviour(testsupport::SimulatedRadio::Behaviour().uploading(text));
        editor.transfer().uploadFromRadio();
    }
    // A count below the iteration count means some uploads ended without "Transfer Complete".
    state.counters["complete"] = services.messages.shown.count(QStringLiteral("Transfer Complete"));
    editor.sheet().dataSaved = true;
}
// The iteration count is fixed at ten, so the counter can be compared with a known number.
BENCHMARK(VloBandUploadFromTheRadio)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
