#include "editors/pattern/data/EditorProfile.h"

#include "TestProfiles.h"
#include "editors/klx644/Klx644Profile.h"

#include <gtest/gtest.h>

using namespace pattern;

TEST(EditorProfile, GuardRowsAreTheLastTwoRowsOfAGuardBand) {
    const EditorProfile& p = klx644::klx644Profile();
    EXPECT_FALSE(p.isGuardRow(0, 199));
    EXPECT_TRUE(p.isGuardRow(0, 200));
    EXPECT_TRUE(p.isGuardRow(0, 201));
    EXPECT_TRUE(p.isGuardRow(0, 202)); // the spare record beyond the grid
    EXPECT_FALSE(p.isGuardRow(1, 199));
    EXPECT_FALSE(p.isGuardRow(-1, 200));
    EXPECT_FALSE(p.isGuardRow(2, 200));
    EXPECT_TRUE(p.readsGuardLetterLines());

    const EditorProfile rnq = patterntest::klx684rnq();
    EXPECT_FALSE(rnq.isGuardRow(0, 199));
    EXPECT_TRUE(rnq.isGuardRow(1, 200));
    EXPECT_FALSE(patterntest::klx664().readsGuardLetterLines());
    const EditorProfile mqb = patterntest::mqb744();
    EXPECT_TRUE(mqb.isGuardRow(0, 100));
    EXPECT_TRUE(mqb.isGuardRow(4, 120));
    EXPECT_FALSE(mqb.isGuardRow(4, 100));
}

// The guard rows' receive side, as the grid takes a tone and the side panel
// shows one, by the band's guard policy.
TEST(EditorProfile, TheGuardRowsReceiveSideFollowsTheBandsPolicy) {
    struct Case {
        bool rxTone;
        bool panelFollows;
        bool takesTone, showsTone, showsCode; // on a guard row
    };
    const Case cases[] = {
        {false, false, false, false, false},
        {true, false, true, true, false},
        {false, true, false, true, true},
        {true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rxTone " << c.rxTone << ", panel follows " << c.panelFollows);
        EditorProfile p = klx644::klx644Profile();
        p.bands[0].guard.rxTone = c.rxTone;
        p.bands[0].guard.panelFollowsRxSide = c.panelFollows;
        for (int row : {200, 201}) {
            EXPECT_EQ(p.rowTakesRxTone(0, row), c.takesTone);
            EXPECT_EQ(p.panelShowsRxTone(0, row), c.showsTone);
            EXPECT_EQ(p.panelShowsRxCode(0, row), c.showsCode);
        }
        // Every other row takes and shows its own receive side.
        EXPECT_TRUE(p.rowTakesRxTone(0, 199) && p.panelShowsRxTone(0, 199) && p.panelShowsRxCode(0, 199));
        EXPECT_TRUE(p.rowTakesRxTone(1, 199) && p.panelShowsRxTone(1, 199) && p.panelShowsRxCode(1, 199));
    }
}
