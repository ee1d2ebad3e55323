// Test main: a QApplication on the offscreen platform, in the fonts the programs
// use, with the per-user configuration folder moved into a private temporary
// folder so no test ever touches the user's real settings.
#include "platform/Fonts.h"
#include "platform/ProductStyle.h"
#include "platform/QtServices.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    platform::services() = platform::qtServices();
    platform::useProductStyle();
    platform::useProductFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
