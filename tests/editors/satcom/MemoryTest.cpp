// Memory over many opens and saves of a satcom file: after the first rounds,
// which fill Qt's own caches, they hold nothing more, through the fake dialogs
// and through Qt's real file dialogs alike, on the offscreen platform and on a
// real X server, where the dialogs are drawn as on a user's desktop.
#include "ShownSatcomEditor.h"
#include "editors/satcom/SatcomEditor.h"
#include "platform/QtServices.h"
#include "support/FakeServices.h"
#include "support/HeapGrowth.h"
#include "support/TempDir.h"
#include "support/XServerRun.h"

#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

using namespace satcom;

namespace {

// A round held 55 to 76 kB once; 4 kB a round is far below that and far above
// what the heap's own bookkeeping moves.
constexpr long long kSlackPerRound = 4096;

class SatcomMemory : public ::testing::Test {
protected:
    void SetUp() override {
        window = testsupport::shownSatcomEditor();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void click(const char* key) {
        QTest::mouseClick(
            window->widgets().toolbar->widgetForAction(window->widgets().toolbarButton(QString::fromLatin1(key))),
            Qt::LeftButton);
    }
    testsupport::ScopedFakeServices fakes;
    testsupport::ScopedCurrentDir dir;
    std::unique_ptr<SatcomEditor> window;
};

TEST_F(SatcomMemory, OpenAndSaveHoldNothingOverAHundredRounds) {
    const QString file = dir.file("cycle.944");
    const testsupport::HeapGrowth growth = testsupport::heapGrowthOver100([&] {
        fakes.fileDialogs.saveAnswers.push_back(file);
        click("save");
        fakes.fileDialogs.openAnswers.push_back(file);
        click("open");
        fakes.fileDialogs.saveRequests.clear();
        fakes.fileDialogs.openRequests.clear();
    });
    EXPECT_TRUE(growth.flat(kSlackPerRound)) << "rounds 21-60: " << growth.early << " bytes, 61-100: " << growth.late;
}

TEST_F(SatcomMemory, QtsOwnFileDialogsHoldNothingOverAHundredRounds) {
    platform::services().fileDialogs = platform::qtServices().fileDialogs;
    testsupport::FileDialogAnswers answers;
    answers.answer = dir.file("cycle.944");
    const testsupport::HeapGrowth growth = testsupport::heapGrowthOver100([&] {
        click("save");
        click("open");
    });
    EXPECT_TRUE(growth.flat(kSlackPerRound)) << growth.describe();
    EXPECT_TRUE(QFileInfo::exists(answers.answer));
}

TEST(SatcomMemoryOnX, QtsOwnFileDialogsHoldNothingOverAHundredRounds) {
    testsupport::expectPassOnXServer(QStringLiteral("SatcomMemory.QtsOwnFileDialogsHoldNothingOverAHundredRounds"));
}

} // namespace
