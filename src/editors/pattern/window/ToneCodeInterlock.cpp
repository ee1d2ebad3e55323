#include "editors/pattern/window/ToneCodeInterlock.h"

#include "editors/pattern/data/ChannelSheet.h"
#include "editors/pattern/data/GridRules.h"
#include "editors/pattern/data/KeyRules.h"
#include "editors/pattern/data/ToneList.h"
#include "editors/pattern/data/ValueCodes.h"
#include "editors/pattern/window/PanelBoxes.h"
#include "editors/pattern/window/PanelRow.h"
#include "platform/Services.h"
#include "platform/textbox/TextBox.h"

#include <QComboBox>

namespace pattern {
namespace {

bool isOff(const QString& text) { return text.trimmed().toUpper() == QLatin1String("OFF"); }

} // namespace

ToneCodeInterlock::ToneCodeInterlock(const PanelBoxes& boxes, PanelRow& row) : boxes_(boxes), row_(row) {}

void ToneCodeInterlock::codeTurnsToneOff(platform::TextBox* code, int toneCol, QComboBox* tones,
                                         void (ToneCodeInterlock::*click)()) {
    if (code->text() == kNoCode || isOff(row_.cell(toneCol))) return;
    if (tones->currentIndex() == ToneList::kOff) return;
    // While the transmit side follows, the receive tone turned off reaches it
    // as the whole receive change does, and the sides go on following: the
    // code itself goes across when the box or the cell is left.  (The tone
    // lists' Clicks compare the tone cells before both are Off and would end
    // the following halfway, leaving a transmit side with neither tone nor
    // code.)
    const bool follows = code == boxes_.rxCodeBox && row_.sheet().txFollows();
    tones->setCurrentIndex(ToneList::kOff); // runs the list's Click
    (this->*click)();
    if (follows) row_.sheet().setTxFollows(true);
}

bool ToneCodeInterlock::putsBackRowCode(platform::TextBox* code, int codeCol) {
    if (isCodeText(code->text().trimmed())) return false;
    // The cell keeps the last code accepted; setting it runs Change again.
    code->setText(row_.cell(codeCol).trimmed());
    return true;
}

void ToneCodeInterlock::onRxCodeChanged() {
    codeChanged(boxes_.rxCodeBox, kColRxCode, kColRxTone, boxes_.rxToneList, &ToneCodeInterlock::onRxToneClicked);
}

void ToneCodeInterlock::onTxCodeChanged() {
    codeChanged(boxes_.txCodeBox, kColTxCode, kColTxTone, boxes_.txToneList, &ToneCodeInterlock::onTxToneClicked);
}

// On a band without tones and codes the hidden code boxes write no cell.  A
// transmit code counts as the user's change only as the user typed it
// (onTxCodeEdited): the receive code copied across is the link's.
void ToneCodeInterlock::codeChanged(platform::TextBox* code, int codeCol, int toneCol, QComboBox* tones,
                                    void (ToneCodeInterlock::*click)()) {
    if (!row_.bandCarriesTones() || !row_.sheet().userChanging()) return;
    if (putsBackRowCode(code, codeCol)) return;
    if (codeCol == kColRxCode) row_.sheet().markEdited(codeCol);
    row_.mirror(code->text().trimmed().left(3), codeCol, true);
    codeTurnsToneOff(code, toneCol, tones, click);
}

// Neither tone list stores or writes anything on a band without tones.
void ToneCodeInterlock::onRxToneClicked() {
    if (!row_.bandCarriesTones() || !row_.sheet().userChanging()) return;
    const bool toneOn = !isOff(boxes_.rxToneList->currentText());
    if (toneOn) boxes_.rxCodeBox->setText(kNoCode);
    if (row_.sheet().txFollows() &&
        boxes_.txToneList->currentText() != boxes_.txToneList->itemText(boxes_.rxToneList->currentIndex())) {
        const int same = boxes_.txToneList->findText(boxes_.txToneList->itemText(boxes_.rxToneList->currentIndex()));
        boxes_.txToneList->setCurrentIndex(same); // runs txToneList's Click
    }
    if (boxes_.rxToneList->currentText().trimmed() != row_.cell(kColRxTone).trimmed())
        row_.setCell(kColRxTone, boxes_.rxToneList->currentText());
    if (row_.sheet().txFollows() && boxes_.txToneList->currentText().trimmed() != row_.cell(kColTxTone).trimmed())
        row_.setCell(kColTxTone, boxes_.txToneList->currentText());
    if (toneOn && row_.cell(kColRxCode) != kNoCode) row_.setCell(kColRxCode, kNoCode);
    row_.storeTone(&ChannelRecord::rxTone, boxes_.rxToneList->currentIndex());
}

void ToneCodeInterlock::onTxToneClicked() {
    if (!row_.bandCarriesTones() || !row_.sheet().userChanging()) return;
    const bool toneOn = !isOff(boxes_.txToneList->currentText());
    if (toneOn) boxes_.txCodeBox->setText(kNoCode);
    if (boxes_.txToneList->currentText().trimmed() != row_.cell(kColTxTone).trimmed())
        row_.setCell(kColTxTone, boxes_.txToneList->currentText());
    if (toneOn && row_.cell(kColTxCode) != kNoCode) row_.setCell(kColTxCode, kNoCode);
    row_.storeTone(&ChannelRecord::txTone, boxes_.txToneList->currentIndex());
    if (row_.cell(kColRxTone).trimmed() != row_.cell(kColTxTone).trimmed()) row_.sheet().setTxFollows(false);
}

// The tone a code turns off went off as the code was typed.  Leaving a code
// the user did not change in this row changes no value: a code the panel
// still shows of the row before (a guard row's receive side) goes nowhere.
void ToneCodeInterlock::onRxCodeLeft() {
    if (row_.sheet().edited(kColRxCode) && row_.sheet().txFollows())
        boxes_.txCodeBox->setText(boxes_.rxCodeBox->text());
}

// Text that is no code gives way to the row's code (codeChanged) and is no
// change of it.
void ToneCodeInterlock::onTxCodeEdited(const QString& text) {
    const BandProfile* band = row_.band();
    const ChannelRecord* record = row_.sheet().currentRecord();
    if (!band || !band->takesCodes() || !record || !row_.sheet().userChanging()) return;
    if (!isCodeText(text.trimmed())) return;
    const qint16 code = storedCode(text, record->txCode);
    row_.sheet().userEditedTxCode(code, row_.transmitSideIsReceiveSide(code));
}

int ToneCodeInterlock::onRxCodeKey(int key) {
    if (key == 13) onRxCodeLeft();
    return filterCodeKey(key);
}

int ToneCodeInterlock::onTxCodeKey(int key) { return filterCodeKey(key); }

int ToneCodeInterlock::filterCodeKey(int key) {
    if (codeKey(key) == 0) {
        platform::services().sound->beep();
        return 0;
    }
    return key;
}

} // namespace pattern
