// The KLX-664 window: its profile, the start-up in an empty folder and with a
// stored defaults file, the window as designed (three band options, the link
// indicator under the receive frame, no maximize button), band switches with
// the VLO boxes, and the menu items that belong to the model.

#include "Klx664Fixture.h"
#include "editors/pattern/data/DefaultsFile.h"
#include "shell/ScreenMetrics.h"
#include "support/WidgetChecks.h"

#include <QGroupBox>
#include <QLabel>

using namespace klx664test;

using klx664::klx664Profile;

namespace {

// Settings key that the model menu items write; the last test reads it after the KLX-661 item.
const QString kSettingKey = QStringLiteral("vrk_mqb_global2/radiotype/radio");

using Klx664Startup = Klx664Fixture;

// The temporary folder starts without VRK664b, so opening the editor must write the defaults file
// itself, one record per band, and fill all 600 grid rows from those records.
TEST_F(Klx664Startup, EmptyFolderCreatesTheThreeDefaultsAndFillsEveryBand) {
    openEditor();
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-664 [v.1.32]"));

    // The freshly written defaults file is compared by its exact size, so any change to the stored
    // record layout fails here before the field checks run.
    EXPECT_EQ(readFile("VRK664b").size(), 138);
    const std::vector<pattern::ChannelRecord> defaults = storedDefaults();
    ASSERT_EQ(defaults.size(), 3u);
    // Stored frequencies are ten bytes padded with blanks, and only VLO's is right-aligned behind
    // a leading blank.
    const char* freqs[] = {"157.0000  ", "457.0000  ", " 41.0000  "};
    for (int b = 0; b < 3; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(defaults[b].portMenuIndex, 1);
        EXPECT_EQ(defaults[b].description.bytes(), QByteArray("Channels  "));
        EXPECT_EQ(defaults[b].mode, 1);
        EXPECT_EQ(defaults[b].rxFreq.bytes(), QByteArray(freqs[b]));
        EXPECT_EQ(defaults[b].txFreq.bytes(), QByteArray(freqs[b]));
        EXPECT_EQ(defaults[b].rxTone, 0);
        EXPECT_EQ(defaults[b].txTone, 0);
    }

    // Grid text is not the stored bytes: VHF and UHF cells keep one trailing blank, while the VLO
    // cell shows its frequency trimmed on both sides.
    const QString firstFreq[] = {"157.0000 ", "457.0000 ", "41.0000"};
    // Channel 1 of the band shown first took the side panel's text when the
    // panel first showed it (the same frequency, without the blank).
    EXPECT_EQ(cell(kVhf, 1, 6), QStringLiteral("157.0000"));
    for (int b = 0; b < 3; ++b) {
        SCOPED_TRACE(b);
        ASSERT_EQ(grid(b).rowCount(), 200);
        for (int row = 1; row <= 200; ++row) {
            // VHF row 1 is skipped because the side panel rewrote its frequency cell, as checked
            // just above.
            if (b == kVhf && row == 1) continue;
            ASSERT_EQ(cell(b, row, 1), QStringLiteral("0"));
            // The channel column is the row number padded with zeros to three digits plus a blank;
            // row 7 gives "007 ".
            ASSERT_EQ(cell(b, row, 2), QStringLiteral("%1 ").arg(row, 3, 10, QLatin1Char('0')));
            ASSERT_EQ(cell(b, row, 4), QStringLiteral("CHAN %1").arg(row));
            ASSERT_EQ(cell(b, row, 6), firstFreq[b]);
            ASSERT_EQ(cell(b, row, 9), firstFreq[b]);
            // Every row shows the same "67.0  " in column 7 even though the defaults store tone 0.
            ASSERT_EQ(cell(b, row, 7), QStringLiteral("67.0  "));
            ASSERT_TRUE(follows(b, row));
        }
    }
    // The last record of VLO, reached through record(), carries the same padded default frequency
    // as the first.
    EXPECT_EQ(record(kVlo, 200).rxFreq.bytes(), QByteArray(" 41.0000  "));
    EXPECT_EQ(editor->currentBand(), kVhf);
    EXPECT_TRUE(grid(kVhf).isVisible());
    EXPECT_FALSE(grid(kUhf).isVisible());
    EXPECT_FALSE(grid(kVlo).isVisible());
    // Creating and filling the defaults is not counted as an edit, so the sheet starts out saved.
    EXPECT_TRUE(editor->sheet().dataSaved);

    editor->close();
    // Because dataSaved is still true, closing the window asks no question.
    EXPECT_TRUE(services.messages.asked.isEmpty());
}

// A defaults file is written before the editor opens, with a changed UHF record, to show that the
// editor takes what it finds instead of recreating it.
TEST_F(Klx664Startup, StoredDefaultsAreTakenAsTheyAre) {
    pattern::ChannelRecord uhf = pattern::DefaultsFile::createdRecord(klx664Profile().bands[kUhf]);
    uhf.txFreq.assign("462.5500");
    // 0b00110 sets bits 1 and 2, and the scan column shows them as "_23__ ": a set bit shows its
    // index plus one, and a clear bit shows an underscore.
    uhf.scanBits = 0b00110;
    uhf.description.assign("MINE");
    std::vector<pattern::ChannelRecord> records{pattern::DefaultsFile::createdRecord(klx664Profile().bands[kVhf]), uhf,
                                                pattern::DefaultsFile::createdRecord(klx664Profile().bands[kVlo])};
    ASSERT_TRUE(pattern::DefaultsFile::writeRecords(dir.file("VRK664b"), 1, records));
    // Kept so the last check can prove that opening the editor leaves an existing defaults file
    // unchanged, byte for byte.
    const QByteArray before = readFile("VRK664b");
    openEditor();
    // UHF row 7 took the stored transmit frequency and scan bits. Its description is still the
    // generated "CHAN 7", not the stored "MINE".
    EXPECT_EQ(cell(kUhf, 7, 9), QStringLiteral("462.5500 "));
    EXPECT_EQ(cell(kUhf, 7, 3), QStringLiteral("_23__ "));
    EXPECT_EQ(cell(kUhf, 7, 4), QStringLiteral("CHAN 7"));
    // follows() is false on UHF, whose stored record was changed, and still true on VHF, whose
    // record is as created.
    EXPECT_FALSE(follows(kUhf, 7));
    EXPECT_TRUE(follows(kVhf, 7));
    EXPECT_EQ(readFile("VRK664b"), before);
}

// Checks the designed layout: the order and names of the band options, the title-bar buttons, the
// fonts, the hidden link label and the shared grid geometry.
TEST_F(Klx664Startup, WindowAsDesigned) {
    openEditor();
    for (int b = 0; b < 3; ++b) {
        const QRadioButton* option = editor->bandOption(b);
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->objectName(), klx664Profile().bands[b].optionName);
        EXPECT_TRUE(option->isVisible());
    }
    // The options stand one under the other in the "Frq Band" frame.
    EXPECT_LT(editor->bandOption(kVhf)->y(), editor->bandOption(kUhf)->y());
    // Comparing y() pins the stacking order to VHF, UHF, VLO from top to bottom.
    EXPECT_LT(editor->bandOption(kUhf)->y(), editor->bandOption(kVlo)->y());
    // The window must lack a maximize button while keeping the minimize button.
    EXPECT_FALSE(editor->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(editor->windowFlags() & Qt::WindowMinimizeButtonHint);
    // Point sizes are compared exactly, so the description box must keep a smaller font than both
    // the window and the receive box.
    EXPECT_DOUBLE_EQ(editor->font().pointSizeF(), 9.75);
    EXPECT_DOUBLE_EQ(panel().boxes().descriptionBox->font().pointSizeF(), 8.25);
    EXPECT_DOUBLE_EQ(panel().boxes().rxFreqBox->font().pointSizeF(), 9.75);

    // The link indicator lies under the receive frame, which covers it.
    const auto* indicator = editor->findChild<QLabel*>(QStringLiteral("Label13"));
    // Label13 must exist even though it is never visible, because the next checks prove that the
    // receive frame hides it.
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(panel().boxes().rxFrame->geometry().contains(indicator->geometry()));
    // Qt paints later siblings over earlier ones, so rxFrame's higher index among panelArea's
    // children puts it on top of the label.
    EXPECT_GT(editor->panelArea()->children().indexOf(panel().boxes().rxFrame),
              editor->panelArea()->children().indexOf(const_cast<QLabel*>(indicator)));
    EXPECT_DOUBLE_EQ(indicator->font().pointSizeF(), 24);

    // The help item carries the family wording "VRK6**", not the name of this model.
    EXPECT_EQ(editor->action("mopenhelp")->text(), QStringLiteral("VRK6** Help Contents"));
    EXPECT_TRUE(editor->action("m_664")->isChecked());
    // All three grids share one geometry, so a band switch only changes which grid is visible.
    EXPECT_EQ(editor->grid(kVhf)->geometry(), editor->grid(kVlo)->geometry());
}

// clippedTexts returns an empty string when no text is cut off by its widget's frame. It runs once
// per band because a band switch changes box widths and texts.
TEST_F(Klx664Startup, EveryBandShowsEveryTextWholeInsideItsFrame) {
    openEditor();
    for (int band : {kVhf, kUhf, kVlo}) {
        switchBand(band);
        EXPECT_EQ(testsupport::clippedTexts(editor.get()), "") << "band " << band;
    }
}

TEST_F(Klx664Startup, BandSwitchShowsEachBandsBoxesAndFileName) {
    openEditor();
    // The boxes are as wide as designed (765 twips, 675 on VLO) or as their
    // font needs to show a whole frequency.
    EXPECT_GE(panel().boxes().rxFreqBox->width(), shell::twipsToPixelsX(765));
    // The VHF width is kept so the test can check that VLO narrows the boxes and that UHF brings
    // this width back.
    const int wide = panel().boxes().rxFreqBox->width();
    // VHF boxes take eight characters, as in "157.0000", and VLO boxes take seven, as in
    // "41.0000".
    EXPECT_EQ(panel().boxes().rxFreqBox->maxLength(), 8);

    switchBand(kVlo);
    EXPECT_EQ(panel().boxes().rxFreqBox->maxLength(), 7);
    EXPECT_EQ(panel().boxes().txFreqBox->maxLength(), 7);
    EXPECT_GE(panel().boxes().rxFreqBox->width(), shell::twipsToPixelsX(675));
    // VLO boxes are narrower than VHF's, never below 675 twips, and both VLO boxes share one
    // width.
    EXPECT_LT(panel().boxes().rxFreqBox->width(), wide);
    EXPECT_EQ(panel().boxes().txFreqBox->width(), panel().boxes().rxFreqBox->width());
    EXPECT_EQ(panel().boxes().rxFreqBox->text(), QStringLiteral("41.0000"));
    EXPECT_EQ(panel().boxes().txFreqBox->text(), QStringLiteral("41.0000"));
    EXPECT_EQ(panel().boxes().channelBox->text(), QStringLiteral("001"));
    EXPECT_EQ(cell(kVlo, 1, 6), QStringLiteral("41.0000")); // the boxes' refill writes nothing back

    // The fake dialog answers the next save with low.664, so mnuSave records that name for the
    // band shown, which is VLO.
    services.fileDialogs.saveAnswers.push_back(dir.file("low.664"));
    trigger("mnuSave");
    // The title gets "  -  " and the file name of the band shown. UHF has no file name, so
    // switching to UHF drops the suffix and switching back to VLO restores it.
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-664 [v.1.32]  -  low.664"));
    switchBand(kUhf);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-664 [v.1.32]"));
    EXPECT_EQ(panel().boxes().rxFreqBox->width(), wide);
    EXPECT_EQ(panel().boxes().rxFreqBox->text(), QStringLiteral("457.0000"));
    switchBand(kVlo);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-664 [v.1.32]  -  low.664"));
    // bandFileName holds one entry per band, in the order VHF, UHF, VLO, and only VLO has a name.
    EXPECT_EQ(editor->sheet().bandFileName, (QStringList{QString(), QString(), QStringLiteral("low.664")}));
}

TEST_F(Klx664Startup, ModelItemsAndHelp) {
    openEditor();
    // Choosing the model that is already open keeps the window and asks nothing.
    trigger("m_664");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(services.messages.asked.isEmpty());

    editor->commands().toolbarButtonClick(QStringLiteral("help"));
    editor->commands().toolbarButtonClick(QStringLiteral("blank2"));
    // "help" opens the help file and "blank2" opens nothing, so exactly one shell open is
    // recorded.
    ASSERT_EQ(services.shell.opened.size(), 1);
    EXPECT_TRUE(services.shell.opened[0].endsWith(QStringLiteral("Vrk664.hlp")));
    trigger("mpdf");
    // QList::value returns an empty string when nothing was opened, so a missing PDF open fails
    // the check instead of indexing out of range.
    EXPECT_TRUE(services.shell.opened.value(1).endsWith(QStringLiteral("vrk664doc.pdf")));

    // With unsaved edits, the KLX-661 item asks first; No records "5".
    editor->sheet().dataSaved = false;
    // The queued No answers the one question that the KLX-661 item raises while edits are unsaved.
    services.messages.answers.push_back(platform::Answer::No);
    trigger("m_661");
    EXPECT_EQ(services.messages.asked.size(), 1);
    EXPECT_EQ(services.settings.values.value(kSettingKey), QStringLiteral("5"));
}

} // namespace
