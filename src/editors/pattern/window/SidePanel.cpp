#include "editors/pattern/window/SidePanel.h"

#include "editors/pattern/data/ChannelSheet.h"
#include "editors/pattern/data/GridRules.h"
#include "editors/pattern/data/ToneList.h"
#include "editors/pattern/data/ValueCodes.h"
#include "editors/pattern/window/PatternEditor.h"
#include "platform/textbox/TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>

namespace pattern {
namespace {

const QString kNoCode = QStringLiteral("000");

// Runs `then` whenever the watched widget gains or loses the focus.
class FocusWatch : public QObject {
public:
    FocusWatch(QWidget* watched, std::function<void(bool)> then) : QObject(watched), then_(std::move(then)) {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            then_(true);
        else if (event->type() == QEvent::FocusOut)
            then_(false);
        return false;
    }

private:
    std::function<void(bool)> then_;
};

} // namespace

SidePanel::SidePanel(PatternEditor& editor)
    : boxes_(editor.panelArea(), editor.profile().design), row_(editor), interlock_(boxes_, row_),
      entry_(boxes_, row_) {
    connectHandlers();
}

SidePanel::~SidePanel() = default;

void SidePanel::connectHandlers() {
    const PanelBoxes& b = boxes_;
    b.Channel->onKeyPress = [](int) { return 0; };
    for (QCheckBox* sm : b.SM) {
        QObject::connect(sm, &QCheckBox::toggled, sm, [this] { onScanBoxClicked(); });
        new FocusWatch(sm, [this](bool in) { row_.sheet().scanBoxFocused = in; });
    }
    b.Desc->onKeyPress = [this](int key) { return entry_.onDescriptionKey(key); };
    b.Desc->onChange = [this] { entry_.onDescriptionChanged(); };
    QObject::connect(b.Modes, &QComboBox::currentIndexChanged, b.Modes, [this] { entry_.onModeClicked(); });

    b.RFrq->onKeyPress = [this](int key) { return entry_.onRxFreqKey(key); };
    b.RFrq->onChange = [this] { entry_.onRxFreqChanged(); };
    b.RFrq->onValidate = [this] { return entry_.validateRxFreq(); };
    b.RFrq->onPaste = [this] { entry_.onRxFreqPasted(); };
    b.TFrq->onKeyPress = [this](int key) { return entry_.onTxFreqKey(key); };
    b.TFrq->onChange = [this] { entry_.onTxFreqChanged(); };
    b.TFrq->onValidate = [this] { return entry_.validateTxFreq(); };
    b.TFrq->onPaste = [this] { entry_.onTxFreqPasted(); };

    QObject::connect(b.RCTC, &QComboBox::currentIndexChanged, b.RCTC, [this] { interlock_.onRxToneClicked(); });
    QObject::connect(b.TCTC, &QComboBox::currentIndexChanged, b.TCTC, [this] { interlock_.onTxToneClicked(); });

    b.RDPL->onKeyPress = [this](int key) { return interlock_.onRxCodeKey(key); };
    b.RDPL->onChange = [this] { interlock_.onRxCodeChanged(); };
    b.RDPL->onLostFocus = [this] { interlock_.onRxCodeLeft(); };
    b.TDPL->onKeyPress = [this](int key) { return interlock_.onTxCodeKey(key); };
    b.TDPL->onPaste = [this] { interlock_.onTxCodePasted(); };
    b.TDPL->onChange = [this] { interlock_.onTxCodeChanged(); };
    b.TDPL->onLostFocus = [this] { interlock_.onTxCodeLeft(); };
}

void SidePanel::startUpLists() {
    boxes_.fillLists();
    boxes_.RCTC->setCurrentIndex(0);
    boxes_.TCTC->setCurrentIndex(0);
    entry_.selectFirstMode();
}

void SidePanel::startUpTabOrder() { boxes_.setTabOrder(); }

// ---- what the window and the in-place editor read and set --------------------------

QString SidePanel::rxFreqText() const { return boxes_.RFrq->text(); }
void SidePanel::setRxFreqText(const QString& text) { boxes_.RFrq->setText(text); }
QString SidePanel::txFreqText() const { return boxes_.TFrq->text(); }
void SidePanel::setTxFreqText(const QString& text) { boxes_.TFrq->setText(text); }

void SidePanel::setFreqBoxes(int maxLength, int widthTwips) {
    boxes_.setFreqBoxes(maxLength, widthTwips, row_.profile().design.panel);
}

int SidePanel::rxToneIndex() const { return boxes_.RCTC->currentIndex(); }
void SidePanel::selectRxTone(int index) { boxes_.RCTC->setCurrentIndex(index); }
int SidePanel::txToneIndex() const { return boxes_.TCTC->currentIndex(); }
void SidePanel::selectTxTone(int index) { boxes_.TCTC->setCurrentIndex(index); }
int SidePanel::modeIndex() const { return boxes_.Modes->currentIndex(); }
void SidePanel::selectMode(int index) { boxes_.Modes->setCurrentIndex(index); }

void SidePanel::setDescriptionText(const QString& text) { boxes_.Desc->setText(text); }

void SidePanel::setCodeText(bool receive, const QString& text) { (receive ? boxes_.RDPL : boxes_.TDPL)->setText(text); }

void SidePanel::codeEntered(bool receive) {
    if (receive)
        interlock_.onRxCodeLeft();
    else
        interlock_.onTxCodeLeft();
}

int SidePanel::checkFreqKey(int key, const QString& frq, int pos, bool receive) {
    return entry_.checkFreqKey(key, frq, pos, receive);
}

bool SidePanel::validateFreqFromCellEditor(bool receive) { return entry_.validateFreqFromCellEditor(receive); }

// ---- showing a channel -------------------------------------------------------------

namespace {

// A list index for a record value; one the list does not hold shows no entry.
int listIndexOf(int value, const QComboBox* list) { return value >= 0 && value < list->count() ? value : -1; }

} // namespace

void SidePanel::showChannel() {
    const PanelBoxes& b = boxes_;
    entry_.clearFailedCheckIfGone();
    const ChannelRecord* rec = row_.sheet().currentRecord();
    if (!rec) return;
    showScanLists();
    b.Channel->setText(row_.profile().channelLabel(row_.currentBand(), row_.currentRow()));
    b.Desc->setText(QString::fromLatin1(rec->description.trimmed().left(9)));
    b.RFrq->setText(freqBoxText(*row_.band(), rec->rxFreq));
    b.TFrq->setText(freqBoxText(*row_.band(), rec->txFreq));
    // Each step reads the record afresh: the handlers of the steps before may
    // have written into it.
    const int mode = rec->mode == Mode::kNarrow ? 0 : 1;
    if (b.Modes->currentIndex() != mode) b.Modes->setCurrentIndex(mode);
    if (!row_.bandCarriesTones()) {
        // The band has no tones and codes: Off and no code, whatever the record holds.
        if (b.RCTC->currentIndex() != ToneList::kOff) b.RCTC->setCurrentIndex(ToneList::kOff);
        if (b.TCTC->currentIndex() != ToneList::kOff) b.TCTC->setCurrentIndex(ToneList::kOff);
        if (b.RDPL->text() != kNoCode) b.RDPL->setText(kNoCode);
        if (b.TDPL->text() != kNoCode) b.TDPL->setText(kNoCode);
        return;
    }
    const int rxTone = listIndexOf(rec->rxTone, b.RCTC);
    if (b.RCTC->currentIndex() != rxTone) b.RCTC->setCurrentIndex(rxTone);
    const QString rxCode = QString::fromLatin1(toOctalText(rec->rxCode));
    if (b.RDPL->text() != rxCode) b.RDPL->setText(rxCode);
    const int txTone = listIndexOf(rec->txTone, b.TCTC);
    if (b.TCTC->currentIndex() != txTone) b.TCTC->setCurrentIndex(txTone);
    const QString txCode = QString::fromLatin1(toOctalText(rec->txCode));
    if (b.TDPL->text() != txCode) b.TDPL->setText(txCode);
}

void SidePanel::showStoredChannel() {
    row_.showStored([this] { showChannel(); });
}

void SidePanel::syncChannelFields() {
    const PanelBoxes& b = boxes_;
    entry_.clearFailedCheckIfGone();
    // The record is read afresh at each step: the handlers before may have
    // written into it.
    auto rec = [this] { return row_.sheet().currentRecord(); };
    if (!rec()) return;
    showScanLists();
    b.Channel->setText(row_.profile().channelLabel(row_.currentBand(), row_.currentRow()));
    const QString desc = QString::fromLatin1(rec()->description.trimmed());
    if (desc != b.Desc->text()) b.Desc->setText(desc.left(9));
    const int mode = rec()->mode == Mode::kNarrow ? 0 : 1;
    if (b.Modes->currentIndex() != mode) b.Modes->setCurrentIndex(mode);
    if (!row_.sheet().onGuardRow() || row_.band()->guard.panelFollowsRxSide) {
        const int rx = listIndexOf(rec()->rxTone, b.RCTC);
        if (b.RCTC->currentIndex() != rx) b.RCTC->setCurrentIndex(rx);
        const QString rxCode = QString::fromLatin1(toOctalText(rec()->rxCode));
        if (b.RDPL->text() != rxCode) b.RDPL->setText(rxCode);
    }
    const int tx = listIndexOf(rec()->txTone, b.TCTC);
    if (b.TCTC->currentIndex() != tx) b.TCTC->setCurrentIndex(tx);
    const QString txCode = QString::fromLatin1(toOctalText(rec()->txCode));
    if (b.TDPL->text() != txCode) b.TDPL->setText(txCode);
}

// ---- scan lists -----------------------------------------------------------------------

void SidePanel::showScanLists() {
    const ChannelRecord* rec = row_.sheet().currentRecord();
    if (!rec) return;
    // Each box's Click runs as it changes and leaves the record alone, even
    // while a scan box has the focus.
    settingScans_ = true;
    for (int i = 0; i < 5; ++i) boxes_.SM[i]->setChecked((rec->scanBits >> i) & 1);
    settingScans_ = false;
}

void SidePanel::onScanBoxClicked() { updateScanFromBoxes(); }

void SidePanel::updateScanFromBoxes() {
    if (!row_.sheet().scanBoxFocused || settingScans_) return;
    ChannelRecord* rec = row_.sheet().currentRecord();
    if (!rec) return;
    if (row_.sheet().onGuardRow() && !row_.profile().lineRules.guardLineKeepsScan) {
        rec->scanBits = 0;
        showScanLists();
        return;
    }
    qint16 bits = 0;
    for (int i = 0; i < 5; ++i)
        if (boxes_.SM[i]->isChecked()) bits = qint16(bits | (1 << i));
    // The record takes the lists at once: the data is no longer what was saved.
    if (rec->scanBits != bits) row_.sheet().dataSaved = false;
    rec->scanBits = bits;
    row_.showScanText(QString::fromLatin1(scanText(bits)));
}

} // namespace pattern
