// Chanmira: opens the editor of the radio model last chosen, or the model picker
// when none is recorded yet.
#include "RegisterEditors.h"
#include "platform/DropDown.h"
#include "platform/Fonts.h"
#include "platform/ProductStyle.h"
#include "platform/QtServices.h"
#include "platform/files/WriteSignals.h"
#include "shell/FirstPaintProbe.h"
#include "shell/Startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::catchFileSizeSignal();
    platform::catchBrokenPipeSignal();
    QApplication app(argc, argv);
    platform::services() = platform::qtServices();
    shell::armFirstPaintProbe();
    platform::useProductStyle();
    platform::closeListsWhenLeft();
    platform::useProductFonts();
    chanmira::registerEditors();
    return shell::runChanmira();
}
