// The KLX-684 window's start-up, bands, captions and model items.

#include "Klx684Fixture.h"
#include "editors/klx644/Klx644Editor.h"
#include "editors/klx684/Klx684Profile.h"
#include "editors/pattern/data/DefaultsFile.h"
#include "shell/ScreenMetrics.h"

#include <QComboBox>
#include <QLabel>

using klx684test::kVhf;
using klx684test::kVlo;

namespace {

using Klx684Startup = klx684test::Klx684Fixture;

// Settings key that the model items write: the last test stores "6" here and expects "2" after
// switching to the KLX-644 item.
const QString kSettingKey = QStringLiteral("vrk_mqb_global2/radiotype/radio");

// Opening in an empty folder must create VRK684b at 92 bytes with two records: index 0 is the VHF
// default and index 1 is the VLO default, at 41.0000 with tone 63 both ways.
TEST_F(Klx684Startup, EmptyFolderCreatesTheNinetyTwoByteDefaultsAndFillsBothBands) {
    openEditor();
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-684 [v.1.32]"));

    EXPECT_EQ(readFile("VRK684b").size(), 92);
    const std::vector<pattern::ChannelRecord> defaults = storedDefaults();
    ASSERT_EQ(defaults.size(), 2u);
    // Stored frequency fields are ten bytes padded with blanks, so the eight-character VHF value
    // keeps two trailing blanks and the seven-character VLO value keeps three.
    EXPECT_EQ(defaults[0].rxFreq.bytes(), QByteArray("157.0000  "));
    EXPECT_EQ(defaults[0].txFreq.bytes(), QByteArray("157.0000  "));
    EXPECT_EQ(defaults[1].rxFreq.bytes(), QByteArray("41.0000   "));
    EXPECT_EQ(defaults[1].txFreq.bytes(), QByteArray("41.0000   "));
    EXPECT_EQ(defaults[1].rxTone, 63);
    EXPECT_EQ(defaults[1].txTone, 63);

    // VHF has 202 rows, which are 200 channels plus the guard rows GD1 and GD2 in rows 201 and
    // 202. VLO has exactly 200.
    ASSERT_EQ(grid(kVhf).rowCount(), 202);
    ASSERT_EQ(grid(kVlo).rowCount(), 200);
    EXPECT_EQ(cell(kVhf, 201, 2), QStringLiteral("GD1"));
    EXPECT_EQ(cell(kVhf, 202, 2), QStringLiteral("GD2"));
    // The grid shows a frequency in nine characters, one fewer than the stored field, so "157.0000
    // " appears as "157.0000 ".
    EXPECT_EQ(cell(kVhf, 2, 6), QStringLiteral("157.0000 "));
    // Expected text of columns 1 to 11 of every VLO row. The empty entries for columns 2 and 4 are
    // never compared, because those columns vary by row and are checked separately below.
    const QStringList vloRow = {"0",      "",     "LOCK  ",    "",       "w ",  "41.0000  ",
                                "Off   ", "000 ", "41.0000  ", "Off   ", "000 "};
    for (int row = 1; row <= 200; ++row) {
        for (int col : {1, 3, 5, 6, 7, 8, 9, 10, 11})
            ASSERT_EQ(cell(kVlo, row, col), vloRow[col - 1]) << "row " << row << " column " << col;
        // Column 2 is the zero-padded three-digit channel number plus a blank, so row 7 gives "007
        // ".
        ASSERT_EQ(cell(kVlo, row, 2), QStringLiteral("%1 ").arg(row, 3, 10, QLatin1Char('0')));
        ASSERT_EQ(cell(kVlo, row, 4), QStringLiteral("CHAN %1").arg(row));
        // txFollowsRx takes a zero-based row, hence row - 1.
        ASSERT_TRUE(editor->sheet().table.txFollowsRx(kVlo, row - 1));
    }
    // Creating the defaults file does not count as an unsaved edit. The window opens on VHF with
    // only the VHF grid visible.
    EXPECT_TRUE(editor->sheet().dataSaved);
    EXPECT_EQ(editor->currentBand(), kVhf);
    EXPECT_TRUE(grid(kVhf).isVisible());
    EXPECT_FALSE(grid(kVlo).isVisible());
}

// Writes a defaults file before opening. It holds a VHF record created from the profile and an
// altered VLO record, and the VLO grid's channel 9 must then show the stored VLO values.
TEST_F(Klx684Startup, StoredDefaultsFillTheVloBand) {
    const pattern::EditorProfile& profile = klx684::klx684Profile();
    pattern::ChannelRecord vlo = pattern::DefaultsFile::createdRecord(profile.bands[kVlo]);
    // The leading blank is dropped on display: " 33.5250" shows as "33.5250  " in nine characters.
    vlo.rxFreq.assign(" 33.5250"); // stored with the leading blank of a line
    vlo.txFreq.assign("34.0000");
    // Value 5 has bits 0 and 2 set, and column 3 is expected as "1_3__ ": positions 1 and 3 show
    // their digit and the rest show underscores.
    vlo.scanBits = 5;
    ASSERT_TRUE(pattern::DefaultsFile::writeRecords(dir.file("VRK684b"), 1,
                                                    {pattern::DefaultsFile::createdRecord(profile.bands[kVhf]), vlo}));
    openEditor();
    EXPECT_EQ(cell(kVlo, 9, 6), QStringLiteral("33.5250  "));
    EXPECT_EQ(cell(kVlo, 9, 9), QStringLiteral("34.0000  "));
    EXPECT_EQ(cell(kVlo, 9, 3), QStringLiteral("1_3__ "));
    // Receive and transmit now differ, so zero-based row 8 (channel 9) no longer follows receive.
    EXPECT_FALSE(editor->sheet().table.txFollowsRx(kVlo, 8));
    // An existing defaults file is read as it is and stays at 92 bytes.
    EXPECT_EQ(readFile("VRK684b").size(), 92);
}

TEST_F(Klx684Startup, WindowDiffersFromThePatternOnlyByItsDesignValues) {
    openEditor();
    // The VLO band reuses the pattern's option and label named UHF, and only the label's caption
    // reads VLO.
    EXPECT_EQ(editor->bandOption(kVlo)->objectName(), QStringLiteral("UHF"));
    const QLabel* label = editor->findChild<QLabel*>(QStringLiteral("LabelUHF"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("VLO"));
    EXPECT_FALSE(editor->windowIcon().isNull());
    EXPECT_TRUE(editor->action("m_684")->isChecked());
    EXPECT_FALSE(editor->action("m_644")->isChecked());
    EXPECT_EQ(editor->action("mopenhelp")->text(), QStringLiteral("VRK6** Help Contents"));

    // 15 twips wider and taller than the KLX-644 window.
    pattern::PatternEditor pattern644(klx644::klx644Editor());
    pattern644.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pattern644));
    EXPECT_EQ(editor->width() - pattern644.width(), shell::twipsToPixelsX(15));
    EXPECT_EQ(editor->height() - pattern644.height(), shell::twipsToPixelsY(15));

    // The help item opens its file through the shell, and that file ends in Vrk644.hlp.
    trigger("mopenhelp");
    ASSERT_EQ(services.shell.opened.size(), 1);
    EXPECT_TRUE(services.shell.opened[0].endsWith(QStringLiteral("Vrk644.hlp")));
}

// The caption names one file per band. Saving while VLO is shown sets only VLO's entry, so
// switching to VHF drops the suffix and switching back restores it.
TEST_F(Klx684Startup, CaptionNamesTheFileOfTheBandShown) {
    openEditor();
    switchBand(kVlo);
    services.fileDialogs.saveAnswers.push_back(dir.file("site.684"));
    trigger("mnuSave");
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-684 [v.1.32]  -  site.684"));
    switchBand(kVhf);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-684 [v.1.32]"));
    switchBand(kVlo);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-684 [v.1.32]  -  site.684"));
    // One name per band in band order, with VHF's still empty.
    EXPECT_EQ(editor->sheet().bandFileName, (QStringList{QString(), QStringLiteral("site.684")}));
}

// Both frequency boxes keep a limit of 8 and the same width on either band. After switching, VLO
// channel 001 shows "41.0000 " in eight characters.
TEST_F(Klx684Startup, VloBandShowsItsFirstChannelInBoxesOfTheSameLimit) {
    openEditor();
    EXPECT_EQ(panel().boxes().rxFreqBox->maxLength(), 8);
    const int width = panel().boxes().rxFreqBox->width();
    switchBand(kVlo);
    EXPECT_EQ(panel().boxes().rxFreqBox->maxLength(), 8);
    EXPECT_EQ(panel().boxes().txFreqBox->maxLength(), 8);
    EXPECT_EQ(panel().boxes().rxFreqBox->width(), width);
    EXPECT_EQ(panel().boxes().rxFreqBox->text(), QStringLiteral("41.0000 "));
    EXPECT_EQ(panel().boxes().txFreqBox->text(), QStringLiteral("41.0000 "));
    EXPECT_EQ(panel().boxes().channelBox->text(), QStringLiteral("001"));
}

TEST_F(Klx684Startup, GuardRowRulesBelongToTheVhfBandOnly) {
    openEditor();
    // GD2 of the VHF band: a picked receive tone is blanked again.
    grid(kVhf).pickListEntry(202, 7, 5);
    EXPECT_EQ(cell(kVhf, 202, 7), QString());

    // Channel 200 of the VLO band is an ordinary channel.
    switchBand(kVlo);
    goTo(200, 7);
    // The same pick on the last VLO row keeps the tone, sets the panel's tone list to index 5 and
    // marks that row only, leaving rows 198 and 199 unmarked.
    grid(kVlo).pickListEntry(200, 7, 5);
    EXPECT_EQ(cell(kVlo, 200, 7).trimmed(), QStringLiteral("82.5"));
    EXPECT_EQ(panel().boxes().rxToneList->currentIndex(), 5);
    EXPECT_EQ(cell(kVlo, 200, 1), QStringLiteral("1"));
    EXPECT_EQ(cell(kVlo, 199, 1), QStringLiteral("0"));
    EXPECT_EQ(cell(kVlo, 198, 1), QStringLiteral("0"));
    EXPECT_EQ(cell(kVlo, 200, 2), QStringLiteral("200 "));

    // Channel 1 copied to the whole VLO band, its frequencies in the VLO form.
    switchBand(kVlo);
    // Channel 1 gets a frequency with a leading blank. Zero-based row 0 is made current and shown,
    // then the copy button spreads it over the band.
    record(kVlo, 1).rxFreq.assign(" 33.5250");
    record(kVlo, 1).txFreq.assign("33.5250");
    editor->transfer().setCurrentRow(0);
    editor->channelGrid().showRecordInRow(0);
    editor->commands().toolbarButtonClick(QStringLiteral("copy"));
    for (int row : {2, 199, 200}) {
        // Each copy shows the nine-character display form and stores the trimmed value.
        EXPECT_EQ(cell(kVlo, row, 6), QStringLiteral("33.5250  ")) << row;
        EXPECT_EQ(record(kVlo, row).rxFreq.trimmed(), QByteArray("33.5250")) << row;
    }
    // Select-all marks every row, which is checked at the first and last VLO rows.
    trigger("mnuSelAll");
    for (int row : {1, 200}) EXPECT_EQ(cell(kVlo, row, 1), QStringLiteral("1"));
}

TEST_F(Klx684Startup, OwnModelItemDoesNothingAndAnotherSwitches) {
    services.settings.values.insert(kSettingKey, QStringLiteral("6"));
    openEditor();
    // Triggering the item of the model already shown leaves the setting, the shell and the window
    // unchanged.
    trigger("m_684");
    EXPECT_EQ(services.settings.values.value(kSettingKey), QStringLiteral("6"));
    EXPECT_TRUE(services.shell.opened.isEmpty());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->action("m_684")->isChecked());

    // Unsaved edits: the engine asks first; No gives them up and switches.
    editor->sheet().dataSaved = false;
    // The queued No answers the unsaved-data question. The switch then writes "2", opens one
    // program ending in "tunsel" and hides this window.
    services.messages.answers.push_back(platform::Answer::No);
    trigger("m_644");
    EXPECT_EQ(services.settings.values.value(kSettingKey), QStringLiteral("2"));
    ASSERT_EQ(services.shell.opened.size(), 1);
    EXPECT_TRUE(services.shell.opened[0].endsWith(QStringLiteral("tunsel")));
    EXPECT_FALSE(editor->isVisible());
}

} // namespace
