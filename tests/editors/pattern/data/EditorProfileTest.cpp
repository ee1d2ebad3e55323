#include "editors/pattern/data/EditorProfile.h"
#include "editors/klx644/Klx644Profile.h"

#include "TestProfiles.h"

#include <gtest/gtest.h>

using namespace pattern;

TEST(EditorProfile, Klx644Values)
{
    const EditorProfile& p = klx644::klx644Profile();
    EXPECT_EQ(p.designCaption, "Chanmira / VRK-644 [v1.31]");
    EXPECT_EQ(p.defaultsFileName, "VRK644b");
    EXPECT_EQ(p.channelFileExt, "*.644");
    EXPECT_EQ(p.saveFilter, "KLX-644 files (*.644)|*.644|All files (*.*)|*.*");
    EXPECT_EQ(p.openFilter, p.saveFilter);
    EXPECT_EQ(p.exportFilter, "KLX-644 files (*.Txt)|*.Txt|All files (*.*)|*.*");
    EXPECT_EQ(p.helpFile, "Vrk644.hlp");
    EXPECT_EQ(p.manualFile, "vrk644doc.pdf");
    EXPECT_EQ(p.helpCaption, "VRK6** Help Contents");
    EXPECT_EQ(p.transfer.uploadPrompt, "Press ENTER on KLX-644\rto start Upload");
    EXPECT_EQ(p.settingValue, "2");
    EXPECT_EQ(p.recordsPerBand, 203);

    ASSERT_EQ(p.bandCount(), 2);
    const BandProfile& vhf = p.bands[0];
    const BandProfile& uhf = p.bands[1];
    EXPECT_EQ(vhf.optionName, "VHF");
    EXPECT_EQ(vhf.rows, 202);
    EXPECT_EQ(vhf.guardRows, 2);
    EXPECT_EQ(vhf.lowMHz, 138);
    EXPECT_EQ(vhf.highMHz, 174);
    EXPECT_EQ(vhf.defaultFreqText, "157.0000");
    EXPECT_EQ(vhf.boxMaxLength, 8);
    EXPECT_EQ(vhf.defaultTone, 63);
    EXPECT_FALSE(vhf.exchangeForRadio);
    EXPECT_EQ(uhf.label, "UHF");
    EXPECT_EQ(uhf.rows, 200);
    EXPECT_EQ(uhf.guardRows, 0);
    EXPECT_EQ(uhf.lowMHz, 403);
    EXPECT_EQ(uhf.highMHz, 512);
    EXPECT_EQ(uhf.defaultMHz, 457);
    EXPECT_EQ(uhf.freqDigits, 8);
    EXPECT_TRUE(uhf.exchangeForRadio);

    EXPECT_EQ(p.chooseBand(174.0, {}), 0);
    EXPECT_EQ(p.chooseBand(174.0125, {}), 1);
    EXPECT_EQ(p.chooseBand(0, {}), 0);
}

TEST(EditorProfile, GuardRowsAreTheLastTwoRowsOfAGuardBand)
{
    const EditorProfile& p = klx644::klx644Profile();
    EXPECT_FALSE(p.isGuardRow(0, 199));
    EXPECT_TRUE(p.isGuardRow(0, 200));
    EXPECT_TRUE(p.isGuardRow(0, 201));
    EXPECT_TRUE(p.isGuardRow(0, 202));  // the spare record beyond the grid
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
