// The channel grid: rendering records into grid rows and storing them back,
// leaving a cell, the rules after an edit in the grid, the download marks, and
// copying channel 1 to the whole band.

#include "editors/pattern/window/PatternEditor.h"

#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/data/GridRules.h"
#include "editors/pattern/data/ToneList.h"
#include "editors/pattern/data/ValueCodes.h"
#include "platform/Services.h"
#include "platform/grid/ubGrid.h"

#include <QRadioButton>
#include <QSignalBlocker>

namespace pattern {

int PatternEditor::cellNumber(int gridRow, int col) const {
    const platform::ubGrid* g = shownGrid();
    if (!g) return 0;
    return static_cast<int>(leadingNumber(g->CellText(gridRow, col).toLatin1()));
}

void PatternEditor::RepaintGrid() {
    if (platform::ubGrid* g = shownGrid()) g->RepaintGrid();
}

// ---- rendering and storing ---------------------------------------------------------

bool PatternEditor::SetUSummary(int select_or_not) {
    if (!sheet.hasCurrentRecord() || sheet.row >= bandRows(sheet.band)) return false;
    platform::ubGrid* g = grid(sheet.band);
    const RowTexts texts = rowTexts(profile_, sheet.band, sheet.row, *sheet.currentRecord(), select_or_not);
    const int gridRow = sheet.row + 1;
    bool written = false;
    for (int c = 1; c <= kColumns; ++c) {
        if (g->CellText(gridRow, c) != texts[c - 1]) {
            g->setCellText(gridRow, c, texts[c - 1]);
            written = true;
        }
    }
    if (written && !sheet.bulkLoading) g->RepaintGrid();
    return true;
}

RowTexts PatternEditor::shownRowTexts(int gridRow) const {
    RowTexts texts;
    if (const platform::ubGrid* g = shownGrid())
        for (int c = 1; c <= kColumns; ++c) texts[c - 1] = g->CellText(gridRow, c);
    return texts;
}

void PatternEditor::StoreGridRow() {
    // Every attempt shows the link indicator's "=", also one the check holds.
    if (sidePanel_) sidePanel_->showLinkIndicator(QStringLiteral(" ="));
    if (sheet.freqCheckFailed) return;
    auto fail = [] { platform::services().messages->showOk(QStringLiteral("Error during the Save operation")); };
    if (!sheet.hasCurrentRecord() || sheet.row >= bandRows(sheet.band)) {
        fail();
        return;
    }
    int mark = 0;
    const RowStore stored = storeRowTexts(shownRowTexts(sheet.row + 1), *sheet.currentRecord(), mark,
                                          profile_.band(sheet.band).carriesTones);
    if (stored == RowStore::ScanUnreadable) {
        fail();
        return;
    }
    sheet.table.updateTxFollowsRx(sheet.band, sheet.row);
    if (stored == RowStore::MarkUnreadable) {
        fail();
        return;
    }
    SetUSummary(mark);
    sheet.dataSaved = false;
}

void PatternEditor::storeEditedShownRow() {
    const platform::ubGrid* g = shownGrid();
    if (!g || g->CurrentRow() < 1) return;
    sheet.row = g->CurrentRow() - 1;
    if (!sheet.hasCurrentRecord() || sheet.row >= bandRows(sheet.band)) return;
    const ChannelRecord& record = *sheet.currentRecord();
    const RowTexts shown = shownRowTexts(sheet.row + 1);
    // An edit shows in a cell as another text than the record gives it (the
    // download mark lives in the grid alone, and blanks around a value are
    // the cell's form) ...
    const RowTexts rendered = rowTexts(profile_, sheet.band, sheet.row, record, 0);
    bool showsOther = false;
    for (int c = kColChannel; c <= kColumns; ++c)
        showsOther = showsOther || shown[c - 1].trimmed() != rendered[c - 1].trimmed();
    // ... that the record would take when stored (a guard row's receive side
    // as the panel left it changes nothing).
    ChannelRecord stored = record;
    int mark = 0;
    const RowStore read = storeRowTexts(shown, stored, mark, profile_.band(sheet.band).carriesTones);
    if (!showsOther || (read != RowStore::ScanUnreadable && stored == record)) return;
    StoreGridRow();
    // A row the frequency check holds back is not stored, but it is not given
    // up unasked either.
    if (sheet.freqCheckFailed) sheet.dataSaved = false;
}

// ---- moving the current cell ---------------------------------------------------

void PatternEditor::LeaveCell(int oldRow, int oldCol) {
    platform::ubGrid* g = shownGrid();
    if (!g) return;
    const int newRow = g->CurrentRow();
    const int newCol = g->CurrentCol();
    const bool moved = newRow != oldRow || newCol != oldCol;
    auto trimmedCell = [g](int r, int c) { return g->CellText(r, c).trimmed(); };
    const QLatin1String noCode("000");
    // A band without tones and codes skips every tone and code step.
    const bool tones = profile_.band(sheet.band).carriesTones;

    if (tones && oldCol == kColTxCode && moved) {
        if (trimmedCell(oldRow, kColTxCode) != noCode && newRow == oldRow) sidePanel_->selectTxTone(ToneList::kOff);
        if (sheet.txCodeTyped) sheet.setTxFollows(false);
    }
    if (tones && oldCol == kColRxCode && moved) {
        if (trimmedCell(oldRow, kColRxCode) != noCode && newRow == oldRow) sidePanel_->selectRxTone(ToneList::kOff);
        if (sheet.txFollows() && g->CellText(oldRow, kColRxCode) != g->CellText(oldRow, kColTxCode))
            g->setCellText(oldRow, kColTxCode, g->CellText(oldRow, kColRxCode));
    }
    if (moved) {
        if (trimmedCell(newRow, kColRxFreq) != sidePanel_->rxFreqText().trimmed())
            sidePanel_->setRxFreqText(g->CellText(newRow, kColRxFreq));
        if (trimmedCell(newRow, kColTxFreq) != sidePanel_->txFreqText().trimmed())
            sidePanel_->setTxFreqText(g->CellText(newRow, kColTxFreq));
        const int tx = toneCellIndex(g->CellText(newRow, kColTxTone));
        if (tones && tx != sidePanel_->txToneIndex()) sidePanel_->selectTxTone(tx);
        if (tones && (rowTakesRxTone(newRow - 1) || profile_.band(sheet.band).guard.panelFollowsRxSide)) {
            const int rx = toneCellIndex(g->CellText(newRow, kColRxTone));
            if (rx != sidePanel_->rxToneIndex()) sidePanel_->selectRxTone(rx);
        }
        if (newRow == oldRow) {
            sheet.row = newRow - 1;
            StoreGridRow();
        } else {
            sheet.row = oldRow - 1;
            StoreGridRow();
            sheet.row = newRow - 1;
        }
    }
    sidePanel_->SyncChannelFields();
}

bool PatternEditor::rowTakesRxTone(int row) const {
    return !isGuardRow(sheet.band, row) || profile_.band(sheet.band).guard.rxTone;
}

// ---- edits made in the grid itself -----------------------------------------------

void PatternEditor::AfterCellEdit(int row, int col) {
    platform::ubGrid* g = shownGrid();
    if (!g) return;
    const QString after = g->CellText(row, col);
    if (after != textBeforeEdit && col != kColMark) {
        if (cellNumber(row, kColMark) == 0) g->setCellText(row, kColMark, 1);
        if (col == kColRxTone) {
            if (!rowTakesRxTone(row - 1)) {
                g->setCellText(row, kColRxTone, QString());
                g->viewport()->update();
                return;
            }
            const int i = toneCellIndex(g->CellText(row, kColRxTone));
            if (i != sidePanel_->rxToneIndex()) sidePanel_->selectRxTone(i);
        }
        if (col == kColTxTone) {
            const int i = toneCellIndex(g->CellText(row, kColTxTone));
            if (i != sidePanel_->txToneIndex()) sidePanel_->selectTxTone(i);
        }
        if (col == kColMode) sidePanel_->selectMode(g->CellText(row, kColMode) == QLatin1String("n") ? 0 : 1);
    }
    linkShownGuardMarks(row);
    g->viewport()->update();
}

void PatternEditor::linkShownGuardMarks(int gridRow) {
    platform::ubGrid* g = shownGrid();
    if (!g || !profile_.hasBand(sheet.band)) return;
    const BandProfile& band = profile_.band(sheet.band);
    if (band.guardRows == 0) return;
    const int last = band.rows - 2, gd1 = band.rows - 1, gd2 = band.rows;  // grid rows
    const MarkEdit edited = gridRow == last  ? MarkEdit::LastChannel
                            : gridRow == gd1 ? MarkEdit::Gd1
                            : gridRow == gd2 ? MarkEdit::Gd2
                            : gridRow > 0    ? MarkEdit::OtherRow
                                             : MarkEdit::None;
    const GuardMarks now{cellNumber(last, kColMark), cellNumber(gd1, kColMark), cellNumber(gd2, kColMark)};
    const GuardMarks linked = linkGuardMarks(band.guard.marks, now, edited);
    if (linked == now) return;
    g->setCellText(last, kColMark, linked.last);
    g->setCellText(gd1, kColMark, linked.gd1);
    g->setCellText(gd2, kColMark, linked.gd2);
    g->RepaintGrid();
}

void PatternEditor::SetAllSelected(int mark) {
    platform::ubGrid* g = shownGrid();
    if (!g) return;
    const int v = mark != 0 ? 1 : 0;
    // Guard rows that are always marked keep their mark.
    const BandProfile& band = profile_.band(sheet.band);
    const bool guardsKeep = band.guardRows > 0 && band.guard.marks == GuardPolicy::Marks::AlwaysOn;
    const int last = guardsKeep ? band.rows - band.guardRows : band.rows;
    for (int r = 1; r <= last; ++r) g->setCellText(r, kColMark, v);
    g->RepaintGrid();
}

void PatternEditor::SetChannelsToDefault() {
    platform::ubGrid* g = shownGrid();
    if (!g) return;
    StoreGridRow();
    // A refused frequency on channel 1 copies nothing.
    commitFirstRow();
    if (sheet.freqCheckFailed) {
        returnToShownRow();
        return;
    }

    const RowTexts t = shownRowTexts(1);
    // A number that ends the description counts on from row to row.
    const DescriptionNumbering numbering = numberingOf(t[kColDescription - 1]);

    const ChannelRecord first = sheet.table.at(sheet.band, 0);
    const bool firstFollows = sheet.table.txFollowsRx(sheet.band, 0);
    const int rows = bandRows(sheet.band);
    const bool guardsTakeChannel1 = profile_.band(sheet.band).guard.takesChannel1;
    for (int r = 1; r <= rows; ++r) {
        ChannelRecord& rec = sheet.table.at(sheet.band, r - 1);
        if (isGuardRow(sheet.band, r - 1) && guardsTakeChannel1) {
            // Channel 1 on the transmit side; the guard row's own receive
            // side and scan lists (its line carries neither) stay.  The grid
            // shows the record, so what is saved and sent is what is seen.
            rec.description = numbering.on ? FieldText(numbering.numbered(r).toLatin1()) : first.description;
            rec.rxFreq = first.rxFreq;
            rec.txFreq = first.txFreq;
            rec.txTone = first.txTone;
            rec.txCode = first.txCode;
            rec.mode = first.mode;
            sheet.table.setTxFollowsRx(sheet.band, r - 1, firstFollows);
            sheet.row = r - 1;
            SetUSummary(cellNumber(r, kColMark) == 1 ? 1 : 0);
            continue;
        }
        if (isGuardRow(sheet.band, r - 1)) {
            // Guard rows keep their own channel; only the numbering reaches them.
            if (numbering.on) {
                g->setCellText(r, kColDescription, numbering.numbered(r));
                rec.description.assign(numbering.numbered(r).toLatin1());
            }
            continue;
        }
        for (int c = 1; c <= kColumns; ++c)
            if (c != kColChannel) g->setCellText(r, c, t[c - 1]);
        if (numbering.on) g->setCellText(r, kColDescription, numbering.numbered(r));
        rec.description = numbering.on ? FieldText(numbering.numbered(r).toLatin1()) : first.description;
        copyChannelSettings(rec, first);
        sheet.table.setTxFollowsRx(sheet.band, r - 1, firstFollows);
    }
    g->RepaintGrid();
    returnToShownRow();
}

// ---- lines ---------------------------------------------------------------------------

QByteArray PatternEditor::MakeBuf(int Mode) {
    if (!sheet.hasCurrentRecord()) return {};
    return MakeLine(profile_, *sheet.currentRecord(), sheet.band, sheet.row,
                    Mode == 1 ? LineTarget::Radio : LineTarget::File);
}

int PatternEditor::ConvBuf(const QByteArray& Recv) {
    readChannelLine(Recv);
    return 0;
}

bool PatternEditor::readChannelLine(const QByteArray& line) {
    const auto switchBand = [this](int band) {
        sheet.bandFileName[band] = sheet.pendingFileName;
        bandClick(band);
        if (QRadioButton* option = bandOption(band)) {
            const QSignalBlocker quiet(option);
            option->setChecked(true);
        }
    };
    if (ReadLine(profile_, line, sheet.table, sheet.band, sheet.row, switchBand, sheet.editorState) !=
        LineReadResult::Stored)
        return false;
    // A spare slot beyond the grid's rows keeps the line without showing it.
    SetUSummary(0);
    return true;
}

} // namespace pattern
