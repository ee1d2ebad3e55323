#pragma once
// One framed record, the same on the line to the satellite unit and in the
// "*.944" files: 0xC8, a letter, for data frames the row's position, for
// address frames the flags byte, the text, 0xC9.  Control frames carry only
// their letter.

#include "editors/satcom/SatcomLists.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace satcom {

constexpr unsigned char kFrameStart = 0xC8;
constexpr unsigned char kFrameEnd = 0xC9;

constexpr char kPhoneLetter = 'P';
constexpr char kDescriptionLetter = 'N';
constexpr char kMessageLetter = 'M';
constexpr char kAddressLetter = 'A';
constexpr char kDownloadLetter = 'D';
constexpr char kUploadLetter = 'U';
constexpr char kEndLetter = 'O';

// The lists in the order files and downloads take them.
constexpr std::array<ListKind, 4> kFrameOrder = {ListKind::PhoneNumbers, ListKind::Descriptions, ListKind::Messages,
                                                 ListKind::Addresses};
char frameLetter(ListKind list);
std::optional<ListKind> listOfLetter(char letter);

QByteArray controlFrame(char letter);
// The header of a data frame: 0xC8, the letter, the position, and for an
// address its flags as one byte (a value outside 0..255 goes as its low byte).
QByteArray frameHeader(ListKind list, int position, int forwardFlags = kBaseForwardFlags);
QByteArray dataFrame(ListKind list, int position, const QString& text, int forwardFlags = kBaseForwardFlags);

enum class RecordKind {
    Data,    // a "P", "N", "M" or "A" frame (stored when its index is in its list)
    End,     // the "O" frame
    NoFrame, // no 0xC8, or another letter
};
// What a record (bytes ending with 0xC9) is, without storing anything.
RecordKind recordKind(QByteArrayView record);

// Decodes a record and stores a data frame in its row: the first 0xC8 starts
// the frame (earlier bytes are skipped), the text runs up to the final 0xC9.
// An index of 0 or past the list, a header cut short by the 0xC9, or a zero
// byte in the text stores nothing; an address's flags byte may be zero.
// The upload's result: 1 data frame, -1 "O", 0 anything else.
int applyRecord(SatcomLists& lists, QByteArrayView record);

} // namespace satcom
