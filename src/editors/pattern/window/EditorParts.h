#pragma once
// The two parts of a pattern editor window that live in their own files: the
// side panel (frames "Basic Information", "Rx Information", "Tx Information"
// with the boxes and lists of PanelBoxes) and the in-place cell editor.  The
// window (PatternEditor) calls them through these interfaces, and the in-place
// editor reaches the side panel through SidePanelPart alone; both work on the
// window's ChannelSheet and grids through the PatternEditor they are built for.
//
// Every setter behaves like the control it stands for: putting a text into a
// box runs its Change handling, selecting a list entry runs its Click handling,
// each only when the value differs from what the control shows.

#include <QString>

#include <functional>
#include <memory>

class QKeyEvent;
class QWidget;

namespace platform {
class SerialControl;
class TextBox;
} // namespace platform

namespace pattern {

class PatternEditor;

class SidePanelPart {
public:
    virtual ~SidePanelPart() = default;

    // Start-up: fill rxToneList and txToneList with the 64 tone texts, modeList
    // with "Narrow" (item data 110) and "Wide" (119), and select item 0 in each
    // (their Click handling runs on the current row).
    virtual void startUpLists() = 0;
    // Start-up: the tab order modeList, rxFreqBox, rxToneList, rxCodeBox,
    // txFreqBox, txToneList, txCodeBox.
    virtual void startUpTabOrder() = 0;

    // Fills every box from the current record as it is stored (at start-up,
    // on entering a row, after a band switch and after a command), the
    // receive side of a guard row as the profile has the panel show it: no
    // box's handling writes into the cells, the record or the other boxes,
    // so a channel that holds a tone and a code on one side keeps both and no
    // box puts its own form of a value back into the row's cells.  The rules
    // between the boxes answer the user's own changes.
    virtual void showRow() = 0;
    // The start-up's first showing of channel 1: every box from its record,
    // each box's Change handling running as it does for the user's change,
    // so that channel 1's cells take the boxes' forms.
    virtual void startUpRow() = 0;

    // rxFreqBox and txFreqBox: their text; setting it runs their Change
    // handling.
    virtual QString rxFreqText() const = 0;
    virtual void setRxFreqText(const QString& text) = 0;
    virtual QString txFreqText() const = 0;
    virtual void setTxFreqText(const QString& text) = 0;
    // maxLength and width (twips) of rxFreqBox and txFreqBox while a band
    // shows.
    virtual void setFreqBoxes(int maxLength, int widthTwips) = 0;
    // The link indicator's text (" =" after a row store, "<>" after a key in
    // txFreqBox); nothing on a window without one.
    virtual void showLinkIndicator(const QString& text) = 0;
    // A band switch: rxToneList, txToneList, rxCodeBox and txCodeBox shown and
    // modeList enabled for a band that carries tones and codes, hidden and
    // disabled for one that does not (their labels stay).
    virtual void showTonesAndCodes(bool shown) { (void)shown; }
    // Shows or hides the labels of rxCodeBox and txCodeBox, and hides the boxes
    // too (the band's showsCodeFields); run after showTonesAndCodes.
    virtual void showCodeFields(bool /*shown*/) {}

    // rxToneList, txToneList (tone index = entry index, 63 "Off") and modeList
    // (0 Narrow, 1 Wide): the selected entry; selecting another runs its Click
    // handling.
    virtual int rxToneIndex() const = 0;
    virtual void selectRxTone(int index) = 0;
    virtual int txToneIndex() const = 0;
    virtual void selectTxTone(int index) = 0;
    virtual int modeIndex() const = 0;
    virtual void selectMode(int index) = 0;

    // ---- what the in-place editor hands on to the panel ----------------------
    // The in-place editor, so that the boxes can mirror into it.
    virtual void attachCellEditor(platform::TextBox* editBox) = 0;
    // scanBoxes from the current record's scanBits.
    virtual void showScanLists() = 0;
    // descriptionBox, rxCodeBox (receive) or txCodeBox: their text; setting it
    // runs their Change.
    virtual void setDescriptionText(const QString& text) = 0;
    virtual void setCodeText(bool receive, const QString& text) = 0;
    // A receive code finished in its cell (Enter): what leaving rxCodeBox
    // does.
    virtual void rxCodeLeft() = 0;
    // The user typed, pasted or dropped into the transmit code's cell, which
    // now holds `text` (before its Change): what the user's own edit of
    // txCodeBox does.
    virtual void txCodeEdited(const QString& text) = 0;
    // The keystroke check of a frequency typed into `typedIn` (a frequency
    // box or the in-place editor): the key to keep, 0 for a refused key
    // (which also beeps) and for Enter (which checks the typed side and,
    // when it passed, the other one, each judging what the user changed).
    virtual int checkFreqKey(int key, const platform::TextBox& typedIn, bool receive) = 0;
    // The in-place editor's check of a frequency column: the checks of the
    // box of that side, judging the editor's own text (a text still as the
    // cell was loaded passes as it stands); on the transmit side the row only
    // ever stops following RX.  True when the editor may be left.
    virtual bool checkFreqFromCellEditor(bool receive, const platform::TextBox& editor) = 0;
};

class CellEditorPart {
public:
    virtual ~CellEditorPart() = default;
    // Lays the editor's box over the grid's current cell (typed columns) or hides it.
    virtual void placeCellEditor(bool force) = 0;
    virtual void hideEditor() = 0;
    // Start-up: one grid row high and as wide as column 6, in twips.
    virtual void setEditorSize(int widthTwips, int heightTwips) = 0;
    // A key that types, pressed while the grid has the focus: the editor is
    // laid over the current cell as a click lays it and takes the key as if
    // typed there.  Where the editor does not show, the key is dropped.
    virtual void typeFromGrid(QKeyEvent* event) = 0;
    // The editor over the current cell shows the cell's text again, after a
    // command has shown the rows anew.
    virtual void showCell() = 0;
};

// How a window gets its two parts.  The window builds the side panel once its
// grids are set up (its frames go into PatternEditor::panelArea()) and the cell
// editor right after it.  Its transfers use the serial port control
// `serialPort` gives, the system's own when it is empty (tests give a fake).
struct EditorPartsFactory {
    std::function<std::unique_ptr<SidePanelPart>(PatternEditor&)> sidePanel;
    std::function<std::unique_ptr<CellEditorPart>(PatternEditor&)> cellEditor;
    std::function<std::unique_ptr<platform::SerialControl>()> serialPort{};
};

// The parts every pattern editor window uses unless it is given others: the
// side panel (SidePanel.h) and the in-place editor (CellEditor.h).
EditorPartsFactory defaultEditorParts();

// Parts that keep the values they are given and show nothing: for windows
// built without a side panel or in-place editor.
std::unique_ptr<SidePanelPart> makeQuietSidePanel();
std::unique_ptr<CellEditorPart> makeQuietCellEditor();
// Both quiet parts: the window's own rules on their own (tests of the engine).
EditorPartsFactory quietEditorParts();

} // namespace pattern
