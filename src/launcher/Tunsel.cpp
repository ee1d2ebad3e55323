/*
 * Starts the launcher: runTunsel calls startUp, which fills the model list while hidden, then
 * either starts Chanmira and closes unseen or shows the list; a chosen entry is saved before
 * Chanmira starts.
 */
#include "launcher/Tunsel.h"

#include "platform/AppInfo.h"
#include "platform/Services.h"
#include "shell/RadioType.h"

#include <QApplication>
#include <QPointer>

namespace launcher {

bool isRadioStored() { return shell::radioTypeSetting() != QLatin1String(shell::kNoRadioStored); }

void startChanmira() {
    platform::services().shell->open(platform::programFile(platform::siblingExecutable(QStringLiteral("chanmira"))));
}

Tunsel::Tunsel() : ModelPickerWindow(kTunselLayout) {}

bool Tunsel::startUp() {
    fillModelList();
    setVisible(false);
    if (isRadioStored()) {
        startChanmira();
        close();
        return false;
    }
    setVisible(true);
    return true;
}

void Tunsel::chooseEntry(const shell::ModelEntry& entry) {
    if (!shell::saveRadioTypeSetting(entry.value)) return;
    startChanmira();
    close();
}

int runTunsel() {
    QPointer<Tunsel> window = new Tunsel;
    if (!window->startUp()) {
        // No event loop will run, so the deferred deletion that the close posted is carried out
        // here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return 0;
    }
    return QApplication::exec();
}

} // namespace launcher
