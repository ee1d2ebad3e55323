#pragma once
// The text export and the printed channel list of the grid shown, both built
// from the grid's cell texts of columns 2 to 11 (the download mark is in
// neither).  Cell texts are single-byte; the window converts them with
// QString::toLatin1() and the printed lines back with QString::fromLatin1().

#include "platform/files/FileError.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <vector>

namespace platform {
class Printer;
}

namespace pattern {

// Cells 2 to 11 of one grid row, in column order (index 0 = column 2).
using RowCells = std::array<QByteArray, 10>;

namespace TextExportFile {

// The three head lines and one line per row, each beginning with one blank
// and without its CR LF.
QList<QByteArray> lines(const std::vector<RowCells>& rows);
// The whole file: every line followed by CR LF.
QByteArray compose(const std::vector<RowCells>& rows);
// Writes compose() to `path`, replacing an existing file whole.  False, with
// the cause, when the file could not be written; a file that was there is
// then unchanged.
platform::WriteResult write(const QString& path, const std::vector<RowCells>& rows);

} // namespace TextExportFile

namespace ChannelListPrintout {

constexpr int kRowsPerPage = 60;
inline constexpr char kFontName[] = "Courier New";
constexpr double kFontSize = 9;

// The four lines of a page head: CR LF CR LF, then three TAB-led titles.
QList<QByteArray> pageHead();
// The printed line of one grid row: TAB, then the trimmed cells laid out.
QByteArray rowLine(const RowCells& cells);

// One step of the printout: print a line, or begin a new page.
struct Item {
    enum Kind { Line, NewPage };
    Kind kind = Line;
    QByteArray text;
    friend bool operator==(const Item&, const Item&) = default;
};
// The whole printout: a page head before rows 1, 61, 121, ... (a new page
// before every head but the first) and every row line.
std::vector<Item> items(const std::vector<RowCells>& rows);

// Sets the font ("Courier New", 9 pt) and prints the items; the caller ends
// the document.
void print(platform::Printer& printer, const std::vector<RowCells>& rows);

} // namespace ChannelListPrintout

} // namespace pattern
