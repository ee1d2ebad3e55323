#include "shell/AboutBox.h"

#include "platform/Services.h"
#include "shell/RadioType.h"
#include "shell/ScreenMetrics.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QUrl>

#include <algorithm>

namespace shell {
namespace {

constexpr const char* kAboutSection = "about";
constexpr const char* kNoticeKey = "notice";
constexpr const char* kWebsiteKey = "website";
constexpr const char* kDefaultNotice = "\u00A9 Chanmira Radio Systems.\nAll rights reserved.";
// The box's fixed version text (ten spaces before "Build"); it is not the
// program's version.
constexpr const char* kVersionText = "v. 1.31          Build 111723";
constexpr const char* kBrowserFailed = "Unable to shell web browser. ";

const QColor kGreyLine(128, 128, 128);

QString aboutSetting(const char* key, const QString& fallback) {
    return platform::services().settings->value(QString::fromLatin1(kSettingsApplication),
                                                QString::fromLatin1(kAboutSection), QString::fromLatin1(key), fallback);
}

bool isWebAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

// The box's artwork, 200 x 250 pixels: a night-blue band with a hand-held radio
// over a pale field that carries the texts.
QPixmap aboutPicture() {
    QPixmap picture(200, 250);
    picture.fill(QColor(236, 238, 242));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 88);
    sky.setColorAt(0, QColor(12, 28, 72));
    sky.setColorAt(1, QColor(52, 92, 156));
    p.fillRect(QRect(0, 0, 200, 88), sky);
    // Radio body, display and keypad.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 34));
    p.drawRoundedRect(QRectF(84, 28, 32, 54), 5, 5);
    p.drawRect(QRectF(108, 16, 4, 14));
    p.setBrush(QColor(150, 210, 160));
    p.drawRect(QRectF(89, 32, 22, 12));
    p.setBrush(QColor(120, 120, 128));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) p.drawEllipse(QRectF(90 + col * 7, 50 + row * 9, 5, 5));
    // Radio waves.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 220, 255), 2));
    for (int i = 1; i <= 3; ++i) {
        const QRectF arc(110 - i * 5, 16 - i * 5, i * 10, i * 10);
        p.drawArc(arc, 20 * 16, 50 * 16);
    }
    return picture;
}

} // namespace

QString makerNotice() { return aboutSetting(kNoticeKey, QString::fromUtf8(kDefaultNotice)); }

QString makerWebAddress() {
    const QString fallback = QString::fromLatin1(kDefaultMakerWebAddress);
    const QString stored = aboutSetting(kWebsiteKey, fallback).trimmed();
    return isWebAddress(stored) ? stored : fallback;
}

bool openMakerWebsite(QWidget* /*parent*/) {
    if (platform::services().shell->open(makerWebAddress()) >= 32) return true;
    platform::services().messages->showOk(QString::fromLatin1(kBrowserFailed));
    return false;
}

Dialog::Dialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Dialog"));
    setWindowTitle(QStringLiteral("About MQB-744"));
    setModal(true);
    setFixedSize(twipsToPixelsX(3000), twipsToPixelsY(3765));
    move(twipsToPixelsX(4920), twipsToPixelsY(2325));

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture2"));
    picture->setPixmap(aboutPicture());
    picture->setGeometry(0, 0, 200, 250); // sizes itself to its picture
    picture->installEventFilter(this);

    // Shape2: the grey frame drawn on the picture.
    auto* frame = new QLabel(picture);
    frame->setObjectName(QStringLiteral("Shape2"));
    frame->setGeometry(twipsToPixelsX(90), twipsToPixelsY(90), twipsToPixelsX(2835), twipsToPixelsY(3585));
    frame->setStyleSheet(QStringLiteral("QLabel { border: 1px solid rgb(128,128,128); background: transparent; }"));
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);

    QLabel* name = addLabel("Label1", QStringLiteral("Chanmira"), 300, 1380, 1245, 255);
    QFont nameFont(QStringLiteral("MS Sans Serif"));
    nameFont.setPointSizeF(9.75);
    nameFont.setBold(true);
    name->setFont(nameFont);
    QFont smallFont(QStringLiteral("MS Sans Serif"));
    smallFont.setPointSizeF(7);
    addLabel("Label3", QString::fromLatin1(kVersionText), 330, 1620, 975, 405)->setFont(smallFont);
    addLabel("Label4", makerNotice(), 210, 2550, 2025, 495)->setFont(smallFont);
    // The web address keeps its place and height but may run to the frame, so
    // that a long address stays readable.
    closeLabel_ = addLabel("Label2", makerWebAddress(), 210, 3090, 2580, 345);
    QFont webFont(QStringLiteral("MS Sans Serif"));
    webFont.setPointSizeF(7.5);
    webFont.setBold(true);
    closeLabel_->setFont(webFont);
    closeLabel_->setWordWrap(false);
    closeLabel_->setFixedWidth(std::min(closeLabel_->sizeHint().width(), twipsToPixelsX(2580)));
    closeLabel_->setCursor(Qt::PointingHandCursor);
    for (QLabel* label : {name, closeLabel_}) label->raise();
}

QLabel* Dialog::addLabel(const char* objectName, const QString& text, int left, int top, int width, int height) {
    auto* picture = findChild<QLabel*>(QStringLiteral("Picture2"));
    auto* label = new QLabel(picture);
    // The notice and the web address come from the settings: never markup
    // (an image in it would be loaded as the box opens).
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setGeometry(twipsRect(left, top, width, height));
    label->installEventFilter(this);
    return label;
}

// A click (press and release of the left button) on the picture or a label.
bool Dialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == closeLabel_)
            openMakerWebsite(this);
        else
            accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Dialog::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        accept();
    else
        QDialog::mouseReleaseEvent(event);
}

// Shape1: the grey outline on the window itself, behind the picture.
void Dialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setPen(kGreyLine);
    p.drawRect(0, 0, twipsToPixelsX(2955) - 1, twipsToPixelsY(3795) - 1);
}

void showAboutBox(QWidget* parent) {
    Dialog box(parent);
    box.exec();
}

} // namespace shell
