// The KLX-661 window: the KLX-664 editor with its own profile.  Its values,
// the start-up with its own defaults file (a KLX-664 one beside it untouched),
// the window's own design values, the band switch with the VLO band of 66 to
// 88 MHz, and its menu items.

#include "Klx661Fixture.h"
#include "editors/klx664/Klx664Editor.h"
#include "editors/pattern/data/BandValues.h"
#include "editors/pattern/data/DefaultsFile.h"
#include "platform/WindowFont.h"
#include "shell/ScreenMetrics.h"
#include "support/WidgetChecks.h"

#include <QApplication>
#include <QMenu>

using namespace klx661test;

using klx661::klx661Profile;

namespace {

// The setting that selecting a radio item writes; choosing KLX-664 stores "3", while this
// profile's own value is "5".
const QString kSettingKey = QStringLiteral("vrk_mqb_global2/radiotype/radio");
// The caption shown at run time, which differs from the profile's design caption.
const QString kCaption = QStringLiteral("Chanmira / VRK-661 [v.1.32]");

TEST(Klx661Profile, TheKlx664ProfileWithItsOwnVloBandFilesAndValue) {
    const pattern::EditorProfile& p = klx661Profile();
    EXPECT_EQ(p.windowName, QStringLiteral("frmVRK661"));
    EXPECT_EQ(p.designCaption, QStringLiteral("Chanmira / VRK-661 [v1.31]"));
    EXPECT_EQ(p.defaultsFileName, QStringLiteral("VRK661b"));
    EXPECT_EQ(p.channelFileExt, QStringLiteral("*.661"));
    EXPECT_EQ(p.saveFilter, QStringLiteral("KLX-661 files (*.661)|*.661|All files (*.*)|*.*"));
    EXPECT_EQ(p.openFilter, p.saveFilter);
    EXPECT_EQ(p.exportFilter, QStringLiteral("KLX-661 files (*.Txt)|*.Txt|All files (*.*)|*.*"));
    EXPECT_EQ(p.helpFile, QStringLiteral("Vrk664.hlp"));
    EXPECT_EQ(p.manualFile, QStringLiteral("vrk664doc.pdf"));
    EXPECT_EQ(p.helpCaption, QStringLiteral("VRK6** Help Contents"));
    EXPECT_EQ(p.transfer.uploadPrompt, QStringLiteral("Press ENTER on KLX-664\rto start Upload"));
    EXPECT_EQ(p.settingValue, QStringLiteral("5"));
    EXPECT_EQ(p.recordsPerBand, 201);
    using pattern::LineForm;
    // VLO is the band that differs: 66 to 88 MHz, a default with a leading blank, 7 where the
    // other bands have 8 (the receive box's maximum length, as checked further down), and the
    // letter-L line form.
    const testsupport::BandValues expected[] = {
        {"VHF", "VHF", 200, 0, 138, 174, 157, "157.0000", 8, 8, LineForm::Regular, 0, false},
        {"UHF", "UHF", 200, 0, 403, 512, 457, "457.0000", 8, 8, LineForm::Regular, 0, true},
        {"VLO", "VLO", 200, 0, 66, 88, 75, " 75.0000", 7, 7, LineForm::VloLetterL, 0, false},
    };
    for (int b = 0; b < 3; ++b) testsupport::expectBandValues(p.bands[b], expected[b]);
    // Everything else is the KLX-664's.
    const pattern::EditorProfile& k664 = klx664::klx664Profile();
    EXPECT_EQ(p.transfer.lateAnswerIsTimeout, k664.transfer.lateAnswerIsTimeout);
    EXPECT_EQ(p.fileDialogsCancelError, k664.fileDialogsCancelError);
    EXPECT_EQ(p.editRules.txKeyEndsFollowing, k664.editRules.txKeyEndsFollowing);
    // VLO cells show the frequency without its leading blank, for example "75.0000".
    EXPECT_EQ(p.bands[kVlo].cellForm, pattern::FreqCellForm::Trimmed);
}

using Klx661Startup = Klx661Fixture;

TEST_F(Klx661Startup, EmptyFolderCreatesItsOwnDefaultsAndLeavesTheKlx664Ones) {
    // A KLX-664 defaults file is placed first; it must come back byte for byte, while this window
    // creates its own file of 138 bytes, three 46-byte records.
    writeFile("VRK664b", QByteArray(138, 'z'));
    openEditor();
    EXPECT_EQ(editor->windowTitle(), kCaption);
    EXPECT_EQ(readFile("VRK664b"), QByteArray(138, 'z'));
    EXPECT_EQ(readFile("VRK661b").size(), 138);
    const std::vector<pattern::ChannelRecord> defaults = storedDefaults();
    ASSERT_EQ(defaults.size(), 3u);
    // The stored default keeps the leading blank and two trailing blanks, 10 bytes in all.
    EXPECT_EQ(defaults[kVlo].rxFreq.bytes(), QByteArray(" 75.0000  "));
    EXPECT_EQ(defaults[kVlo].rxTone, 0);
    EXPECT_EQ(defaults[kVlo].txTone, 0);
    for (int row : {1, 100, 200}) {
        EXPECT_EQ(cell(kVlo, row, 6), QStringLiteral("75.0000")) << row;
        EXPECT_EQ(cell(kVlo, row, 4), QStringLiteral("CHAN %1").arg(row)) << row;
        EXPECT_TRUE(follows(kVlo, row)) << row;
    }
    editor->close();
    // Closing right after start-up asks no question.
    EXPECT_TRUE(services.messages.asked.isEmpty());
}

// The VLO record gets a different transmit frequency, so its rows show both values and transmit
// stops following receive; rows 9 and on are arbitrary picks.
TEST_F(Klx661Startup, StoredDefaultsAreReadAndOnlyRecordOneIsEverWritten) {
    pattern::ChannelRecord vlo = pattern::DefaultsFile::createdRecord(klx661Profile().bands[kVlo]);
    vlo.rxFreq.assign(" 70.1250");
    vlo.txFreq.assign(" 80.0000");
    ASSERT_TRUE(
        pattern::DefaultsFile::writeRecords(dir.file("VRK661b"), 1,
                                            {pattern::DefaultsFile::createdRecord(klx661Profile().bands[kVhf]),
                                             pattern::DefaultsFile::createdRecord(klx661Profile().bands[kUhf]), vlo}));
    const QByteArray before = readFile("VRK661b");
    openEditor();
    EXPECT_EQ(cell(kVlo, 9, 6), QStringLiteral("70.1250"));
    EXPECT_EQ(cell(kVlo, 9, 9), QStringLiteral("80.0000"));
    EXPECT_FALSE(follows(kVlo, 9));
    // Choosing a port rewrites record 1 only.
    editor->transfer().comPortMenu().click(0);
    EXPECT_EQ(readFile("VRK661b").mid(46), before.mid(46));
}

TEST_F(Klx661Startup, WindowTakesItsOwnDesignValues) {
    openEditor();
    EXPECT_TRUE(editor->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_DOUBLE_EQ(panel().boxes().rxFreqBox->font().pointSizeF(), platform::kWindowFontPoints);
    EXPECT_DOUBLE_EQ(panel().boxes().descriptionBox->font().pointSizeF(), platform::kWindowFontPoints);
    EXPECT_EQ(editor->controls().comPortMenu->objectName(), QStringLiteral("mnuTest"));
    EXPECT_EQ(editor->controls().comPortMenu->title(), QStringLiteral("&Com Port"));

    // 45 twips narrower than the KLX-664 window.
    pattern::PatternEditor klx664Window(klx664::klx664Editor());
    klx664Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&klx664Window));
    EXPECT_EQ(klx664Window.width() - editor->width(), shell::twipsToPixelsX(45));
    klx664Window.sheet().dataSaved = true;
}

TEST_F(Klx661Startup, EveryTextShowsWholeAlsoInAnotherAndLargerFont) {
    // The window names no font: it takes the program's, here a wider one.
    const QFont programFont = QApplication::font();
    QFont other(QStringLiteral("DejaVu Sans"));
    other.setPointSizeF(9.5);
    QApplication::setFont(other);
    openEditor();
    for (int band : {kVhf, kUhf, kVlo}) {
        switchBand(band);
        // An empty string from clippedTexts means no text is cut off.
        EXPECT_EQ(testsupport::clippedTexts(editor.get()), "") << "band " << band;
    }
    QApplication::setFont(programFont);
}

// After saving VLO to LOW.661, only VLO's caption carries the name; switching back and forth
// always lands on channel 001, changes no marks and keeps the data saved.
TEST_F(Klx661Startup, BandSwitchesShowChannelOneAndTheBandsFileName) {
    openEditor();
    switchBand(kVlo);
    services.fileDialogs.saveAnswers.push_back(dir.file("LOW.661"));
    trigger("mnuSave");
    EXPECT_EQ(editor->windowTitle(), kCaption + QStringLiteral("  -  LOW.661"));
    ASSERT_TRUE(editor->sheet().dataSaved);
    for (int band : {kVhf, kVlo, kUhf, kVlo}) {
        switchBand(band);
        EXPECT_EQ(panel().boxes().channelBox->text(), QStringLiteral("001")) << band;
        EXPECT_EQ(editor->currentRow(), 0) << band;
        EXPECT_EQ(editor->windowTitle(), band == kVlo ? kCaption + QStringLiteral("  -  LOW.661") : kCaption) << band;
        EXPECT_EQ(panel().boxes().rxFreqBox->maxLength(), band == kVlo ? 7 : 8) << band;
    }
    EXPECT_TRUE(editor->sheet().dataSaved);
    EXPECT_EQ(marks(kVlo, 1, 200), QString(200, QLatin1Char('0')));

    // An eighth character is refused on VLO only.
    EXPECT_EQ(typed(panel().boxes().rxFreqBox, QStringLiteral("75.0000"), QStringLiteral("0")),
              QStringLiteral("75.0000"));
    switchBand(kVhf);
    EXPECT_EQ(typed(panel().boxes().rxFreqBox, QStringLiteral("157.000"), QStringLiteral("0")),
              QStringLiteral("157.0000"));
}

// Picking its own radio item keeps the window and asks nothing.
TEST_F(Klx661Startup, SelectRadioItems) {
    openEditor();
    trigger("m_661");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->action("m_661")->isChecked());
    EXPECT_TRUE(services.messages.asked.isEmpty());

    // With unsaved data, switching to KLX-664 asks one question; it is answered No from the queue,
    // and the KLX-664 value "3" is stored.
    editor->sheet().dataSaved = false;
    services.messages.answers.push_back(platform::Answer::No);
    trigger("m_664");
    EXPECT_EQ(services.messages.asked.size(), 1);
    EXPECT_EQ(services.settings.values.value(kSettingKey), QStringLiteral("3"));
}

} // namespace
