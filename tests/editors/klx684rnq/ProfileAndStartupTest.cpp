// The KLX-684RNQ window's profile, start-up, captions and model items.

#include "Klx684RnqFixture.h"
#include "editors/klx684/Klx684Editor.h"
#include "editors/klx684rnq/Klx684RnqProfile.h"
#include "editors/pattern/data/DefaultsFile.h"

#include <QComboBox>
#include <QLabel>

using klx684rnqtest::kVhf;
using klx684rnqtest::kVlo;

using klx684rnq::klx684RnqProfile;

namespace {

TEST(Klx684RnqProfile, BandChoiceFromTheReceiveFrequency) {
    const pattern::EditorProfile& p = klx684RnqProfile();
    // 50.0 MHz itself still selects VLO, while 50.005 already selects VHF.
    EXPECT_EQ(p.chooseBand(50.0, {}), kVlo);
    EXPECT_EQ(p.chooseBand(50.005, {}), kVhf);
}

using Klx684RnqStartup = klx684rnqtest::Klx684RnqFixture;

// The settings key the model items write. The tests compare only its stored texts "7" and "6".
const QString kSettingKey = QStringLiteral("vrk_mqb_global2/radiotype/radio");

TEST_F(Klx684RnqStartup, EmptyFolderCreatesTheDefaultsAndFillsBothBandsWithGuardRowsOnVloOnly) {
    openEditor();
    EXPECT_EQ(editor->objectName(), QStringLiteral("frmVRK684RNQ"));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-684RNQ [v.1.32]"));

    // The defaults file created in the empty folder holds two 46-byte stored records, VHF first,
    // then VLO.
    const QByteArray defaults = readFile("VRK684rnqb");
    ASSERT_EQ(defaults.size(), 92);
    const auto vhf = pattern::ChannelRecord::fromStored(QByteArrayView(defaults).first(46));
    const auto vlo = pattern::ChannelRecord::fromStored(QByteArrayView(defaults).sliced(46));
    ASSERT_TRUE(vhf && vlo);
    EXPECT_EQ(vhf->rxFreq.bytes(), QByteArray("157.0000  "));
    EXPECT_EQ(vlo->rxFreq.bytes(), QByteArray("41.0000   "));
    EXPECT_EQ(vlo->txFreq.bytes(), QByteArray("41.0000   "));
    EXPECT_EQ(vlo->description.bytes(), QByteArray("Channels  "));
    EXPECT_EQ(vlo->mode, 1);
    EXPECT_EQ(vlo->rxTone, 63);
    EXPECT_EQ(vlo->txTone, 63);

    ASSERT_EQ(grid(kVhf).rowCount(), 200);
    ASSERT_EQ(grid(kVlo).rowCount(), 202);
    for (int row = 1; row <= 200; ++row) {
        ASSERT_EQ(cell(kVhf, row, 2), QStringLiteral("%1 ").arg(row, 3, 10, QLatin1Char('0')));
        ASSERT_EQ(cell(kVhf, row, 4), QStringLiteral("CHAN %1").arg(row));
        ASSERT_EQ(cell(kVhf, row, 7), QStringLiteral("Off   "));
        ASSERT_EQ(cell(kVhf, row, 1), QStringLiteral("0"));
    }
    // Expected VLO cells, indexed by column minus 1. Columns 2, 4, 7 and 8 are checked separately
    // because they vary by row or differ on guard rows.
    const QStringList vloRow = {"0",      "",     "LOCK  ",    "",       "w ",  "41.0000  ",
                                "Off   ", "000 ", "41.0000  ", "Off   ", "000 "};
    for (int row = 1; row <= 202; ++row) {
        // Grid rows are 1-based here, so rows 201 and 202 are the guard rows, labelled GD1 and GD2
        // in column 2.
        const bool guard = row > 200;
        for (int col : {1, 3, 5, 6, 9, 10, 11})
            ASSERT_EQ(cell(kVlo, row, col), vloRow[col - 1]) << "row " << row << " column " << col;
        ASSERT_EQ(cell(kVlo, row, 4), QStringLiteral("CHAN %1").arg(row));
        ASSERT_EQ(cell(kVlo, row, 2), guard ? QStringLiteral("GD%1").arg(row - 200)
                                            : QStringLiteral("%1 ").arg(row, 3, 10, QLatin1Char('0')));
        // Guard rows show an empty receive tone and ten blanks for the receive code. Every VLO
        // row, guard rows included, still has its transmit side following the receive side.
        ASSERT_EQ(cell(kVlo, row, 7), guard ? QString() : vloRow[6]) << row;
        ASSERT_EQ(cell(kVlo, row, 8), guard ? QString(10, QLatin1Char(' ')) : vloRow[7]) << row;
        ASSERT_TRUE(editor->sheet().table.txFollowsRx(kVlo, row - 1));
    }
    // The guard rows keep the default's receive tone in their records.
    EXPECT_EQ(record(kVlo, 202).rxTone, 63);
    // A freshly filled window counts as saved, starts on VHF and shows only that band's grid.
    EXPECT_TRUE(editor->sheet().dataSaved);
    EXPECT_EQ(editor->currentBand(), kVhf);
    EXPECT_TRUE(grid(kVhf).isVisible());
    EXPECT_FALSE(grid(kVlo).isVisible());
}

TEST_F(Klx684RnqStartup, StoredVloDefaultFillsEveryVloRowGuardRowsIncluded) {
    // The stored VLO record differs from a created default in frequency, mode, tones and scan
    // lists, so every value seen in the grid must come from the file.
    pattern::ChannelRecord vlo = pattern::DefaultsFile::createdRecord(klx684RnqProfile().bands[kVlo]);
    vlo.rxFreq.assign("33.5000");
    vlo.txFreq.assign("33.5000");
    vlo.mode = 0;
    vlo.rxTone = 10;
    vlo.txTone = 10;
    vlo.scanBits = 0b00110;
    ASSERT_TRUE(pattern::DefaultsFile::writeRecords(
        dir.file("VRK684rnqb"), 1, {pattern::DefaultsFile::createdRecord(klx684RnqProfile().bands[kVhf]), vlo}));
    openEditor();
    for (int row = 1; row <= 202; ++row) {
        const pattern::ChannelRecord& r = record(kVlo, row);
        ASSERT_EQ(r.rxFreq.trimmed(), QByteArray("33.5000")) << row;
        ASSERT_EQ(r.mode, 0) << row;
        ASSERT_EQ(r.rxTone, 10) << row;
        ASSERT_EQ(r.scanBits, 0b00110) << row;
        // Scan bits 0b00110 show as "_23__ " and mode 0 as "n ". The guard rows take all of this
        // yet still show a blank receive tone.
        ASSERT_EQ(cell(kVlo, row, 3), QStringLiteral("_23__ ")) << row;
        ASSERT_EQ(cell(kVlo, row, 5), QStringLiteral("n ")) << row;
        ASSERT_EQ(cell(kVlo, row, 6), QStringLiteral("33.5000  ")) << row;
        ASSERT_EQ(cell(kVlo, row, 7), row > 200 ? QString() : QStringLiteral("97.4  ")) << row;
    }
    // Opening the window leaves the file at its two records, 92 bytes.
    EXPECT_EQ(readFile("VRK684rnqb").size(), 92);
}

TEST_F(Klx684RnqStartup, WindowTakesTheKlx684DesignWithItsOwnCaptionAndIcon) {
    openEditor();
    // The VLO band keeps the KLX-684 design's object names "UHF" and "LabelUHF"; only the label
    // text differs.
    EXPECT_EQ(editor->bandOption(kVlo)->objectName(), QStringLiteral("UHF"));
    const QLabel* label = editor->findChild<QLabel*>(QStringLiteral("LabelUHF"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("VLO"));
    EXPECT_EQ(editor->action("mopenhelp")->text(), QStringLiteral("VRK6** Help Contents"));

    // A KLX-684 window is shown as well, so that the window size and icon can be compared with it.
    pattern::PatternEditor klx684(klx684::klx684Editor());
    klx684.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&klx684));
    EXPECT_EQ(editor->size(), klx684.size());
    EXPECT_FALSE(editor->windowIcon().isNull());
    EXPECT_NE(editor->windowIcon().pixmap(32).toImage(), klx684.windowIcon().pixmap(32).toImage());
    klx684.sheet().dataSaved = true;
}

TEST_F(Klx684RnqStartup, VloBandShowsGuardLabelsInTheChannelBox) {
    openEditor();
    switchBand(kVlo);
    // The receive frequency box takes 8 characters, so VLO's "41.0000" shows with one trailing
    // blank.
    EXPECT_EQ(panel().boxes().rxFreqBox->maxLength(), 8);
    EXPECT_EQ(panel().boxes().rxFreqBox->text(), QStringLiteral("41.0000 "));
    goTo(201, 4);
    EXPECT_EQ(panel().boxes().channelBox->text(), QStringLiteral("GD1"));
    goTo(202, 4);
    EXPECT_EQ(panel().boxes().channelBox->text(), QStringLiteral("GD2"));
    goTo(200, 4);
    EXPECT_EQ(panel().boxes().channelBox->text(), QStringLiteral("200"));
    switchBand(kVhf);
    goTo(200, 4);
    EXPECT_EQ(panel().boxes().channelBox->text(), QStringLiteral("200"));
}

TEST_F(Klx684RnqStartup, OwnModelItemIsCheckedAndDoesNothing) {
    services.settings.values.insert(kSettingKey, QStringLiteral("7"));
    openEditor();
    QAction* own = editor->action("m_684rnq");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->text(), QStringLiteral("KLX-684R&NQ"));
    EXPECT_TRUE(own->isChecked());
    EXPECT_FALSE(editor->action("m_684")->isChecked());
    // The window's own model item leaves the setting at "7", opens nothing and keeps the window
    // shown. The KLX-684 item below writes "6" and hides it.
    trigger("m_684rnq");
    EXPECT_EQ(services.settings.values.value(kSettingKey), QStringLiteral("7"));
    EXPECT_TRUE(services.shell.opened.isEmpty());
    EXPECT_TRUE(editor->isVisible());

    trigger("m_684");
    EXPECT_EQ(services.settings.values.value(kSettingKey), QStringLiteral("6"));
    EXPECT_FALSE(editor->isVisible());
}

} // namespace
