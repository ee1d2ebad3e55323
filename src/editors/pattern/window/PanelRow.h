#pragma once
// The side panel's way into the row it edits: the cells of the shown grid's
// current row, the record being edited, and the in-place editor when it lies
// over one of the row's cells.  A box's value reaches the row through here
// when the user changed it (ChannelSheet::userChanging).

#include <QString>
#include <QtGlobal>

#include <optional>

namespace platform {
class TextBox;
class CellGrid;
} // namespace platform

namespace pattern {

class PatternEditor;
struct BandProfile;
struct ChannelRecord;
struct ChannelSheet;
struct EditorProfile;

class PanelRow {
public:
    explicit PanelRow(PatternEditor& editor);

    const EditorProfile& profile() const;
    ChannelSheet& sheet() const;
    int currentBand() const;
    int currentRow() const;
    // The shown band's profile, null while no band shows.
    const BandProfile* band() const;
    // False while a band without tones and codes is shown.
    bool bandCarriesTones() const;

    // Cell `col` of the shown grid's current row.
    QString cell(int col) const;
    void setCell(int col, const QString& text) const;
    // Mirrors `text` into the in-place editor (when it serves `col`) and into
    // cell `col` (compared exactly or trimmed).
    void mirror(const QString& text, int col, bool compareTrimmed) const;
    // The scan lists' text into the scan cell, and into the in-place editor
    // when it serves that column.
    void showScanText(const QString& text) const;
    // Stores a chosen tone list entry as the current record's tone.
    void storeTone(qint16 ChannelRecord::*tone, int index) const;
    // The row's tones and its codes are the same on both sides, as storing
    // the row would take them from its cells.
    bool tonesAndCodesAlike() const;
    // The row's transmit side, with the transmit code `txCode`, is its
    // receive side (frequencies, tones and codes), as storing the row would
    // take them from its cells.
    bool transmitSideIsReceiveSide(qint16 txCode) const;

    // The in-place editor, so that the boxes can mirror into it.
    void attachCellEditor(platform::TextBox* editBox) { cellEditor_ = editBox; }

private:
    // The current record as storing the row would make it from its cells.
    std::optional<ChannelRecord> storedRow() const;
    platform::CellGrid* grid() const;
    int gridRow() const;

    PatternEditor& ed_;
    platform::TextBox* cellEditor_ = nullptr;
};

} // namespace pattern
