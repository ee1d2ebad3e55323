#pragma once
// The 64-entry tone list shared by every pattern editor, and the vocabulary of
// the mode field.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace pattern {

namespace ToneList {

constexpr int kCount = 64; // 63 tones and "Off"
constexpr qint16 kOff = 63;

// True for the indexes 0 to 63 that the list holds.  A record can hold -1 (a
// "00" or blank tone field) or another value no entry stands for.
bool contains(int index);

// The tone in tenths of a Hz (670 for 67.0 Hz); 0 for Off and for an index the
// list does not hold.
int tenthsOfHz(int index);

// Display text: "67.0" .. "250.3", "Off" for index 63, and an empty text for an
// index the list does not hold (nothing ever looks outside the list).
QString text(int index);

// The index whose display text equals `text` with leading and trailing spaces
// removed; nothing when no entry matches.
std::optional<int> indexOf(const QString& text);

// The two-digit line code of a tone: index + 1, at least two digits ("01" ..
// "64"; "00" for -1).  A negative sum carries its sign ("-05").
QByteArray lineCode(int index);

} // namespace ToneList

// Mode field: 0 narrow, 1 wide.  Any other value counts as wide, as the line
// writer treats it.
namespace Mode {

constexpr qint16 kNarrow = 0;
constexpr qint16 kWide = 1;

// The letter of the mode cell and the grid's column-5 list values: 'n' or 'w'.
char letter(qint16 mode);
// The side panel's mode box: "Narrow" (item data 110) and "Wide" (119).
QString itemText(qint16 mode);
int itemData(qint16 mode);
// The grid's column-5 drop-down entries, in list order: ("wide", "w"),
// ("narrow", "n").
constexpr int kGridListCount = 2;
QString gridListText(int entry);
QString gridListValue(int entry);

} // namespace Mode

} // namespace pattern
