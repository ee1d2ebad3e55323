// The "satcom" toolbar button against a fake satcom editor: it hands over the
// Com Port menu's port number and the window's outer top-left corner, asks
// again at every visit, and is refused while a transfer waits or the focused
// box does not let the focus go.

#include "Worv3844Fixture.h"
#include "editors/pattern/data/DefaultsFile.h"
#include "support/radio/SimulatedRadio.h"

using namespace worv3844test;

namespace {

// One call through the satcom door: the port number and the editor's outer top-left corner it was
// given.
struct Visit {
    int port;
    QPoint worvTopLeft;
};

// Stands in for the satcom editor. It records every call and, if whileShown is set, runs it inside
// the call, so a test can act while the other editor is open.
class FakeSatcomEditor : public worv3844::SatcomDoor {
public:
    void showSatcomEditor(int port, const QPoint& worvTopLeft) override {
        visits.push_back({port, worvTopLeft});
        if (whileShown) whileShown();
    }
    std::vector<Visit> visits;
    std::function<void()> whileShown;
};

// A single fake lives for the whole program because the editor definition below captures it once.
// SetUp therefore empties it before each test.
FakeSatcomEditor& fakeSatcom() {
    static FakeSatcomEditor fake;
    return fake;
}

// Built once on first use and passed to the fixture as a template argument, so every test in this
// suite shares the same definition wired to the fake.
const pattern::EditorDefinition& editorWithFakeSatcom() {
    static const pattern::EditorDefinition editor = worv3844::worv3844Definition(fakeSatcom());
    return editor;
}

class Worv3844SatcomDoor : public testsupport::PatternEditorFixture<editorWithFakeSatcom> {
protected:
    void SetUp() override {
        fakeSatcom().visits.clear();
        fakeSatcom().whileShown = nullptr;
    }
    // Drops the hook before the base tear-down, so a lambda that captured this test's locals can
    // never run later.
    void TearDown() override {
        fakeSatcom().whileShown = nullptr;
        PatternEditorFixture::TearDown();
    }
    std::vector<Visit>& visits() { return fakeSatcom().visits; }
};

TEST_F(Worv3844SatcomDoor, HandsOverThePortChosenAndTheWindowsPlace) {
    testsupport::SimulatedRadio com3, com5;
    ASSERT_TRUE(com3.isValid() && com5.isValid());
    com3.mapAsOnlyPort(3);
    com5.mapTo(5);
    openEditor();
    editor->move(240, 130);
    ASSERT_EQ(editor->transfer().comPortMenu().captions(), (QStringList{"COM3", "COM5"}));
    // Ticks the first menu item, COM3, so the button hands over 3.
    trigger("mnuCOMList1");
    trigger("tb_satcom");
    ASSERT_EQ(visits().size(), 1u);
    EXPECT_EQ(visits()[0].port, 3);
    // frameGeometry includes the window frame, so this checks the outer corner set by move()
    // rather than the client area.
    EXPECT_EQ(visits()[0].worvTopLeft, editor->frameGeometry().topLeft());

    // Another port chosen between two visits: the second gets it.
    trigger("mnuCOMList2");
    trigger("tb_satcom");
    ASSERT_EQ(visits().size(), 2u);
    EXPECT_EQ(visits()[1].port, 5);
}

TEST_F(Worv3844SatcomDoor, NoPortCheckedHandsOverPortOne) {
    // Port 1 is mapped to nothing, and the stored menu index 0 leaves no item ticked. The door
    // still receives port 1.
    testsupport::SimulatedRadio::mapToNothing(1);
    std::vector<pattern::ChannelRecord> defaults = pattern::DefaultsFile::createdRecords(worv3844::worv3844Profile());
    defaults[0].portMenuIndex = 0;
    ASSERT_TRUE(pattern::DefaultsFile::writeRecords(dir.file("VRK664x"), 1, defaults));
    openEditor();
    ASSERT_EQ(editor->transfer().comPortMenu().checkedItem(), 0);
    trigger("tb_satcom");
    ASSERT_EQ(visits().size(), 1u);
    EXPECT_EQ(visits()[0].port, 1);
}

TEST_F(Worv3844SatcomDoor, ThisWindowIsUntouchedByTheVisit) {
    openEditor();
    switchBand(kVlo);
    goTo(4, pattern::kColDescription);
    const bool saved = editor->sheet().dataSaved;
    // An empty hook still runs inside the visit. Afterwards the band, row and saved flag must
    // match their values from before the visit.
    fakeSatcom().whileShown = [] {};
    trigger("tb_satcom");
    ASSERT_EQ(visits().size(), 1u);
    EXPECT_EQ(editor->currentBand(), kVlo);
    EXPECT_EQ(editor->currentRow(), 3);
    EXPECT_EQ(editor->sheet().dataSaved, saved);
}

TEST_F(Worv3844SatcomDoor, RefusedWhileTheFocusedBoxHoldsAFailedFrequency) {
    openEditor();
    enter(panel().boxes().rxFreqBox);
    // A frequency of 1 fails for VHF, so the box keeps the focus and the toolbar action does
    // nothing.
    type(panel().boxes().rxFreqBox, QStringLiteral("1")); // 1 MHz: no VHF frequency
    trigger("tb_satcom");
    EXPECT_TRUE(visits().empty());
    EXPECT_TRUE(focused(panel().boxes().rxFreqBox));
}

TEST_F(Worv3844SatcomDoor, RefusedWhileATransferWaits) {
    testsupport::SimulatedRadio radio;
    ASSERT_TRUE(radio.isValid());
    radio.mapAsOnlyPort(2);
    radio.setBehaviour(testsupport::SimulatedRadio::Behaviour().silent());
    openEditor();
    trigger("mnuCOMList1");
    toggleMark(kVhf, 1);
    bool tried = false;
    // On each pump of the virtual clock, the hook presses the button once while the download is
    // busy. It also advances time by 100 whenever the silent radio has nothing pending, so the
    // transfer reaches its time limit.
    services.clock.onPump = [&] {
        if (!tried && editor->busy()) {
            tried = true;
            editor->action(QStringLiteral("tb_satcom"))->trigger();
        }
        if (radio.idle()) services.clock.tick(100);
    };
    trigger("mnuDownload");
    EXPECT_TRUE(tried);
    EXPECT_TRUE(visits().empty());
    EXPECT_EQ(services.messages.shown, QStringList{"Timeout Error"});
    trigger("tb_satcom");
    EXPECT_EQ(visits().size(), 1u) << "the door opens again once the transfer ended";
}

} // namespace
