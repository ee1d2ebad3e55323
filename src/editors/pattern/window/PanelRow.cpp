/*
 * Gives the side panel's handlers the editor's shown row: its band, its row, the shown grid's
 * cells and the sheet's current record, all fetched from the PatternEditor on each call. It keeps
 * only the editor reference and the in-place cell editor pointer. Reads and writes go to the shown
 * grid's current row and do nothing when no grid shows. storedRow builds, without storing it, the
 * record the row's texts would make, which the two comparisons below judge.
 */
#include "editors/pattern/window/PanelRow.h"

#include "editors/pattern/data/ChannelSheet.h"
#include "editors/pattern/data/GridRules.h"
#include "editors/pattern/window/ChannelGrid.h"
#include "editors/pattern/window/PatternEditor.h"
#include "platform/grid/CellGrid.h"
#include "platform/textbox/TextBox.h"

#include <optional>

namespace pattern {

PanelRow::PanelRow(PatternEditor& editor) : ed_(editor) {}

const EditorProfile& PanelRow::profile() const { return ed_.profile(); }

ChannelSheet& PanelRow::sheet() const { return ed_.sheet(); }

int PanelRow::currentBand() const { return ed_.currentBand(); }

int PanelRow::currentRow() const { return ed_.currentRow(); }

// Null where the profile's hasBand refuses the current band.
const BandProfile* PanelRow::band() const {
    const int b = ed_.currentBand();
    return ed_.profile().hasBand(b) ? &ed_.profile().bands[b] : nullptr;
}

// With no band, tones count as carried.
bool PanelRow::bandCarriesTones() const {
    const BandProfile* b = band();
    return !b || b->carriesTones;
}

platform::CellGrid* PanelRow::grid() const { return ed_.shownGrid(); }

// Row 0 when no grid shows.
int PanelRow::gridRow() const {
    const platform::CellGrid* g = grid();
    return g ? g->currentRow() : 0;
}

QString PanelRow::cell(int col) const {
    const platform::CellGrid* g = grid();
    return g ? g->cellText(gridRow(), col) : QString();
}

void PanelRow::setCell(int col, const QString& text) const {
    if (platform::CellGrid* g = grid()) {
        g->setCellText(gridRow(), col, text);
        g->repaintGrid();
    }
}

// The in-place editor over the same column is brought in step first; the cell is rewritten only
// when it differs, and with compareTrimmed a cell "abc  " matches "abc" and stays.
void PanelRow::mirror(const QString& text, int col, bool compareTrimmed) const {
    platform::CellGrid* g = grid();
    if (!g) return;
    if (cellEditor_ && g->currentCol() == col && cellEditor_->text() != text) cellEditor_->setText(text);
    const QString now = cell(col);
    if (compareTrimmed ? now.trimmed() != text : now != text) setCell(col, text);
}

// The grid always repaints, and the editor is set from the cell as it now reads.
void PanelRow::showScanText(const QString& text) const {
    platform::CellGrid* g = grid();
    if (!g) return;
    if (cell(kColScan) != text) g->setCellText(gridRow(), kColScan, text);
    g->repaintGrid();
    if (cellEditor_ && g->currentCol() == kColScan && cellEditor_->text() != cell(kColScan))
        cellEditor_->setText(cell(kColScan));
}

// `tone` picks the side, e.g. &ChannelRecord::rxTone; only a changed value clears dataSaved.
void PanelRow::storeTone(qint16 ChannelRecord::*tone, int index) const {
    ChannelRecord* rec = sheet().currentRecord();
    if (!rec) return;
    // The record takes a tone at once: the data is no longer what was saved.
    if (rec->*tone != index) sheet().dataSaved = false;
    rec->*tone = qint16(index);
}

std::optional<ChannelRecord> PanelRow::storedRow() const {
    const ChannelRecord* rec = sheet().currentRecord();
    if (!rec) return std::nullopt;
    return storeEditedRowTexts(profile(), currentBand(), currentRow(), ed_.channelGrid().shownRowTexts(gridRow()),
                               *rec);
}

bool PanelRow::tonesAndCodesAlike() const {
    const std::optional<ChannelRecord> stored = storedRow();
    return stored && stored->rxTone == stored->txTone && stored->rxCode == stored->txCode;
}

// The trial transmit code goes into the copy only.
bool PanelRow::transmitSideIsReceiveSide(qint16 txCode) const {
    std::optional<ChannelRecord> stored = storedRow();
    if (!stored) return false;
    stored->txCode = txCode;
    return stored->txMatchesRx();
}

} // namespace pattern
