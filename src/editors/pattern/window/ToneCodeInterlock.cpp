#include "editors/pattern/window/ToneCodeInterlock.h"

#include "editors/pattern/data/ChannelSheet.h"
#include "editors/pattern/data/KeyRules.h"
#include "editors/pattern/data/ToneList.h"
#include "editors/pattern/window/PanelBoxes.h"
#include "editors/pattern/window/PanelRow.h"
#include "platform/Services.h"
#include "platform/textbox/TextBox.h"

#include <QComboBox>

namespace pattern {
namespace {

const QString kNoCode = QStringLiteral("000");

bool isOff(const QString& text) { return text.trimmed().toUpper() == QLatin1String("OFF"); }

void beep() { platform::services().sound->beep(); }

} // namespace

ToneCodeInterlock::ToneCodeInterlock(const PanelBoxes& boxes, PanelRow& row) : boxes_(boxes), row_(row) {}

void ToneCodeInterlock::codeTurnsToneOff(platform::TextBox* code, int toneCol, QComboBox* tones,
                                         void (ToneCodeInterlock::*click)()) {
    if (code->text() == kNoCode || isOff(row_.cell(toneCol))) return;
    if (tones->currentIndex() == ToneList::kOff) return;
    tones->setCurrentIndex(ToneList::kOff); // runs the list's Click
    (this->*click)();
}

bool ToneCodeInterlock::putsBackRowCode(platform::TextBox* code, int codeCol) {
    if (isCodeText(code->text().trimmed())) return false;
    // The cell keeps the last code accepted; setting it runs Change again.
    code->setText(row_.cell(codeCol).trimmed());
    return true;
}

// On a band without tones and codes the hidden code boxes write no cell.
void ToneCodeInterlock::onRxCodeChanged() {
    if (!row_.bandCarriesTones() || row_.showingStored()) return;
    if (putsBackRowCode(boxes_.RDPL, 8)) return;
    row_.mirror(boxes_.RDPL->text().trimmed().left(3), 8, true);
    codeTurnsToneOff(boxes_.RDPL, 7, boxes_.RCTC, &ToneCodeInterlock::onRxToneClicked);
}

void ToneCodeInterlock::onTxCodeChanged() {
    if (!row_.bandCarriesTones() || row_.showingStored()) return;
    if (putsBackRowCode(boxes_.TDPL, 11)) return;
    row_.mirror(boxes_.TDPL->text().trimmed().left(3), 11, true);
    codeTurnsToneOff(boxes_.TDPL, 10, boxes_.TCTC, &ToneCodeInterlock::onTxToneClicked);
}

// Neither tone list stores or writes anything on a band without tones.
void ToneCodeInterlock::onRxToneClicked() {
    if (!row_.bandCarriesTones() || row_.showingStored()) return;
    const bool toneOn = !isOff(boxes_.RCTC->currentText());
    if (toneOn) boxes_.RDPL->setText(kNoCode);
    if (row_.sheet().txFollows() && boxes_.TCTC->currentText() != boxes_.TCTC->itemText(boxes_.RCTC->currentIndex())) {
        const int same = boxes_.TCTC->findText(boxes_.TCTC->itemText(boxes_.RCTC->currentIndex()));
        boxes_.TCTC->setCurrentIndex(same); // runs TCTC's Click
    }
    if (boxes_.RCTC->currentText().trimmed() != row_.cell(7).trimmed()) row_.setCell(7, boxes_.RCTC->currentText());
    if (row_.sheet().txFollows() && boxes_.TCTC->currentText().trimmed() != row_.cell(10).trimmed())
        row_.setCell(10, boxes_.TCTC->currentText());
    if (toneOn && row_.cell(8) != kNoCode) row_.setCell(8, kNoCode);
    row_.storeTone(&ChannelRecord::rxTone, boxes_.RCTC->currentIndex());
}

void ToneCodeInterlock::onTxToneClicked() {
    if (!row_.bandCarriesTones() || row_.showingStored()) return;
    const bool toneOn = !isOff(boxes_.TCTC->currentText());
    if (toneOn) boxes_.TDPL->setText(kNoCode);
    if (row_.sheet().txCodeTyped) row_.sheet().setTxFollows(false);
    if (boxes_.TCTC->currentText().trimmed() != row_.cell(10).trimmed()) row_.setCell(10, boxes_.TCTC->currentText());
    if (toneOn && row_.cell(11) != kNoCode) row_.setCell(11, kNoCode);
    row_.storeTone(&ChannelRecord::txTone, boxes_.TCTC->currentIndex());
    if (row_.cell(7).trimmed() != row_.cell(10).trimmed()) row_.sheet().setTxFollows(false);
}

void ToneCodeInterlock::onRxCodeLeft() {
    if (boxes_.RDPL->text() != kNoCode) boxes_.RCTC->setCurrentIndex(boxes_.RCTC->count() - 1);
    if (row_.sheet().txFollows()) boxes_.TDPL->setText(boxes_.RDPL->text());
}

void ToneCodeInterlock::onTxCodeLeft() {
    if (boxes_.TDPL->text() != kNoCode) boxes_.TCTC->setCurrentIndex(boxes_.TCTC->count() - 1);
    if (row_.sheet().txCodeTyped) row_.sheet().setTxFollows(false);
}

int ToneCodeInterlock::onRxCodeKey(int key) { return filterCodeKey(key, &ToneCodeInterlock::onRxCodeLeft); }

int ToneCodeInterlock::onTxCodeKey(int key) {
    row_.sheet().txCodeTyped = true;
    return filterCodeKey(key, &ToneCodeInterlock::onTxCodeLeft);
}

void ToneCodeInterlock::onTxCodePasted() { row_.sheet().txCodeTyped = true; }

int ToneCodeInterlock::filterCodeKey(int key, void (ToneCodeInterlock::*left)()) {
    if (key == 13) {
        (this->*left)();
        return key;
    }
    if (codeKey(key) == 0) {
        beep();
        return 0;
    }
    return key;
}

} // namespace pattern
