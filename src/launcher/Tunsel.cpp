#include "Tunsel.h"

#include "platform/AppInfo.h"
#include "platform/Services.h"
#include "shell/RadioType.h"

#include <QApplication>
#include <QPointer>

namespace launcher {
namespace {

const shell::PickerLayout kTunselLayout{
    QRect(4590, 2595, 2145, 3195), // window
    QRect(60, 60, 2025, 3075),     // Shape1
    QRect(120, 240, 1575, 195),    // Label1
    QRect(1920, 120, 135, 195),    // Label2, the "X"
    QRect(120, 420, 1575, 2655),   // ListView1
};

} // namespace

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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return 0;
    }
    return QApplication::exec();
}

} // namespace launcher
