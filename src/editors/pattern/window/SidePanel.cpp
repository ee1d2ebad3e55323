#include "editors/pattern/window/SidePanel.h"

#include "editors/pattern/data/ChannelSheet.h"
#include "editors/pattern/data/GridRules.h"
#include "editors/pattern/data/KeyRules.h"
#include "editors/pattern/data/ToneList.h"
#include "editors/pattern/data/ValueCodes.h"
#include "editors/pattern/window/PatternEditor.h"
#include "platform/textbox/TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>

namespace pattern {
namespace {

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
    b.channelBox->onKeyPress = [](int) { return 0; };
    for (QCheckBox* sm : b.scanBoxes) {
        QObject::connect(sm, &QCheckBox::toggled, sm, [this] { onScanBoxClicked(); });
        new FocusWatch(sm, [this](bool in) { row_.sheet().scanBoxFocused = in; });
    }
    b.descriptionBox->onKeyPress = [this](int key) { return entry_.onDescriptionKey(key); };
    b.descriptionBox->onChange = [this] { entry_.onDescriptionChanged(); };
    QObject::connect(b.modeList, &QComboBox::currentIndexChanged, b.modeList, [this] { entry_.onModeClicked(); });

    b.rxFreqBox->onKeyPress = [this](int key) { return entry_.onRxFreqKey(key); };
    b.rxFreqBox->onChange = [this] { entry_.onRxFreqChanged(); };
    b.rxFreqBox->onValidate = [this] { return entry_.leaveRxFreq(); };
    b.rxFreqBox->onPaste = [this] { entry_.onRxFreqPasted(); };
    b.txFreqBox->onKeyPress = [this](int key) { return entry_.onTxFreqKey(key); };
    b.txFreqBox->onChange = [this] { entry_.onTxFreqChanged(); };
    b.txFreqBox->onValidate = [this] { return entry_.leaveTxFreq(); };
    b.txFreqBox->onPaste = [this] { entry_.onTxFreqPasted(); };

    QObject::connect(b.rxToneList, &QComboBox::currentIndexChanged, b.rxToneList,
                     [this] { interlock_.onRxToneClicked(); });
    QObject::connect(b.txToneList, &QComboBox::currentIndexChanged, b.txToneList,
                     [this] { interlock_.onTxToneClicked(); });

    b.rxCodeBox->onKeyPress = [this](int key) { return interlock_.onRxCodeKey(key); };
    b.rxCodeBox->onChange = [this] { interlock_.onRxCodeChanged(); };
    b.rxCodeBox->onLostFocus = [this] { interlock_.onRxCodeLeft(); };
    b.txCodeBox->onKeyPress = [this](int key) { return interlock_.onTxCodeKey(key); };
    b.txCodeBox->onPaste = [this] { interlock_.onTxCodePasted(); };
    b.txCodeBox->onChange = [this] { interlock_.onTxCodeChanged(); };
    b.txCodeBox->onLostFocus = [this] { interlock_.onTxCodeLeft(); };
}

void SidePanel::startUpLists() {
    boxes_.fillLists();
    boxes_.rxToneList->setCurrentIndex(0);
    boxes_.txToneList->setCurrentIndex(0);
    entry_.selectFirstMode();
}

void SidePanel::startUpTabOrder() { boxes_.setTabOrder(); }

// ---- what the window and the in-place editor read and set --------------------------

QString SidePanel::rxFreqText() const { return boxes_.rxFreqBox->text(); }
void SidePanel::setRxFreqText(const QString& text) { boxes_.rxFreqBox->setText(text); }
QString SidePanel::txFreqText() const { return boxes_.txFreqBox->text(); }
void SidePanel::setTxFreqText(const QString& text) { boxes_.txFreqBox->setText(text); }

void SidePanel::setFreqBoxes(int maxLength, int widthTwips) {
    const BandProfile* band = row_.band();
    boxes_.setFreqBoxes(maxLength, band ? freqBoxForm(*band) : QString(), widthTwips, row_.profile().design.panel);
}

int SidePanel::rxToneIndex() const { return boxes_.rxToneList->currentIndex(); }
void SidePanel::selectRxTone(int index) { boxes_.rxToneList->setCurrentIndex(index); }
int SidePanel::txToneIndex() const { return boxes_.txToneList->currentIndex(); }
void SidePanel::selectTxTone(int index) { boxes_.txToneList->setCurrentIndex(index); }
int SidePanel::modeIndex() const { return boxes_.modeList->currentIndex(); }
void SidePanel::selectMode(int index) { boxes_.modeList->setCurrentIndex(index); }

void SidePanel::setDescriptionText(const QString& text) { boxes_.descriptionBox->setText(text); }

void SidePanel::setCodeText(bool receive, const QString& text) {
    (receive ? boxes_.rxCodeBox : boxes_.txCodeBox)->setText(text);
}

void SidePanel::codeEntered(bool receive) {
    if (receive)
        interlock_.onRxCodeLeft();
    else
        interlock_.onTxCodeLeft();
}

int SidePanel::checkFreqKey(int key, const QString& frq, int pos, bool receive) {
    return entry_.checkFreqKey(key, frq, pos, receive);
}

bool SidePanel::validateFreqFromCellEditor(bool receive, bool asFilled) {
    return entry_.validateFreqFromCellEditor(receive, asFilled);
}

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
    b.channelBox->setText(row_.profile().channelLabel(row_.currentBand(), row_.currentRow()));
    b.descriptionBox->setText(QString::fromLatin1(rec->description.trimmed().left(9)));
    b.rxFreqBox->setText(freqBoxText(*row_.band(), rec->rxFreq));
    b.txFreqBox->setText(freqBoxText(*row_.band(), rec->txFreq));
    // Each step reads the record afresh: the handlers of the steps before may
    // have written into it.
    const int mode = rec->mode == Mode::kNarrow ? 0 : 1;
    if (b.modeList->currentIndex() != mode) b.modeList->setCurrentIndex(mode);
    if (!row_.bandCarriesTones()) {
        // The band has no tones and codes: Off and no code, whatever the record holds.
        if (b.rxToneList->currentIndex() != ToneList::kOff) b.rxToneList->setCurrentIndex(ToneList::kOff);
        if (b.txToneList->currentIndex() != ToneList::kOff) b.txToneList->setCurrentIndex(ToneList::kOff);
        if (b.rxCodeBox->text() != kNoCode) b.rxCodeBox->setText(kNoCode);
        if (b.txCodeBox->text() != kNoCode) b.txCodeBox->setText(kNoCode);
        return;
    }
    const int rxTone = listIndexOf(rec->rxTone, b.rxToneList);
    if (b.rxToneList->currentIndex() != rxTone) b.rxToneList->setCurrentIndex(rxTone);
    const QString rxCode = QString::fromLatin1(toOctalText(rec->rxCode));
    if (b.rxCodeBox->text() != rxCode) b.rxCodeBox->setText(rxCode);
    const int txTone = listIndexOf(rec->txTone, b.txToneList);
    if (b.txToneList->currentIndex() != txTone) b.txToneList->setCurrentIndex(txTone);
    const QString txCode = QString::fromLatin1(toOctalText(rec->txCode));
    if (b.txCodeBox->text() != txCode) b.txCodeBox->setText(txCode);
}

void SidePanel::showStoredChannel() {
    row_.showStored([this] { showChannel(); });
}

void SidePanel::syncChannelFields() {
    row_.showStored([this] { showEnteredRow(); });
}

void SidePanel::showEnteredRow() {
    const PanelBoxes& b = boxes_;
    entry_.clearFailedCheckIfGone();
    const ChannelRecord* rec = row_.sheet().currentRecord();
    if (!rec) return;
    showScanLists();
    b.channelBox->setText(row_.profile().channelLabel(row_.currentBand(), row_.currentRow()));
    const QString desc = QString::fromLatin1(rec->description.trimmed());
    if (desc != b.descriptionBox->text()) b.descriptionBox->setText(desc.left(9));
    const int mode = rec->mode == Mode::kNarrow ? 0 : 1;
    if (b.modeList->currentIndex() != mode) b.modeList->setCurrentIndex(mode);
    if (!row_.sheet().onGuardRow() || row_.band()->guard.panelFollowsRxSide) {
        const int rx = listIndexOf(rec->rxTone, b.rxToneList);
        if (b.rxToneList->currentIndex() != rx) b.rxToneList->setCurrentIndex(rx);
        const QString rxCode = QString::fromLatin1(toOctalText(rec->rxCode));
        if (b.rxCodeBox->text() != rxCode) b.rxCodeBox->setText(rxCode);
    }
    const int tx = listIndexOf(rec->txTone, b.txToneList);
    if (b.txToneList->currentIndex() != tx) b.txToneList->setCurrentIndex(tx);
    const QString txCode = QString::fromLatin1(toOctalText(rec->txCode));
    if (b.txCodeBox->text() != txCode) b.txCodeBox->setText(txCode);
}

// ---- scan lists -----------------------------------------------------------------------

void SidePanel::showScanLists() {
    const ChannelRecord* rec = row_.sheet().currentRecord();
    if (!rec) return;
    // Each box's Click runs as it changes and leaves the record alone, even
    // while a scan box has the focus.
    settingScans_ = true;
    for (int i = 0; i < 5; ++i) boxes_.scanBoxes[i]->setChecked((rec->scanBits >> i) & 1);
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
        if (boxes_.scanBoxes[i]->isChecked()) bits = qint16(bits | (1 << i));
    // The record takes the lists at once: the data is no longer what was saved.
    if (rec->scanBits != bits) row_.sheet().dataSaved = false;
    rec->scanBits = bits;
    row_.showScanText(QString::fromLatin1(scanText(bits)));
}

} // namespace pattern
