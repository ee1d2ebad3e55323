/*
 * Carries out the editor's window-wide commands through references to the window, the busy state,
 * the status line and the serial port, none of which it owns. Select Radio and Exit both pass
 * through mayClose, which refuses while busy reports any activity and shows the busy notice
 * instead. The closing step comes last: it releases the port and then closes the program's other
 * windows.
 */
#include "editors/hvn54/AirbandWindowCommands.h"

#include "platform/AppInfo.h"
#include "platform/Services.h"
#include "shell/RadioType.h"

#include <QApplication>
#include <QWidget>

namespace hvn54 {

AirbandWindowCommands::AirbandWindowCommands(QWidget& window, const AirbandBusy& busy, AirbandStatusLine& statusLine,
                                             platform::SerialControl& port)
    : window_(window), busy_(busy), statusLine_(statusLine), port_(port) {}

void AirbandWindowCommands::showHelp() {
    // Only a result below 32 from the shell's open counts as failure to start help and brings up
    // the message.
    if (platform::services().shell->open(platform::programFile(QStringLiteral("Vrk54.hlp"))) < 32)
        platform::services().messages->showOk(QStringLiteral("Unable to start help file."));
}

void AirbandWindowCommands::showAbout() { statusLine_.showAboutPanel(); }

void AirbandWindowCommands::selectRadio(const QString& value) {
    if (!mayClose()) return;
    // Without the new model recorded the launcher would bring this editor
    // back with its edits gone: the window stays as it is.
    if (!shell::saveRadioTypeSetting(value)) return;
    shell::startLauncher();
    window_.close();
}

void AirbandWindowCommands::exit() {
    if (mayClose()) window_.close();
}

bool AirbandWindowCommands::mayClose() {
    if (!busy_.any()) return true;
    statusLine_.showBusyNotice();
    return false;
}

void AirbandWindowCommands::closing() {
    if (port_.portOpen()) port_.setPortOpen(false);
    // The window itself, hidden windows, and any window that contains this one are left alone.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &window_ && w->isVisible() && !w->isAncestorOf(&window_)) w->close();
}

} // namespace hvn54
