// The HVN-54 radio dialogue against a garbled menu: the simulated radio menu
// answers, and the input rewrites every piece of text it sends (passed on,
// dropped, replaced, or with bytes put before it).  Whatever arrives, the
// transfer ends within its time limits, closes the port, frees the window and
// writes only rows whose frequencies pass the airband check, and only when an
// upload completes.
//
// Input: a byte of options (bit 0 one channel, bit 1 download, bits 2-3 the
// poll step, bits 4-6 how the radio behaves), then one edit per piece of radio
// text: a byte whose low two bits say pass, drop, replace or put before, and
// whose other six the number of bytes that follow for it.

#include "FuzzSupport.h"
#include "editors/hvn54/AirbandFrequency.h"
#include "editors/hvn54/dialogue/AirbandDialogue.h"
#include "editors/hvn54/dialogue/DialogueFakes.h"

namespace {

// Far beyond the longest transfer (the memory-write wait ends after 30 s).
constexpr qint64 kLongestTransferMs = 15 * 60 * 1000;

class Garbler {
public:
    explicit Garbler(QByteArrayView edits) : edits_(edits) {}

    QByteArray operator()(const QByteArray& text) {
        if (text.isEmpty() || at_ >= edits_.size()) return text;
        const auto op = quint8(edits_[at_++]);
        const QByteArray bytes = take(op >> 2);
        switch (op & 3) {
        case 0: return text;
        case 1: return {};
        case 2: return bytes;
        default: return bytes + text;
        }
    }

private:
    QByteArray take(int count) {
        const qsizetype n = std::min<qsizetype>(count, edits_.size() - at_);
        const QByteArray bytes = edits_.sliced(at_, n).toByteArray();
        at_ += n;
        return bytes;
    }

    QByteArrayView edits_;
    qsizetype at_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const unsigned options = data[0];
    testsupport::ScopedFakeServices fakes;
    fuzzing::useVirtualClock(fakes.clock);

    radiomenu::RadioMenuModel radio;
    radio.memoryWriteMs = 4500;
    radio.behaviour = static_cast<radiomenu::Behaviour>(((options >> 4) & 7) % 6);
    radio.channels = {QStringLiteral("118.000"), QStringLiteral("121.500"), QStringLiteral("124.005"),
                      QStringLiteral("130.025"), QStringLiteral("136.990"), QStringLiteral("137.000")};
    hvn54test::FakeHost host;
    host.single = options & 1;
    host.rows = {QStringLiteral("118.000"), QStringLiteral("119.100"), QStringLiteral("122.805"),
                 QStringLiteral("127.275"), QStringLiteral("133.330"), QStringLiteral("137.975")};
    host.port.radio = &radio;
    host.port.filter = Garbler(fuzzing::bytesOf(data + 1, size - 1));

    hvn54::AirbandDialogue dialogue(host);
    dialogue.setAutoPoll(false);
    if (options & 2)
        dialogue.startDownload();
    else
        dialogue.startUpload();
    static constexpr int kStepsMs[] = {10, 50, 100, 250};
    const int stepMs = kStepsMs[(options >> 2) & 3];
    while (dialogue.running()) {
        if (fakes.clock.elapsedMs > kLongestTransferMs)
            fuzzing::fail("the dialogue never ends", dialogue.receiveBuffer().right(200));
        fakes.clock.tick(stepMs);
        dialogue.poll();
    }

    FUZZ_CHECK(!host.port.portOpen(), "the port stays open");
    FUZZ_CHECK(!host.busy && host.commandsEnabled && host.ended == 1, "the window is not freed");
    FUZZ_CHECK(host.rowWrites.isEmpty() ||
                   (!(options & 2) && dialogue.lastOutcome() == hvn54::TransferOutcome::Completed),
               "rows written by a transfer that did not complete");
    for (const int row : host.rowWrites) {
        FUZZ_CHECK(row >= 1 && row <= 6 && (!host.single || row == 1), QByteArray::number(row));
        const hvn54::AirbandCheck check = hvn54::checkAirbandFrequency(host.rows[row - 1]);
        FUZZ_CHECK(check.passes, host.rows[row - 1].toLatin1());
        FUZZ_CHECK(host.bands[row - 1] == (check.wide ? QStringLiteral("W") : QStringLiteral("N")),
                   host.bands[row - 1].toLatin1());
    }
    return 0;
}
