// The MQB-744 window's start-up, its five models and the model switch.

#include "Mqb744Fixture.h"
#include "editors/pattern/data/DefaultsFile.h"
#include "support/WidgetChecks.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QToolBar>

using namespace mqb744test;

namespace {

// Each case pins one side of a limit in chooseModel. 174.0001 MHz gives KLX-248 with either flag.
// 174.0 and 150.0 give KLX-780 when the flag is true and KLX-780B when it is false, so 174.0 still
// belongs to the VHF models. 88.0 and 50.0001 with the flag true give KLX-11. 50.0 and 0.0 give
// KLX-84.
TEST(Mqb744Profile, ModelChoiceFromTheReceiveFrequency) {
    struct Case {
        double mhz;
        bool vhfToModel0;
        int model;
    };
    const Case cases[] = {
        {174.0001, true, kKlx248}, {174.0001, false, kKlx248}, {174.0, true, kKlx780},     {174.0, false, kKlx780B},
        {150.0, true, kKlx780},    {150.0, false, kKlx780B},   {88.0001, false, kKlx780B}, {88.0, true, kKlx11},
        {50.0001, true, kKlx11},   {50.0, true, kKlx84},       {0.0, false, kKlx84},
    };
    // The frequency and the flag are streamed with each failure so the case that failed can be
    // told apart.
    for (const Case& c : cases)
        EXPECT_EQ(mqb744::chooseModel(c.mhz, c.vhfToModel0), c.model) << c.mhz << " " << c.vhfToModel0;
}

using Mqb744Startup = Mqb744Fixture;

// With no defaults file in the folder, opening the window creates one, fills all five grids from
// it and leaves KLX-780 shown.
TEST_F(Mqb744Startup, EmptyFolderCreatesFiveRecordsAndFillsFiveModels) {
    openEditor();
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / MQB-744 [v.1.32]"));

    const QByteArray stored = readFile("MQB744b");
    // 230 bytes is five stored records of 46 bytes each, one for each model, in model order.
    ASSERT_EQ(stored.size(), 230);
    // The stored frequency texts are ten bytes wide; the two three-digit-MHz-free models keep a
    // leading blank, e.g. " 41.0000  ".
    const char* texts[] = {"157.0000  ", "457.0000  ", " 41.0000  ", "157.0000  ", " 71.0000  "};
    for (int m = 0; m < 5; ++m) {
        // Record m is read from its own 46-byte slice at offset 46 * m, e.g. model 2 from bytes 92
        // to 137.
        const std::optional<pattern::ChannelRecord> r = pattern::ChannelRecord::fromStored(stored.mid(46 * m, 46));
        ASSERT_TRUE(r) << m;
        // Every created record points at the first port menu item, is in no scan list, has both
        // tones at 63 and both codes at 0.
        EXPECT_EQ(r->portMenuIndex, 1);
        EXPECT_EQ(r->scanBits, 0);
        EXPECT_EQ(r->description.bytes(), QByteArray("Channels  "));
        EXPECT_EQ(r->mode, 1);
        EXPECT_EQ(r->rxFreq.bytes(), QByteArray(texts[m])) << m;
        EXPECT_EQ(r->txFreq.bytes(), QByteArray(texts[m])) << m;
        EXPECT_EQ(r->rxTone, 63);
        EXPECT_EQ(r->txTone, 63);
        EXPECT_EQ(r->rxCode, 0);
        EXPECT_EQ(r->txCode, 0);
    }

    // In the grid the eight-character frequencies keep one trailing blank, while the
    // seven-character ones lose both the leading blank and the padding.
    const char* cellFreq[] = {"157.0000 ", "457.0000 ", "41.0000", "157.0000 ", "71.0000"};
    for (int m = 0; m < 5; ++m) {
        SCOPED_TRACE(m);
        // The KLX-780 grid has 102 rows and the others 122; in each grid the last two rows are
        // guard rows.
        const int rows = m == kKlx780 ? 102 : 122;
        ASSERT_EQ(grid(m).rowCount(), rows);
        for (int r = 1; r <= rows; ++r) {
            // Rows are 1-based here, so with 122 rows the guard rows are 121 and 122.
            const bool guard = r > rows - 2;
            ASSERT_EQ(cell(m, r, 1), guard ? QStringLiteral("1") : QStringLiteral("0")) << r;
            // Channel rows show a three-digit number with a trailing blank, e.g. r = 7 gives "007
            // ". Guard rows show GD1 on the first of them and GD2 on the last.
            ASSERT_EQ(cell(m, r, 2), guard ? (r == rows - 1 ? QStringLiteral("GD1") : QStringLiteral("GD2"))
                                           : QStringLiteral("%1 ").arg(r, 3, 10, QLatin1Char('0')));
            ASSERT_EQ(cell(m, r, 3), QStringLiteral("LOCK  "));
            ASSERT_EQ(cell(m, r, 4), QStringLiteral("CHAN %1").arg(r));
            // Row 1 of the first model has met the mode list's Click.
            if (m != kKlx780 || r != 1) {
                ASSERT_EQ(cell(m, r, 5), QStringLiteral("w "));
            }
            // Row 1 of the first model shows what the side panel's boxes put there.
            const bool panelRow = m == kKlx780 && r == 1;
            ASSERT_EQ(cell(m, r, 6), panelRow ? QStringLiteral("157.0000") : QLatin1String(cellFreq[m]));
            // Guard rows leave the receive tone column empty and fill the receive code column with
            // ten blanks; their transmit columns match a channel row's.
            ASSERT_EQ(cell(m, r, 7), guard ? QString() : QStringLiteral("Off   "));
            ASSERT_EQ(cell(m, r, 8), guard ? QString(10, QLatin1Char(' ')) : QStringLiteral("000 "));
            ASSERT_EQ(cell(m, r, 9), panelRow ? QStringLiteral("157.0000") : QLatin1String(cellFreq[m]));
            ASSERT_EQ(cell(m, r, 10), QStringLiteral("Off   "));
            ASSERT_EQ(cell(m, r, 11), QStringLiteral("000 "));
            ASSERT_TRUE(follows(m, r)) << r;
        }
    }
    // After start-up the window shows KLX-780 on its first row, and every other grid is hidden.
    EXPECT_EQ(editor->currentBand(), kKlx780);
    EXPECT_EQ(grid(kKlx780).currentRow(), 1);
    EXPECT_TRUE(grid(kKlx780).isVisible());
    for (int m = 1; m < 5; ++m) EXPECT_FALSE(grid(m).isVisible()) << m;
    // On KLX-780 the code boxes and their labels are hidden and Upload is disabled in both the
    // menu and the toolbar; the model switch test expects the same for this model only.
    EXPECT_FALSE(panel().boxes().rxCodeBox->isVisible());
    EXPECT_FALSE(panel().boxes().txCodeBox->isVisible());
    EXPECT_FALSE(panel().boxes().rxCodeLabel->isVisible());
    EXPECT_FALSE(panel().boxes().txCodeLabel->isVisible());
    EXPECT_FALSE(editor->action("mnuUpload")->isEnabled());
    EXPECT_FALSE(editor->action("tb_up")->isEnabled());
    EXPECT_TRUE(mqb744::vhfToModel0(*editor));
    // Creating the defaults file does not leave the sheet marked as changed.
    EXPECT_TRUE(editor->sheet().dataSaved);
}

// A valid defaults file is used as it is, and opening the window does not rewrite it.
TEST_F(Mqb744Startup, GivenDefaultsFileIsTakenAsItIs) {
    const pattern::EditorProfile& profile = mqb744::mqb744Profile();
    // These are the same records the editor creates for an empty folder; only the KLX-248 record
    // is changed before it is written.
    std::vector<pattern::ChannelRecord> records = pattern::DefaultsFile::createdRecords(profile);
    records[kKlx248].rxFreq.assign("450.1250");
    records[kKlx248].txFreq.assign("455.1250");
    // Scan bits 5 are 0b101, lists 1 and 3, which row 120 shows as "1_3__ ".
    records[kKlx248].scanBits = 5;
    ASSERT_TRUE(pattern::DefaultsFile::writeRecords(dir.file("MQB744b"), 1, records));
    const QByteArray before = readFile("MQB744b");
    openEditor();
    // Every KLX-248 row, guard rows included, takes the stored frequencies, and none of them
    // passes follows(). KLX-780 row 1, whose record was left as created, still passes it.
    for (int r = 1; r <= 122; ++r) {
        ASSERT_FALSE(follows(kKlx248, r)) << r;
        ASSERT_EQ(cell(kKlx248, r, 6), QStringLiteral("450.1250 "));
        ASSERT_EQ(cell(kKlx248, r, 9), QStringLiteral("455.1250 "));
    }
    // Guard rows hold no scan lists after the fill.
    EXPECT_EQ(cell(kKlx248, 120, 3), QStringLiteral("1_3__ "));
    EXPECT_EQ(cell(kKlx248, 121, 3), QStringLiteral("LOCK  "));
    EXPECT_EQ(record(kKlx248, 122).scanBits, 0);
    EXPECT_TRUE(follows(kKlx780, 1));
    // The file is compared byte for byte with what was written before the window opened.
    EXPECT_EQ(readFile("MQB744b"), before);
}

TEST_F(Mqb744Startup, ShortDefaultsFileIsRebuilt) {
    // 229 bytes is one byte short of five 46-byte records, so the file is treated as unusable and
    // rebuilt at full size from the created defaults.
    writeFile("MQB744b", QByteArray(229, '\0'));
    openEditor();
    EXPECT_EQ(readFile("MQB744b").size(), 230);
    EXPECT_EQ(storedDefaults().at(kKlx84).rxFreq.bytes(), QByteArray(" 41.0000  "));
    EXPECT_EQ(cell(kKlx84, 1, 6), QStringLiteral("41.0000"));
}

TEST_F(Mqb744Startup, ALaterStepThatFailsLeavesAValidDefaultsFileAlone) {
    std::vector<pattern::ChannelRecord> records = pattern::DefaultsFile::createdRecords(mqb744::mqb744Profile());
    // Port item 4 does not exist, so the port falls back to COM1, yet the file is not rewritten
    // and its frequencies still reach the grid.
    for (pattern::ChannelRecord& r : records) r.portMenuIndex = 4; // no such port item: the port choice fails
    records[kKlx11].rxFreq.assign(" 70.0000");
    records[kKlx11].description.assign("KEEP ME");
    ASSERT_TRUE(pattern::DefaultsFile::writeRecords(dir.file("MQB744b"), 1, records));
    const QByteArray before = readFile("MQB744b");
    openEditor();
    EXPECT_EQ(editor->transfer().comPortMenu().portNumber(), 1);
    EXPECT_EQ(readFile("MQB744b"), before);
    // The stored " 70.0000" appears in the grid without its leading blank.
    EXPECT_EQ(cell(kKlx11, 5, 6), QStringLiteral("70.0000"));
}

TEST_F(Mqb744Startup, WindowOfTheDesign) {
    openEditor();
    EXPECT_EQ(editor->objectName(), QStringLiteral("frmMQB744"));
    // A fixed single border: no minimise or maximise box, and no resizing.
    EXPECT_FALSE(editor->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(editor->windowFlags() & Qt::WindowMinimizeButtonHint);
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(editor->minimumSize(), editor->maximumSize());

    // The five model options must be stacked in this order, each lower than the one before; their
    // y positions must rise strictly.
    const QStringList topToBottom = {"VHF", "VHF2", "UHF", "VLO", "VLO2"};
    int lastTop = -1;
    for (const QString& name : topToBottom) {
        auto* option = editor->findChild<QRadioButton*>(name);
        ASSERT_NE(option, nullptr) << name.toStdString();
        EXPECT_GT(option->y(), lastTop) << name.toStdString();
        lastTop = option->y();
    }
    // Each label is found by its object name and must carry the model name shown beside its
    // option.
    const char* labels[][2] = {{"LabelVHF", "KLX-780"},
                               {"LabelUHF", "KLX-248"},
                               {"LabelVLO", "KLX-84"},
                               {"LabelVHF2", "KLX-780B"},
                               {"LabelVLO2", "KLX-11"}};
    for (const auto& l : labels) {
        auto* label = editor->findChild<QLabel*>(QLatin1String(l[0]));
        ASSERT_NE(label, nullptr) << l[0];
        EXPECT_EQ(label->text(), QLatin1String(l[1]));
    }
    // The five grids lie on one rectangle; the progress bar waits hidden.
    for (int m = 1; m < 5; ++m) EXPECT_EQ(grid(m).geometry(), grid(0).geometry()) << m;
    ASSERT_NE(editor->progressBar(), nullptr);
    EXPECT_EQ(editor->progressBar()->objectName(), QStringLiteral("PBar1"));
    EXPECT_FALSE(editor->progressBar()->isVisible());
    // The toolbar is expected to carry exactly ten actions.
    EXPECT_EQ(editor->toolbar()->actions().size(), 10);
    EXPECT_TRUE(editor->action("m_mqb744")->isChecked());
    EXPECT_EQ(editor->action("mopenhelp")->text(), QStringLiteral("M&QB-744 Help Contents"));
}

TEST_F(Mqb744Startup, EveryModelShowsEveryTextWholeInsideItsFrame) {
    openEditor();
    // All five models are checked because each shows different boxes and box widths.
    for (int model : {kKlx780, kKlx780B, kKlx248, kKlx84, kKlx11}) {
        switchBand(model);
        EXPECT_EQ(testsupport::clippedTexts(editor.get()), "") << "model " << model;
    }
}

// ---- the model switch ---------------------------------------------------------------

using Mqb744ModelSwitch = Mqb744Fixture;

TEST_F(Mqb744ModelSwitch, EachModelShowsItsGridFieldsAndLimits) {
    openEditor();
    // A channel file saved while model 2 is shown gives model 2 its name.
    switchBand(kKlx84);
    services.fileDialogs.saveAnswers.push_back(dir.file("low.744"));
    trigger("mnuSave");

    struct Case {
        int model;
        const char* caption;
        bool codes;
        bool upload;
        int maxLength;
        bool vhfToModel0;
    };
    const QString plain = QStringLiteral("Chanmira / MQB-744 [v.1.32]");
    // The order of the cases matters for vhfToModel0, which follows the last VHF model shown.
    // KLX-780B sets it false, KLX-84 keeps it, KLX-780 sets it true, KLX-248 and KLX-11 keep it,
    // KLX-780B clears it again and KLX-248 keeps it false. Codes and Upload are off only on
    // KLX-780, and the box limit is 7 on KLX-84 and KLX-11 and 8 elsewhere.
    const Case cases[] = {
        {kKlx780B, "", true, true, 8, false}, {kKlx84, "  -  low.744", true, true, 7, false},
        {kKlx780, "", false, false, 8, true}, {kKlx248, "", true, true, 8, true},
        {kKlx11, "", true, true, 7, true},    {kKlx780B, "", true, true, 8, false},
        {kKlx248, "", true, true, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        switchBand(c.model);
        EXPECT_EQ(editor->currentBand(), c.model);
        // Each switch returns to the first row: currentRow is 0-based, while the channel box shows
        // it as "001".
        EXPECT_EQ(editor->currentRow(), 0);
        EXPECT_EQ(editor->windowTitle(), plain + QLatin1String(c.caption));
        EXPECT_EQ(panel().boxes().rxCodeBox->isVisible(), c.codes);
        EXPECT_EQ(panel().boxes().txCodeLabel->isVisible(), c.codes);
        EXPECT_EQ(editor->action("mnuUpload")->isEnabled(), c.upload);
        EXPECT_EQ(editor->action("tb_up")->isEnabled(), c.upload);
        EXPECT_EQ(panel().boxes().rxFreqBox->maxLength(), c.maxLength);
        EXPECT_EQ(panel().boxes().txFreqBox->maxLength(), c.maxLength);
        EXPECT_EQ(mqb744::vhfToModel0(*editor), c.vhfToModel0);
        for (int m = 0; m < 5; ++m) EXPECT_EQ(grid(m).isVisible(), m == c.model) << m;
        EXPECT_EQ(panel().boxes().channelBox->text(), QStringLiteral("001"));
    }
}

TEST_F(Mqb744ModelSwitch, EditsOfOneModelOutliveASwitchAway) {
    openEditor();
    switchBand(kKlx248);
    goTo(3, 4);
    marker().selectAll();
    type(&marker(), QStringLiteral("SITE"));
    // Moving to another cell commits the typed description into record 3 of KLX-248.
    goTo(4, 4);
    EXPECT_EQ(record(kKlx248, 3).description.trimmed(), QByteArray("SITE"));
    switchBand(kKlx780B);
    // KLX-780B's row 3 keeps its own text, because each model has its own records.
    EXPECT_EQ(cell(kKlx780B, 3, 4), QStringLiteral("CHAN 3"));
    switchBand(kKlx248);
    EXPECT_EQ(cell(kKlx248, 3, 4), QStringLiteral("SITE"));
    EXPECT_EQ(record(kKlx248, 3).description.trimmed(), QByteArray("SITE"));
}

TEST_F(Mqb744ModelSwitch, BoxesShowTheStoredFrequencyInTheModelsWidth) {
    openEditor();
    // The KLX-780 width is the reference. KLX-11 (seven characters) gets narrower boxes, and
    // KLX-248 (eight characters) returns to the same width.
    const int wide = panel().boxes().rxFreqBox->width();
    EXPECT_EQ(panel().boxes().rxFreqBox->text(), QStringLiteral("157.0000"));
    switchBand(kKlx11);
    EXPECT_EQ(panel().boxes().rxFreqBox->text(), QStringLiteral("71.0000"));
    EXPECT_EQ(panel().boxes().txFreqBox->text(), QStringLiteral("71.0000"));
    EXPECT_LT(panel().boxes().rxFreqBox->width(), wide);
    EXPECT_EQ(panel().boxes().txFreqBox->width(), panel().boxes().rxFreqBox->width());
    switchBand(kKlx248);
    EXPECT_EQ(panel().boxes().rxFreqBox->width(), wide);
}

} // namespace
