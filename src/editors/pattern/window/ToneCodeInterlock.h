#pragma once
// The interlock of the side panel's tone lists and code boxes: a tone chosen
// on a side sets that side's code to "000", a code other than "000" turns
// that side's tone off, and while the row's transmit side follows receive,
// the receive choice is copied across.  The record takes a chosen tone at
// once; the cells follow every change.  Neither side stores or writes
// anything on a band without tones and codes, nor while the window fills the
// panel to show a row.

#include <QString>

class QComboBox;

namespace platform {
class TextBox;
}

namespace pattern {

class PanelBoxes;
class PanelRow;
// The code box text for "no code".
inline const QString kNoCode = QStringLiteral("000");

class ToneCodeInterlock {
public:
    ToneCodeInterlock(const PanelBoxes& boxes, PanelRow& row);

    // The tone lists' Click.
    void onRxToneClicked();
    void onTxToneClicked();
    // The code boxes' Change, after their mirror into the row.
    void onRxCodeChanged();
    void onTxCodeChanged();
    // Leaving a code box, or Enter in it (or in the code's cell): a code the
    // user changed in the row being edited applies to the row's values.
    void onRxCodeLeft();
    void onTxCodeLeft();
    // The code boxes' key filter: the key to use, 0 to drop it.
    int onRxCodeKey(int key);
    int onTxCodeKey(int key);
    // Text pasted into the transmit code box is about to go in: it counts as
    // a typed transmit code.
    void onTxCodePasted();

private:
    // Enter leaves the box; a key the code rules refuse beeps and is dropped.
    int filterCodeKey(int key, void (ToneCodeInterlock::*left)());
    // A text that is no code (pasted) gives way at once to the row's code:
    // true when the box took the cell's text instead.
    bool putsBackRowCode(platform::TextBox* code, int codeCol);
    // A code other than "000" turns the tone of its side off.
    void codeTurnsToneOff(platform::TextBox* code, int toneCol, QComboBox* tones, void (ToneCodeInterlock::*click)());

    const PanelBoxes& boxes_;
    PanelRow& row_;
};

} // namespace pattern
