#pragma once
// The two parts of a pattern editor window that live in their own files: the
// side panel (frames "Basic Information", "Rx Information", "Tx Information"
// with Channel, SM1..SM5, Desc, Modes, RFrq, RCTC, RDPL, TFrq, TCTC, TDPL) and
// the in-place cell editor MarkerText1.  The window (PatternEditor) calls them
// through these interfaces; they reach the window's state and grids through the
// PatternEditor they are built for.
//
// Every setter behaves like the control it stands for: putting a text into a
// box runs its Change handling, selecting a list entry runs its Click handling,
// each only when the value differs from what the control shows.

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace pattern {

class PatternEditor;

class SidePanelPart {
public:
    virtual ~SidePanelPart() = default;

    // Start-up: fill RCTC and TCTC with the 64 tone texts, Modes with "Narrow"
    // (item data 110) and "Wide" (119), and select item 0 in each (their Click
    // handling runs on the current row).
    virtual void startUpLists() = 0;
    // Start-up: the tab order Modes, RFrq, RCTC, RDPL, TFrq, TCTC, TDPL.
    virtual void startUpTabOrder() = 0;

    // Fills every box from the current record (after start-up and a band switch).
    virtual void ShowChannel() = 0;
    // Brings every box but RFrq and TFrq into line with the current record.
    virtual void SyncChannelFields() = 0;

    // RFrq and TFrq: their text; setting it runs their Change handling.
    virtual QString rxFreqText() const = 0;
    virtual void setRxFreqText(const QString& text) = 0;
    virtual QString txFreqText() const = 0;
    virtual void setTxFreqText(const QString& text) = 0;
    // MaxLength of RFrq and TFrq (the band's boxMaxLength).
    virtual void setFreqMaxLength(int length) = 0;

    // RCTC, TCTC (tone index = entry index, 63 "Off") and Modes (0 Narrow,
    // 1 Wide): the selected entry; selecting another runs its Click handling.
    virtual int rxToneIndex() const = 0;
    virtual void selectRxTone(int index) = 0;
    virtual int txToneIndex() const = 0;
    virtual void selectTxTone(int index) = 0;
    virtual int modeIndex() const = 0;
    virtual void selectMode(int index) = 0;
};

class CellEditorPart {
public:
    virtual ~CellEditorPart() = default;
    // Lays MarkerText1 over the grid's current cell (typed columns) or hides it.
    virtual void PlaceCellEditor(bool force) = 0;
    virtual void hideEditor() = 0;
    // Start-up: one grid row high and as wide as column 6, in twips.
    virtual void setEditorSize(int widthTwips, int heightTwips) = 0;
};

// How a window gets its two parts.  The window builds the side panel once its
// grids are set up (its frames go into PatternEditor::panelArea()) and the cell
// editor right after it.
struct EditorPartsFactory {
    std::function<std::unique_ptr<SidePanelPart>(PatternEditor&)> sidePanel;
    std::function<std::unique_ptr<CellEditorPart>(PatternEditor&)> cellEditor;
};

// The parts every pattern editor window uses unless it is given others.
EditorPartsFactory defaultEditorParts();

// Parts that keep the values they are given and show nothing: for windows
// built without a side panel or in-place editor.
std::unique_ptr<SidePanelPart> makeQuietSidePanel();
std::unique_ptr<CellEditorPart> makeQuietCellEditor();
// Both quiet parts: the window's own rules on their own (tests of the engine).
EditorPartsFactory quietEditorParts();

} // namespace pattern
