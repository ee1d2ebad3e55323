// Memory over many opens and saves of a full band through Qt's own file
// dialogs: after the first rounds, which fill Qt's caches, an Open and a Save
// of a 200-channel file hold nothing more, on the offscreen platform and on a
// real X server, where the dialogs are drawn as on a user's desktop.
#include "Klx664Fixture.h"
#include "editors/pattern/data/ChannelFile.h"
#include "platform/QtServices.h"
#include "support/HeapGrowth.h"
#include "support/XServerRun.h"

using namespace klx664test;

namespace {

// A round held some 50 to 70 kB once; 4 kB a round is far below that and far
// above what the heap's own bookkeeping moves.
constexpr long long kSlackPerRound = 4096;

class Klx664Memory : public Klx664Fixture {
protected:
    void SetUp() override {
        openEditor();
        // Every channel of the band its own, as in a user's file.
        for (int row = 1; row <= 200; ++row) {
            pattern::ChannelRecord& channel = record(kVhf, row);
            channel.description.assign("CH " + QByteArray::number(row));
            channel.rxFreq.assign(QByteArray::number(150 + row * 0.025, 'f', 4));
            channel.txFreq = channel.rxFreq;
        }
        file = dir.file("band.664");
        ASSERT_TRUE(pattern::ChannelFile::write(file, klx664::klx664Profile(), editor->sheet().table, kVhf));
        platform::services().fileDialogs = platform::qtServices().fileDialogs;
    }
    QString file;
};

TEST_F(Klx664Memory, OpenAndSaveOfAFullBandHoldNothingOverAHundredRounds) {
    testsupport::FileDialogAnswers answers;
    answers.answer = file;
    const testsupport::HeapGrowth saved = testsupport::heapGrowthOver100([&] {
        editor->commands().openChannelFile();
        editor->commands().saveChannelFile();
    });
    EXPECT_TRUE(saved.flat(kSlackPerRound)) << "Open and Save: " << saved.describe();
    EXPECT_EQ(grid(kVhf).cellText(200, 4).trimmed(), QStringLiteral("CH 200"));

    answers.answer.clear(); // Open, then Cancel
    const testsupport::HeapGrowth cancelled =
        testsupport::heapGrowthOver100([&] { editor->commands().openChannelFile(); });
    EXPECT_TRUE(cancelled.flat(kSlackPerRound)) << "cancelled Open: " << cancelled.describe();
    EXPECT_EQ(services.messages.shown, QStringList());
}

TEST(Klx664MemoryOnX, OpenAndSaveOfAFullBandHoldNothingOverAHundredRounds) {
    testsupport::expectPassOnXServer(
        QStringLiteral("Klx664Memory.OpenAndSaveOfAFullBandHoldNothingOverAHundredRounds"));
}

} // namespace
