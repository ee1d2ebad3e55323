/*
 * Runs transfers with the satellite unit over a serial port. A download sends a "D" control frame,
 * then each non-empty row of the four lists in frame order as header, text bytes and 0xC9, waits
 * for the unit's answer after each, and ends with "O". An upload sends "U" after a prompt;
 * receiveRecords then cuts the incoming bytes into records at each 0xC9, decodes them into a
 * separate SatcomLists and hands that to the host only when an "O" record arrives. The clock and
 * message boxes come from platform services and are skipped when absent.
 */
#include "editors/satcom/SatcomTransfer.h"

#include "editors/satcom/SatcomRecord.h"
#include "editors/satcom/SatcomText.h"
#include "platform/Services.h"
#include "platform/comport/ComPorts.h"

namespace satcom {

namespace {

// With no clock service every reading is 0, so elapsed time stays 0 and pauses do nothing.
qint64 clockSeconds() {
    platform::Clock* clock = platform::services().clock;
    return clock ? clock->nowSeconds() : 0;
}

void pause(int milliseconds) {
    if (platform::Clock* clock = platform::services().clock) clock->sleepMs(milliseconds);
}

// Strictly greater: with a limit of 10 and a start at 100, the limit passes only at a reading of
// 111.
bool timeLimitPassed(qint64 startSeconds) { return clockSeconds() - startSeconds > kTimeLimitSeconds; }

// Only U+0020 is trimmed; an all-space text becomes empty, and the download then skips its row.
QString trimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ') ++first;
    while (last > first && text[last - 1] == u' ') --last;
    return text.mid(first, last - first);
}

// The unit ends its answers and its upload with "O" just before the 0xC9.
// `from` is where the unread part of the buffer begins.
bool endsWithO(const QByteArray& buffer, qsizetype endIndex, qsizetype from = 0) {
    // `endIndex` is the 0xC9's index, and the 'O' must lie in the unread part: with `from` 5 and
    // the 0xC9 at 5 the result is false, so an "O" from an earlier record never counts.
    return endIndex > from && buffer[endIndex - 1] == kEndLetter;
}

} // namespace

void SatcomHost::showUploadPrompt() {
    if (platform::MessageBoxes* boxes = platform::services().messages) boxes->showOk(kUploadPrompt);
}

void SatcomHost::pumpEvents() {
    if (platform::Clock* clock = platform::services().clock) clock->pumpEvents();
}

bool openSatcomPort(platform::SerialControl& comm, int port) {
    comm.setPortOpen(false); // the settings take effect at the next open
    if (!comm.setSettings(QString::fromLatin1(kLineSettings))) return false;
    return platform::openComPort(comm, port);
}

void closeSatcomPort(platform::SerialControl& comm, int port) { platform::closeComPort(comm, port); }

bool sendToRadio(platform::SerialControl& comm, QByteArrayView bytes) {
    // One output call per byte; the first failed call stops the send.
    for (const char byte : bytes)
        if (!comm.output(QByteArray(1, byte))) return false;
    return true;
}

bool sendBytesToRadio(platform::SerialControl& comm, SatcomHost& host, QByteArrayView bytes) {
    // Events are pumped first; the text then goes out in a single call.
    host.pumpEvents();
    return comm.output(bytes.toByteArray());
}

QString downloadText(ListKind list, const QString& rowText) {
    // A text read from a file or an upload can hold the bytes that open and
    // close a frame; they stay out of the frame, as typing keeps them out.
    const QString text = typeableOnly(rowText);
    // Each list is cut to its limit before trimming, so spaces inside the limit go too; phone
    // numbers are neither cut nor trimmed.
    switch (list) {
    case ListKind::PhoneNumbers: return text;
    case ListKind::Descriptions: return trimBlanks(text.left(kDescriptionLimit));
    case ListKind::Messages: return trimBlanks(text.left(kMessageLimit));
    case ListKind::Addresses: return trimBlanks(text.left(kAddressLimit));
    }
    return {};
}

Ack waitForAck(platform::SerialControl& comm, SatcomHost& host) {
    QByteArray reply;
    const qint64 start = clockSeconds();
    for (;;) {
        host.pumpEvents();
        QByteArray chunk;
        if (comm.input(chunk)) reply += chunk; // a failed read is skipped
        // Read before the search, so a reply whose 0xC9 arrives with the last chunk still counts
        // after the limit.
        const bool late = timeLimitPassed(start);
        const qsizetype end = reply.indexOf(static_cast<char>(kFrameEnd));
        // Only the first 0xC9 counts; a 0xC9 at index 0 has no byte before it and gives Refused.
        if (end >= 0) return endsWithO(reply, end) ? Ack::Accepted : Ack::Refused;
        if (late) return Ack::NoAnswer;
        comm.waitForInput(kPollMs);
    }
}

void downloadToRadio(platform::SerialControl& comm, SatcomHost& host, int port) {
    const auto finish = [&](const QString& result) {
        closeSatcomPort(comm, port);
        host.showWarning(result);
    };
    if (!openSatcomPort(comm, port)) return finish(kCommunicationError);
    if (!sendToRadio(comm, controlFrame(kDownloadLetter))) return finish(kCommunicationError);
    pause(kPauseAfterDownloadFrameMs);

    const SatcomLists& lists = host.lists();
    for (const ListKind list : kFrameOrder) {
        for (int position = 1; position <= SatcomLists::rowCount(list); ++position) {
            const QString text = downloadText(list, lists.rowText(list, position));
            // Skipped rows leave no gap on the unit, since each frame carries its own position.
            if (text.isEmpty()) continue;
            // The flags are passed for every list, but frameHeader writes them only for addresses.
            const bool sent = sendToRadio(comm, frameHeader(list, position, lists.forwardFlags(position))) &&
                              sendBytesToRadio(comm, host, bytesFromText(text)) &&
                              sendToRadio(comm, QByteArray(1, static_cast<char>(kFrameEnd)));
            if (!sent) return finish(kCommunicationError);
            pause(kPauseAfterDataFrameMs);
            switch (waitForAck(comm, host)) {
            case Ack::Accepted: break;
            case Ack::Refused: return finish(kCommunicationError);
            case Ack::NoAnswer: return finish(kTimeoutError);
            }
        }
    }
    // No answer is awaited after the closing "O".
    if (!sendToRadio(comm, controlFrame(kEndLetter))) return finish(kCommunicationError);
    finish(kTransferComplete);
}

void uploadFromRadio(platform::SerialControl& comm, SatcomHost& host, int port) {
    if (!openSatcomPort(comm, port)) {
        closeSatcomPort(comm, port);
        host.showWarning(kCommunicationError);
        return;
    }
    host.showUploadPrompt();
    if (!sendToRadio(comm, controlFrame(kUploadLetter))) {
        closeSatcomPort(comm, port);
        host.showWarning(kCommunicationError);
        return;
    }
    receiveRecords(comm, host);
    closeSatcomPort(comm, port);
}

void receiveRecords(platform::SerialControl& comm, SatcomHost& host) {
    QByteArray buffer;
    // Records are views into `buffer`, so consumed bytes stay until the next non-empty chunk and
    // are then dropped at once.
    qsizetype taken = 0; // bytes of `buffer` already cut into records
    host.clearLog();
    qint16 counter = 0;
    // The rows are gathered apart and take the lists' place only when the
    // upload completes: a unit that falls silent, hangs up or sends garbage
    // part-way leaves the user's rows as they were.
    SatcomLists received;
    const auto complete = [&] {
        host.takeReceivedLists(received);
        host.showWarning(kTransferComplete);
    };
    for (;;) {
        const qint64 start = clockSeconds();
        qsizetype end = -1;
        for (;;) {
            host.pumpEvents();
            QByteArray chunk;
            // Unlike waitForAck, a failed read ends the upload, and the rows received so far are
            // dropped.
            if (!comm.input(chunk)) return host.showWarning(kCommunicationError);
            if (taken > 0 && !chunk.isEmpty()) {
                buffer.remove(0, taken);
                taken = 0;
            }
            buffer += chunk;
            end = buffer.indexOf(static_cast<char>(kFrameEnd), taken);
            // The limit restarts for each record; at timeout an "O" record already buffered still
            // completes the upload.
            if (timeLimitPassed(start))
                return end >= 0 && endsWithO(buffer, end, taken) ? complete() : host.showWarning(kTimeoutError);
            if (end >= 0) break;
            comm.waitForInput(kPollMs);
        }
        ++counter;
        // The record runs from the first unread byte through the 0xC9, so stray bytes between
        // frames lead the next record and frameOf skips them.
        const QByteArrayView record = QByteArrayView(buffer).sliced(taken, end + 1 - taken);
        taken = end + 1;

        const RecordKind kind = recordKind(record);
        if (kind == RecordKind::NoFrame) return host.showWarning(kCommunicationError);
        // Each frame restarts the time limit, so only the count ends a unit
        // that sends frames without end.
        if (kind == RecordKind::Data && counter > kUploadRecordLimit) return host.showWarning(kCommunicationError);
        // A data frame with a bad position still returns 1 and is logged; only "O" returns -1.
        if (applyReceivedRecord(received, record) < 0) return complete();
        host.appendLog(logEntry(counter, record));
    }
}

int applyReceivedRecord(SatcomLists& lists, QByteArrayView record) { return applyRecord(lists, record); }

QString logEntry(int number, QByteArrayView record) {
    // Each entry is the number, the record as text, 24 dashes and a blank line, all with CR LF.
    return QString::number(number) + QStringLiteral("\r\n") + textFromBytes(record) + QStringLiteral("\r\n") +
           QString(24, u'-') + QStringLiteral("\r\n\r\n");
}

} // namespace satcom
