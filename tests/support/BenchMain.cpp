// Benchmark main: the same surroundings as the tests (a QApplication on the
// offscreen platform, a private configuration folder) around Google Benchmark.
#include "platform/DropDown.h"
#include "platform/Fonts.h"
#include "platform/ProductStyle.h"
#include "platform/QtServices.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    platform::services() = platform::qtServices();
    platform::useProductStyle();
    platform::closeListsWhenLeft();
    platform::useProductFonts();
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
