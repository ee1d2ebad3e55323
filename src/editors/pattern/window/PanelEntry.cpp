#include "editors/pattern/window/PanelEntry.h"

#include "editors/pattern/data/ChannelSheet.h"
#include "editors/pattern/data/FreqCheck.h"
#include "editors/pattern/data/GridRules.h"
#include "editors/pattern/data/KeyRules.h"
#include "editors/pattern/window/PanelBoxes.h"
#include "editors/pattern/window/PanelRow.h"
#include "platform/Services.h"
#include "platform/textbox/TextBox.h"

#include <QComboBox>

namespace pattern {

PanelEntry::PanelEntry(const PanelBoxes& boxes, PanelRow& row) : boxes_(boxes), row_(row) {}

int PanelEntry::onDescriptionKey(int key) { return descriptionKey(key); }

void PanelEntry::onDescriptionChanged() {
    if (row_.sheet().userChanging()) row_.mirror(boxes_.descriptionBox->text().left(9), kColDescription, false);
}

void PanelEntry::onRxFreqChanged() {
    if (row_.sheet().userChanging()) row_.mirror(boxes_.rxFreqBox->text(), kColRxFreq, false);
}

void PanelEntry::onTxFreqChanged() {
    if (row_.sheet().userChanging()) row_.mirror(boxes_.txFreqBox->text(), kColTxFreq, false);
}

// ---- the mode and the frequency checks -------------------------------------------

void PanelEntry::onModeClicked() {
    if (!row_.sheet().userChanging()) return;
    const QString letter = boxes_.modeList->currentIndex() == 0 ? QStringLiteral("n") : QStringLiteral("w");
    if (row_.cell(kColMode) != letter) row_.setCell(kColMode, letter);
    row_.sheet().freqCheckFailed = false;
    if (startingUp_) return;
    // Remember where the check failed, so that the hold ends with the row.
    failedBand_ = row_.currentBand();
    failedRow_ = row_.currentRow();
    // The side that holds the user's text is checked first, as Return
    // checks the side typed into; receive first when neither or both do.
    const bool receiveFirst = !boxes_.rxFreqBox->asFilled() || boxes_.txFreqBox->asFilled();
    if (!checkSides(receiveFirst, receiveFirst ? *boxes_.rxFreqBox : *boxes_.txFreqBox))
        row_.sheet().freqCheckFailed = true;
}

void PanelEntry::clearFailedCheckIfGone() {
    if (!row_.sheet().freqCheckFailed) return;
    if (row_.currentBand() != failedBand_ || row_.currentRow() != failedRow_) {
        row_.sheet().freqCheckFailed = false;
        return;
    }
    if (passes(*boxes_.rxFreqBox) && passes(*boxes_.txFreqBox)) row_.sheet().freqCheckFailed = false;
}

bool PanelEntry::passes(const platform::TextBox& box) const {
    const BandProfile* b = row_.band();
    return box.asFilled() || (b && checkFreqText(*b, box.text()).accepted);
}

int PanelEntry::checkFreqKey(int key, const platform::TextBox& typedIn, bool receive) {
    const platform::TextBox* box = receive ? boxes_.rxFreqBox : boxes_.txFreqBox;
    const bool intoTxBox = &typedIn == boxes_.txFreqBox;
    const BandProfile* b = row_.band();
    int kept = 0;
    switch (judgeFreqKey(b ? freqKeyTableFor(*b) : FreqKeyTable{}, key, typedIn.text(), typedIn.selStart() + 1,
                         box->text())) {
    case FreqKey::Accept: kept = key; break;
    case FreqKey::Enter:
        // Return: the typed side as the user typed it, then the other side;
        // the focus stays where it is either way.  In the transmit box it
        // ends the following only once both checks passed: a refusal
        // changes nothing else.
        if (checkSides(receive, typedIn) && intoTxBox) txTypingEndsFollowing();
        return 0;
    case FreqKey::Refuse: platform::services().sound->beep(); break;
    }
    // Any other key typed into the transmit box ends it, a refused one too.
    if (intoTxBox) txTypingEndsFollowing();
    return kept;
}

int PanelEntry::onRxFreqKey(int key) { return checkFreqKey(key, *boxes_.rxFreqBox, true); }

int PanelEntry::onTxFreqKey(int key) { return checkFreqKey(key, *boxes_.txFreqBox, false); }

void PanelEntry::onTxFreqPasted() { txTypingEndsFollowing(); }

void PanelEntry::txTypingEndsFollowing() {
    if (!row_.profile().editRules.txKeyEndsFollowing) return;
    row_.sheet().setTxFollows(false);
    boxes_.showLinkIndicator(QStringLiteral("<>"));
}

bool PanelEntry::checkFreq(bool receive, const platform::TextBox& judged) {
    const BandProfile* b = row_.band();
    if (!b) return true;
    platform::TextBox* box = receive ? boxes_.rxFreqBox : boxes_.txFreqBox;
    const bool fromCellEditor = &judged != box;
    if (!judged.asFilled()) {
        const FreqTextCheck check = checkFreqText(*b, judged.text());
        if (box->text() != check.text) box->setText(check.text);
        if (!check.accepted) {
            platform::services().sound->beep();
            return false;
        }
    }
    if (receive) {
        if (row_.sheet().txFollows()) boxes_.txFreqBox->setText(boxes_.rxFreqBox->text());
    } else if (fromCellEditor || row_.profile().editRules.txCheckOnlyEndsFollowing) {
        if (boxes_.txFreqBox->text() != boxes_.rxFreqBox->text()) row_.sheet().setTxFollows(false);
    } else if (boxes_.txFreqBox->text() != boxes_.rxFreqBox->text()) {
        row_.sheet().setTxFollows(false);
    } else if (!row_.sheet().txCodeSetByUser()) {
        // The two frequencies alike make the row follow again only where the
        // rest of its transmit side is its receive side too: a receive code
        // typed next would otherwise overwrite a transmit code or tone it
        // never followed.  While the user's transmit code holds the following
        // off, alike frequencies change nothing: the code typed back gives
        // the row the link it had.
        row_.sheet().setTxFollows(row_.tonesAndCodesAlike());
    }
    clearFailedCheckIfGone();
    return true;
}

bool PanelEntry::checkSides(bool receiveFirst, const platform::TextBox& first) {
    // A refusal ends it there: the user's text stays, and neither the other
    // side's check nor a link changes what the row holds or whether its
    // sides follow.
    return checkFreq(receiveFirst, first) &&
           checkFreq(!receiveFirst, receiveFirst ? *boxes_.txFreqBox : *boxes_.rxFreqBox);
}

bool PanelEntry::checkRxFreq() { return checkFreq(true, *boxes_.rxFreqBox); }
bool PanelEntry::checkTxFreq() { return checkFreq(false, *boxes_.txFreqBox); }
bool PanelEntry::checkFreqFromCellEditor(bool receive, const platform::TextBox& editor) {
    return checkFreq(receive, editor);
}

void PanelEntry::selectFirstMode() {
    startingUp_ = true;
    boxes_.modeList->setCurrentIndex(0);
    startingUp_ = false;
}

} // namespace pattern
