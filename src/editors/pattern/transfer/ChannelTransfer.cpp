#include "editors/pattern/transfer/ChannelTransfer.h"

#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/data/ValueCodes.h"
#include "platform/Services.h"
#include "platform/comport/ComPorts.h"

namespace pattern {

namespace {

// Lines an upload may deliver from its first "001" on (entries 0 to 210 of
// its line table).
constexpr int kUploadLineLimit = 211;
// Lines a radio may send before its first "001" (prompts, echoes): a bound of
// their own, so that they cost no channel and a radio that never stops
// talking still ends the upload.
constexpr int kUploadChatterLimit = 211;

qint64 clockSeconds() {
    platform::Clock* clock = platform::services().clock;
    return clock ? clock->nowSeconds() : 0;
}

enum class WaitResult { Answered, TimedOut, PortFailed };

// Polls the port, letting window events run, until `answered` holds for the
// received text or the time limit passes.  Between polls it blocks on the port
// for a few milliseconds, so waiting costs next to no processor time.
template <typename Answered>
WaitResult waitForRadio(platform::SerialControl& comm, TransferHost& host, QByteArray& received,
                        const TransferStyle& style, Answered answered) {
    const qint64 start = clockSeconds();
    for (;;) {
        host.pumpEvents();
        QByteArray chunk;
        if (!comm.input(chunk)) return WaitResult::PortFailed;
        received += chunk;
        const bool late = clockSeconds() - start > kTransferTimeLimitSeconds;
        if (answered(received) && !(late && style.lateAnswerIsTimeout)) return WaitResult::Answered;
        if (late) return WaitResult::TimedOut;
        comm.waitForInput(kTransferPollMs);
    }
}

// Opens the port whose number is already set and discards its input.  A port
// that opened but whose input could not be discarded is closed again after the
// message, like every other port a transfer opened.
bool openForTransfer(platform::SerialControl& comm, TransferHost& host, const QString& invalidPort) {
    if (!comm.setPortOpen(true)) {
        host.showMessage(invalidPort);
        return false;
    }
    if (!comm.setInBufferCount(0)) {
        host.showMessage(invalidPort);
        comm.setPortOpen(false);
        return false;
    }
    return true;
}

} // namespace

void TransferHost::showMessage(const QString& text) {
    if (platform::MessageBoxes* boxes = platform::services().messages) boxes->showOk(text);
}

void TransferHost::pumpEvents() {
    if (platform::Clock* clock = platform::services().clock) clock->pumpEvents();
}

void downloadToRadio(platform::SerialControl& comm, TransferHost& host, int portNumber, const TransferStyle& style) {
    const TransferTexts& texts = style.download;
    if (style.minMarkedRows > 0) {
        // Editors whose radio needs a least number of channels say so before
        // anything is stored or the port is touched.
        const int band = host.currentBand();
        const int rows = band >= 0 ? host.bandRows(band) : 0;
        int marked = 0;
        for (int row = 0; row < rows; ++row)
            if (host.downloadMark(row).value_or(false)) ++marked;
        if (marked < style.minMarkedRows) {
            host.showMessage(style.tooFewMarkedRows);
            return;
        }
    }
    host.commitShownRow();
    host.setCurrentRow(0);
    host.commitFirstRow();

    if (!comm.setCommPort(portNumber)) {
        host.showMessage(texts.portRefused);
        return;
    }
    if (!openForTransfer(comm, host, texts.invalidPort)) {
        host.setCurrentRow(0);
        return;
    }

    int firstMarked = 0;
    // Every way out from here on shows its message, then closes the port.
    auto finish = [&](const QString& message, int rowAfter) {
        host.hideProgress();
        host.showMessage(message);
        comm.setPortOpen(false);
        host.setCurrentRow(rowAfter);
    };
    auto communicationError = [&] { finish(texts.communicationError, firstMarked); };

    const QByteArray radioType = host.radioTypeCommand();
    if (!radioType.isEmpty() && !sendToRadio(comm, radioType, true)) return communicationError();
    if (!style.downloadPrompt.isEmpty()) host.showMessage(style.downloadPrompt);
    if (!sendToRadio(comm, style.downloadCommand, true)) return communicationError();

    const int band = host.currentBand();
    const int rows = band >= 0 ? host.bandRows(band) : 0;

    // The first marked row, and how many rows are marked for the progress.  A
    // mark that is no number fails here only before the first marked row; after
    // it, the failure comes when the sending reaches that row.
    int first = -1;
    int markedCount = 0;
    for (int row = 0; row < rows; ++row) {
        const std::optional<bool> mark = host.downloadMark(row);
        if (!mark && first < 0) return communicationError();
        if (!mark || !*mark) continue;
        if (first < 0) first = row;
        ++markedCount;
    }
    if (first < 0) return finish(style.noRowsSelected, 0);
    firstMarked = first;
    host.showProgress(markedCount);

    for (int row = first; row < rows; ++row) {
        const std::optional<bool> mark = host.downloadMark(row);
        if (!mark) return communicationError();
        if (!*mark) continue; // unmarked rows are skipped without any exchange

        host.setCurrentRow(row);
        const std::optional<QByteArray> line = host.channelLine(row);
        if (!line || !sendToRadio(comm, *line, false)) return communicationError();
        host.stepProgress();

        // Only what arrives after this line counts; unread input stays in the port.
        QByteArray received;
        const WaitResult wait =
            waitForRadio(comm, host, received, style, [](const QByteArray& text) { return text.contains(kEnq); });
        if (wait == WaitResult::PortFailed) return communicationError();
        if (wait == WaitResult::TimedOut) return finish(texts.timeout, firstMarked);
    }

    if (!sendToRadio(comm, downloadEndLine(), false)) return communicationError();
    finish(texts.complete, firstMarked);
}

void uploadFromRadio(platform::SerialControl& comm, TransferHost& host, int portNumber, const TransferStyle& style) {
    const TransferTexts& texts = style.upload;
    if (!comm.setCommPort(portNumber)) {
        host.showMessage(texts.portRefused);
        return;
    }
    if (!openForTransfer(comm, host, texts.invalidPort)) return;

    const int savedBand = host.currentBand();
    // Every way out from here on: the lines held are read, then the message,
    // the port closed, and when the lines were of no band the band goes
    // back to what it was (or to band 0).
    auto finish = [&](const QString& message) {
        host.endOfLines();
        host.hideProgress();
        host.showMessage(message);
        comm.setPortOpen(false);
        if (host.currentBand() == -1) host.setCurrentBand(savedBand >= 0 ? savedBand : 0);
    };
    auto communicationError = [&] { finish(texts.communicationError); };

    const QByteArray radioType = host.radioTypeCommand();
    if (!radioType.isEmpty() && !sendToRadio(comm, radioType, true)) return communicationError();
    if (style.uploadPromptBeforeCommand) {
        host.setCurrentRow(0);
        host.showMessage(style.uploadPrompt);
    }
    if (!sendToRadio(comm, style.uploadCommand, true)) return communicationError();
    // The lines go into the band the reader chooses for them, which need not
    // be the one shown.
    host.setCurrentBand(-1);
    host.setCurrentRow(0);
    // What the radio sends while the prompt is shown waits in the port.
    if (!style.uploadPromptBeforeCommand) host.showMessage(style.uploadPrompt);
    host.showProgress(savedBand >= 0 ? host.bandRows(savedBand) : 0);

    QByteArray buffer;
    bool synchronised = false;
    int chatter = 0; // lines dropped while looking for "001"
    int lines = 0;   // entries of the line table, from "001" on
    for (;;) {
        const WaitResult wait =
            waitForRadio(comm, host, buffer, style, [](const QByteArray& text) { return text.contains('\n'); });
        if (wait == WaitResult::PortFailed) return communicationError();
        if (wait == WaitResult::TimedOut) return finish(host.endOfLines() ? texts.complete : texts.timeout);
        if (!synchronised) {
            // Everything before the first "001" is dropped, also a "001" line
            // that has only begun to arrive when the wait ended on an LF.
            const qsizetype start = buffer.indexOf("001");
            const qsizetype dropped = start < 0 ? buffer.size() : start;
            chatter += static_cast<int>(QByteArrayView(buffer).first(dropped).count('\n'));
            if (chatter > kUploadChatterLimit) return communicationError();
            buffer.remove(0, dropped);
            synchronised = start >= 0;
            continue;
        }
        const qsizetype lf = buffer.indexOf('\n');
        const QByteArray line = buffer.left(lf);
        buffer.remove(0, lf + 1);
        if (lines >= kUploadLineLimit) return communicationError();
        ++lines;
        host.stepProgress();
        if (!trimSpaces(line).isEmpty()) host.storeReceivedLine(line);
    }
}

} // namespace pattern
