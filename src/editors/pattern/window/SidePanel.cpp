#include "editors/pattern/window/SidePanel.h"

#include "editors/pattern/data/GridRules.h"
#include "editors/pattern/data/KeyRules.h"
#include "editors/pattern/data/ToneList.h"
#include "editors/pattern/data/ValueCodes.h"
#include "editors/pattern/window/PatternEditor.h"
#include "platform/DropDown.h"
#include "platform/Services.h"
#include "platform/grid/ubGrid.h"
#include "platform/textbox/TextBox.h"
#include "shell/ScreenMetrics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QFontMetrics>
#include <QLabel>
#include <QScopeGuard>
#include <QStyle>

#include <algorithm>

namespace pattern {
namespace {

const QString kNoCode = QStringLiteral("000");

int py(int twips) { return shell::twipsToPixelsY(twips); }
using shell::twipsRect;

bool isOff(const QString& text) { return text.trimmed().toUpper() == QLatin1String("OFF"); }

void beep() { platform::services().sound->beep(); }

// Runs `then` whenever the watched widget gains or loses the focus.
class FocusWatch : public QObject {
public:
    FocusWatch(QWidget* watched, std::function<void(bool)> then) : QObject(watched), then_(std::move(then)) {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) then_(true);
        else if (event->type() == QEvent::FocusOut) then_(false);
        return false;
    }
private:
    std::function<void(bool)> then_;
};

// The frames' places come from the window design, in twips from the top left
// of the panel area; the window's own "Frq Band" frame stands between "Basic
// Information" and "Rx Information".
constexpr int kBoxHeight = 285;
constexpr int kLabelGapTwips = 60;

// The last pixel column inside a frame's border.
int insideRight(const QWidget* frame) { return frame->width() - 1 - frame->contentsMargins().right() / 2 - 2; }

// A control that grew past its frame's right border moves left until it fits.
void keepInsideFrame(QWidget* control) {
    const int overflow = control->geometry().right() - insideRight(control->parentWidget());
    if (overflow > 0) control->move(std::max(0, control->x() - overflow), control->y());
}

// The width a box needs to show `chars` characters whole in its own font.
int wholeTextWidth(const QLineEdit* box, int chars) {
    const QFontMetrics metrics(box->font());
    const QMargins margins = box->textMargins();
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    // The line edit keeps two pixels each side and a pixel for the caret.
    return metrics.horizontalAdvance(QString(chars, QLatin1Char('0'))) + margins.left() + margins.right() +
           2 * frame + 5;
}

// Boxes and lists keep their designed places but grow where their font needs
// more room, so that a frequency, a code or a tone always shows whole.
void widenToShow(QLineEdit* box, int chars) {
    box->resize(std::max(box->width(), wholeTextWidth(box, chars)), box->height());
    keepInsideFrame(box);
}
void widenToShow(QComboBox* list) {
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    list->resize(std::max(list->width(), list->sizeHint().width()), list->height());
    keepInsideFrame(list);
}

// Where a label's font runs wider than designed, the box beside it starts a
// small gap after the label's text and keeps its right edge, yet stays wide
// enough for `chars` characters.
void keepClearOf(const QLabel* label, QLineEdit* box, int chars) {
    const int start = label->geometry().right() + 1 + shell::twipsToPixelsX(kLabelGapTwips);
    if (box->x() >= start) return;
    const int width = std::max(box->geometry().right() + 1 - start, wholeTextWidth(box, chars));
    box->setGeometry(start, box->y(), width, box->height());
}

} // namespace

SidePanel::SidePanel(PatternEditor& editor) : ed_(editor) {
    buildFrames();
    connectHandlers();
}

SidePanel::~SidePanel() = default;

// ---- the frames ----------------------------------------------------------------------

void SidePanel::buildFrames() {
    QWidget* area = ed_.panelArea();
    const WindowDesign& design = ed_.profile().design;
    // The frequency and code boxes show in the window's font, the rest of the
    // panel in a smaller one.
    const QFont windowFont = area->font();
    QFont small = windowFont;
    small.setPointSizeF(design.panelFontPoints);
    if (!design.linkIndicatorTwips.isEmpty()) {
        // Made before the receive frame, which covers it.
        const QRect place = design.linkIndicatorTwips;
        Label13 = new QLabel(area);
        Label13->setObjectName(QStringLiteral("Label13"));
        QFont large = area->font();
        large.setPointSizeF(24);
        Label13->setFont(large);
        Label13->setGeometry(twipsRect(place.x(), place.y(), place.width(), place.height()));
    }
    auto frame = [area, small](const char* name, const QString& caption, const QRect& place) {
        auto* f = new QGroupBox(caption, area);
        f->setObjectName(QLatin1String(name));
        f->setFont(small);
        f->setGeometry(twipsRect(place.x(), place.y(), place.width(), place.height()));
        return f;
    };
    // A label as wide as its text needs, whatever the font.
    auto label = [](QWidget* parent, const QString& text, const QPoint& at) {
        auto* l = new QLabel(text, parent);
        const QRect place = twipsRect(at.x(), at.y(), 0, 255);
        l->setGeometry(place.x(), place.y(), l->sizeHint().width(), place.height());
        return l;
    };
    auto box = [](QWidget* parent, const char* name, const QRect& place) {
        auto* b = new platform::TextBox(parent);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(twipsRect(place.x(), place.y(), place.width(), place.height()));
        // Pasted and dropped text passes the same character rules as typed keys.
        b->setFilterInsertedText(true);
        return b;
    };
    auto list = [](QWidget* parent, const char* name, const QRect& place) {
        auto* c = new QComboBox(parent);
        c->setObjectName(QLatin1String(name));
        c->setGeometry(twipsRect(place.x(), place.y(), place.width(), place.height()));
        platform::setDropDownRows(c, 10);
        return c;
    };
    const PanelLayout& at = design.panel;

    FrameBasic = frame("FrameBasic", QStringLiteral("Basic Information"), design.basicFrameTwips);
    label(FrameBasic, QStringLiteral("Channel :"), at.channelLabel);
    Channel = box(FrameBasic, "Channel", at.channel);
    Channel->setReadOnly(true);
    label(FrameBasic, QStringLiteral("Scan List :"), at.scanLabel);
    // The five boxes stand over the digits of the numbering label beneath them.
    const QString numbers = QStringLiteral("  1      2      3      4     5");
    QLabel* numbering = label(FrameBasic, numbers, at.scanNumbers.topLeft());
    if (at.scanNumbersPoints > 0) {
        QFont f = numbering->font();
        if (!at.scanNumbersFont.isEmpty()) f.setFamily(at.scanNumbersFont);
        f.setPointSizeF(at.scanNumbersPoints);
        numbering->setFont(f);
        numbering->resize(numbering->sizeHint().width(), numbering->height());
    }
    const QFontMetrics metrics(numbering->font());
    for (int i = 0; i < 5; ++i) {
        auto* sm = new QCheckBox(FrameBasic);
        sm->setObjectName(QStringLiteral("SM%1").arg(i + 1));
        const int width = sm->sizeHint().width();
        const int digit = int(numbers.indexOf(QChar(u'1' + i)));
        const int left = numbering->x() + metrics.horizontalAdvance(numbers.left(digit)) +
                         metrics.horizontalAdvance(numbers.at(digit)) / 2 - width / 2;
        sm->setGeometry(left, py(at.scanBoxTop), width, py(255));
        SM[i] = sm;
    }
    // Where the numbering's font runs wider than designed, the boxes and their
    // numbering move left together to stay inside the frame.
    const int overflow = SM[4]->geometry().right() - insideRight(FrameBasic);
    if (overflow > 0)
        for (QWidget* w : {static_cast<QWidget*>(numbering), static_cast<QWidget*>(SM[0]), static_cast<QWidget*>(SM[1]),
                           static_cast<QWidget*>(SM[2]), static_cast<QWidget*>(SM[3]), static_cast<QWidget*>(SM[4])})
            w->move(w->x() - overflow, w->y());
    const QLabel* descLabel = label(FrameBasic, QStringLiteral("Description :"), at.descLabel);
    Desc = box(FrameBasic, "Desc", at.desc);
    Desc->setMaxLength(9);
    keepClearOf(descLabel, Desc, 9);
    Desc->setAcceptDrops(true);
    label(FrameBasic, QStringLiteral("Operating Mode :"), at.modeLabel);
    Modes = list(FrameBasic, "Modes", at.modes);

    auto side = [&](const char* name, const QString& caption, const QRect& place, const PanelSideLayout& side,
                    platform::TextBox*& freq, const char* freqName, QComboBox*& tones, const char* tonesName,
                    platform::TextBox*& code, const char* codeName, QLabel*& codeLabel,
                    const char* codeLabelName) {
        QGroupBox* f = frame(name, caption, place);
        label(f, QStringLiteral("Frequency :"), side.freqLabel);
        freq = box(f, freqName, QRect(side.freqBox, QSize(design.freqBoxWidthTwips, kBoxHeight)));
        freq->setMaxLength(8);
        freq->setAcceptDrops(true);
        label(f, QStringLiteral("Tones :"), side.toneLabel);
        tones = list(f, tonesName, side.tones);
        codeLabel = label(f, QStringLiteral("Codes :"), side.codeLabel);
        codeLabel->setObjectName(QLatin1String(codeLabelName));
        code = box(f, codeName, side.code);
        code->setMaxLength(3);
        if (!design.windowFont.family.isEmpty()) {
            freq->setFont(windowFont);
            code->setFont(windowFont);
        }
        return f;
    };
    FrameRx = side("FrameRx", QStringLiteral("Rx Information"), design.rxFrameTwips, at.rx, RFrq, "RFrq", RCTC, "RCTC",
                   RDPL, "RDPL", Label9, "Label9");
    FrameTx = side("FrameTx", QStringLiteral("Tx Information"), design.txFrameTwips, at.tx, TFrq, "TFrq", TCTC, "TCTC",
                   TDPL, "TDPL", Label16, "Label16");
    if (Label13) {
        // The receive frame is drawn over the indicator, as the design lays it.
        FrameRx->setAutoFillBackground(true);
    }
}

void SidePanel::connectHandlers() {
    Channel->onKeyPress = [](int& key) { key = 0; };
    for (QCheckBox* sm : SM) {
        QObject::connect(sm, &QCheckBox::toggled, sm, [this] { SM_Click(); });
        new FocusWatch(sm, [this](bool in) { ed_.sheet().scanBoxFocused = in; });
    }
    Desc->onKeyPress = [this](int& key) { Desc_KeyPress(key); };
    Desc->onChange = [this] { Desc_Change(); };
    QObject::connect(Modes, &QComboBox::currentIndexChanged, Modes, [this] { Modes_Click(); });

    RFrq->onKeyPress = [this](int& key) { RFrq_KeyPress(key); };
    RFrq->onChange = [this] { RFrq_Change(); };
    RFrq->onValidate = [this](bool& cancel) { RFrq_Validate(cancel); };
    TFrq->onKeyPress = [this](int& key) { TFrq_KeyPress(key); };
    TFrq->onChange = [this] { TFrq_Change(); };
    TFrq->onValidate = [this](bool& cancel) { TFrq_Validate(cancel); };

    QObject::connect(RCTC, &QComboBox::currentIndexChanged, RCTC, [this] { RCTC_Click(); });
    QObject::connect(TCTC, &QComboBox::currentIndexChanged, TCTC, [this] { TCTC_Click(); });

    RDPL->onKeyPress = [this](int& key) { RDPL_KeyPress(key); };
    RDPL->onChange = [this] { RDPL_Change(); };
    RDPL->onLostFocus = [this] { RDPL_LostFocus(); };
    TDPL->onKeyPress = [this](int& key) { TDPL_KeyPress(key); };
    TDPL->onChange = [this] { TDPL_Change(); };
    TDPL->onLostFocus = [this] { TDPL_LostFocus(); };
}

void SidePanel::startUpLists() {
    {
        // Filling a list selects nothing yet; the selections below run the Clicks.
        const QSignalBlocker quietRx(RCTC), quietTx(TCTC), quietModes(Modes);
        for (int t = 0; t < ToneList::kCount; ++t) RCTC->addItem(ToneList::text(t));
        for (int i = 0; i < RCTC->count(); ++i) TCTC->addItem(RCTC->itemText(i));
        Modes->addItem(Mode::itemText(Mode::kNarrow), Mode::itemData(Mode::kNarrow));
        Modes->addItem(Mode::itemText(Mode::kWide), Mode::itemData(Mode::kWide));
        RCTC->setCurrentIndex(-1);
        TCTC->setCurrentIndex(-1);
        Modes->setCurrentIndex(-1);
    }
    for (QComboBox* list : {RCTC, TCTC, Modes}) widenToShow(list);
    for (platform::TextBox* code : {RDPL, TDPL}) widenToShow(code, 3);
    widenToShow(Desc, 9);
    RCTC->setCurrentIndex(0);
    TCTC->setCurrentIndex(0);
    // The frequency boxes are still empty: this first mode Click checks no
    // frequency (it would only beep at an editor that is opening).
    startingUp_ = true;
    Modes->setCurrentIndex(0);
    startingUp_ = false;
}

void SidePanel::startUpTabOrder() {
    QWidget::setTabOrder(Modes, RFrq);
    QWidget::setTabOrder(RFrq, RCTC);
    QWidget::setTabOrder(RCTC, RDPL);
    QWidget::setTabOrder(RDPL, TFrq);
    QWidget::setTabOrder(TFrq, TCTC);
    QWidget::setTabOrder(TCTC, TDPL);
}

// ---- state helpers -----------------------------------------------------------------

platform::ubGrid* SidePanel::grid() const { return ed_.shownGrid(); }

int SidePanel::gridRow() const {
    const platform::ubGrid* g = grid();
    return g ? g->CurrentRow() : 0;
}

QString SidePanel::cell(int col) const {
    const platform::ubGrid* g = grid();
    return g ? g->CellText(gridRow(), col) : QString();
}

void SidePanel::setCell(int col, const QString& text) {
    if (platform::ubGrid* g = grid()) {
        g->setCellText(gridRow(), col, text);
        g->RepaintGrid();
    }
}

const BandProfile* SidePanel::band() const {
    const int b = ed_.currentBand();
    return ed_.profile().hasBand(b) ? &ed_.profile().bands[b] : nullptr;
}

bool SidePanel::bandCarriesTones() const {
    const BandProfile* b = band();
    return !b || b->carriesTones;
}

// ---- SidePanelPart -------------------------------------------------------------------

QString SidePanel::rxFreqText() const { return RFrq->text(); }
void SidePanel::setRxFreqText(const QString& text) { RFrq->setText(text); }
QString SidePanel::txFreqText() const { return TFrq->text(); }
void SidePanel::setTxFreqText(const QString& text) { TFrq->setText(text); }

void SidePanel::setFreqBoxes(int maxLength, int widthTwips) {
    const PanelLayout& at = ed_.profile().design.panel;
    for (auto [box, left] : {std::pair{RFrq, at.rx.freqBox.x()}, std::pair{TFrq, at.tx.freqBox.x()}}) {
        box->setMaxLength(maxLength);
        box->setGeometry(shell::twipsToPixelsX(left), box->y(), shell::twipsToPixelsX(widthTwips), box->height());
        widenToShow(box, maxLength);
    }
}

void SidePanel::showLinkIndicator(const QString& text) {
    if (Label13) Label13->setText(text);
}

void SidePanel::showTonesAndCodes(bool shown) {
    Modes->setEnabled(shown);
    for (QWidget* box : {static_cast<QWidget*>(TCTC), static_cast<QWidget*>(RCTC), static_cast<QWidget*>(TDPL),
                         static_cast<QWidget*>(RDPL)})
        box->setVisible(shown);
}

void SidePanel::showCodeFields(bool shown) {
    Label9->setVisible(shown);
    Label16->setVisible(shown);
    // The boxes come back with the band's tones and codes (showTonesAndCodes).
    if (!shown) {
        RDPL->setVisible(false);
        TDPL->setVisible(false);
    }
}

int SidePanel::rxToneIndex() const { return RCTC->currentIndex(); }
void SidePanel::selectRxTone(int index) { RCTC->setCurrentIndex(index); }
int SidePanel::txToneIndex() const { return TCTC->currentIndex(); }
void SidePanel::selectTxTone(int index) { TCTC->setCurrentIndex(index); }
int SidePanel::modeIndex() const { return Modes->currentIndex(); }
void SidePanel::selectMode(int index) { Modes->setCurrentIndex(index); }

// ---- showing a channel -------------------------------------------------------------

namespace {

// A list index for a record value; one the list does not hold shows no entry.
int listIndexOf(int value, const QComboBox* list) { return value >= 0 && value < list->count() ? value : -1; }

} // namespace

void SidePanel::ShowChannel() {
    clearFailedCheckIfGone();
    const ChannelRecord* rec = ed_.sheet().currentRecord();
    if (!rec) return;
    SetScans();
    Channel->setText(ed_.profile().channelLabel(ed_.currentBand(), ed_.currentRow()));
    Desc->setText(QString::fromLatin1(rec->description.trimmed().left(9)));
    RFrq->setText(freqBoxText(*band(), rec->rxFreq));
    TFrq->setText(freqBoxText(*band(), rec->txFreq));
    // Each step reads the record afresh: the handlers of the steps before may
    // have written into it.
    const int mode = rec->mode == Mode::kNarrow ? 0 : 1;
    if (Modes->currentIndex() != mode) Modes->setCurrentIndex(mode);
    if (!bandCarriesTones()) {
        // The band has no tones and codes: Off and no code, whatever the record holds.
        if (RCTC->currentIndex() != ToneList::kOff) RCTC->setCurrentIndex(ToneList::kOff);
        if (TCTC->currentIndex() != ToneList::kOff) TCTC->setCurrentIndex(ToneList::kOff);
        if (RDPL->text() != kNoCode) RDPL->setText(kNoCode);
        if (TDPL->text() != kNoCode) TDPL->setText(kNoCode);
        return;
    }
    if (RCTC->currentIndex() != listIndexOf(rec->rxTone, RCTC)) RCTC->setCurrentIndex(listIndexOf(rec->rxTone, RCTC));
    const QString rxCode = QString::fromLatin1(ToOct(rec->rxCode));
    if (RDPL->text() != rxCode) RDPL->setText(rxCode);
    if (TCTC->currentIndex() != listIndexOf(rec->txTone, TCTC)) TCTC->setCurrentIndex(listIndexOf(rec->txTone, TCTC));
    const QString txCode = QString::fromLatin1(ToOct(rec->txCode));
    if (TDPL->text() != txCode) TDPL->setText(txCode);
}

void SidePanel::showStoredChannel() {
    showingRecord_ = true;
    const auto shown = qScopeGuard([this] { showingRecord_ = false; });
    ShowChannel();
}

void SidePanel::SyncChannelFields() {
    clearFailedCheckIfGone();
    // The record is read afresh at each step: the handlers before may have
    // written into it.
    auto rec = [this] { return ed_.sheet().currentRecord(); };
    if (!rec()) return;
    SetScans();
    Channel->setText(ed_.profile().channelLabel(ed_.currentBand(), ed_.currentRow()));
    const QString desc = QString::fromLatin1(rec()->description.trimmed());
    if (desc != Desc->text()) Desc->setText(desc.left(9));
    const int mode = rec()->mode == Mode::kNarrow ? 0 : 1;
    if (Modes->currentIndex() != mode) Modes->setCurrentIndex(mode);
    if (!ed_.sheet().onGuardRow() || band()->guard.panelFollowsRxSide) {
        const int rx = listIndexOf(rec()->rxTone, RCTC);
        if (RCTC->currentIndex() != rx) RCTC->setCurrentIndex(rx);
        const QString rxCode = QString::fromLatin1(ToOct(rec()->rxCode));
        if (RDPL->text() != rxCode) RDPL->setText(rxCode);
    }
    const int tx = listIndexOf(rec()->txTone, TCTC);
    if (TCTC->currentIndex() != tx) TCTC->setCurrentIndex(tx);
    const QString txCode = QString::fromLatin1(ToOct(rec()->txCode));
    if (TDPL->text() != txCode) TDPL->setText(txCode);
}

// ---- scan lists -----------------------------------------------------------------------

void SidePanel::SetScans() {
    const ChannelRecord* rec = ed_.sheet().currentRecord();
    if (!rec) return;
    // Each box's Click runs as it changes and leaves the record alone, even
    // while a scan box has the focus.
    settingScans_ = true;
    for (int i = 0; i < 5; ++i) SM[i]->setChecked((rec->scanBits >> i) & 1);
    settingScans_ = false;
}

void SidePanel::SM_Click() { UpdateScanFromBoxes(); }

void SidePanel::UpdateScanFromBoxes() {
    if (!ed_.sheet().scanBoxFocused || settingScans_) return;
    ChannelRecord* rec = ed_.sheet().currentRecord();
    if (!rec) return;
    if (ed_.sheet().onGuardRow() && !ed_.profile().lineRules.guardLineKeepsScan) {
        rec->scanBits = 0;
        SetScans();
        return;
    }
    qint16 bits = 0;
    for (int i = 0; i < 5; ++i)
        if (SM[i]->isChecked()) bits = qint16(bits | (1 << i));
    // The record takes the lists at once: the data is no longer what was saved.
    if (rec->scanBits != bits) ed_.sheet().dataSaved = false;
    rec->scanBits = bits;
    const QString text = QString::fromLatin1(GetScanStr(bits));
    if (platform::ubGrid* g = grid()) {
        if (cell(3) != text) g->setCellText(gridRow(), 3, text);
        g->RepaintGrid();
        if (markerText_ && g->CurrentCol() == 3 && markerText_->text() != cell(3)) markerText_->setText(cell(3));
    }
}

// ---- mirroring boxes into the grid -------------------------------------------------

void SidePanel::mirror(const QString& text, int col, bool compareTrimmed) {
    platform::ubGrid* g = grid();
    if (!g) return;
    if (markerText_ && g->CurrentCol() == col && markerText_->text() != text) markerText_->setText(text);
    const QString now = cell(col);
    if (compareTrimmed ? now.trimmed() != text : now != text) setCell(col, text);
}

void SidePanel::Desc_KeyPress(int& key) { key = descriptionKey(key); }

void SidePanel::setDescriptionText(const QString& text) { Desc->setText(text); }

void SidePanel::setCodeText(bool receive, const QString& text) { (receive ? RDPL : TDPL)->setText(text); }

void SidePanel::codeEntered(bool receive) {
    if (receive) RDPL_LostFocus();
    else TDPL_LostFocus();
}

void SidePanel::Desc_Change() {
    if (!showingRecord_) mirror(Desc->text().left(9), 4, false);
}

void SidePanel::RFrq_Change() {
    if (!ed_.sheet().freqMirrorOn || showingRecord_) return;
    mirror(RFrq->text(), 6, false);
}

void SidePanel::TFrq_Change() {
    if (!ed_.sheet().freqMirrorOn) {
        ed_.sheet().freqMirrorOn = true;
        return;
    }
    if (!showingRecord_) mirror(TFrq->text(), 9, false);
}

// ---- codes and tones ----------------------------------------------------------------

void SidePanel::storeTone(qint16 ChannelRecord::*tone, int index) {
    ChannelRecord* rec = ed_.sheet().currentRecord();
    if (!rec) return;
    // The record takes a tone at once: the data is no longer what was saved.
    if (rec->*tone != index) ed_.sheet().dataSaved = false;
    rec->*tone = qint16(index);
}

void SidePanel::codeTurnsToneOff(platform::TextBox* code, int toneCol, QComboBox* tones, void (SidePanel::*click)()) {
    if (code->text() == kNoCode || isOff(cell(toneCol))) return;
    if (tones->currentIndex() == ToneList::kOff) return;
    tones->setCurrentIndex(ToneList::kOff);  // runs the list's Click
    (this->*click)();
}

// On a band without tones and codes the hidden code boxes write no cell.
void SidePanel::RDPL_Change() {
    if (!bandCarriesTones() || showingRecord_) return;
    mirror(RDPL->text().trimmed().left(3), 8, true);
    codeTurnsToneOff(RDPL, 7, RCTC, &SidePanel::RCTC_Click);
}

void SidePanel::TDPL_Change() {
    if (!bandCarriesTones() || showingRecord_) return;
    mirror(TDPL->text().trimmed().left(3), 11, true);
    codeTurnsToneOff(TDPL, 10, TCTC, &SidePanel::TCTC_Click);
}

// Neither tone list stores or writes anything on a band without tones.
void SidePanel::RCTC_Click() {
    if (!bandCarriesTones() || showingRecord_) return;
    const bool toneOn = !isOff(RCTC->currentText());
    if (toneOn) RDPL->setText(kNoCode);
    if (ed_.sheet().txFollows() && TCTC->currentText() != TCTC->itemText(RCTC->currentIndex())) {
        const int same = TCTC->findText(TCTC->itemText(RCTC->currentIndex()));
        TCTC->setCurrentIndex(same);  // runs TCTC's Click
    }
    if (RCTC->currentText().trimmed() != cell(7).trimmed()) setCell(7, RCTC->currentText());
    if (ed_.sheet().txFollows() && TCTC->currentText().trimmed() != cell(10).trimmed()) setCell(10, TCTC->currentText());
    if (toneOn && cell(8) != kNoCode) setCell(8, kNoCode);
    storeTone(&ChannelRecord::rxTone, RCTC->currentIndex());
}

void SidePanel::TCTC_Click() {
    if (!bandCarriesTones() || showingRecord_) return;
    const bool toneOn = !isOff(TCTC->currentText());
    if (toneOn) TDPL->setText(kNoCode);
    if (ed_.sheet().txCodeTyped) ed_.sheet().setTxFollows(false);
    if (TCTC->currentText().trimmed() != cell(10).trimmed()) setCell(10, TCTC->currentText());
    if (toneOn && cell(11) != kNoCode) setCell(11, kNoCode);
    storeTone(&ChannelRecord::txTone, TCTC->currentIndex());
    if (cell(7).trimmed() != cell(10).trimmed()) ed_.sheet().setTxFollows(false);
}

void SidePanel::RDPL_LostFocus() {
    if (RDPL->text() != kNoCode) RCTC->setCurrentIndex(RCTC->count() - 1);
    if (ed_.sheet().txFollows()) TDPL->setText(RDPL->text());
}

void SidePanel::TDPL_LostFocus() {
    if (TDPL->text() != kNoCode) TCTC->setCurrentIndex(TCTC->count() - 1);
    if (ed_.sheet().txCodeTyped) ed_.sheet().setTxFollows(false);
}

void SidePanel::RDPL_KeyPress(int& key) {
    if (key == 13) {
        RDPL_LostFocus();
        return;
    }
    if (codeKey(key) == 0) {
        key = 0;
        beep();
    }
}

void SidePanel::TDPL_KeyPress(int& key) {
    ed_.sheet().txCodeTyped = true;
    if (key == 13) {
        TDPL_LostFocus();
        return;
    }
    if (codeKey(key) == 0) {
        key = 0;
        beep();
    }
}

// ---- the mode and the frequency checks -------------------------------------------

void SidePanel::Modes_Click() {
    if (showingRecord_) return;
    const QString letter = Modes->currentIndex() == 0 ? QStringLiteral("n") : QStringLiteral("w");
    if (cell(5) != letter) setCell(5, letter);
    ed_.sheet().freqCheckFailed = false;
    if (startingUp_) return;
    // Remember where the check failed, so that the hold ends with the row.
    failedBand_ = ed_.currentBand();
    failedRow_ = ed_.currentRow();
    bool cancel = false;
    RFrq_Validate(cancel);
    if (cancel) ed_.sheet().freqCheckFailed = true;
    cancel = false;
    TFrq_Validate(cancel);
    if (cancel) ed_.sheet().freqCheckFailed = true;
}

void SidePanel::clearFailedCheckIfGone() {
    if (!ed_.sheet().freqCheckFailed) return;
    if (ed_.currentBand() != failedBand_ || ed_.currentRow() != failedRow_) {
        ed_.sheet().freqCheckFailed = false;
        return;
    }
    const BandProfile* b = band();
    if (b && checkFreqText(*b, RFrq->text()).accepted && checkFreqText(*b, TFrq->text()).accepted)
        ed_.sheet().freqCheckFailed = false;
}

int SidePanel::Check_Freq(int& Key, const QString& frq, int Pos, int RorT) {
    const platform::TextBox* box = RorT == 1 ? RFrq : TFrq;
    const BandProfile* b = band();
    switch (judgeFreqKey(b ? freqKeyTableFor(*b) : FreqKeyTable{}, Key, frq, Pos, box->text())) {
    case FreqKey::Accept:
        return Key;
    case FreqKey::Enter: {
        bool ignored = false;
        if (RorT == 1) {
            RFrq_Validate(ignored);
            TFrq_Validate(ignored);
        } else {
            TFrq_Validate(ignored);
            RFrq_Validate(ignored);
        }
        return 0;
    }
    case FreqKey::Refuse:
        break;
    }
    beep();
    Key = 0;
    return 0;
}

void SidePanel::RFrq_KeyPress(int& key) {
    ed_.sheet().freqMirrorOn = true;
    key = Check_Freq(key, RFrq->text(), RFrq->SelStart() + 1, 1);
}

void SidePanel::TFrq_KeyPress(int& key) {
    ed_.sheet().freqMirrorOn = true;
    key = Check_Freq(key, TFrq->text(), TFrq->SelStart() + 1, 0);
    if (ed_.profile().editRules.txKeyEndsFollowing) {
        ed_.sheet().setTxFollows(false);
        showLinkIndicator(QStringLiteral("<>"));
    }
}

void SidePanel::validateFreq(bool receive, bool& Cancel, bool fromCellEditor) {
    const BandProfile* b = band();
    if (!b) return;
    platform::TextBox* box = receive ? RFrq : TFrq;
    const FreqTextCheck check = checkFreqText(*b, box->text());
    if (box->text() != check.text) box->setText(check.text);
    if (!check.accepted) {
        Cancel = true;
        beep();
        return;
    }
    Cancel = false;
    if (receive) {
        if (ed_.sheet().txFollows()) TFrq->setText(RFrq->text());
    } else if (fromCellEditor || ed_.profile().editRules.txCheckOnlyEndsFollowing) {
        if (TFrq->text() != RFrq->text()) ed_.sheet().setTxFollows(false);
    } else {
        ed_.sheet().setTxFollows(TFrq->text() == RFrq->text());
    }
    clearFailedCheckIfGone();
}

void SidePanel::RFrq_Validate(bool& Cancel) { validateFreq(true, Cancel, false); }
void SidePanel::TFrq_Validate(bool& Cancel) { validateFreq(false, Cancel, false); }
void SidePanel::validateFreqFromCellEditor(bool receive, bool& Cancel) { validateFreq(receive, Cancel, true); }

} // namespace pattern
