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
