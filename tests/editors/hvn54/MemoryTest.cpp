// Memory over many opens and saves of an HVN-54 channel file through Qt's own
// file dialogs: after the first rounds, which fill Qt's caches, they hold
// nothing more, on the offscreen platform and on a real X server, where the
// dialogs are drawn as on a user's desktop.
#include "editors/hvn54/AirbandEditor.h"
#include "platform/QtServices.h"
#include "support/FakeServices.h"
#include "support/HeapGrowth.h"
#include "support/TempDir.h"
#include "support/XServerRun.h"
#include "support/radio/FakeSerialControl.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A round held some 50 to 70 kB once; 4 kB a round is far below that and far
// above what the heap's own bookkeeping moves.
constexpr long long kSlackPerRound = 4096;

class Hvn54Memory : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<hvn54::AirbandEditor>(std::make_unique<testsupport::FakeSerialControl>());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->widgets().channelCountBox->setCurrentIndex(1); // six channels
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("118.000\r\n118.005\r\n118.025\r\n136.975\r\n137.010\r\n121.500\r\n");
    }
    void click(const char* key) { window->widgets().toolbarButton(QString::fromLatin1(key))->trigger(); }

    testsupport::ScopedCurrentDir dir;
    testsupport::ScopedFakeServices fakes;
    std::unique_ptr<hvn54::AirbandEditor> window;
    const QString file = dir.file("tower.54");
};

TEST_F(Hvn54Memory, QtsOwnFileDialogsHoldNothingOverAHundredRounds) {
    platform::services().fileDialogs = platform::qtServices().fileDialogs;
    testsupport::FileDialogAnswers answers;
    answers.answer = file;
    const testsupport::HeapGrowth growth = testsupport::heapGrowthOver100([&] {
        click("open");
        click("save");
    });
    EXPECT_TRUE(growth.flat(kSlackPerRound)) << growth.describe();
    EXPECT_EQ(window->channels().rowText(5), QStringLiteral("137.010"));
    EXPECT_EQ(fakes.messages.shown, QStringList());
}

TEST(Hvn54MemoryOnX, QtsOwnFileDialogsHoldNothingOverAHundredRounds) {
    testsupport::expectPassOnXServer(QStringLiteral("Hvn54Memory.QtsOwnFileDialogsHoldNothingOverAHundredRounds"));
}

} // namespace
