// The WORV-3844 profile and the window's start-up: the five bands, the
// "VRK664x" defaults file byte for byte, the AM bands starting Off without
// codes whatever their defaults hold, the toolbar, the help items and the
// Com Port menu on pseudo-terminals; every text whole.

#include "Worv3844Fixture.h"
#include "editors/pattern/data/DefaultsFile.h"
#include "editors/pattern/data/ToneList.h"
#include "support/WidgetChecks.h"
#include "support/radio/SimulatedRadio.h"

#include <QLabel>
#include <QToolBar>

using namespace worv3844test;

using worv3844::worv3844Profile;

namespace {

// A stored record as the defaults file holds it: 16-bit integers low byte
// first, texts of 10 characters.
QByteArray storedRecord(const char* freq, int tone) {
    // Packs v as two bytes, low byte first: 1 becomes 01 00 and 63 becomes 3f 00. Only the low 16
    // bits of v are kept.
    auto le = [](int v) { return QByteArray(1, char(v & 0xff)) + QByteArray(1, char((v >> 8) & 0xff)); };
    // Pads the frequency with blanks to 10 bytes, so " 41.0000" keeps its leading blank and gains
    // two trailing ones. A longer text is left as it is.
    const QByteArray f = QByteArray(freq).leftJustified(10, ' ');
    // Each record is 46 bytes. Two integers take 4, the text takes 10 and one integer takes 2.
    // Then two halves each hold a 10-byte frequency, the tone and a zero, and one zero ends it.
    // The same frequency and tone fill both halves.
    return le(1) + le(0) + QByteArray("Channels  ") + le(1) + f + le(tone) + le(0) + f + le(tone) + le(0) + le(0);
}

using Worv3844Startup = Worv3844Fixture;

// The test starts in an empty folder, so the editor writes the defaults file itself. The test
// checks the bytes written, then what each band's grid shows from them.
TEST_F(Worv3844Startup, EmptyFolderCreatesTheFiveDefaultsAndFillsEveryBand) {
    openEditor();
    EXPECT_EQ(editor->objectName(), QStringLiteral("frmVRK3844"));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / WORV-3844 / WORV-5944 / WORV-5844 [v.1.32]"));
    const QByteArray expected = storedRecord("157.0000", 0) + storedRecord("457.0000", 0) +
                                storedRecord(" 41.0000", 0) + storedRecord("118.0000", 63) +
                                storedRecord("300.0000", 63);
    // Five records of 46 bytes make 230. This guard catches a storedRecord that no longer matches
    // the layout before the byte comparison runs.
    ASSERT_EQ(expected.size(), 230);
    // Compares hex with blanks between the bytes, so a mismatch points at the differing byte
    // instead of printing raw binary.
    EXPECT_EQ(readFile("VRK664x").toHex(' '), expected.toHex(' '));

    struct Shown {
        const char* freq;
        const char* tone;
        const char* code;
    };
    // The entries are indexed by band number, matching the loops over b. The two AM bands show
    // blank tone and code cells, while the others show a tone and code 000.
    const Shown shown[] = {
        {"157.0000 ", "67.0  ", "000 "}, {"457.0000 ", "67.0  ", "000 "},
        {"41.0000", "67.0  ", "000 "}, // trimmed: no blank before or after
        {"118.0000 ", "      ", "  "},   {"300.0000 ", "      ", "  "},
    };
    for (int b = 0; b < 5; ++b) {
        ASSERT_EQ(grid(b).rowCount(), 200) << b;
        // Row 1 of the band shown shows what the side panel wrote into it.
        for (int row : {2, 100, 200}) {
            SCOPED_TRACE(testing::Message() << "band " << b << " row " << row);
            // Column 2 holds the row number, zero-filled to three digits, followed by a blank: row
            // 2 gives "002 " and row 200 gives "200 ".
            EXPECT_EQ(cell(b, row, 2), QStringLiteral("%1 ").arg(row, 3, 10, QLatin1Char('0')));
            EXPECT_EQ(cell(b, row, 4), QStringLiteral("CHAN %1").arg(row));
            EXPECT_EQ(cell(b, row, 6), QLatin1String(shown[b].freq));
            EXPECT_EQ(cell(b, row, 7), QLatin1String(shown[b].tone));
            EXPECT_EQ(cell(b, row, 8), QLatin1String(shown[b].code));
            EXPECT_EQ(cell(b, row, 11), QLatin1String(shown[b].code));
            // Each default has equal receive and transmit frequencies, so every sampled row
            // follows.
            EXPECT_TRUE(follows(b, row));
        }
    }
    // The record keeps the padded 10-byte text from the file, while the grid cell above shows it
    // trimmed.
    EXPECT_EQ(record(kVlo, 7).rxFreq.bytes(), QByteArray(" 41.0000  "));
    EXPECT_EQ(editor->currentBand(), kVhf);
    // Only the grid of the current band, VHF, is visible.
    for (int b = 0; b < 5; ++b) EXPECT_EQ(grid(b).isVisible(), b == kVhf) << b;
    // Writing the created defaults leaves no unsaved change behind.
    EXPECT_TRUE(editor->sheet().dataSaved);
}

// Writes its own defaults file before opening, so the VHF AM record holds a tone, a code and a
// transmit frequency that differs from its receive frequency.
TEST_F(Worv3844Startup, AnAmDefaultWithToneAndCodeStillStartsOffWithoutCode) {
    std::vector<pattern::ChannelRecord> defaults = pattern::DefaultsFile::createdRecords(worv3844Profile());
    defaults[kVhfAm].rxTone = defaults[kVhfAm].txTone = 5;
    defaults[kVhfAm].rxCode = defaults[kVhfAm].txCode = 023;
    defaults[kVhfAm].txFreq.assign("119.0000");
    ASSERT_TRUE(pattern::DefaultsFile::writeRecords(dir.file("VRK664x"), 1, defaults));
    openEditor();
    for (int row = 1; row <= 200; ++row) {
        // All 200 rows load with the tone Off and no code, whatever the file holds.
        ASSERT_EQ(record(kVhfAm, row).rxTone, pattern::ToneList::kOff) << row;
        ASSERT_EQ(record(kVhfAm, row).txCode, 0) << row;
        // The frequencies alone decide whether the row follows.
        ASSERT_FALSE(follows(kVhfAm, row)) << row;
    }
    switchBand(kVhfAm);
    EXPECT_EQ(panel().boxes().rxToneList->currentIndex(), pattern::ToneList::kOff);
    EXPECT_EQ(panel().boxes().rxCodeBox->text(), QStringLiteral("000"));
    EXPECT_EQ(storedDefaults().at(kVhfAm).rxCode, 023) << "the file stays as it was";
}

TEST_F(Worv3844Startup, ToolbarHelpItemsAndBandOptions) {
    openEditor();
    // The thirteen keys are in toolbar order. Those starting with "blank" are spacers and must be
    // disabled; every other button must be enabled.
    const QStringList keys = {"blank1", "open",  "save", "up",     "down",   "copy",  "blank2",
                              "blank3", "print", "help", "blank4", "blank5", "satcom"};
    const QList<QAction*> buttons = editor->toolbar()->actions();
    ASSERT_EQ(buttons.size(), keys.size());
    for (int i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(buttons[i]->data().toString(), keys[i]);
        EXPECT_EQ(buttons[i]->isEnabled(), !keys[i].startsWith(QLatin1String("blank"))) << keys[i].toStdString();
    }
    EXPECT_EQ(editor->action("tb_satcom")->toolTip(), QStringLiteral("Satcom PRG"));
    // The satcom button shows the editor's own picture of a dish.
    EXPECT_FALSE(editor->action("tb_satcom")->icon().pixmap(24, 24).isNull());
    EXPECT_FALSE(editor->action("mopenhelp")->isEnabled());
    EXPECT_FALSE(editor->action("mpdf")->isEnabled());
    EXPECT_EQ(editor->action("mopenhelp")->text(), QStringLiteral("WORV3844 Help Contents"));
    // The editor's own Select Radio item is ticked.
    ASSERT_NE(editor->action("m_3844"), nullptr);
    EXPECT_TRUE(editor->action("m_3844")->isChecked());

    // The toolbar's help button works although the menu item is disabled.
    editor->commands().toolbarButtonClick(QStringLiteral("help"));
    // The fake shell records every open request, and the help button makes exactly one.
    ASSERT_EQ(services.shell.opened.size(), 1);
    EXPECT_TRUE(services.shell.opened[0].endsWith(QStringLiteral("Vrk664.hlp")));

    // Top to bottom: VLO, VHF AM, VHF, UHF AM, UHF.
    const int order[] = {kVlo, kVhfAm, kVhf, kUhfAm, kUhf};
    // Compares each band option with the one before it in the order. i=1 checks that VLO is above
    // VHF AM, up to i=4, which checks that UHF AM is above UHF.
    for (int i = 1; i < 5; ++i)
        EXPECT_LT(editor->bandOption(order[i - 1])->y(), editor->bandOption(order[i])->y()) << i;
    auto* label = editor->findChild<QLabel*>(QStringLiteral("LabelUHFAM"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("UHF AM"));
    EXPECT_GE(label->width(), label->sizeHint().width()) << "the label shows whole";
}

TEST_F(Worv3844Startup, EveryBandShowsEveryTextWholeInsideItsFrame) {
    openEditor();
    for (int band : {kVhf, kUhf, kVlo, kVhfAm, kUhfAm}) {
        switchBand(band);
        // clippedTexts returns an empty string when no text is cut off. Each band is switched to
        // first, so its own grid and panel are the ones measured.
        EXPECT_EQ(testsupport::clippedTexts(editor.get()), "") << "band " << band;
    }
}

TEST_F(Worv3844Startup, HelpButtonWithoutTheHelpFileSaysSo) {
    openEditor();
    services.shell.result = 2; // the shell found no such file
    editor->commands().toolbarButtonClick(QStringLiteral("help"));
    // The fake shell's result of 2 steers the button into its failure path, and this message is
    // the only one shown.
    EXPECT_EQ(services.messages.shown, QStringList{"Unable to start help file."});
}

// Two radios give a menu of two ports, COM2 and COM5, while the stored menu index 3 lies past the
// last item.
TEST_F(Worv3844Startup, StoredPortBeyondTheMenuChecksNothingAndKeepsThePosition) {
    testsupport::SimulatedRadio first, second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    first.mapAsOnlyPort(2);
    second.mapTo(5);
    std::vector<pattern::ChannelRecord> defaults = pattern::DefaultsFile::createdRecords(worv3844Profile());
    defaults[0].portMenuIndex = 3;
    ASSERT_TRUE(pattern::DefaultsFile::writeRecords(dir.file("VRK664x"), 1, defaults));
    openEditor();
    EXPECT_EQ(editor->transfer().comPortMenu().captions(), (QStringList{"COM2", "COM5"}));
    EXPECT_EQ(editor->transfer().comPortMenu().portNumber(), 1);
    // checkedItem 0 means no item is ticked, and portNumber then falls back to 1.
    EXPECT_EQ(editor->transfer().comPortMenu().checkedItem(), 0);
    // Reading the file again shows that the out-of-range index was kept, not rewritten.
    EXPECT_EQ(storedDefaults().at(0).portMenuIndex, 3);
}

// With no defaults file, the created file takes the single radio's port. COM4 is item 1 of the
// menu, is ticked, and gives port number 4.
TEST_F(Worv3844Startup, CreatedFileTakesTheFirstPortThatOpens) {
    testsupport::SimulatedRadio radio;
    ASSERT_TRUE(radio.isValid());
    radio.mapAsOnlyPort(4);
    openEditor();
    EXPECT_EQ(editor->transfer().comPortMenu().captions(), QStringList{"COM4"});
    EXPECT_EQ(editor->transfer().comPortMenu().portNumber(), 4);
    EXPECT_TRUE(editor->transfer().comPortMenu().isChecked(1));
}

} // namespace
