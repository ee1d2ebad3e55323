#pragma once
// The side panel of a pattern editor window: the frames "Basic Information",
// "Rx Information" and "Tx Information" beside the window's own "Frq Band"
// frame.  It shows the current record of the shown band box by box and lets the
// user edit it there; every change of a box is copied at once into the matching
// cell of the grid's current row and into the in-place editor when that lies on
// the same column.  The record takes the row when the grid row is stored, except
// for the tone indexes and the scan lists, which it takes at once.
//
// Handlers nest as the controls' own events do: a value that a procedure puts
// into a box runs that box's handler at once (a text box's Change, a list's or
// check box's Click), and each procedure sets a box only when its value differs,
// so every chain ends at the first box that already holds the value.
//
// The panel shows the record in its boxes and takes the scan lists back; the
// boxes are built by PanelBoxes, the row is reached through PanelRow, the
// description, frequency and mode handling is PanelEntry's and the tones and
// codes keep each other in line through ToneCodeInterlock.

#include "editors/pattern/window/EditorParts.h"
#include "editors/pattern/window/PanelBoxes.h"
#include "editors/pattern/window/PanelEntry.h"
#include "editors/pattern/window/PanelRow.h"
#include "editors/pattern/window/ToneCodeInterlock.h"

namespace pattern {

class SidePanel : public SidePanelPart {
public:
    explicit SidePanel(PatternEditor& editor);
    ~SidePanel() override;

    // The panel's boxes, for reading and driving them.
    const PanelBoxes& boxes() const { return boxes_; }

    // ---- SidePanelPart ----------------------------------------------------------
    void startUpLists() override;
    void startUpTabOrder() override;
    void showRow() override;
    void startUpRow() override;
    QString rxFreqText() const override;
    void setRxFreqText(const QString& text) override;
    QString txFreqText() const override;
    void setTxFreqText(const QString& text) override;
    void setFreqBoxes(int maxLength, int widthTwips) override;
    void showLinkIndicator(const QString& text) override { boxes_.showLinkIndicator(text); }
    void showTonesAndCodes(bool shown) override { boxes_.showTonesAndCodes(shown); }
    void showCodeFields(bool shown) override { boxes_.showCodeFields(shown); }
    int rxToneIndex() const override;
    void selectRxTone(int index) override;
    int txToneIndex() const override;
    void selectTxTone(int index) override;
    int modeIndex() const override;
    void selectMode(int index) override;
    void attachCellEditor(platform::TextBox* editBox) override { row_.attachCellEditor(editBox); }
    void showScanLists() override;
    void setDescriptionText(const QString& text) override;
    void setCodeText(bool receive, const QString& text) override;
    void rxCodeLeft() override;
    void txCodeEdited(const QString& text) override;
    int checkFreqKey(int key, const platform::TextBox& typedIn, bool receive) override;
    bool checkFreqFromCellEditor(bool receive, const platform::TextBox& editor) override;

    // ---- procedures ---------------------------------------------------------------
    // The scan boxes into scanBits, grid column 3 and the in-place editor.
    void updateScanFromBoxes();
    // The frequency boxes' checks, also run as procedures: true when the box
    // may be left.
    bool checkRxFreq() { return entry_.checkRxFreq(); }
    bool checkTxFreq() { return entry_.checkTxFreq(); }

private:
    void connectHandlers();
    // Every box from the current record (showRow, startUpRow).
    void fillRow();
    void onScanBoxClicked();

    const PanelBoxes boxes_;
    PanelRow row_;
    ToneCodeInterlock interlock_;
    PanelEntry entry_;
};

} // namespace pattern
