/*
 * Shows timed displays by enabling delay_ and then looping in waitForDelay, which pumps events and
 * sleeps 10 ms between rounds until the timer's handler disables it. Each show method therefore
 * blocks its caller while the window keeps handling events. A display sets the interval to 4000 ms
 * and puts back 1500 ms afterwards. The same object filters clicks on the About panel and its
 * child widgets. A release on makerLink opens the maker's website, and any other click or double
 * click closes the panel early.
 */
#include "editors/hvn54/AirbandStatusLine.h"

#include "platform/Services.h"
#include "shell/AboutBox.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>

namespace hvn54 {
namespace {

constexpr int kStatusDelayMs = 1500;
constexpr int kShowMs = 4000;
constexpr int kWaitSliceMs = 10; // the waits' pause between event pumps

} // namespace

AirbandStatusLine::AirbandStatusLine(QWidget& window, const AirbandWidgets& widgets, AirbandBusy& busy)
    : window_(window), widgets_(widgets), busy_(busy), delay_(kStatusDelayMs) {
    // The first tick disables the timer, and that is the only thing that ends waitForDelay's loop.
    delay_.onTimer = [this] { delay_.setEnabled(false); };
    widgets_.aboutPanel->installEventFilter(this);
    for (QObject* child : widgets_.aboutPanel->children())
        if (child->isWidgetType()) child->installEventFilter(this);
}

void AirbandStatusLine::pumpEvents() {
    platform::services().clock->pumpEvents();
    delay_.poll();
}

void AirbandStatusLine::waitForDelay() {
    for (;;) {
        pumpEvents();
        if (!delay_.isEnabled()) return;
        platform::services().clock->sleepMs(kWaitSliceMs);
    }
}

void AirbandStatusLine::showBusyNotice() {
    QPlainTextEdit* log = widgets_.terminalLog;
    log->clear();
    // This spelling of the face has its stand-in in the program's font table too.
    QFont notice(QStringLiteral("MS SansSerif"));
    notice.setPointSize(8);
    notice.setBold(true);
    log->setFont(notice);
    log->setPlainText(QStringLiteral("Connection is active!\r\nCould not close the application."));
    // The notice stays for the 1500 ms status delay, and then the log gets its normal font back
    // and is cleared.
    delay_.setEnabled(true);
    waitForDelay();
    QFont normal(QStringLiteral("Small Fonts"));
    normal.setPointSize(7);
    log->setFont(normal);
    log->clear();
}

void AirbandStatusLine::showAboutPanel() {
    busy_.setAboutShowing(true);
    widgets_.aboutPanel->show();
    widgets_.aboutPanel->raise();
    delay_.setInterval(kShowMs);
    delay_.setEnabled(true);
    waitForDelay();
    delay_.setInterval(kStatusDelayMs);
    widgets_.aboutPanel->hide();
    busy_.setAboutShowing(false);
}

void AirbandStatusLine::showText(const QString& text) {
    QLabel* line = widgets_.statusLine;
    line->setText(text);
    setHighlight(true);
    line->show();
    delay_.setInterval(kShowMs);
    delay_.setEnabled(true);
    waitForDelay();
    line->clear();
    line->hide();
    setHighlight(false);
    delay_.setInterval(kStatusDelayMs);
}

// A click hides the panel at once; the wait ends one status delay later.
void AirbandStatusLine::closeAboutPanel() {
    delay_.setInterval(kStatusDelayMs);
    widgets_.aboutPanel->hide();
}

void AirbandStatusLine::setText(const QString& text) { widgets_.statusLine->setText(text); }

void AirbandStatusLine::setVisible(bool visible) { widgets_.statusLine->setVisible(visible); }

void AirbandStatusLine::setHighlight(bool on) {
    QLabel* line = widgets_.statusLine;
    if (on) {
        // Only WindowText is replaced; the copy keeps the line's own background, which
        // autoFillBackground paints over the heading.
        notedPalette_ = line->palette();
        QPalette menuText = notedPalette_;
        menuText.setColor(QPalette::WindowText, window_.palette().color(QPalette::WindowText));
        line->setPalette(menuText);
    } else {
        line->setPalette(notedPalette_);
    }
}

void AirbandStatusLine::setHeadingVisible(bool visible) { widgets_.heading->setVisible(visible); }

void AirbandStatusLine::setEepromSeconds(const QString& text) { widgets_.eepromSeconds->setText(text); }

bool AirbandStatusLine::isShowing(const QString& text) const {
    return widgets_.statusLine->isVisible() && widgets_.statusLine->text() == text;
}

void AirbandStatusLine::showWarning(const QString& text) {
    widgets_.statusLine->setText(text);
    widgets_.statusLine->show();
    widgets_.heading->hide();
}

void AirbandStatusLine::showHeading() {
    widgets_.statusLine->hide();
    widgets_.heading->show();
}

bool AirbandStatusLine::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // makerLink is a child widget of the About panel, so the constructor filters it too. Its
    // release opens the site without closing the panel, and its other events pass on.
    if (watched == widgets_.makerLink) {
        if (type == QEvent::MouseButtonRelease) {
            shell::openMakerWebsite(&window_);
            return true;
        }
        return false;
    }
    // Returning true keeps the click from reaching the panel's widgets.
    if (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick) {
        closeAboutPanel();
        return true;
    }
    return false;
}

} // namespace hvn54
