// Tunsel: records the radio model on first use and starts Chanmira.
#include "launcher/Tunsel.h"
#include "platform/DropDown.h"
#include "platform/Fonts.h"
#include "platform/ProductStyle.h"
#include "platform/QtServices.h"
#include "platform/files/WriteSignals.h"

#include <QApplication>

int main(int argc, char** argv) {
    platform::catchFileSizeSignal();
    platform::catchBrokenPipeSignal();
    QApplication app(argc, argv);
    platform::services() = platform::qtServices();
    platform::useProductStyle();
    platform::closeListsWhenLeft();
    platform::useProductFonts();
    return launcher::runTunsel();
}
