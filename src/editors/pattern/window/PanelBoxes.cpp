#include "editors/pattern/window/PanelBoxes.h"

#include "editors/pattern/data/KeyRules.h"
#include "editors/pattern/data/ToneList.h"
#include "editors/pattern/data/ValueCodes.h"
#include "platform/DropDown.h"
#include "platform/textbox/TextBox.h"
#include "shell/ScreenMetrics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>

#include <algorithm>

namespace pattern {
namespace {

using shell::py;
using shell::twipsRect;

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
    return metrics.horizontalAdvance(QString(chars, QLatin1Char('0'))) + margins.left() + margins.right() + 2 * frame +
           5;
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

PanelBoxes::PanelBoxes(QWidget* area, const WindowDesign& design) {
    // The frequency and code boxes show in the window's font, the rest of the
    // panel in a smaller one.
    const QFont windowFont = area->font();
    QFont small = windowFont;
    small.setPointSizeF(design.panelFontPoints);
    if (!design.linkIndicatorTwips.isEmpty()) {
        // Made before the receive frame, which covers it.
        const QRect place = design.linkIndicatorTwips;
        linkIndicator = new QLabel(area);
        linkIndicator->setObjectName(QStringLiteral("Label13"));
        QFont large = area->font();
        large.setPointSizeF(24);
        linkIndicator->setFont(large);
        linkIndicator->setGeometry(twipsRect(place.x(), place.y(), place.width(), place.height()));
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
        // Pasted and dropped text passes the same character rules as typed
        // keys, except where a check judges the whole text (below).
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

    basicFrame = frame("FrameBasic", QStringLiteral("Basic Information"), design.basicFrameTwips);
    label(basicFrame, QStringLiteral("Channel :"), at.channelLabel);
    channelBox = box(basicFrame, "Channel", at.channel);
    channelBox->setReadOnly(true);
    label(basicFrame, QStringLiteral("Scan List :"), at.scanLabel);
    // The five boxes stand over the digits of the numbering label beneath them.
    const QString numbers = QStringLiteral("  1      2      3      4     5");
    QLabel* numbering = label(basicFrame, numbers, at.scanNumbers.topLeft());
    if (at.scanNumbersPoints > 0) {
        QFont f = numbering->font();
        if (!at.scanNumbersFont.isEmpty()) f.setFamily(at.scanNumbersFont);
        f.setPointSizeF(at.scanNumbersPoints);
        numbering->setFont(f);
        numbering->resize(numbering->sizeHint().width(), numbering->height());
    }
    const QFontMetrics metrics(numbering->font());
    for (int i = 0; i < 5; ++i) {
        auto* sm = new QCheckBox(basicFrame);
        sm->setObjectName(QStringLiteral("SM%1").arg(i + 1));
        const int width = sm->sizeHint().width();
        const int digit = int(numbers.indexOf(QChar(u'1' + i)));
        const int left = numbering->x() + metrics.horizontalAdvance(numbers.left(digit)) +
                         metrics.horizontalAdvance(numbers.at(digit)) / 2 - width / 2;
        sm->setGeometry(left, py(at.scanBoxTop), width, py(255));
        scanBoxes[i] = sm;
    }
    // Where the numbering's font runs wider than designed, the boxes and their
    // numbering move left together to stay inside the frame.
    const int overflow = scanBoxes[4]->geometry().right() - insideRight(basicFrame);
    if (overflow > 0)
        for (QWidget* w : {static_cast<QWidget*>(numbering), static_cast<QWidget*>(scanBoxes[0]),
                           static_cast<QWidget*>(scanBoxes[1]), static_cast<QWidget*>(scanBoxes[2]),
                           static_cast<QWidget*>(scanBoxes[3]), static_cast<QWidget*>(scanBoxes[4])})
            w->move(w->x() - overflow, w->y());
    const QLabel* descLabel = label(basicFrame, QStringLiteral("Description :"), at.descLabel);
    descriptionBox = box(basicFrame, "Desc", at.desc);
    descriptionBox->setMaxLength(9);
    keepClearOf(descLabel, descriptionBox, 9);
    descriptionBox->setAcceptDrops(true);
    label(basicFrame, QStringLiteral("Operating Mode :"), at.modeLabel);
    modeList = list(basicFrame, "Modes", at.modes);

    auto side = [&](const char* name, const QString& caption, const QRect& place, const PanelSideLayout& side,
                    platform::TextBox*& freq, const char* freqName, QComboBox*& tones, const char* tonesName,
                    platform::TextBox*& code, const char* codeName, QLabel*& codeLabel, const char* codeLabelName) {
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
        // A frequency or code pasted or dropped goes in whole or not at all
        // (the frequency's form follows the band, setFreqBoxes): the check on
        // leaving judges a frequency.  Fed through the keys, or cut to the
        // room left, a paste would lose characters and turn silently into
        // another value.
        freq->setFilterInsertedText(false);
        code->setFilterInsertedText(false);
        code->setInsertForm(codeBoxForm());
        if (!design.windowFont.family.isEmpty()) {
            freq->setFont(windowFont);
            code->setFont(windowFont);
        }
        return f;
    };
    rxFrame = side("FrameRx", QStringLiteral("Rx Information"), design.rxFrameTwips, at.rx, rxFreqBox, "RFrq",
                   rxToneList, "RCTC", rxCodeBox, "RDPL", rxCodeLabel, "Label9");
    txFrame = side("FrameTx", QStringLiteral("Tx Information"), design.txFrameTwips, at.tx, txFreqBox, "TFrq",
                   txToneList, "TCTC", txCodeBox, "TDPL", txCodeLabel, "Label16");
    if (linkIndicator) {
        // The receive frame is drawn over the indicator, as the design lays it.
        rxFrame->setAutoFillBackground(true);
    }
}

void PanelBoxes::fillLists() const {
    {
        // Filling a list selects nothing yet; the panel's selections run the Clicks.
        const QSignalBlocker quietRx(rxToneList), quietTx(txToneList), quietModes(modeList);
        for (int t = 0; t < ToneList::kCount; ++t) rxToneList->addItem(ToneList::text(t));
        for (int i = 0; i < rxToneList->count(); ++i) txToneList->addItem(rxToneList->itemText(i));
        modeList->addItem(Mode::itemText(Mode::kNarrow), Mode::itemData(Mode::kNarrow));
        modeList->addItem(Mode::itemText(Mode::kWide), Mode::itemData(Mode::kWide));
        rxToneList->setCurrentIndex(-1);
        txToneList->setCurrentIndex(-1);
        modeList->setCurrentIndex(-1);
    }
    for (QComboBox* list : {rxToneList, txToneList, modeList}) widenToShow(list);
    for (platform::TextBox* code : {rxCodeBox, txCodeBox}) widenToShow(code, 3);
    widenToShow(descriptionBox, 9);
}

void PanelBoxes::setTabOrder() const {
    QWidget::setTabOrder(modeList, rxFreqBox);
    QWidget::setTabOrder(rxFreqBox, rxToneList);
    QWidget::setTabOrder(rxToneList, rxCodeBox);
    QWidget::setTabOrder(rxCodeBox, txFreqBox);
    QWidget::setTabOrder(txFreqBox, txToneList);
    QWidget::setTabOrder(txToneList, txCodeBox);
}

void PanelBoxes::setFreqBoxes(int maxLength, const QString& form, int widthTwips, const PanelLayout& at) const {
    for (auto [box, left] : {std::pair{rxFreqBox, at.rx.freqBox.x()}, std::pair{txFreqBox, at.tx.freqBox.x()}}) {
        box->setMaxLength(maxLength);
        box->setInsertForm(form);
        box->setGeometry(shell::twipsToPixelsX(left), box->y(), shell::twipsToPixelsX(widthTwips), box->height());
        widenToShow(box, maxLength);
    }
}

void PanelBoxes::showLinkIndicator(const QString& text) const {
    if (linkIndicator) linkIndicator->setText(text);
}

void PanelBoxes::showTonesAndCodes(bool shown) const {
    modeList->setEnabled(shown);
    for (QWidget* box : {static_cast<QWidget*>(txToneList), static_cast<QWidget*>(rxToneList),
                         static_cast<QWidget*>(txCodeBox), static_cast<QWidget*>(rxCodeBox)})
        box->setVisible(shown);
}

void PanelBoxes::showCodeFields(bool shown) const {
    rxCodeLabel->setVisible(shown);
    txCodeLabel->setVisible(shown);
    // The boxes come back with the band's tones and codes (showTonesAndCodes).
    if (!shown) {
        rxCodeBox->setVisible(false);
        txCodeBox->setVisible(false);
    }
}

} // namespace pattern
