#pragma once
// The status line over the list and the displays that wait out the status
// delay: a status text for 4 s, the About panel for 4 s (or until clicked),
// and the notice in the terminal log that the window cannot close.  The delay
// runs on the platform clock; the waits pump the window's events meanwhile.

#include "editors/hvn54/AirbandBusy.h"
#include "editors/hvn54/AirbandWidgets.h"
#include "platform/ClockTimer.h"

#include <QObject>
#include <QPalette>
#include <QString>

class QWidget;

namespace hvn54 {

class AirbandStatusLine : public QObject {
public:
    AirbandStatusLine(QWidget& window, const AirbandWidgets& widgets, AirbandBusy& busy);

    // The status delay: 1500 ms, and 4000 ms while a text or the About panel shows.
    platform::ClockTimer& delay() { return delay_; }

    // Each returns when its display has ended.
    void showText(const QString& text);
    void showAboutPanel();
    void showBusyNotice();

    // ---- the line itself -------------------------------------------------------
    void setText(const QString& text);
    void setVisible(bool visible);
    // True: the line in the system menu-text colour, its own colour noted
    // first; false: the noted colour back.
    void setHighlight(bool on);
    void setHeadingVisible(bool visible);
    void setEepromSeconds(const QString& text);
    bool isShowing(const QString& text) const;
    // `text` in the heading's place, and the heading back.
    void showWarning(const QString& text);
    void showHeading();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeAboutPanel();
    void pumpEvents();
    void waitForDelay();

    QWidget& window_;
    const AirbandWidgets& widgets_;
    AirbandBusy& busy_;
    platform::ClockTimer delay_;
    QPalette notedPalette_;
};

} // namespace hvn54
