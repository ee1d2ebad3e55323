// The engine window built from two profiles that are no real editor: three
// bands without guard rows (tones 67.0 Hz by default, a seven-character third
// band), and guard rows on two bands at once, neither of them band 0.  Each
// is opened, edited through the in-place editor and the side panel, saved,
// reopened and downloaded to the simulated radio.

#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/data/TestProfiles.h"
#include "editors/pattern/data/ToneList.h"
#include "editors/pattern/window/RadioEditorFixture.h"
#include "support/radio/RadioText.h"

#include <QLineEdit>

namespace {

// Port number passed as the port template argument to RadioEditorFixture by every EngineTest
// below, so the simulated radio and the editor meet on the same port.
constexpr int kEngineProfilesPort = 6;
using testsupport::kEndLine;

// Builds a band through patterntest::band and picks its line form from the digit count: seven
// digits gives LineForm::Vlo and any other count gives Regular. For example, the VLO band's "
// 41.0000" passes 7 and so reads and writes Vlo lines.
pattern::BandProfile testBand(const char* name, int rows, int guardRows, int low, int high, const char* freq,
                              int digits = 8) {
    return patterntest::band(name, rows, guardRows, low, high, freq, digits,
                             digits == 7 ? pattern::LineForm::Vlo : pattern::LineForm::Regular);
}

// Fields shared by every test profile. The defaults file name is the window name plus "b", so
// "frmThreeBands" gives "frmThreeBandsb"; StartsWithItsBandsAndTones expects that file to hold
// three stored records, matching the three bands.
pattern::EditorProfile commonProfile(const char* name) {
    pattern::EditorProfile p;
    p.windowName = QString::fromLatin1(name);
    p.designCaption = QStringLiteral("Chanmira / TEST [v1.31]");
    p.defaultsFileName = QString::fromLatin1(name) + QStringLiteral("b");
    p.channelFileExt = QStringLiteral("*.tst");
    p.saveFilter = QStringLiteral("Test files (*.tst)|*.tst|All files (*.*)|*.*");
    p.openFilter = p.saveFilter;
    p.exportFilter = QStringLiteral("Test files (*.Txt)|*.Txt|All files (*.*)|*.*");
    p.helpCaption = QStringLiteral("Test Help Contents");
    p.settingValue = QStringLiteral("0");
    p.transfer.uploadPrompt = QStringLiteral("Press ENTER\rto start Upload");
    return p;
}

// Three bands, no guard rows, created channels on 67.0 Hz, band 2 of seven
// characters; a line above 174 MHz is UHF, above 50 MHz VHF, else VLO.
const pattern::EditorDefinition& threeBands() {
    // The profile is built once by the lambda and kept static, because the EditorDefinition below
    // holds only a pointer to it and the returned reference is reused by every test.
    static const pattern::EditorProfile profile = [] {
        pattern::EditorProfile p = commonProfile("frmThreeBands");
        p.recordsPerBand = 201;
        p.bands = {testBand("VHF", 200, 0, 138, 174, "157.0000"), testBand("UHF", 200, 0, 403, 512, "457.0000"),
                   testBand("VLO", 200, 0, 30, 50, " 41.0000", 7)};
        // Tone index 0 on every band, which the grid shows as "67.0" in
        // StartsWithItsBandsAndTones.
        for (pattern::BandProfile& b : p.bands) b.defaultTone = 0;
        // Picks the band from a line's frequency. 457.0 is above 174 and gives UHF (1), 157.0
        // gives VHF (0), and 33.5 is not above 50, so it gives VLO (2). That is how reopening
        // low.tst lands on band 2. Exactly 174 still gives 0.
        p.chooseBand = [](double f, const std::any&) { return f > 174 ? 1 : f > 50 ? 0 : 2; };
        return p;
    }();
    static const pattern::EditorDefinition editor{&profile, {}};
    return editor;
}

// Band 0 without guard rows; bands 1 and 2 each end with GD1 and GD2.
const pattern::EditorDefinition& twoGuardBands() {
    static const pattern::EditorProfile profile = [] {
        pattern::EditorProfile p = commonProfile("frmTwoGuardBands");
        p.recordsPerBand = 103;
        p.bands = {testBand("VHF", 100, 0, 138, 174, "157.0000"), testBand("UHF", 102, 2, 403, 512, "457.0000"),
                   testBand("VHF2", 52, 2, 138, 174, "150.0000")};
        // Only bands 0 and 1 can be chosen by frequency here, so a VHF2 frequency such as 150.0
        // picks band 0.
        p.chooseBand = [](double f, const std::any&) { return f > 174 ? 1 : 0; };
        return p;
    }();
    static const pattern::EditorDefinition editor{&profile, {}};
    return editor;
}

// Band 0 with tones and codes, band 1 an AM band without them, whose created
// default carries tone 5 (as a defaults file written by hand may).
const pattern::EditorDefinition& bandWithoutTones() {
    static const pattern::EditorProfile profile = [] {
        pattern::EditorProfile p = commonProfile("frmBandWithoutTones");
        p.recordsPerBand = 101;
        p.bands = {testBand("VHF", 100, 0, 138, 174, "157.0000"), testBand("AM", 100, 0, 118, 137, "127.0000")};
        // The AM band carries no tones, yet its created default is given tone 5; BandWithoutTones
        // still expects every AM row to start at ToneList::kOff.
        p.bands[1].carriesTones = false;
        p.bands[1].defaultTone = 5;
        // 138 and above picks VHF, and anything lower (for example 127.0) picks AM.
        p.chooseBand = [](double f, const std::any&) { return f >= 138 ? 0 : 1; };
        return p;
    }();
    static const pattern::EditorDefinition editor{&profile, {}};
    return editor;
}

// Fixture for the engine profiles: a RadioEditorFixture on this file's port, with helpers to edit
// a row, save and reopen the band, and set marks.
template <const pattern::EditorDefinition& (*Editor)()>
class EngineTest : public testsupport::RadioEditorFixture<Editor, kEngineProfilesPort> {
protected:
    using Base = testsupport::RadioEditorFixture<Editor, kEngineProfilesPort>;

    // Types a description into row `row` of the shown band through the
    // in-place editor, then a receive frequency through the side panel.
    void editRow(int row, const QString& description, const QString& rxFreq) {
        // goTo shows the in-place editor, found by its object name; selectAll makes the typed
        // description replace the old one instead of adding to it.
        this->goTo(row, pattern::kColDescription);
        // The "template" keyword is needed because editor's type depends on the Editor template
        // parameter, so findChild must be named as a member template.
        auto* marker = this->editor->template findChild<QLineEdit*>(QStringLiteral("MarkerText1"));
        ASSERT_TRUE(marker && marker->isVisible());
        marker->selectAll();
        QTest::keyClicks(marker, description);
        // Base:: qualifies enter and leave because they are members of a dependent base class,
        // which unqualified lookup inside this template would not find. The frequency is typed
        // between entering and leaving the panel box.
        Base::enter(this->panel().boxes().rxFreqBox);
        QTest::keyClicks(this->panel().boxes().rxFreqBox, rxFreq);
        Base::leave(this->panel().boxes().rxFreqBox);
    }

    // Saves the shown band, spoils the rows, and opens the file again.
    QByteArray saveAndReopen(const QString& name) {
        // The fake file dialog hands out queued answers, so the path must be queued before mnuSave
        // asks for it; the same holds for mnuOpen below.
        const QString path = this->dir.file(name);
        this->services.fileDialogs.saveAnswers.push_back(path);
        this->trigger("mnuSave");
        const QByteArray saved = this->readFile(name);
        const int band = this->editor->currentBand();
        // Overwrites every description of the shown band (rows 1 to bandRows) with "SPOILT", so
        // anything checked after the reopen must have come from the file rather than from memory.
        for (int r = 1; r <= this->editor->bandRows(band); ++r) this->record(band, r).description.assign("SPOILT");
        this->services.fileDialogs.openAnswers.push_back(path);
        this->trigger("mnuOpen");
        return saved;
    }

    // Clears all marks, then clicks the mark cell of each listed row; an empty list leaves
    // everything clear.
    void markOnly(std::initializer_list<int> rows) {
        this->trigger("mnuClearAll");
        for (int r : rows) {
            auto& g = this->grid(this->editor->currentBand());
            // Rows are counted from 1 but model indexes from 0, so row r is index r - 1. The grid
            // is scrolled to it so that the click lands on a visible cell.
            g.scrollTo(g.model()->index(r - 1, 0));
            this->clickCell(this->editor->currentBand(), r, pattern::kColMark);
        }
    }
};

using ThreeBands = EngineTest<threeBands>;
using TwoGuardBands = EngineTest<twoGuardBands>;

} // namespace

TEST_F(ThreeBands, StartsWithItsBandsAndTones) {
    EXPECT_EQ(editor->objectName(), QStringLiteral("frmThreeBands"));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / TEST [v.1.32]"));
    for (int b = 0; b < 3; ++b) ASSERT_NE(editor->bandOption(b), nullptr) << b;
    // The last VHF row, 200, shows as a plain channel number because this profile has no guard
    // rows.
    EXPECT_EQ(cell(0, 200, pattern::kColChannel), QStringLiteral("200 "));
    EXPECT_EQ(cell(0, 1, pattern::kColRxTone), QStringLiteral("67.0  "));
    EXPECT_EQ(cell(2, 5, pattern::kColRxFreq), QStringLiteral("41.0000  "));
    EXPECT_EQ(record(2, 5).rxTone, 0);
    // One stored record for each of the three bands is written to the defaults file when the
    // window opens.
    EXPECT_EQ(QFile(dir.file("frmThreeBandsb")).size(), 3 * pattern::ChannelRecord::kStoredSize);
}

TEST_F(ThreeBands, EditSaveReopenAndDownloadOnTheSevenCharacterBand) {
    switchBand(2);
    ASSERT_EQ(editor->currentBand(), 2);
    editRow(3, QStringLiteral("LOW"), QStringLiteral("33.5"));
    goTo(4, pattern::kColDescription); // leaving row 3 stores it
    EXPECT_EQ(record(2, 3).description.trimmed(), QByteArray("LOW"));
    EXPECT_EQ(record(2, 3).rxFreq.trimmed(), QByteArray("33.5000"));
    EXPECT_EQ(cell(2, 3, pattern::kColRxFreq), QStringLiteral("33.5000  "));

    const QByteArray saved = saveAndReopen(QStringLiteral("low.tst"));
    // The transmit side followed the receive side it matched.
    EXPECT_TRUE(saved.contains("003 LOW        33.5000RX  33.5000TX CTCSS: 01RX 01TX")) << saved.left(240).data();
    // One line per row of band 2, which has 200 rows.
    EXPECT_EQ(saved.count("\r\n"), 200);
    EXPECT_EQ(editor->currentBand(), 2) << "the VLO lines chose their band";
    EXPECT_EQ(record(2, 3).description.trimmed(), QByteArray("LOW"));
    EXPECT_EQ(record(2, 7).description.trimmed(), QByteArray("CHAN 7"));

    markOnly({3});
    trigger("mnuDownload");
    const QList<QByteArray> lines = radio.receivedLines();
    // The download sends the "dl" command, then the only marked channel, then the end line.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QByteArray("dl"));
    EXPECT_TRUE(lines[1].startsWith("003 LOW        33.5000RX  33.5000TX ")) << lines[1].data();
    EXPECT_EQ(lines[1].size(), 77 - 1) << "a channel in no scan list";
    EXPECT_EQ(lines[2], kEndLine);
    EXPECT_EQ(services.messages.shown, QStringList{"Transfer Complete"});
}

// With the caret at the end of " 41.002", a typed "0" is refused with a single beep and a "5" is
// accepted. The leading blank of the seven-character form must not stop the rule from reading the
// digits after it.
TEST_F(ThreeBands, SevenCharacterKeyRuleReadsPastALeadingBlank) {
    switchBand(2);
    platform::TextBox* rfrq = panel().boxes().rxFreqBox;
    rfrq->setText(QStringLiteral(" 41.002"));
    // The focus, the cleared selection and end(false) place the caret after the last character
    // without a selection, so each keystroke is added at the end instead of replacing the text.
    rfrq->setFocus(Qt::MouseFocusReason);
    rfrq->deselect();
    rfrq->end(false);
    const int before = beeps();
    QTest::keyClicks(rfrq, QStringLiteral("0"));
    EXPECT_EQ(rfrq->text(), QStringLiteral(" 41.002"));
    EXPECT_EQ(beeps() - before, 1);
    QTest::keyClicks(rfrq, QStringLiteral("5"));
    EXPECT_EQ(rfrq->text(), QStringLiteral(" 41.0025"));
}

TEST_F(TwoGuardBands, GuardRowsOnTwoBandsThatAreNotBand0) {
    EXPECT_EQ(cell(0, 100, pattern::kColChannel), QStringLiteral("100 "));
    EXPECT_EQ(cell(1, 101, pattern::kColChannel), QStringLiteral("GD1"));
    EXPECT_EQ(cell(1, 102, pattern::kColChannel), QStringLiteral("GD2"));
    EXPECT_EQ(cell(2, 51, pattern::kColChannel), QStringLiteral("GD1"));
    // Guard rows show an empty receive tone cell.
    EXPECT_EQ(cell(2, 52, pattern::kColRxTone), QString()) << "guard rows take no receive tone";

    // The marks of either guard band link to its own last channel.
    for (int band : {1, 2}) {
        switchBand(band);
        const int rows = editor->bandRows(band);
        // Marking a guard band's last row also marks the row two above and the row between. For
        // band 1 (102 rows) that is rows 100, 101 and 102; for band 2 (52 rows) it is rows 50, 51
        // and 52. Clicking row rows - 2 alone after clearing marks only that row.
        markOnly({rows});
        EXPECT_EQ(cell(band, rows - 2, 1) + cell(band, rows - 1, 1) + cell(band, rows, 1), QStringLiteral("111"))
            << band;
        markOnly({});
        clickCell(band, rows - 2, 1);
        EXPECT_EQ(cell(band, rows - 2, 1) + cell(band, rows - 1, 1) + cell(band, rows, 1), QStringLiteral("100"))
            << band;
    }
    // Band 0 has no guard rows: its last rows mark alone.
    switchBand(0);
    markOnly({100});
    // Without guard rows, marking row 100 leaves rows 98 and 99 unmarked.
    EXPECT_EQ(cell(0, 98, 1) + cell(0, 99, 1) + cell(0, 100, 1), QStringLiteral("001"));
}

TEST_F(TwoGuardBands, EditSaveReopenAndDownloadOnAGuardBandThatIsNotBand0) {
    switchBand(1);
    editRow(2, QStringLiteral("SITE"), QStringLiteral("450.0125"));
    goTo(5, pattern::kColDescription);
    EXPECT_EQ(record(1, 2).description.trimmed(), QByteArray("SITE"));
    EXPECT_EQ(record(1, 2).rxFreq.trimmed(), QByteArray("450.0125"));

    const QByteArray saved = saveAndReopen(QStringLiteral("site.tst"));
    // One line per row of band 1, guard rows included: 102 lines.
    EXPECT_EQ(saved.count("\r\n"), 102);
    EXPECT_TRUE(saved.contains("002 SITE      450.0125RX 450.0125TX")) << saved.left(160).data();
    EXPECT_EQ(editor->currentBand(), 1);
    EXPECT_EQ(record(1, 2).description.trimmed(), QByteArray("SITE"));
    EXPECT_EQ(record(1, 101).description.trimmed(), QByteArray("CHAN 101"));

    markOnly({2, 102});
    trigger("mnuDownload");
    const QList<QByteArray> lines = radio.receivedLines();
    // Six lines: "dl", channel 2, channel 100 brought along by the marked guard row 102, the two
    // guard lines, and the end line.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[1].startsWith("002 SITE      450.0125RX ")) << lines[1].data();
    // Channel 100 came along with the guard rows; the guard lines are 60 long.
    EXPECT_TRUE(lines[2].startsWith("100 ")) << lines[2].data();
    EXPECT_EQ(lines[3].size(), 60);
    EXPECT_EQ(lines[4].size(), 60);
    EXPECT_EQ(lines[5], kEndLine);
    EXPECT_EQ(services.messages.shown, QStringList{"Transfer Complete"});
}

// Builds a PatternEditor directly from a copy of the twoGuardBands profile, so toolbar slot 6 and
// band 2's upload permission can be changed without touching the shared static profile.
TEST(EngineHooks, StartUpBandSwitchAndToolbarHooksRunWithTheirArguments) {
    testsupport::ScopedFakeServices services;
    testsupport::ScopedCurrentDir dir;
    QStringList calls;
    pattern::EditorProfile profile = *twoGuardBands().profile;
    // at() throws if the toolbar has no slot 6. The key "extra" is what the test later triggers as
    // action "tb_extra".
    profile.design.toolbar.at(6) = {QStringLiteral("extra"), QStringLiteral("blank"), QStringLiteral("Extra"), true};
    profile.bands.at(2).uploadAllowed = false;
    pattern::EditorDefinition definition{&profile, {}};
    definition.hooks.afterStartUp = [&](pattern::PatternEditor& e) {
        calls << "start " + QString::number(e.currentBand());
    };
    definition.hooks.bandSwitched = [&](pattern::PatternEditor&, int band) {
        calls << "band " + QString::number(band);
    };
    definition.hooks.toolbarCommand = [&](pattern::PatternEditor&, const QString& key) { calls << "tool " + key; };

    pattern::PatternEditor editor(definition, pattern::quietEditorParts());
    // Construction reports the start-up band switch to band 0 before the start-up hook runs.
    EXPECT_EQ(calls, (QStringList{"band 0", "start 0"}));
    editor.bandOption(2)->click();
    // Band 2 forbids uploads, so after switching to it both the menu item and the toolbar button
    // are disabled; switching to band 1 enables the menu item again.
    EXPECT_FALSE(editor.action("mnuUpload")->isEnabled()) << "no upload on this band";
    EXPECT_FALSE(editor.action("tb_up")->isEnabled());
    editor.action("tb_extra")->trigger();
    editor.bandOption(1)->click();
    EXPECT_TRUE(editor.action("mnuUpload")->isEnabled());
    EXPECT_EQ(calls, (QStringList{"band 0", "start 0", "band 2", "tool extra", "band 1"}));
    editor.sheet().dataSaved = true;
}

namespace {

// Index of the AM band, used both as a band number and as the index of that band's record in the
// created defaults.
constexpr int kAm = 1;

class BandWithoutTones : public testsupport::PatternEditorFixture<bandWithoutTones> {
protected:
    // The defaults file is written before openEditor so the editor reads it when it starts. 023 is
    // an octal literal (19), and the checks compare against the same literal.
    void SetUp() override {
        // The AM band's default record holds a tone and codes of its own.
        std::vector<pattern::ChannelRecord> defaults =
            pattern::DefaultsFile::createdRecords(*bandWithoutTones().profile);
        defaults[kAm].rxCode = 023;
        defaults[kAm].txCode = 023;
        ASSERT_TRUE(pattern::DefaultsFile::writeRecords(dir.file("frmBandWithoutTonesb"), 1, defaults));
        openEditor();
    }
    // isVisibleTo checks against the editor, so the answer does not depend on whether the window
    // itself is shown on the offscreen platform.
    bool shown(QWidget* w) { return w->isVisibleTo(editor.get()); }
};

} // namespace

// The defaults file holds codes 023 for AM, yet every AM row starts with tones Off, codes 0 and a
// transmit side that follows; the file itself is left as written.
TEST_F(BandWithoutTones, StartsOffWithoutCodesAndLockedWithoutLists) {
    for (int row : {1, 57, 100}) {
        EXPECT_EQ(record(kAm, row).rxTone, pattern::ToneList::kOff) << row;
        EXPECT_EQ(record(kAm, row).txTone, pattern::ToneList::kOff) << row;
        EXPECT_EQ(record(kAm, row).rxCode, 0) << row;
        EXPECT_EQ(record(kAm, row).txCode, 0) << row;
        EXPECT_TRUE(follows(kAm, row)) << row;
    }
    EXPECT_EQ(storedDefaults().at(kAm).rxCode, 023) << "the defaults file is not corrected";
    // On the AM grid no column offers a list. The channel column, the mode column and every tone
    // or code column cannot be edited; all other columns can.
    for (int col = 1; col <= pattern::kColumnCount; ++col) {
        const bool locked = col == pattern::kColMode || pattern::isToneOrCodeColumn(col);
        EXPECT_TRUE(grid(kAm).listItems(col).isEmpty()) << col;
        EXPECT_EQ(grid(kAm).columnEditable(col), col != pattern::kColChannel && !locked) << col;
    }
    EXPECT_EQ(grid(0).listItems(pattern::kColRxTone).size(), pattern::ToneList::kCount);
    EXPECT_TRUE(grid(0).columnEditable(pattern::kColRxCode));
    // The four AM tone and code cells show blanks of their widths (6, 2, 6 and 2), while band 0
    // shows "Off".
    EXPECT_EQ(cell(kAm, 3, pattern::kColRxTone) + "|" + cell(kAm, 3, pattern::kColRxCode) + "|" +
                  cell(kAm, 3, pattern::kColTxTone) + "|" + cell(kAm, 3, pattern::kColTxCode),
              QStringLiteral("      |  |      |  "));
    EXPECT_EQ(cell(0, 3, pattern::kColRxTone), QStringLiteral("Off   "));
}

// Row 1 is given tone 7 and code 023 directly, as a file might. Switching to AM hides the four
// tone and code boxes and disables the mode list, but still shows Off and "000".
TEST_F(BandWithoutTones, BandSwitchHidesTheToneAndCodeBoxesAndShowsOff) {
    // A channel read from a file may still hold a tone and a code.
    record(kAm, 1).rxTone = 7;
    record(kAm, 1).txCode = 023;
    switchBand(kAm);
    ASSERT_EQ(editor->currentBand(), kAm);
    EXPECT_FALSE(panel().boxes().modeList->isEnabled());
    for (QWidget* box :
         {static_cast<QWidget*>(panel().boxes().rxToneList), static_cast<QWidget*>(panel().boxes().txToneList),
          static_cast<QWidget*>(panel().boxes().rxCodeBox), static_cast<QWidget*>(panel().boxes().txCodeBox)})
        EXPECT_FALSE(shown(box)) << box->objectName().toStdString();
    EXPECT_TRUE(shown(panel().boxes().rxFreqBox));
    EXPECT_EQ(panel().boxes().rxToneList->currentIndex(), pattern::ToneList::kOff);
    EXPECT_EQ(panel().boxes().txCodeBox->text(), QStringLiteral("000"));
    // Showing Off does not write back: the record keeps tone 7 and its code cell stays blank.
    EXPECT_EQ(record(kAm, 1).rxTone, 7) << "showing Off stores nothing";
    EXPECT_EQ(cell(kAm, 1, pattern::kColTxCode), QStringLiteral("  ")) << "no code cell is written";

    switchBand(0);
    EXPECT_TRUE(panel().boxes().modeList->isEnabled());
    EXPECT_TRUE(shown(panel().boxes().rxToneList));
    EXPECT_TRUE(shown(panel().boxes().txCodeBox));
}

TEST_F(BandWithoutTones, EditsStoreTheRowAndLeaveItsTonesAndCodes) {
    switchBand(kAm);
    record(kAm, 4).rxTone = 7;
    record(kAm, 4).rxCode = 023;
    goTo(4, pattern::kColDescription);
    ASSERT_TRUE(marker().isVisible());
    marker().selectAll();
    type(&marker(), QStringLiteral("TOWER"));
    goTo(4, pattern::kColRxFreq);
    ASSERT_TRUE(marker().isVisible());
    // Onto a code column of another row: the editor is hidden, the row left
    // is stored and the next row becomes current.
    goTo(5, pattern::kColRxCode);
    EXPECT_FALSE(marker().isVisible());
    EXPECT_EQ(record(kAm, 4).description.trimmed(), QByteArray("TOWER"));
    EXPECT_EQ(record(kAm, 4).rxTone, 7);
    EXPECT_EQ(record(kAm, 4).rxCode, 023);
    EXPECT_EQ(cell(kAm, 4, pattern::kColRxCode), QStringLiteral("  "));
    // currentRow counts from 0, as in the other window tests, so 4 is row 5, which the channel box
    // shows as "005".
    EXPECT_EQ(editor->currentRow(), 4);
    EXPECT_EQ(panel().boxes().channelBox->text(), QStringLiteral("005"));
    goTo(5, pattern::kColTxCode);
    EXPECT_FALSE(marker().isVisible());

    // The grid's own edits of the tone and code columns are ignored.
    const QString markBefore = cell(kAm, 6, pattern::kColMark);
    // Mimics the grid editing a tone cell by setting its text and emitting cellEdited by hand. The
    // mark cell and the panel's transmit tone are expected to stay as they were.
    grid(kAm).setCellText(6, pattern::kColTxTone, QStringLiteral("71.9"));
    emit grid(kAm).cellEdited(6, pattern::kColTxTone, QStringLiteral("71.9"));
    EXPECT_EQ(cell(kAm, 6, pattern::kColMark), markBefore);
    EXPECT_EQ(panel().boxes().txToneList->currentIndex(), pattern::ToneList::kOff);
}
