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

#include "editors/pattern/window/EditorParts.h"
#include "editors/pattern/data/FreqCheck.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

namespace platform {
class TextBox;
class ubGrid;
}

namespace pattern {

struct ChannelRecord;

class SidePanel : public SidePanelPart {
public:
    explicit SidePanel(PatternEditor& editor);
    ~SidePanel() override;

    // ---- SidePanelPart ----------------------------------------------------------
    void startUpLists() override;
    void startUpTabOrder() override;
    void ShowChannel() override;
    void showStoredChannel() override;
    void SyncChannelFields() override;
    QString rxFreqText() const override;
    void setRxFreqText(const QString& text) override;
    QString txFreqText() const override;
    void setTxFreqText(const QString& text) override;
    void setFreqBoxes(int maxLength, int widthTwips) override;
    void showLinkIndicator(const QString& text) override;
    void showTonesAndCodes(bool shown) override;
    void showCodeFields(bool shown) override;
    int rxToneIndex() const override;
    void selectRxTone(int index) override;
    int txToneIndex() const override;
    void selectTxTone(int index) override;
    int modeIndex() const override;
    void selectMode(int index) override;
    void attachCellEditor(platform::TextBox* markerText) override { markerText_ = markerText; }
    void SetScans() override;
    void setDescriptionText(const QString& text) override;
    void setCodeText(bool receive, const QString& text) override;
    void rxToneClick() override { RCTC_Click(); }
    void txToneClick() override { TCTC_Click(); }
    void codeEntered(bool receive) override;
    int Check_Freq(int& Key, const QString& frq, int Pos, int RorT) override;
    void validateFreqFromCellEditor(bool receive, bool& Cancel) override;

    // ---- procedures ---------------------------------------------------------------
    // The scan boxes into scanBits, grid column 3 and the in-place editor.
    void UpdateScanFromBoxes();
    // The boxes' validations, also run as procedures.
    void RFrq_Validate(bool& Cancel);
    void TFrq_Validate(bool& Cancel);

    // ---- event handlers other parts call --------------------------------------
    void RCTC_Click();
    void TCTC_Click();
    void RDPL_LostFocus();
    void TDPL_LostFocus();
    void Modes_Click();

    // ---- controls -------------------------------------------------------------------
    platform::TextBox* Channel = nullptr;
    std::array<QCheckBox*, 5> SM{};
    platform::TextBox* Desc = nullptr;
    QComboBox* Modes = nullptr;
    platform::TextBox* RFrq = nullptr;
    QComboBox* RCTC = nullptr;
    platform::TextBox* RDPL = nullptr;
    platform::TextBox* TFrq = nullptr;
    QComboBox* TCTC = nullptr;
    platform::TextBox* TDPL = nullptr;
    QGroupBox* FrameBasic = nullptr;
    QGroupBox* FrameRx = nullptr;
    QLabel* Label13 = nullptr;   // the link indicator, on windows that have one
    QGroupBox* FrameTx = nullptr;
    QLabel* Label9 = nullptr;   // "Codes :" beside RDPL
    QLabel* Label16 = nullptr;  // "Codes :" beside TDPL

private:
    void buildFrames();
    void connectHandlers();

    // Handlers of the panel's own boxes.
    void SM_Click();
    void Desc_KeyPress(int& key);
    void Desc_Change();
    void RFrq_KeyPress(int& key);
    void TFrq_KeyPress(int& key);
    void RFrq_Change();
    void TFrq_Change();
    void RDPL_KeyPress(int& key);
    void TDPL_KeyPress(int& key);
    void RDPL_Change();
    void TDPL_Change();

    // A code box's Change after its mirror: a code other than "000" turns the
    // tone of its side off.
    void codeTurnsToneOff(platform::TextBox* code, int toneCol, QComboBox* tones, void (SidePanel::*click)());
    // Stores a chosen tone list entry as the current record's tone.
    void storeTone(qint16 ChannelRecord::*tone, int index);
    // Mirrors `text` into the in-place editor (when it serves `col`) and into
    // cell `col` of the current row (compared exactly or trimmed).
    void mirror(const QString& text, int col, bool compareTrimmed);
    // One frequency box's checks.  `fromCellEditor` gives the in-place editor's
    // rule on the transmit side.
    void validateFreq(bool receive, bool& Cancel, bool fromCellEditor);
    // Forgets a failed Modes check once both boxes pass or another row shows.
    void clearFailedCheckIfGone();

    platform::ubGrid* grid() const;
    int gridRow() const;
    QString cell(int col) const;
    void setCell(int col, const QString& text);
    const BandProfile* band() const;
    // False while a band without tones and codes is shown.
    bool bandCarriesTones() const;

    PatternEditor& ed_;
    platform::TextBox* markerText_ = nullptr;
    bool startingUp_ = false;
    bool settingScans_ = false;
    // While showStoredChannel fills the boxes: their handlers leave the
    // cells, the record and the other boxes alone.
    bool showingRecord_ = false;
    // Where the last failed Modes check happened (band, row).
    int failedBand_ = -1;
    int failedRow_ = -1;
};

} // namespace pattern
