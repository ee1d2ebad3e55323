// The KLX-611 window's start-up, bands, captions and model items.

#include "Klx611Fixture.h"
#include "editors/klx611/Klx611Profile.h"
#include "editors/klx684/Klx684Editor.h"
#include "editors/pattern/data/DefaultsFile.h"
#include "shell/ScreenMetrics.h"

#include <QLabel>

using klx611test::kVhf;
using klx611test::kVlo;

using klx611::klx611Profile;

namespace {

using Klx611Startup = klx611test::Klx611Fixture;

// The model menu items write this settings key; the tests read back its stored value.
const QString kSettingKey = QStringLiteral("vrk_mqb_global2/radiotype/radio");

// From an empty folder, opening creates the 92-byte defaults file, which holds two records, VHF
// then VLO.
TEST_F(Klx611Startup, EmptyFolderCreatesTheNinetyTwoByteDefaultsAndFillsBothBands) {
    openEditor();
    EXPECT_EQ(editor->objectName(), QStringLiteral("frmVRK611"));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-611 [v.1.32]"));

    EXPECT_EQ(readFile("VRK611b").size(), 92);
    const std::vector<pattern::ChannelRecord> defaults = storedDefaults();
    ASSERT_EQ(defaults.size(), 2u);
    // Stored frequencies are padded to ten bytes: "157.0000" takes two blanks and "75.0000" three.
    EXPECT_EQ(defaults[0].rxFreq.bytes(), QByteArray("157.0000  "));
    EXPECT_EQ(defaults[1].rxFreq.bytes(), QByteArray("75.0000   "));
    EXPECT_EQ(defaults[1].txFreq.bytes(), QByteArray("75.0000   "));
    EXPECT_EQ(defaults[1].rxTone, 63);
    EXPECT_EQ(defaults[1].txTone, 63);

    // The VHF grid has 200 channels plus the two guard rows; the VLO grid has 200 rows.
    ASSERT_EQ(grid(kVhf).rowCount(), 202);
    ASSERT_EQ(grid(kVlo).rowCount(), 200);
    // Row 1 shows what the side panel's boxes hold.
    EXPECT_EQ(cell(kVhf, 1, 6).trimmed(), QStringLiteral("157.0000"));
    // Every VHF row, guard rows included, starts unmarked ("0") with the description "CHAN n".
    for (int row = 1; row <= 202; ++row) {
        ASSERT_EQ(cell(kVhf, row, 1), QStringLiteral("0")) << row;
        ASSERT_EQ(cell(kVhf, row, 4), QStringLiteral("CHAN %1").arg(row)) << row;
        if (row > 1) {
            ASSERT_EQ(cell(kVhf, row, 6), QStringLiteral("157.0000 ")) << row;
        }
    }
    // Column 2 pads the channel number to three digits plus a blank, while the guard rows show
    // "GD1" and "GD2" with no blank.
    EXPECT_EQ(cell(kVhf, 200, 2), QStringLiteral("200 "));
    EXPECT_EQ(cell(kVhf, 201, 2), QStringLiteral("GD1"));
    EXPECT_EQ(cell(kVhf, 202, 2), QStringLiteral("GD2"));
    // The created VLO default shows its seven characters and two blanks.
    const QStringList vloRow = {"0",      "",     "LOCK  ",    "",       "w ",  "75.0000  ",
                                "Off   ", "000 ", "75.0000  ", "Off   ", "000 "};
    // vloRow is indexed by column-1. Columns 2 and 4 change with the row, so they are checked
    // apart; row 7, for example, shows "007 ".
    for (int row = 1; row <= 200; ++row) {
        for (int col : {1, 3, 5, 6, 7, 8, 9, 10, 11})
            ASSERT_EQ(cell(kVlo, row, col), vloRow[col - 1]) << "row " << row << " column " << col;
        ASSERT_EQ(cell(kVlo, row, 2), QStringLiteral("%1 ").arg(row, 3, 10, QLatin1Char('0')));
        ASSERT_EQ(cell(kVlo, row, 4), QStringLiteral("CHAN %1").arg(row));
    }
    // Newly created data counts as saved, and the VHF band is the one shown.
    EXPECT_TRUE(editor->sheet().dataSaved);
    EXPECT_EQ(editor->currentBand(), kVhf);
    EXPECT_TRUE(grid(kVhf).isVisible());
    EXPECT_FALSE(grid(kVlo).isVisible());
}

TEST_F(Klx611Startup, StoredVhfDefaultFillsEveryRowButGivesTheGuardRowsNoScanList) {
    // A stored VHF default with lists 1 and 3 (0b101) sets the frequency of all 202 rows. The two
    // guard rows still get scanBits 0, while row 200 keeps 0b101.
    pattern::ChannelRecord vhf = pattern::DefaultsFile::createdRecord(klx611Profile().bands[kVhf]);
    vhf.rxFreq.assign("150.0000");
    vhf.txFreq.assign("150.0000");
    vhf.scanBits = 0b101;
    ASSERT_TRUE(pattern::DefaultsFile::writeRecords(
        dir.file("VRK611b"), 1, {vhf, pattern::DefaultsFile::createdRecord(klx611Profile().bands[kVlo])}));
    openEditor();
    for (int row = 1; row <= 202; ++row) {
        ASSERT_EQ(cell(kVhf, row, 6).trimmed(), QStringLiteral("150.0000")) << row;
        ASSERT_EQ(record(kVhf, row).rxFreq.bytes(), QByteArray("150.0000  ")) << row;
    }
    EXPECT_EQ(record(kVhf, 200).scanBits, 0b101);
    EXPECT_EQ(cell(kVhf, 200, 3), QStringLiteral("1_3__ "));
    for (int row : {201, 202}) {
        EXPECT_EQ(record(kVhf, row).scanBits, 0) << row;
        EXPECT_EQ(cell(kVhf, row, 3), QStringLiteral("LOCK  ")) << row;
    }
    // The defaults file is still 92 bytes after opening.
    EXPECT_EQ(readFile("VRK611b").size(), 92);
}

TEST_F(Klx611Startup, VloFrequencyStoredWithItsBlankShowsItInCellsAndBoxes) {
    // A VLO default stored with a leading blank keeps that blank. Its cell reads " 75.0000 " and
    // its box " 75.0000". The unpadded "80.0025" shows its blanks at the end instead.
    pattern::ChannelRecord vlo = pattern::DefaultsFile::createdRecord(klx611Profile().bands[kVlo]);
    vlo.rxFreq.assign(" 75.0000");
    vlo.txFreq.assign("80.0025");
    ASSERT_TRUE(pattern::DefaultsFile::writeRecords(
        dir.file("VRK611b"), 1, {pattern::DefaultsFile::createdRecord(klx611Profile().bands[kVhf]), vlo}));
    openEditor();
    EXPECT_EQ(cell(kVlo, 9, 6), QStringLiteral(" 75.0000 "));
    EXPECT_EQ(cell(kVlo, 9, 9), QStringLiteral("80.0025  "));
    switchBand(kVlo);
    EXPECT_EQ(panel().boxes().rxFreqBox->text(), QStringLiteral(" 75.0000"));
    EXPECT_EQ(panel().boxes().txFreqBox->text(), QStringLiteral("80.0025 "));
}

TEST_F(Klx611Startup, WindowIsTheKlx684DesignWithItsOwnCaptionIconAndNarrowFrequencyBoxes) {
    openEditor();
    // The VLO option's object is named "UHF", while its label text reads "VLO".
    EXPECT_EQ(editor->bandOption(kVhf)->objectName(), QStringLiteral("VHF"));
    EXPECT_EQ(editor->bandOption(kVlo)->objectName(), QStringLiteral("UHF"));
    const QLabel* label = editor->findChild<QLabel*>(QStringLiteral("LabelUHF"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("VLO"));
    EXPECT_FALSE(editor->windowIcon().isNull());
    EXPECT_TRUE(editor->action("m_611")->isChecked());
    EXPECT_EQ(editor->action("m_611")->text(), QStringLiteral("K&LX-611"));
    EXPECT_FALSE(editor->action("m_684")->isChecked());
    EXPECT_EQ(editor->action("mopenhelp")->text(), QStringLiteral("VRK6** Help Contents"));

    // The window must match the size of a pattern editor built from klx684Editor.
    pattern::PatternEditor pattern684(klx684::klx684Editor());
    pattern684.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pattern684));
    EXPECT_EQ(editor->size(), pattern684.size());

    // Eight characters and 765 twips on both bands, or as wide as the font
    // needs to show a whole frequency (narrower than the KLX-684's boxes).
    for (int band : {kVhf, kVlo}) {
        switchBand(band);
        // On both bands each frequency box is limited to 8 characters. Its width lies between 765
        // and 1350 twips in pixels, and is never narrower than the text "157.0000".
        for (platform::TextBox* box : {panel().boxes().rxFreqBox, panel().boxes().txFreqBox}) {
            EXPECT_EQ(box->maxLength(), 8) << band;
            EXPECT_GE(box->width(), shell::twipsToPixelsX(765)) << band;
            EXPECT_LT(box->width(), shell::twipsToPixelsX(1350)) << band;
            EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(QStringLiteral("157.0000"))) << band;
        }
    }
    // VLO was the last band chosen, so the box shows the created default with its trailing blank.
    EXPECT_EQ(panel().boxes().rxFreqBox->text(), QStringLiteral("75.0000 "));

    trigger("mopenhelp");
    ASSERT_EQ(services.shell.opened.size(), 1);
    EXPECT_TRUE(services.shell.opened[0].endsWith(QStringLiteral("Vrk644.hlp")));
}

TEST_F(Klx611Startup, OwnModelItemDoesNothingAndAnotherSwitches) {
    // Choosing the current model item m_611 leaves the setting at "8", opens nothing and keeps the
    // window shown. Choosing m_684 writes "6", opens a path ending in "tunsel" and hides the
    // window.
    services.settings.values.insert(kSettingKey, QStringLiteral("8"));
    openEditor();
    trigger("m_611");
    EXPECT_EQ(services.settings.values.value(kSettingKey), QStringLiteral("8"));
    EXPECT_TRUE(services.shell.opened.isEmpty());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->action("m_611")->isChecked());

    trigger("m_684");
    EXPECT_EQ(services.settings.values.value(kSettingKey), QStringLiteral("6"));
    ASSERT_EQ(services.shell.opened.size(), 1);
    EXPECT_TRUE(services.shell.opened[0].endsWith(QStringLiteral("tunsel")));
    EXPECT_FALSE(editor->isVisible());
}

} // namespace
