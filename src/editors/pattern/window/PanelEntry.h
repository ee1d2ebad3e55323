#pragma once
// What typing into the side panel's description and frequency boxes and
// choosing an operating mode do: the boxes' key filters, their mirror into
// the row as they change, and the frequency checks, which a mode change runs
// on both boxes.  A failed mode check holds the row from being stored until
// both boxes pass or another row shows.

class QString;

namespace pattern {

class PanelBoxes;
class PanelRow;

class PanelEntry {
public:
    PanelEntry(const PanelBoxes& boxes, PanelRow& row);

    // The boxes' handlers.
    void onDescriptionKey(int& key);
    void onDescriptionChanged();
    void onRxFreqKey(int& key);
    void onTxFreqKey(int& key);
    void onRxFreqChanged();
    void onTxFreqChanged();
    void onModeClicked();
    // The first mode selection at start-up: the frequency boxes are still
    // empty, so it checks no frequency.
    void selectFirstMode();

    // The keystroke check of a frequency: the key to keep, 0 for a refused key
    // (which also beeps) and for Enter (which validates both boxes, the typed
    // side first).  RorT 1 for receive, 0 for transmit.
    int Check_Freq(int& Key, const QString& frq, int Pos, int RorT);
    // The frequency boxes' checks.
    void RFrq_Validate(bool& Cancel);
    void TFrq_Validate(bool& Cancel);
    // The in-place editor's check of a frequency column: the checks of the box
    // of that side; on the transmit side the row only ever stops following RX.
    void validateFreqFromCellEditor(bool receive, bool& Cancel);
    // Forgets a failed mode check once both boxes pass or another row shows.
    void clearFailedCheckIfGone();

private:
    // One frequency box's checks.  `fromCellEditor` gives the in-place
    // editor's rule on the transmit side.
    void validateFreq(bool receive, bool& Cancel, bool fromCellEditor);

    const PanelBoxes& boxes_;
    PanelRow& row_;
    bool startingUp_ = false;
    // Where the last failed mode check happened (band, row).
    int failedBand_ = -1;
    int failedRow_ = -1;
};

} // namespace pattern
