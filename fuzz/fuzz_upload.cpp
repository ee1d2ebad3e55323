// The pattern editors' transfer engine against a radio that says anything: a
// scripted port (chunks, pauses, a port that fails) on a virtual clock, every
// profile, both rules for an answer that comes late.  Whatever the radio sends,
// the transfer ends, closes the port, stores no more lines than its line cap,
// leaves a band chosen, shows one of its end messages, keeps no control byte
// in a row it stored, stores only lines written back as the radio sent them,
// and what it stored can be saved and opened again.
//
// Input: a byte that picks the profile, a byte of options (bit 0 late answer
// is a time-out, bit 2 download instead of upload, bit 3 prompt before the
// command, bits 4-5 the band shown), then the radio's script (see
// ScriptedPort).

#include "FuzzProfiles.h"
#include "FuzzSupport.h"
#include "PatternChecks.h"
#include "editors/pattern/transfer/ChannelTransfer.h"
#include "editors/pattern/transfer/TransferTestHost.h"

#include <QScopeGuard>
#include <QSet>

#include <memory>
#include <vector>

namespace {

// The upload's line cap (entries 0 to 210 of its line table); the lines
// dropped before the first "001" have a cap of the same size.
constexpr int kLineCap = 211;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const pattern::EditorProfile& profile = fuzzing::fuzzProfile(data[0]);
    const unsigned options = data[1];
    const QByteArrayView script = fuzzing::bytesOf(data + 2, size - 2);

    testsupport::ScopedFakeServices fakes;
    fuzzing::useVirtualClock(fakes.clock);
    // Every wait ends within its time limit and every read of a wait either
    // takes script bytes or lets the clock run: this many reads are enough
    // for waits of every line both caps allow, plus the script's own bytes.
    const qint64 waitReads = (pattern::kTransferTimeLimitSeconds + 2) * 1000 / pattern::kTransferPollMs;
    fuzzing::ScriptedPort port(script, fakes.clock, script.size() + (kLineCap + 8) * 2 * waitReads);

    pattern::TransferStyle style = profile.transfer;
    style.lateAnswerIsTimeout = options & 1;
    style.uploadPromptBeforeCommand = options & 8;
    const bool download = options & 4;

    // One host per profile for the whole run (its table is large); each input
    // starts from the host as it was made and puts back what it changed.
    static std::vector<std::unique_ptr<testsupport::TransferTestHost>> hosts;
    static std::vector<std::unique_ptr<const testsupport::TransferTestHost>> madeHosts;
    if (hosts.empty()) {
        for (const fuzzing::FuzzProfile& entry : fuzzing::fuzzProfiles()) {
            hosts.push_back(std::make_unique<testsupport::TransferTestHost>(*entry.profile));
            madeHosts.push_back(std::make_unique<testsupport::TransferTestHost>(*entry.profile));
        }
    }
    const size_t index = data[0] % hosts.size();
    testsupport::TransferTestHost& host = *hosts[index];
    const testsupport::TransferTestHost& made = *madeHosts[index];
    const auto restore = qScopeGuard([&] {
        for (int band = 0; band < profile.bandCount(); ++band) {
            host.marks[size_t(band)] = made.marks[size_t(band)];
            for (int row = 0; row < profile.recordsPerBand; ++row)
                if (!(host.table.at(band, row) == made.table.at(band, row)))
                    host.table.at(band, row) = made.table.at(band, row);
        }
        host.currentRowValue = 0;
        host.received.clear();
        host.switchedTo.clear();
        host.reader.reset();
        host.bandSets.clear();
        host.linesBuilt.clear();
        host.progress.clear();
    });
    host.currentBandValue = int((options >> 4) & 3) % profile.bandCount();
    if (download) {
        // Marks from the script's first bytes, as many rows as it has bits.
        for (int row = 0; row < profile.band(host.currentBandValue).rows && row / 8 < script.size(); ++row)
            if (quint8(script[row / 8]) & (1 << (row % 8))) host.mark(row);
        pattern::downloadToRadio(port, host, 1, style);
    } else {
        pattern::uploadFromRadio(port, host, 1, style);
    }

    FUZZ_CHECK(!port.portOpen(), "the port stays open");
    const pattern::TransferTexts& texts = download ? style.download : style.upload;
    const QStringList& shown = fakes.messages.shown;
    FUZZ_CHECK(!shown.isEmpty(), "no message at the end");
    const QString& last = shown.back();
    FUZZ_CHECK(last == texts.complete || last == texts.timeout || last == texts.communicationError ||
                   (download && last == style.noRowsSelected) ||
                   (download && style.minMarkedRows > 0 && last == style.tooFewMarkedRows),
               last.toLatin1());
    if (download) return 0;

    FUZZ_CHECK(host.received.size() <= kLineCap, QByteArray::number(host.received.size()));
    const int band = host.currentBandValue;
    FUZZ_CHECK(profile.hasBand(band), QByteArray::number(band));
    if (host.received.isEmpty()) return 0;
    // Every row a line changed keeps no control byte and writes a line that
    // keeps its columns and reads back (so the band saved opens again whole),
    // and that line is one the radio sent, as it sent it.
    QSet<QByteArray> sent;
    for (const QByteArray& line : std::as_const(host.received)) sent.insert(fuzzing::lineAsRead(profile, band, line));
    for (int row = 0; row < profile.band(band).rows; ++row) {
        if (host.table.at(band, row) == made.table.at(band, row)) continue;
        FUZZ_CHECK(!fuzzing::textsHoldControlByte(host.table.at(band, row)), QByteArray::number(row));
        fuzzing::checkLineColumns(profile, band, row, host.table.at(band, row));
        fuzzing::checkLineRoundTrip(profile, band, row, host.table.at(band, row));
        const QByteArray written =
            pattern::buildChannelLine(profile, host.table.at(band, row), band, row, pattern::LineTarget::File);
        FUZZ_CHECK(sent.contains(fuzzing::lineAsRead(profile, band, written)), written);
    }
    return 0;
}
