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

    // The boxes' handlers; a key filter returns the key to use, 0 to drop it.
    int onDescriptionKey(int key);
    void onDescriptionChanged();
    int onRxFreqKey(int key);
    int onTxFreqKey(int key);
    // Text pasted or dropped into a frequency box is about to go in: it sets
    // what a typed key sets.
    void onRxFreqPasted();
    void onTxFreqPasted();
    void onRxFreqChanged();
    void onTxFreqChanged();
    void onModeClicked();
    // The first mode selection at start-up: the frequency boxes are still
    // empty, so it checks no frequency.
    void selectFirstMode();

    // The keystroke check of a frequency: the key to keep, 0 for a refused key
    // (which also beeps) and for Enter (which validates both boxes, the typed
    // side first).
    int checkFreqKey(int key, const QString& frq, int pos, bool receive);
    // The frequency boxes' checks: true when the box keeps the focus (its
    // text failed).
    bool validateRxFreq();
    bool validateTxFreq();
    // The boxes' checks as the focus leaves them: they judge what the user
    // changed, and a text still as the box was filled (a value a file or the
    // radio brought, outside the typing limits too) passes as it stands.
    bool leaveRxFreq();
    bool leaveTxFreq();
    // The in-place editor's check of a frequency column: the checks of the box
    // of that side; on the transmit side the row only ever stops following RX.
    // `asFilled`: the editor's text is still the cell's, as loaded.
    bool validateFreqFromCellEditor(bool receive, bool asFilled);
    // Forgets a failed mode check once both boxes pass or another row shows.
    void clearFailedCheckIfGone();

private:
    // On editors where it does, typing into the transmit box ends the row's
    // following of its receive side.
    void txTypingEndsFollowing();
    // One frequency box's checks.  `fromCellEditor` gives the in-place
    // editor's rule on the transmit side; `asFilled` passes the text as it
    // stands, with what a pass does to the link.
    bool validateFreq(bool receive, bool fromCellEditor, bool asFilled = false);

    const PanelBoxes& boxes_;
    PanelRow& row_;
    bool startingUp_ = false;
    // Where the last failed mode check happened (band, row).
    int failedBand_ = -1;
    int failedRow_ = -1;
};

} // namespace pattern
