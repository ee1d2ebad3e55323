/*
 * Builds two outputs of a channel list from the same row cells. The text export has three header
 * lines, then one line per row in which each cell is followed by a blank, all joined with CR LF
 * and written atomically. The printout trims each cell and lays the columns out with tabs and
 * padding. items splits its rows into pages of kRowsPerPage, each page opened by pageHead's four
 * lines and each page after the first preceded by a NewPage item.
 */
#include "editors/pattern/data/TextExport.h"

#include "editors/pattern/data/ValueCodes.h"
#include "platform/Services.h"
#include "platform/files/AtomicWrite.h"

namespace pattern {

namespace TextExportFile {

QList<QByteArray> lines(const std::vector<RowCells>& rows) {
    QList<QByteArray> out;
    // The extra three places are for the header lines.
    out.reserve(static_cast<qsizetype>(rows.size()) + 3);
    out.append(QByteArrayLiteral("   Basic Information     Rx Information     Tx Information   "));
    out.append(QByteArrayLiteral(" Ch# Scan  Desc     Md   Freq   Tone  Cod   Freq   Tone  Cod "));
    out.append(QByteArrayLiteral(" --------------------- ------------------ ------------------ "));
    for (const RowCells& cells : rows) {
        // Each row line opens with one blank to line up under the header lines, which also begin
        // with a blank.
        QByteArray line(1, ' ');
        for (const QByteArray& cell : cells) {
            line += cell;
            line += ' ';
        }
        out.append(line);
    }
    return out;
}

QByteArray compose(const std::vector<RowCells>& rows) {
    QByteArray data;
    for (const QByteArray& line : lines(rows)) {
        data += line;
        // CR LF follows every line, the last included.
        data += "\r\n";
    }
    return data;
}

platform::WriteResult write(const QString& path, const std::vector<RowCells>& rows) {
    return platform::writeFileAtomically(path, compose(rows));
}

} // namespace TextExportFile

namespace ChannelListPrintout {

QList<QByteArray> pageHead() {
    return {
        QByteArrayLiteral("\r\n\r\n"),
        QByteArrayLiteral("\t Basic Information           Rx Information       Tx Information"),
        QByteArrayLiteral("\tCh#  Scan  Desc       Band   Freq     Tone  Code  Freq     Tone  Code"),
        QByteArrayLiteral("\t____________________  ____  __________________   __________________"),
    };
}

namespace {

enum class After { TwoBlanks, PadToSix };

// How each of the cells 2 to 11 is followed.
constexpr After kAfter[10] = {
    After::TwoBlanks, // 2 channel
    After::PadToSix,  // 3 scan list
    After::TwoBlanks, // 4 description
    After::TwoBlanks, // 5 mode: TAB before, three blanks after (below)
    After::TwoBlanks, // 6 rx freq
    After::PadToSix,  // 7 rx tone
    After::TwoBlanks, // 8 rx code
    After::TwoBlanks, // 9 tx freq
    After::PadToSix,  // 10 tx tone
    After::TwoBlanks, // 11 tx code
};

constexpr int kModeCell = 3;

} // namespace

QByteArray rowLine(const RowCells& cells) {
    QByteArray line(1, '\t');
    // Index i holds cell i+2 of the grid row, as kAfter numbers them; the mark cell is not
    // printed.
    for (int i = 0; i < 10; ++i) {
        const QByteArray text = trimSpaces(cells[static_cast<size_t>(i)]);
        // The mode cell ignores kAfter: it gets a tab before and three blanks after.
        if (i == kModeCell) {
            line += '\t';
            line += text;
            line += "   ";
            continue;
        }
        line += text;
        // A PadToSix text shorter than six is padded to six, so "67.0" gets two blanks. A text of
        // six or more gets none and runs straight into the next cell.
        if (kAfter[i] == After::TwoBlanks)
            line += "  ";
        else if (text.size() < 6)
            line += QByteArray(6 - text.size(), ' ');
    }
    return line;
}

std::vector<Item> items(const std::vector<RowCells>& rows) {
    std::vector<Item> out;
    // Each page adds up to five items (four head lines and a NewPage), and the extra five cover
    // the first page.
    out.reserve(rows.size() + rows.size() / kRowsPerPage * 5 + 5);
    for (size_t i = 0; i < rows.size(); ++i) {
        const size_t r = i + 1;
        // Rows 1, kRowsPerPage+1, and so on open a page. With no rows the loop never runs, and no
        // page head is produced.
        if (r % kRowsPerPage == 1) {
            if (r > 1) out.push_back({Item::NewPage, {}});
            for (const QByteArray& head : pageHead()) out.push_back({Item::Line, head});
        }
        out.push_back({Item::Line, rowLine(rows[i])});
    }
    return out;
}

void print(platform::Printer& printer, const std::vector<RowCells>& rows) {
    // The font is set before any line is printed.
    printer.setFontName(QString::fromLatin1(kFontName));
    printer.setFontSize(kFontSize);
    for (const Item& item : items(rows)) {
        if (item.kind == Item::NewPage)
            printer.newPage();
        else
            printer.printLine(QString::fromLatin1(item.text));
    }
}

} // namespace ChannelListPrintout

} // namespace pattern
