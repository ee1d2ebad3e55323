// Test main: a QApplication on the offscreen platform, in the fonts the programs
// use, with the per-user configuration folder moved into a private temporary
// folder so no test ever touches the user's real settings, and the system's
// messages (the causes a failed save names) in their own words, whatever the
// language of the machine.  Each test gets a configuration folder of its own,
// whether it runs alone or with the rest of its program in one process: what
// one test (or Qt's own file dialog) leaves there never meets the next.  A Qt
// warning while the tests run fails the test running (QtWarnings.h).
#include "platform/DropDown.h"
#include "platform/Fonts.h"
#include "platform/ProductStyle.h"
#include "platform/QtServices.h"
#include "support/QtWarnings.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <memory>

namespace {

class FreshConfigFolders : public ::testing::EmptyTestEventListener {
public:
    explicit FreshConfigFolders(const QString& parent) : parent_(parent) {}
    void OnTestStart(const ::testing::TestInfo&) override {
        folder_ = std::make_unique<QTemporaryDir>(parent_ + QStringLiteral("/test-XXXXXX"));
        qputenv("XDG_CONFIG_HOME", folder_->path().toLocal8Bit());
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        qputenv("XDG_CONFIG_HOME", parent_.toLocal8Bit());
        folder_.reset();
    }

private:
    QString parent_;
    std::unique_ptr<QTemporaryDir> folder_;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    std::setlocale(LC_MESSAGES, "C"); // the application took the user's
    platform::services() = platform::qtServices();
    platform::useProductStyle();
    platform::closeListsWhenLeft();
    platform::useProductFonts();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshConfigFolders(config.path()));
    testsupport::failOnQtWarnings();
    return RUN_ALL_TESTS();
}
