#include "shell/Startup.h"

#include "catalogue/ModelCatalogue.h"
#include "shell/EditorRegistry.h"
#include "shell/RadioType.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace shell {
namespace {

constexpr PickerLayout kStartupPickerLayout{
    QRect(4590, 2595, 2265, 3495), // window
    QRect(60, 60, 2175, 3405),     // Shape1
    QRect(120, 240, 1575, 195),    // Label1
    QRect(2070, 90, 135, 195),     // Label2, the "X"
    QRect(120, 420, 2055, 3015),   // ListView1
};
static_assert(listLiesInsideFrameAndWindow(kStartupPickerLayout), "the start list passes its frame or window");

bool anyWindowShown() {
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); });
}

} // namespace

bool openStoredRadio() {
    const QString value = radioTypeSetting();
    if (value == QLatin1String(kNoRadioStored)) return false;
    if (catalogue::modelOfSettingValue(value)) openEditor(value);
    return true;
}

StartupPicker::StartupPicker() : ModelPickerWindow(kStartupPickerLayout) {}

bool StartupPicker::startUp() {
    fillModelList();
    // Hidden while the switch runs, so that it never flashes up before an editor.
    setVisible(false);
    if (openStoredRadio()) {
        close();
        return false;
    }
    setVisible(true);
    return true;
}

void StartupPicker::chooseEntry(const ModelEntry& entry) {
    if (!saveRadioTypeSetting(entry.value)) return;
    openEditor(entry.value);
    close();
}

int runChanmira() {
    // With a model recorded the picker would only close unseen: the start-up
    // switch runs first, and the picker is made only when it is to be shown.
    if (!openStoredRadio()) {
        auto* picker = new StartupPicker;
        picker->startUp();
    }
    if (!anyWindowShown()) {
        // Nothing to show (an unknown value, or an editor that did not open): the
        // program ends without a message.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return 0;
    }
    return QApplication::exec();
}

} // namespace shell
