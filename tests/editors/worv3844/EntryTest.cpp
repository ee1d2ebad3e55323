// Entry in the WORV-3844 window: the band switch with its boxes and caption,
// the keystroke and leaving checks of every band (the AM bands' tables come
// from their limits), and the numbering of Set Channels to Default.

#include "Worv3844Fixture.h"

#include <QComboBox>

using namespace worv3844test;

namespace {

using Worv3844Entry = Worv3844Fixture;

// isVisibleTo asks whether the widget would show once the window shows, whether or not the window
// is shown itself, so the box checks below depend only on what the band switch hides.
bool visible(QWidget* w, QWidget* window) { return w->isVisibleTo(window); }

TEST_F(Worv3844Entry, BandSwitchShowsTheBandsBoxesLimitAndFileName) {
    openEditor();
    // Only UHF is given a file name, so the caption ends in "  -  uhf.344" on that band alone and
    // is the bare head on the other four.
    editor->sheet().bandFileName[kUhf] = QStringLiteral("uhf.344");
    const QString head = QStringLiteral("Chanmira / WORV-3844 / WORV-5944 / WORV-5844 [v.1.32]");
    for (int band : {kVhfAm, kVlo, kUhf, kUhfAm, kVhf}) {
        SCOPED_TRACE(band);
        switchBand(band);
        ASSERT_EQ(editor->currentBand(), band);
        // In this test the mode list is enabled, and the tone lists and code boxes are visible, on
        // VHF, VLO and UHF only; both AM bands turn them off.
        const bool tones = band != kVhfAm && band != kUhfAm;
        EXPECT_EQ(panel().boxes().modeList->isEnabled(), tones);
        for (QWidget* box :
             {static_cast<QWidget*>(panel().boxes().rxToneList), static_cast<QWidget*>(panel().boxes().txToneList),
              static_cast<QWidget*>(panel().boxes().rxCodeBox), static_cast<QWidget*>(panel().boxes().txCodeBox)})
            EXPECT_EQ(visible(box, editor.get()), tones) << box->objectName().toStdString();
        // A VLO value such as "50.5000" has seven characters, against the eight of "174.5000" on
        // the other bands.
        EXPECT_EQ(panel().boxes().rxFreqBox->maxLength(), band == kVlo ? 7 : 8);
        EXPECT_EQ(editor->windowTitle(), band == kUhf ? head + QStringLiteral("  -  uhf.344") : head);
        // Of the five grids, only the current band's is visible.
        for (int b = 0; b < 5; ++b) EXPECT_EQ(grid(b).isVisible(), b == band) << b;
        // Each band switch leaves channel 001 in the channel box.
        EXPECT_EQ(panel().boxes().channelBox->text(), QStringLiteral("001"));
    }
}

TEST_F(Worv3844Entry, KeystrokesOfEveryBand) {
    // In each entry below, the last field is 1 exactly where the text after the key is the text
    // before it. On VHF, for example, "157.012" takes "5" but refuses "0".
    openEditor();
    // The AM bands' tables follow from their limits: VHF AM "1", "1"-"3", a
    // digit; UHF AM "2"-"4", a digit, a digit.
    expectFreqKeys({
        {kVhf, "", "1", "1", 0},
        {kVhf, "", "2", "", 1},
        {kVhf, "1", "8", "1", 1},
        {kVhf, "157.012", "0", "157.012", 1},
        {kVhf, "157.012", "5", "157.0125", 0},
        {kUhf, "", "4", "4", 0},
        {kUhf, "", "3", "", 1},
        {kVlo, "", "4", "4", 0},
        {kVlo, "", "2", "", 1},
        {kVlo, "", "6", "", 1},
        {kVhfAm, "", "1", "1", 0},
        {kVhfAm, "", "2", "", 1},
        {kVhfAm, "1", "2", "12", 0},
        {kVhfAm, "1", "4", "1", 1},
        {kVhfAm, "12", "7", "127", 0},
        {kUhfAm, "", "2", "2", 0},
        {kUhfAm, "", "4", "4", 0},
        {kUhfAm, "", "5", "", 1},
        {kUhfAm, "", "1", "", 1},
        {kUhfAm, "3", "9", "39", 0},
    });
}

TEST_F(Worv3844Entry, LeavingChecksEachBandsLimits) {
    openEditor();
    struct Case {
        int band;
        const char* text;
        bool accepted;
    };
    // Most cases sit on a band's edge. VHF takes 174.5000 but refuses 174.5025, and UHF refuses
    // 402.5000 but takes 402.5025.
    const Case cases[] = {
        {kVhf, "174.5000", true},    {kVhf, "174.5025", false},  {kVhfAm, "117.5000", true},
        {kVhfAm, "137.5000", false}, {kVhfAm, "118.0000", true}, {kUhfAm, "224.5000", false},
        {kUhfAm, "400.5000", true},  {kUhfAm, "300.0125", true}, {kUhf, "402.5000", false},
        {kUhf, "402.5025", true},    {kVlo, "50.5000", true},    {kVlo, "50.5025", false},
        {kVlo, "41.0123", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "band " << c.band << " " << c.text);
        if (editor->currentBand() != c.band) {
            // Before leaving the band, the receive box is given the transmit box's text, so the
            // previous case's text, possibly a refused one, is gone from it when the switch
            // happens.
            panel().boxes().rxFreqBox->setText(panel().boxes().txFreqBox->text());
            switchBand(c.band);
            ASSERT_EQ(editor->currentBand(), c.band);
        }
        // Set as a paste would: the keystroke rule plays no part.
        putAsUsers(panel().boxes().rxFreqBox, QString::fromLatin1(c.text));
        // checkRxFreq is true when the band accepts the value, so cancel is set exactly for
        // refused values.
        const bool cancel = !panel().checkRxFreq();
        EXPECT_EQ(cancel, !c.accepted);
    }
}

TEST_F(Worv3844Entry, SetChannelsToDefaultNumbersTheDescriptions) {
    openEditor();
    struct Case {
        const char* first;
        const char* row2;
        const char* row200;
    };
    // The trailing number counts up one per row, and the result is cut to nine characters. "CH 07"
    // gives 8 on row 2 and 7+199=206 on row 200. "ABCDE 999" gives 1000, cut to "ABCDE 100", and
    // 1198, cut to "ABCDE 119".
    const Case cases[] = {
        {"CHAN 1", "CHAN 2", "CHAN 200"},
        {"CH 07", "CH 8", "CH 206"},
        {"12", "13", "211"},
        {"CH  5", "CH  6", "CH  204"},
        {"CH -2", "CH -1", "CH 197"},
        {"FIRE D 3", "FIRE D 3", "FIRE D 3"},
        {"CHANNEL 9", "CHANNEL 1", "CHANNEL 2"}, // the nine characters a channel line carries
        {"ABCDE 999", "ABCDE 100", "ABCDE 119"},
        {"", "", ""},
    };
    // Only VHF AM is filled, so the closing checks can show that VHF and UHF AM still hold "CHAN
    // 2".
    switchBand(kVhfAm);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        goTo(1, pattern::kColDescription);
        marker().selectAll();
        // Typing an empty string would leave the selected text in place, so the empty case removes
        // it with Delete.
        if (*c.first)
            type(&marker(), QString::fromLatin1(c.first));
        else
            key(&marker(), Qt::Key_Delete);
        // Here tb_copy fills rows 2 to 200 from the description on row 1.
        trigger("tb_copy");
        EXPECT_EQ(cell(kVhfAm, 2, pattern::kColDescription), QString::fromLatin1(c.row2));
        // Cells and records alike hold what a channel line carries.
        EXPECT_EQ(cell(kVhfAm, 200, pattern::kColDescription), QString::fromLatin1(c.row200));
        EXPECT_EQ(record(kVhfAm, 2).description.trimmed(), QByteArray(c.row2));
        EXPECT_EQ(record(kVhfAm, 200).description.trimmed(), QByteArray(c.row200));
    }
    // The other bands are untouched.
    EXPECT_EQ(cell(kVhf, 2, pattern::kColDescription), QStringLiteral("CHAN 2"));
    EXPECT_EQ(cell(kUhfAm, 2, pattern::kColDescription), QStringLiteral("CHAN 2"));
}

TEST_F(Worv3844Entry, ScanBoxClickedAfterASaveChangesOnlyTheRowShown) {
    openEditor();
    switchBand(kUhfAm);
    goTo(3, pattern::kColDescription);
    services.fileDialogs.saveAnswers.push_back(dir.file("am.344"));
    trigger("mnuSave");
    // The save writes 200 CR LF lines, one per channel row.
    ASSERT_EQ(readFile("am.344").count("\r\n"), 200);
    // The second scan box is bit 0b10, which the scan column shows as "_2___".
    QTest::mouseClick(panel().boxes().scanBoxes[1], Qt::LeftButton);
    EXPECT_EQ(record(kUhfAm, 3).scanBits, 0b10);
    EXPECT_EQ(cell(kUhfAm, 3, pattern::kColScan).trimmed(), QStringLiteral("_2___"));
    for (int row : {1, 2, 4, 200}) EXPECT_EQ(record(kUhfAm, row).scanBits, 0) << row;
}

} // namespace
