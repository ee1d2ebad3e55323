// The channel grid: rendering records and download marks into grid rows and
// storing the rows' texts back, leaving a cell, the rules after an edit in the
// grid, the download marks, and copying channel 1 to the whole band.

#include "editors/pattern/window/ChannelGrid.h"

#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/data/GridRules.h"
#include "editors/pattern/data/TextExport.h"
#include "editors/pattern/window/PatternEditor.h"
#include "platform/Services.h"
#include "platform/grid/CellGrid.h"

#include <QRadioButton>
#include <QSignalBlocker>

#include <optional>

namespace pattern {

ChannelGrid::ChannelGrid(PatternEditor& window) : window_(window), profile_(window.profile()), sheet_(window.sheet()) {}

void ChannelGrid::connectGrid(platform::CellGrid* g, int b) {
    QObject::connect(g, &platform::CellGrid::aboutToEditCell, &window_,
                     [this, b](int r, int c) { gridBeforeEdit(b, r, c); });
    QObject::connect(g, &platform::CellGrid::cellEdited, &window_,
                     [this, b](int r, int c, const QString& text) { gridAfterEdit(b, r, c, text); });
    QObject::connect(g, &platform::CellGrid::typingKeyPressed, &window_,
                     [this, b](QKeyEvent* e) { gridCellKey(b, e); });
    QObject::connect(g, &platform::CellGrid::currentCellChanged, &window_,
                     [this](int r, int c) { gridCellChange(r, c); });
    QObject::connect(g, &platform::CellGrid::currentCellScrolled, &window_, [this] { gridReposition(); });
}

void ChannelGrid::placeCursorOnChannel1(platform::CellGrid* g) {
    const ShowingRecords showing(sheet_);
    g->setCurrentCol(1);
    g->setCurrentRow(1);
}

void ChannelGrid::repaintGrid() {
    if (platform::CellGrid* g = window_.shownGrid()) g->repaintGrid();
}

// ---- rendering and storing ---------------------------------------------------------

bool ChannelGrid::showRecordInRow(int mark) {
    if (!sheet_.hasCurrentRecord() || sheet_.row >= window_.bandRows(sheet_.band)) return false;
    // A guard row that its band always marks is marked whatever it is given.
    sheet_.setMarked(sheet_.band, sheet_.row, mark == 1 || profile_.isAlwaysMarked(sheet_.band, sheet_.row));
    // A band whose grid is not built yet shows its records when it is.
    platform::CellGrid* g = window_.builtGrid(sheet_.band);
    if (g && showRow(g, sheet_.band, sheet_.row) && !sheet_.bulkLoading) g->repaintGrid();
    return true;
}

void ChannelGrid::showBandRecords(int band) {
    platform::CellGrid* g = window_.builtGrid(band);
    if (!g) return;
    for (int row = 0; row < window_.bandRows(band); ++row) showRow(g, band, row);
}

bool ChannelGrid::showRow(platform::CellGrid* g, int band, int row) {
    const RowTexts texts = rowTexts(profile_, band, row, sheet_.table.at(band, row), sheet_.marked(band, row) ? 1 : 0);
    bool written = false;
    for (int c = 1; c <= kColumnCount; ++c) {
        if (g->cellText(row + 1, c) != texts[c - 1]) {
            g->setCellText(row + 1, c, texts[c - 1]);
            written = true;
        }
    }
    return written;
}

RowTexts ChannelGrid::shownRowTexts(int gridRow) const {
    RowTexts texts;
    if (const platform::CellGrid* g = window_.shownGrid())
        for (int c = 1; c <= kColumnCount; ++c) texts[c - 1] = g->cellText(gridRow, c);
    return texts;
}

void ChannelGrid::storeShownRow() {
    // Every attempt shows the link indicator's "=", also one the check holds.
    if (window_.partsReady()) window_.sidePanel().showLinkIndicator(QStringLiteral(" ="));
    if (sheet_.freqCheckFailed) return;
    auto fail = [] { platform::services().messages->showOk(QStringLiteral("Error during the Save operation")); };
    if (!sheet_.hasCurrentRecord() || sheet_.row >= window_.bandRows(sheet_.band)) {
        fail();
        return;
    }
    // A cell that still shows what its record holds leaves that field as it
    // was read: a row the user did not edit is written as it came.
    const std::optional<ChannelRecord> stored =
        storeEditedRowTexts(profile_, sheet_.band, sheet_.row, shownRowTexts(sheet_.row + 1), *sheet_.currentRecord());
    if (!stored) {
        fail();
        return;
    }
    *sheet_.currentRecord() = *stored;
    sheet_.decideTxFollowsAfresh();
    // The row keeps its download mark: the sheet holds it, the grid shows it.
    showRecordInRow(sheet_.marked(sheet_.band, sheet_.row) ? 1 : 0);
    sheet_.dataSaved = false;
}

void ChannelGrid::storeEditedShownRow() {
    const platform::CellGrid* g = window_.shownGrid();
    if (!g || g->currentRow() < 1) return;
    sheet_.row = g->currentRow() - 1;
    if (!sheet_.hasCurrentRecord() || sheet_.row >= window_.bandRows(sheet_.band)) return;
    // An edit shows in a cell as another text than the record gives it (the
    // download mark is no part of the record, and blanks around a value are
    // the cell's form), one that the record would take when stored (a guard
    // row's receive side as the panel left it changes nothing).
    const ChannelRecord& record = *sheet_.currentRecord();
    const std::optional<ChannelRecord> stored =
        storeEditedRowTexts(profile_, sheet_.band, sheet_.row, shownRowTexts(sheet_.row + 1), record);
    if (stored && *stored == record) return;
    storeShownRow();
    // A row the frequency check holds back is not stored, but it is not given
    // up unasked either.
    if (sheet_.freqCheckFailed) sheet_.dataSaved = false;
}

void ChannelGrid::returnToShownRow() {
    const platform::CellGrid* g = window_.shownGrid();
    if (!g || !window_.partsReady()) return;
    sheet_.row = g->currentRow() - 1;
    window_.sidePanel().showRow();
    window_.cellEditor().showCell();
}

std::vector<RowCells> ChannelGrid::shownRowCells() const {
    std::vector<RowCells> rows;
    if (!window_.shownGrid()) return rows;
    for (int r = 1; r <= window_.bandRows(sheet_.band); ++r) {
        const RowTexts texts = shownRowTexts(r);
        RowCells cells; // columns 2 to 11: the download mark is in neither
        for (int c = kColChannel; c <= kColumnCount; ++c) cells[c - kColChannel] = texts[c - 1].toLatin1();
        rows.push_back(cells);
    }
    return rows;
}

void ChannelGrid::commitFirstRow() {
    // Grid row 1 is committed as channel 1, cell by cell: its own link decides
    // whether its receive code goes to its transmit side, whichever row the
    // grid's cursor is on.
    for (int c = 1; c <= kColumnCount; ++c) {
        sheet_.row = 0;
        leaveCell(1, c);
    }
}

// ---- moving the current cell ---------------------------------------------------

void ChannelGrid::leaveCell(int oldRow, int oldCol) {
    platform::CellGrid* g = window_.shownGrid();
    if (!g) return;
    const int newRow = g->currentRow();
    const int newCol = g->currentCol();
    const bool moved = newRow != oldRow || newCol != oldCol;
    // A band without tones and codes skips every tone and code step.
    const bool tones = profile_.band(sheet_.band).carriesTones;

    // A code turned its side's tone off as it was typed, and a transmit code
    // the user set ended the row's following (ToneCodeInterlock).  Leaving
    // the receive code's cell takes a receive code the user changed in that
    // row across to a following transmit side.  A channel read with a tone
    // and a code on one side keeps both.
    if (tones && oldCol == kColRxCode && moved && sheet_.edited(kColRxCode) && sheet_.txFollows() &&
        g->cellText(oldRow, kColRxCode) != g->cellText(oldRow, kColTxCode))
        g->setCellText(oldRow, kColTxCode, g->cellText(oldRow, kColRxCode));
    if (moved) {
        sheet_.row = oldRow - 1;
        storeShownRow();
        // A row the frequency check holds is not stored: it keeps its record,
        // and its grid row shows that record again, as it is saved.
        if (sheet_.freqCheckFailed && newRow != oldRow) showRecordInRow(sheet_.marked(sheet_.band, sheet_.row) ? 1 : 0);
        sheet_.row = newRow - 1;
    }
    window_.sidePanel().showRow();
}

// ---- edits made in the grid itself -----------------------------------------------

void ChannelGrid::applyCellEditRules(int row, int col, const QString& after) {
    platform::CellGrid* g = window_.shownGrid();
    if (!g) return;
    if (after != textBeforeEdit_ && col != kColMark) {
        if (!sheet_.marked(sheet_.band, row - 1)) setMark(sheet_.band, row - 1, true);
        if (col == kColRxTone) {
            if (!profile_.rowTakesRxTone(sheet_.band, row - 1)) {
                g->setCellText(row, kColRxTone, QString());
                g->viewport()->update();
                return;
            }
            const int i = toneCellIndex(after);
            if (i != window_.sidePanel().rxToneIndex()) window_.sidePanel().selectRxTone(i);
        }
        if (col == kColTxTone) {
            const int i = toneCellIndex(after);
            if (i != window_.sidePanel().txToneIndex()) window_.sidePanel().selectTxTone(i);
        }
        if (col == kColMode) window_.sidePanel().selectMode(after == QLatin1String("n") ? 0 : 1);
    }
    linkShownGuardMarks(row);
    g->viewport()->update();
}

void ChannelGrid::linkShownGuardMarks(int gridRow) {
    platform::CellGrid* g = window_.shownGrid();
    if (!g || !profile_.hasBand(sheet_.band)) return;
    const BandProfile& band = profile_.band(sheet_.band);
    if (band.guardRows == 0) return;
    const int last = band.rows - 2, gd1 = band.rows - 1, gd2 = band.rows; // grid rows
    const MarkEdit edited = gridRow == last  ? MarkEdit::LastChannel
                            : gridRow == gd1 ? MarkEdit::Gd1
                            : gridRow == gd2 ? MarkEdit::Gd2
                            : gridRow > 0    ? MarkEdit::OtherRow
                                             : MarkEdit::None;
    const auto markOf = [this](int gridRow) { return sheet_.marked(sheet_.band, gridRow - 1) ? 1 : 0; };
    const GuardMarks now{markOf(last), markOf(gd1), markOf(gd2)};
    const GuardMarks linked = linkGuardMarks(band.guard.marks, now, edited);
    if (linked == now) return;
    setMark(sheet_.band, last - 1, linked.last == 1);
    setMark(sheet_.band, gd1 - 1, linked.gd1 == 1);
    setMark(sheet_.band, gd2 - 1, linked.gd2 == 1);
    g->repaintGrid();
}

void ChannelGrid::setMark(int band, int row, bool marked) {
    sheet_.setMarked(band, row, marked);
    if (platform::CellGrid* g = window_.builtGrid(band)) g->setCellText(row + 1, kColMark, marked ? 1 : 0);
}

void ChannelGrid::markAllRows(int mark) {
    platform::CellGrid* g = window_.shownGrid();
    if (!g) return;
    // Guard rows that are always marked keep their mark.
    const BandProfile& band = profile_.band(sheet_.band);
    const bool guardsKeep = band.guardRows > 0 && band.guard.marks == GuardPolicy::Marks::AlwaysOn;
    const int last = guardsKeep ? band.rows - band.guardRows : band.rows;
    for (int r = 1; r <= last; ++r) setMark(sheet_.band, r - 1, mark != 0);
    g->repaintGrid();
}

void ChannelGrid::copyChannel1ToBand() {
    platform::CellGrid* g = window_.shownGrid();
    if (!g) return;
    storeShownRow();
    // A refused frequency on channel 1 copies nothing.
    commitFirstRow();
    if (sheet_.freqCheckFailed) {
        returnToShownRow();
        return;
    }

    const RowTexts t = shownRowTexts(1);
    // A number that ends the description counts on from row to row.
    const DescriptionNumbering numbering = numberingOf(t[kColDescription - 1]);

    const ChannelRecord first = sheet_.table.at(sheet_.band, 0);
    const bool firstFollows = sheet_.table.txFollowsRx(sheet_.band, 0);
    const bool firstMarked = sheet_.marked(sheet_.band, 0);
    const int rows = window_.bandRows(sheet_.band);
    const bool guardsTakeChannel1 = profile_.band(sheet_.band).guard.takesChannel1;
    for (int r = 1; r <= rows; ++r) {
        ChannelRecord& rec = sheet_.table.at(sheet_.band, r - 1);
        if (window_.isGuardRow(sheet_.band, r - 1) && guardsTakeChannel1) {
            // Channel 1 on the transmit side; the guard row's own receive
            // side and scan lists (its line carries neither) stay.  The grid
            // shows the record, so what is saved and sent is what is seen.
            rec.description = numbering.on ? FieldText(numbering.numbered(r).toLatin1()) : first.description;
            rec.rxFreq = first.rxFreq;
            rec.txFreq = first.txFreq;
            rec.txTone = first.txTone;
            rec.txCode = first.txCode;
            rec.mode = first.mode;
            sheet_.table.setTxFollowsRx(sheet_.band, r - 1, firstFollows);
            sheet_.row = r - 1;
            showRecordInRow(sheet_.marked(sheet_.band, r - 1) ? 1 : 0);
            continue;
        }
        if (window_.isGuardRow(sheet_.band, r - 1)) {
            // Guard rows keep their own channel; only the numbering reaches them.
            if (numbering.on) {
                g->setCellText(r, kColDescription, numbering.numbered(r));
                rec.description.assign(numbering.numbered(r).toLatin1());
            }
            continue;
        }
        setMark(sheet_.band, r - 1, firstMarked);
        for (int c = kColChannel + 1; c <= kColumnCount; ++c) g->setCellText(r, c, t[c - 1]);
        if (numbering.on) g->setCellText(r, kColDescription, numbering.numbered(r));
        rec.description = numbering.on ? FieldText(numbering.numbered(r).toLatin1()) : first.description;
        copyChannelSettings(rec, first);
        sheet_.table.setTxFollowsRx(sheet_.band, r - 1, firstFollows);
    }
    g->repaintGrid();
    returnToShownRow();
}

// ---- grid events ------------------------------------------------------------

// The tone and code columns of a band without them take no part in edits.
void ChannelGrid::gridBeforeEdit(int band, int row, int col) {
    if (!bandUsesColumn(profile_.band(band), col)) return;
    textBeforeEdit_ = window_.grid(band)->cellText(row, col);
}

void ChannelGrid::gridAfterEdit(int band, int row, int col, const QString& text) {
    if (col == kColMark) {
        // A guard row that is always marked takes its mark back at once;
        // nothing else of the edit runs.
        if (profile_.isAlwaysMarked(band, row - 1) && text == QLatin1String("0")) {
            setMark(band, row - 1, true);
            window_.grid(band)->repaintGrid();
            return;
        }
        setMark(band, row - 1, text == QLatin1String("1"));
    }
    if (!bandUsesColumn(profile_.band(band), col)) return;
    applyCellEditRules(row, col, text);
}

// A key typed on the grid reaches the cell only through the in-place editor
// and its checks; where the editor does not open, the key is dropped.
void ChannelGrid::gridCellKey(int band, QKeyEvent* event) {
    if (band != sheet_.band || !window_.partsReady()) return;
    window_.cellEditor().typeFromGrid(event);
}

void ChannelGrid::gridCellChange(int oldRow, int oldCol) {
    // The window's own placing of the cursor leaves no cell.
    if (!sheet_.userChanging()) return;
    if (window_.partsReady()) window_.cellEditor().placeCellEditor(false);
    leaveCell(oldRow, oldCol);
}

void ChannelGrid::gridReposition() {
    if (window_.partsReady()) window_.cellEditor().placeCellEditor(true);
}

// ---- lines ---------------------------------------------------------------------------

QByteArray ChannelGrid::writeChannelLine(int band, int row, LineTarget target) const {
    if (!profile_.hasBand(band) || !sheet_.table.contains(band, row)) return {};
    return buildChannelLine(profile_, sheet_.table.at(band, row), band, row, target);
}

LineReaderHooks ChannelGrid::lineReaderHooks() {
    LineReaderHooks hooks;
    hooks.switchBand = [this](int band) {
        sheet_.bandFileName[band] = sheet_.pendingFileName;
        window_.bandClick(band);
        if (QRadioButton* option = window_.bandOption(band)) {
            const QSignalBlocker quiet(option);
            option->setChecked(true);
        }
    };
    hooks.afterLine = [this](const LineRead& read) {
        sheet_.band = read.band;
        sheet_.row = read.row;
        if (read.result == LineReadResult::Stored) showRecordInRow(0);
    };
    return hooks;
}

} // namespace pattern
