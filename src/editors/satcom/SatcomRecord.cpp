#include "editors/satcom/SatcomRecord.h"

#include "editors/satcom/SatcomText.h"

namespace satcom {

char frameLetter(ListKind list) {
    switch (list) {
    case ListKind::PhoneNumbers: return kPhoneLetter;
    case ListKind::Descriptions: return kDescriptionLetter;
    case ListKind::Messages: return kMessageLetter;
    case ListKind::Addresses: return kAddressLetter;
    }
    return '\0';
}

std::optional<ListKind> listOfLetter(char letter) {
    for (const ListKind list : kFrameOrder)
        if (frameLetter(list) == letter) return list;
    return std::nullopt;
}

QByteArray controlFrame(char letter) {
    QByteArray frame;
    frame += static_cast<char>(kFrameStart);
    frame += letter;
    frame += static_cast<char>(kFrameEnd);
    return frame;
}

QByteArray frameHeader(ListKind list, int position, int forwardFlags) {
    QByteArray header;
    header += static_cast<char>(kFrameStart);
    header += frameLetter(list);
    header += static_cast<char>(position & 0xFF);
    if (list == ListKind::Addresses) header += static_cast<char>(forwardFlags & 0xFF);
    return header;
}

QByteArray dataFrame(ListKind list, int position, const QString& text, int forwardFlags) {
    return frameHeader(list, position, forwardFlags) + bytesFromText(text) + static_cast<char>(kFrameEnd);
}

namespace {
// The frame inside a record: from its first 0xC8 up to, not including, the final 0xC9.
std::optional<QByteArrayView> frameOf(QByteArrayView record) {
    const qsizetype start = record.indexOf(static_cast<char>(kFrameStart));
    if (start < 0) return std::nullopt;
    qsizetype end = record.size();
    if (end > start && static_cast<unsigned char>(record[end - 1]) == kFrameEnd) --end;
    return record.sliced(start + 1, end - start - 1);
}
} // namespace

RecordKind recordKind(QByteArrayView record) {
    const std::optional<QByteArrayView> frame = frameOf(record);
    if (!frame || frame->isEmpty()) return RecordKind::NoFrame;
    const char letter = frame->front();
    if (listOfLetter(letter)) return RecordKind::Data;
    if (letter == kEndLetter) return RecordKind::End;
    return RecordKind::NoFrame;
}

int applyRecord(SatcomLists& lists, QByteArrayView record) {
    switch (recordKind(record)) {
    case RecordKind::End: return -1;
    case RecordKind::NoFrame: return 0;
    case RecordKind::Data: break;
    }
    const QByteArrayView frame = *frameOf(record);
    const ListKind list = *listOfLetter(frame.front());
    const qsizetype headerSize = list == ListKind::Addresses ? 3 : 2;
    if (frame.size() < headerSize) return 1;
    const QByteArrayView textBytes = frame.sliced(headerSize);
    // A zero byte in a text is noise on the line: no file can hold one
    // (reading stops at it), so a row stored with it would cut off every row
    // after it when the lists are saved and opened again.  The flags byte
    // may be zero: the file writes such flags in a form of their own.
    if (textBytes.contains('\0')) return 1;
    const int position = static_cast<unsigned char>(frame[1]);
    if (position < 1 || position > SatcomLists::rowCount(list)) return 1;
    lists.setRowText(list, position, textFromBytes(textBytes));
    if (list == ListKind::Addresses) lists.setForwardFlags(position, static_cast<unsigned char>(frame[2]));
    return 1;
}

} // namespace satcom
