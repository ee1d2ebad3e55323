// Reading a 202-line channel file into the table and writing it back, as the
// editor's Open and Save do (the file itself in memory and on disk).

#include "editors/klx644/Klx644Profile.h"
#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/DefaultsFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace pattern;

namespace {

// Band 0 of the table gets the profile's first default record in each of its rows, made different
// per row. Row 40, for example, gets description "CHAN 41", scanBits 40 % 32 = 8 and rxTone 40 %
// 64 = 40.
ChannelTable filledTable() {
    const EditorProfile& p = klx644::klx644Profile();
    ChannelTable table(p.bandCount(), p.recordsPerBand);
    const auto defaults = DefaultsFile::createdRecords(p);
    for (int row = 0; row < p.bands[0].rows; ++row) {
        ChannelRecord r = defaults[0];
        r.description = FieldText("CHAN " + QByteArray::number(row + 1));
        r.scanBits = static_cast<qint16>(row % 32);
        r.rxTone = static_cast<qint16>(row % 64);
        table.at(0, row) = r;
    }
    return table;
}

void BM_ReadChannelFileBytes(benchmark::State& state) {
    const EditorProfile& p = klx644::klx644Profile();
    // The bytes are composed once, before the loop, so each iteration times only splitLines and
    // readInto on the same input.
    const QByteArray data = ChannelFile::compose(p, filledTable(), 0);
    // One table is made before the loop and read into on every iteration, so no table is
    // constructed inside the timed part.
    ChannelTable table(p.bandCount(), p.recordsPerBand);
    for (auto _ : state) {
        ChannelFile::readInto(p, ChannelFile::splitLines(data), table);
        // Row 201 is the last of band 0's 202 rows. DoNotOptimize keeps that row in use, so the
        // compiler cannot drop the read as dead work.
        benchmark::DoNotOptimize(table.at(0, 201));
    }
}
BENCHMARK(BM_ReadChannelFileBytes)->Unit(benchmark::kMicrosecond);

void BM_WriteChannelFileBytes(benchmark::State& state) {
    const EditorProfile& p = klx644::klx644Profile();
    const ChannelTable table = filledTable();
    for (auto _ : state) benchmark::DoNotOptimize(ChannelFile::compose(p, table, 0));
}
BENCHMARK(BM_WriteChannelFileBytes)->Unit(benchmark::kMicrosecond);

void BM_OpenChannelFileFromDisk(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("bench.644");
    const EditorProfile& p = klx644::klx644Profile();
    // The file is written once into the temporary directory, which QTemporaryDir removes when it
    // goes out of scope. The loop then times only reading the lines from disk and parsing them.
    ChannelFile::write(path, p, filledTable(), 0);
    ChannelTable table(p.bandCount(), p.recordsPerBand);
    for (auto _ : state) {
        const auto lines = ChannelFile::readLines(path);
        ChannelFile::readInto(p, *lines, table);
        benchmark::DoNotOptimize(table.at(0, 201));
    }
}
BENCHMARK(BM_OpenChannelFileFromDisk)->Unit(benchmark::kMicrosecond);

void BM_SaveChannelFileToDisk(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("bench.644");
    const EditorProfile& p = klx644::klx644Profile();
    const ChannelTable table = filledTable();
    // Each iteration writes the same path again, so every save replaces the file that the previous
    // iteration wrote.
    for (auto _ : state) benchmark::DoNotOptimize(ChannelFile::write(path, p, table, 0));
}
BENCHMARK(BM_SaveChannelFileToDisk)->Unit(benchmark::kMicrosecond);

} // namespace
