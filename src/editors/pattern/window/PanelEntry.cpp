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
    if (!row_.showingStored()) row_.mirror(boxes_.descriptionBox->text().left(9), kColDescription, false);
}

void PanelEntry::onRxFreqChanged() {
    if (!row_.sheet().freqMirrorOn || row_.showingStored()) return;
    row_.mirror(boxes_.rxFreqBox->text(), kColRxFreq, false);
}

void PanelEntry::onTxFreqChanged() {
    if (!row_.sheet().freqMirrorOn) {
        row_.sheet().freqMirrorOn = true;
        return;
    }
    if (!row_.showingStored()) row_.mirror(boxes_.txFreqBox->text(), kColTxFreq, false);
}

// ---- the mode and the frequency checks -------------------------------------------

void PanelEntry::onModeClicked() {
    if (row_.showingStored()) return;
    const QString letter = boxes_.modeList->currentIndex() == 0 ? QStringLiteral("n") : QStringLiteral("w");
    if (row_.cell(kColMode) != letter) row_.setCell(kColMode, letter);
    row_.sheet().freqCheckFailed = false;
    if (startingUp_) return;
    // Remember where the check failed, so that the hold ends with the row.
    failedBand_ = row_.currentBand();
    failedRow_ = row_.currentRow();
    if (validateRxFreq()) row_.sheet().freqCheckFailed = true;
    if (validateTxFreq()) row_.sheet().freqCheckFailed = true;
}

void PanelEntry::clearFailedCheckIfGone() {
    if (!row_.sheet().freqCheckFailed) return;
    if (row_.currentBand() != failedBand_ || row_.currentRow() != failedRow_) {
        row_.sheet().freqCheckFailed = false;
        return;
    }
    const BandProfile* b = row_.band();
    if (b && checkFreqText(*b, boxes_.rxFreqBox->text()).accepted &&
        checkFreqText(*b, boxes_.txFreqBox->text()).accepted)
        row_.sheet().freqCheckFailed = false;
}

int PanelEntry::checkFreqKey(int key, const QString& frq, int pos, bool receive) {
    const platform::TextBox* box = receive ? boxes_.rxFreqBox : boxes_.txFreqBox;
    const BandProfile* b = row_.band();
    switch (judgeFreqKey(b ? freqKeyTableFor(*b) : FreqKeyTable{}, key, frq, pos, box->text())) {
    case FreqKey::Accept: return key;
    case FreqKey::Enter:
        // Both boxes are checked; the focus stays where it is either way.
        if (receive) {
            validateRxFreq();
            validateTxFreq();
        } else {
            validateTxFreq();
            validateRxFreq();
        }
        return 0;
    case FreqKey::Refuse: break;
    }
    platform::services().sound->beep();
    return 0;
}

int PanelEntry::onRxFreqKey(int key) {
    row_.sheet().freqMirrorOn = true;
    return checkFreqKey(key, boxes_.rxFreqBox->text(), boxes_.rxFreqBox->selStart() + 1, true);
}

int PanelEntry::onTxFreqKey(int key) {
    row_.sheet().freqMirrorOn = true;
    key = checkFreqKey(key, boxes_.txFreqBox->text(), boxes_.txFreqBox->selStart() + 1, false);
    txTypingEndsFollowing();
    return key;
}

void PanelEntry::onRxFreqPasted() { row_.sheet().freqMirrorOn = true; }

void PanelEntry::onTxFreqPasted() {
    row_.sheet().freqMirrorOn = true;
    txTypingEndsFollowing();
}

void PanelEntry::txTypingEndsFollowing() {
    if (!row_.profile().editRules.txKeyEndsFollowing) return;
    row_.sheet().setTxFollows(false);
    boxes_.showLinkIndicator(QStringLiteral("<>"));
}

bool PanelEntry::validateFreq(bool receive, bool fromCellEditor, bool asFilled) {
    const BandProfile* b = row_.band();
    if (!b) return false;
    platform::TextBox* box = receive ? boxes_.rxFreqBox : boxes_.txFreqBox;
    if (!asFilled) {
        const FreqTextCheck check = checkFreqText(*b, box->text());
        if (box->text() != check.text) box->setText(check.text);
        if (!check.accepted) {
            platform::services().sound->beep();
            return true;
        }
    }
    if (receive) {
        if (row_.sheet().txFollows()) boxes_.txFreqBox->setText(boxes_.rxFreqBox->text());
    } else if (fromCellEditor || row_.profile().editRules.txCheckOnlyEndsFollowing) {
        if (boxes_.txFreqBox->text() != boxes_.rxFreqBox->text()) row_.sheet().setTxFollows(false);
    } else {
        row_.sheet().setTxFollows(boxes_.txFreqBox->text() == boxes_.rxFreqBox->text());
    }
    clearFailedCheckIfGone();
    return false;
}

bool PanelEntry::validateRxFreq() { return validateFreq(true, false); }
bool PanelEntry::validateTxFreq() { return validateFreq(false, false); }
bool PanelEntry::leaveRxFreq() { return validateFreq(true, false, boxes_.rxFreqBox->asFilled()); }
bool PanelEntry::leaveTxFreq() { return validateFreq(false, false, boxes_.txFreqBox->asFilled()); }
bool PanelEntry::validateFreqFromCellEditor(bool receive, bool asFilled) {
    return validateFreq(receive, true, asFilled);
}

void PanelEntry::selectFirstMode() {
    startingUp_ = true;
    boxes_.modeList->setCurrentIndex(0);
    startingUp_ = false;
}

} // namespace pattern
