#pragma once
// What typing into the side panel's description and frequency boxes and
// choosing an operating mode do: the boxes' key filters, their mirror into
// the row as the user changes them, and the frequency checks, which a mode
// pick runs on both boxes.  A check that refuses changes nothing else: no
// check runs after it, nor any link.  A failed mode check holds the row from
// being stored until both boxes pass or another row shows.

namespace platform {
class TextBox;
}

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
    // Text pasted or dropped into the transmit frequency box is about to go
    // in: it sets what a typed key sets.
    void onTxFreqPasted();
    void onRxFreqChanged();
    void onTxFreqChanged();
    void onModeClicked();
    // The first mode selection at start-up: the frequency boxes are still
    // empty, so it checks no frequency.
    void selectFirstMode();

    // The keystroke check of a frequency typed into `typedIn` (a frequency
    // box or the in-place editor): the key to keep, 0 for a refused key
    // (which also beeps) and for Return (which checks the typed side, then,
    // when it passed, the other one).  A key typed into the transmit box
    // ends the row's following where the editor's rules say so
    // (txTypingEndsFollowing), a Return only once both checks passed.
    int checkFreqKey(int key, const platform::TextBox& typedIn, bool receive);
    // The frequency boxes' checks, on leaving a box, on Enter and on a mode
    // pick: true when the box may be left.  Each judges what the user
    // changed: a text still as the box was filled (a value a file or the
    // radio brought, outside the typing limits too) passes as it stands.
    bool checkRxFreq();
    bool checkTxFreq();
    // The in-place editor's check of a frequency column: the check of the box
    // of that side, judging the editor's text; on the transmit side the row
    // only ever stops following RX.
    bool checkFreqFromCellEditor(bool receive, const platform::TextBox& editor);
    // Forgets a failed mode check once both boxes pass or another row shows.
    void clearFailedCheckIfGone();

private:
    // On editors where it does, typing into the transmit box ends the row's
    // following of its receive side.
    void txTypingEndsFollowing();
    // One side's check of the text the user put into `judged` (the box of
    // that side, or the in-place editor over its cell, which gives its rule
    // on the transmit side): true when it passed.  A text still as `judged`
    // was filled passes as it stands, with what a pass does to the link.
    bool checkFreq(bool receive, const platform::TextBox& judged);
    // Both sides' checks, the receive side first or the transmit side, the
    // first judging `first` (its box, or the in-place editor over its cell):
    // true when both passed.  A refusal stops them.
    bool checkSides(bool receiveFirst, const platform::TextBox& first);
    // A box whose text passes its check: as filled, or accepted.
    bool passes(const platform::TextBox& box) const;

    const PanelBoxes& boxes_;
    PanelRow& row_;
    bool startingUp_ = false;
    // Where the last failed mode check happened (band, row).
    int failedBand_ = -1;
    int failedRow_ = -1;
};

} // namespace pattern
