#pragma once
// The commands that concern the editor as a whole: help, the About panel,
// Select Radio, Exit, and closing, which is refused with a notice while a
// transfer runs or the About panel shows.

#include "editors/hvn54/AirbandBusy.h"
#include "editors/hvn54/AirbandStatusLine.h"
#include "platform/serial/SerialControl.h"

#include <QString>

class QWidget;

namespace hvn54 {

class AirbandWindowCommands {
public:
    AirbandWindowCommands(QWidget& window, const AirbandBusy& busy, AirbandStatusLine& statusLine,
                          platform::SerialControl& port);

    void showHelp();
    void showAbout();
    // Records `value` as the model to start with and hands over to the launcher.
    void selectRadio(const QString& value);
    void exit();

    // Whether the window may close now; when not, the notice says why.
    bool mayClose();
    // The window closes: the port is let go and the program's other windows close.
    void closing();

private:
    QWidget& window_;
    const AirbandBusy& busy_;
    AirbandStatusLine& statusLine_;
    platform::SerialControl& port_;
};

} // namespace hvn54
