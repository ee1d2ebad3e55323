#pragma once
// The interlock of the side panel's tone lists and code boxes: a tone chosen
// on a side sets that side's code to "000", a code other than "000" turns
// that side's tone off, and while the row's transmit side follows receive,
// the receive choice is copied across.  The record takes a chosen tone at
// once; the cells follow every change.  Neither side stores or writes
// anything on a band without tones and codes, nor while the window fills the
// panel to show a row.
//
// A code typed into its grid cell reaches the code box (the in-place editor
// sets the box's text), so the code's rules run here for a box and a cell
// alike, as the code changes: here alone is a code column marked as the
// user's edit, a row's following ended by a transmit code the user set, and
// a tone turned off by a code.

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
    // Leaving the receive code box, or Enter in it or in the code's cell: a
    // receive code the user changed in the row being edited goes across
    // while the row follows.
    void onRxCodeLeft();
    // The user typed, pasted or dropped into the transmit code box or its
    // cell, which now holds `text`: while the code it stores differs from the
    // row's, the row's transmit side does not follow its receive side
    // (ChannelSheet::userEditedTxCode).
    void onTxCodeEdited(const QString& text);
    // The code boxes' key filter: the key to use, 0 to drop it.
    int onRxCodeKey(int key);
    int onTxCodeKey(int key);

private:
    // A key the code rules refuse beeps and is dropped.
    static int filterCodeKey(int key);
    // A text that is no code (pasted) gives way at once to the row's code:
    // true when the box took the cell's text instead.
    bool putsBackRowCode(platform::TextBox* code, int codeCol);
    // A code box's Change, a change of the code of its side (in the box or
    // in the code's cell): the receive code's column is marked edited, and
    // the cell takes the code, which may turn the side's tone off.
    void codeChanged(platform::TextBox* code, int codeCol, int toneCol, QComboBox* tones,
                     void (ToneCodeInterlock::*click)());
    // A code other than "000" turns the tone of its side off.
    void codeTurnsToneOff(platform::TextBox* code, int toneCol, QComboBox* tones, void (ToneCodeInterlock::*click)());

    const PanelBoxes& boxes_;
    PanelRow& row_;
};

} // namespace pattern
