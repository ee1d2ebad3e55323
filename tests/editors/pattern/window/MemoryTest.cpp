// Memory over many opens and saves: after the first rounds, which fill Qt's
// own caches, an Open and a Save of a channel file hold nothing more, through
// the fake dialogs and through Qt's real file dialogs alike.
#include "EditorFixture.h"
#include "platform/QtServices.h"
#include "support/HeapGrowth.h"

using testsupport::EditorFixture;

namespace {

class MemoryTest : public EditorFixture {
protected:
    void SetUp() override {
        openEditor();
        file = dir.file("cycle.644");
    }
    void openAndSave() {
        services.fileDialogs.saveAnswers.push_back(file);
        editor->commands().saveChannelFile();
        services.fileDialogs.openAnswers.push_back(file);
        editor->commands().openChannelFile();
        services.fileDialogs.saveRequests.clear();
        services.fileDialogs.openRequests.clear();
    }
    QString file;
};

// A round held 55 to 76 kB once; 4 kB a round is far below that and far above
// what the heap's own bookkeeping moves.
constexpr long long kSlackPerRound = 4096;

TEST_F(MemoryTest, OpenAndSaveHoldNothingOverAHundredRounds) {
    const testsupport::HeapGrowth growth = testsupport::heapGrowthOver100([&] { openAndSave(); });
    EXPECT_TRUE(growth.flat(kSlackPerRound)) << "rounds 21-60: " << growth.early << " bytes, 61-100: " << growth.late;
    EXPECT_EQ(services.messages.shown, QStringList());
}

TEST_F(MemoryTest, QtsOwnFileDialogsHoldNothingOverAHundredRounds) {
    platform::services().fileDialogs = platform::qtServices().fileDialogs;
    testsupport::FileDialogAnswers answers;
    answers.answer = file;
    const testsupport::HeapGrowth saved = testsupport::heapGrowthOver100([&] {
        editor->commands().saveChannelFile();
        editor->commands().openChannelFile();
    });
    EXPECT_TRUE(saved.flat(kSlackPerRound)) << "rounds 21-60: " << saved.early << " bytes, 61-100: " << saved.late;
    ASSERT_TRUE(QFileInfo::exists(file));

    answers.answer.clear(); // Open, then Cancel
    const testsupport::HeapGrowth cancelled =
        testsupport::heapGrowthOver100([&] { editor->commands().openChannelFile(); });
    EXPECT_TRUE(cancelled.flat(kSlackPerRound))
        << "rounds 21-60: " << cancelled.early << " bytes, 61-100: " << cancelled.late;
}

} // namespace
