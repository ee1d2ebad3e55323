// Tunsel: records the radio model on first use and starts Chanmira.
#include "launcher/Tunsel.h"
#include "platform/Fonts.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::useProductFonts();
    return launcher::runTunsel();
}
