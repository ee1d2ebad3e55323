/*
 * Connects the panel's boxes to their handlers, passes the SidePanelPart calls on to the boxes,
 * PanelEntry (description, frequency, mode) and ToneCodeInterlock (tones, codes), fills the boxes
 * from the sheet's current record and writes the scan boxes back into it. All of them share the
 * ChannelSheet reached through PanelRow. The window's start-up calls startUpLists before
 * startUpRow and startUpTabOrder last. While ShowingRecords is held, as in showRow and
 * showScanLists, a box handler that fires because the window set a value leaves the record
 * unchanged.
 */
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

namespace pattern {

// The header declares boxes_ and row_ before interlock_ and entry_, so both exist before the two
// helpers are built with references to them.
SidePanel::SidePanel(PatternEditor& editor)
    : boxes_(editor.panelArea(), editor.profile().design), row_(editor), interlock_(boxes_, row_),
      entry_(boxes_, row_) {
    connectHandlers();
}

SidePanel::~SidePanel() = default;

void SidePanel::connectHandlers() {
    const PanelBoxes& b = boxes_;
    b.channelBox->onKeyPress = [](int) { return 0; };
    // The toggled value is ignored: every toggle re-reads all five boxes through
    // updateScanFromBoxes.
    for (QCheckBox* sm : b.scanBoxes) QObject::connect(sm, &QCheckBox::toggled, sm, [this] { onScanBoxClicked(); });
    b.descriptionBox->onKeyPress = [this](int key) { return entry_.onDescriptionKey(key); };
    b.descriptionBox->onChange = [this] { entry_.onDescriptionChanged(); };
    QObject::connect(b.modeList, &QComboBox::currentIndexChanged, b.modeList, [this] { entry_.onModeClicked(); });

    b.rxFreqBox->onKeyPress = [this](int key) { return entry_.onRxFreqKey(key); };
    b.rxFreqBox->onChange = [this] { entry_.onRxFreqChanged(); };
    b.rxFreqBox->onValidate = [this] { return entry_.checkRxFreq(); };
    b.txFreqBox->onKeyPress = [this](int key) { return entry_.onTxFreqKey(key); };
    b.txFreqBox->onChange = [this] { entry_.onTxFreqChanged(); };
    b.txFreqBox->onValidate = [this] { return entry_.checkTxFreq(); };
    b.txFreqBox->onPaste = [this] { entry_.onTxFreqPasted(); };

    QObject::connect(b.rxToneList, &QComboBox::currentIndexChanged, b.rxToneList,
                     [this] { interlock_.onRxToneClicked(); });
    QObject::connect(b.txToneList, &QComboBox::currentIndexChanged, b.txToneList,
                     [this] { interlock_.onTxToneClicked(); });

    b.rxCodeBox->onKeyPress = [this](int key) { return interlock_.onRxCodeKey(key); };
    b.rxCodeBox->onChange = [this] { interlock_.onRxCodeChanged(); };
    b.rxCodeBox->onLostFocus = [this] { interlock_.onRxCodeLeft(); };
    b.txCodeBox->onKeyPress = [this](int key) { return interlock_.onTxCodeKey(key); };
    // The user's own edits (keys, pastes, drops) come before their Change.
    QObject::connect(b.txCodeBox, &QLineEdit::textEdited, b.txCodeBox,
                     [this](const QString& text) { interlock_.onTxCodeEdited(text); });
    b.txCodeBox->onChange = [this] { interlock_.onTxCodeChanged(); };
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

// With no band shown, an empty form string is passed instead of the band's frequency form.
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

void SidePanel::rxCodeLeft() { interlock_.onRxCodeLeft(); }

void SidePanel::txCodeEdited(const QString& text) { interlock_.onTxCodeEdited(text); }

int SidePanel::checkFreqKey(int key, const platform::TextBox& typedIn, bool receive) {
    return entry_.checkFreqKey(key, typedIn, receive);
}

bool SidePanel::checkFreqFromCellEditor(bool receive, const platform::TextBox& editor) {
    return entry_.checkFreqFromCellEditor(receive, editor);
}

// ---- showing a channel -------------------------------------------------------------

namespace {

// A list index for a record value; one the list does not hold shows no entry.
int listIndexOf(int value, const QComboBox* list) { return value >= 0 && value < list->count() ? value : -1; }

} // namespace

// Setting a box runs its handler at once; ShowingRecords keeps those handlers from taking the
// shown values as user edits.
void SidePanel::showRow() {
    const ShowingRecords showing(row_.sheet());
    fillRow();
}

// Runs without ShowingRecords, during the start-up while the sheet's bulkLoading is still set.
void SidePanel::startUpRow() { fillRow(); }

void SidePanel::fillRow() {
    // With no current record, no box is touched, and neither are the sheet's edit marks.
    const ChannelRecord* rec = row_.sheet().currentRecord();
    if (!rec) return;
    ChannelSheet& sheet = row_.sheet();
    // The row shown is no longer one the user changed.
    sheet.forgetEdits();
    entry_.clearFailedCheckIfGone();
    const PanelBoxes& b = boxes_;
    // Both helpers set a box only when its value differs, so a box's handler fires only on a real
    // change and nested handler chains stop.
    const auto setText = [](platform::TextBox* box, const QString& text) {
        if (box->text() != text) box->setText(text);
    };
    const auto select = [](QComboBox* list, int index) {
        if (list->currentIndex() != index) list->setCurrentIndex(index);
    };
    showScanLists();
    setText(b.channelBox, row_.profile().channelLabel(sheet.band, sheet.row));
    // Only the first 9 bytes of the trimmed description are shown; "CHAN 12   " shows as "CHAN
    // 12".
    setText(b.descriptionBox, QString::fromLatin1(rec->description.trimmed().left(9)));
    setText(b.rxFreqBox, freqBoxText(*row_.band(), rec->rxFreq));
    setText(b.txFreqBox, freqBoxText(*row_.band(), rec->txFreq));
    // Index 0 is Narrow; every other mode shows index 1.
    select(b.modeList, rec->mode == Mode::kNarrow ? 0 : 1);
    if (!row_.bandCarriesTones()) {
        // The band has no tones and codes: Off and no code, whatever the record holds.
        for (QComboBox* tones : {b.rxToneList, b.txToneList}) select(tones, ToneList::kOff);
        for (platform::TextBox* code : {b.rxCodeBox, b.txCodeBox}) setText(code, kNoCode);
        return;
    }
    // Where the profile hides the receive tone or code for this band and row, that box keeps its
    // earlier content; the transmit side is always filled.
    if (row_.profile().panelShowsRxTone(sheet.band, sheet.row))
        select(b.rxToneList, listIndexOf(rec->rxTone, b.rxToneList));
    if (row_.profile().panelShowsRxCode(sheet.band, sheet.row))
        setText(b.rxCodeBox, QString::fromLatin1(toOctalText(rec->rxCode)));
    select(b.txToneList, listIndexOf(rec->txTone, b.txToneList));
    setText(b.txCodeBox, QString::fromLatin1(toOctalText(rec->txCode)));
}

// ---- scan lists -----------------------------------------------------------------------

void SidePanel::showScanLists() {
    const ChannelRecord* rec = row_.sheet().currentRecord();
    if (!rec) return;
    // Each box's Click runs as it changes and leaves the record alone.
    const ShowingRecords showing(row_.sheet());
    // Bit i of scanBits ticks box i. A value of 5 (binary 00101) ticks boxes 0 and 2 and unticks
    // the other three.
    for (int i = 0; i < 5; ++i) boxes_.scanBoxes[i]->setChecked((rec->scanBits >> i) & 1);
}

void SidePanel::onScanBoxClicked() { updateScanFromBoxes(); }

void SidePanel::updateScanFromBoxes() {
    // A box the user toggled, by a click or by the keyboard, wherever the
    // grid has scrolled meanwhile; the window's own showing of the lists
    // changes no record.
    if (!row_.sheet().userChanging()) return;
    ChannelRecord* rec = row_.sheet().currentRecord();
    if (!rec) return;
    // On a guard row whose line has no scan field, the record is cleared and the boxes are shown
    // again, which unticks what the user just ticked. The nested Click events that re-showing
    // raises return at the userChanging check.
    if (row_.sheet().onGuardRow() && !row_.profile().lineRules.guardLineKeepsScan) {
        rec->scanBits = 0;
        showScanLists();
        return;
    }
    qint16 bits = 0;
    // Each ticked box i adds bit i. Ticking boxes 1 and 4 gives 2 | 16 = 18.
    for (int i = 0; i < 5; ++i)
        if (boxes_.scanBoxes[i]->isChecked()) bits = qint16(bits | (1 << i));
    // The record takes the lists at once: the data is no longer what was saved.
    if (rec->scanBits != bits) row_.sheet().dataSaved = false;
    rec->scanBits = bits;
    // The scan text goes to the scan cell, and to the in-place editor when it lies on that column.
    row_.showScanText(QString::fromLatin1(scanText(bits)));
}

} // namespace pattern
