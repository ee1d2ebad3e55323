// Test main: a QApplication on the offscreen platform, in the fonts the programs
// use, with the per-user configuration folder moved into a private temporary
// folder so no test ever touches the user's real settings, and the system's
// messages (the causes a failed save names) in their own words, whatever the
// language of the machine.
#include "platform/Fonts.h"
#include "platform/ProductStyle.h"
#include "platform/QtServices.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    std::setlocale(LC_MESSAGES, "C"); // the application took the user's
    platform::services() = platform::qtServices();
    platform::useProductStyle();
    platform::useProductFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
