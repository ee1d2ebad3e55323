// Typing channels into the MQB-744 window: the keystroke tables and the
// frequency checks of the five models, the in-place editor's columns (scan
// lists, codes, the download mark of a typed frequency), and the side panel's
// interlocks and links.

#include "Mqb744Fixture.h"
#include "editors/pattern/data/FreqCheck.h"
#include "editors/pattern/data/FreqTextCases.h"
#include "support/Pasting.h"

#include <QCheckBox>
#include <QComboBox>

using namespace mqb744test;
using testsupport::PasteRoute;

namespace {

TEST(Mqb744FreqText, BoundsAndRewritesOfEachModel) {
    testsupport::expectFreqTexts(
        mqb744::mqb744Profile(),
        {
            {kKlx780, "137.5", true, "137.5000"},     {kKlx780, "174.5", true, "174.5000"},
            {kKlx780, "137.4975", false, "137.4975"}, {kKlx780, "174.5025", false, "174.5025"},
            {kKlx780B, "137.5000", true, "137.5000"}, {kKlx780B, "174.5025", false, "174.5025"},
            {kKlx248, "402.5025", true, "402.5025"},  {kKlx248, "512.5", true, "512.5000"},
            {kKlx248, "402.5", false, "402.5"},       {kKlx248, "512.5025", false, "512.5025"},
            {kKlx11, "65.5", true, "65.5000"},        {kKlx11, "88.5", true, "88.5000"},
            {kKlx11, "65.4975", false, "65.4975"},    {kKlx11, "88.5025", false, "88.5025"},
            {kKlx780, "157.1", true, "157.1000"},     {kKlx780, "157", true, "157.0000"},
            {kKlx84, "41.5", true, "41.5000"},        {kKlx84, "41.00259", true, "41.0025"},
            {kKlx84, " 41.0025", true, "41.0025"},    {kKlx780, "150abc", false, "150abc"},
            {kKlx780, "1 50", false, "1 50"},
        });
}

using Mqb744Entry = Mqb744Fixture;

TEST_F(Mqb744Entry, KeystrokeTablesOfTheFiveModels) {
    openEditor();
    expectFreqKeys({
        {kKlx780, "", "157.1225", "157.1225", 0},
        {kKlx780, "", "2", "", 1},
        {kKlx780, "1", "8", "1", 1},
        {kKlx780, "157.12", "3", "157.12", 1},   // the seventh: 0, 2, 5 or 7
        {kKlx780, "157.122", "0", "157.122", 1}, // after "2" only "5"
        {kKlx780, "157.125", "5", "157.125", 1}, // after "5" only "0"
        {kKlx780, "157.125", "0", "157.1250", 0},
        {kKlx780, "157.0025", "9", "157.0025", 0}, // past the table: the box's limit keeps it out
        {kKlx780B, "", "138.0075", "138.0075", 0},
        {kKlx780B, "", "18", "1", 1},
        {kKlx248, "", "3", "", 1},
        {kKlx248, "", "6", "", 1},
        {kKlx248, "", "403.0125", "403.0125", 0},
        {kKlx84, "", "2", "", 1},
        {kKlx84, "", "6", "", 1},
        {kKlx84, "", "41.0025", "41.0025", 0},
        {kKlx84, "41.002", "0", "41.002", 1},
        // A leading blank moves every rule one place on, the last digit's too.
        {kKlx84, " ", "4", " 4", 0},
        {kKlx84, " ", "2", " ", 1},
        {kKlx84, " 41.002", "0", " 41.002", 1},
        {kKlx84, " 41.00", "5", " 41.005", 0},
        {kKlx11, "", "5", "", 1},
        {kKlx11, "", "9", "", 1},
        {kKlx11, "", "88.5", "88.5", 0},
        {kKlx11, "", "71.0075", "71.0075", 0},
    });
    EXPECT_EQ(typed(panel().boxes().rxFreqBox, QStringLiteral("71.00"), QStringLiteral("\b")), QStringLiteral("71.0"));
}

TEST_F(Mqb744Entry, TheInPlaceEditorReadsTheLastDigitPastALeadingBlank) {
    openEditor();
    switchBand(kKlx84);
    goTo(4, 6);
    EXPECT_EQ(typed(&marker(), QStringLiteral(" 41.002"), QStringLiteral("5")), QStringLiteral("41.0025"));
    EXPECT_EQ(typed(&marker(), QStringLiteral(" 41.002"), QStringLiteral("0")), QStringLiteral("41.002"));
    // An eighth character passes the check, and the validation cuts it.
    EXPECT_EQ(typed(&marker(), QStringLiteral("41.0025"), QStringLiteral("9")), QStringLiteral("41.00259"));
    goTo(5, 6);
    EXPECT_EQ(cell(kKlx84, 4, 6), QStringLiteral("41.0025"));
    EXPECT_EQ(record(kKlx84, 4).rxFreq.trimmed(), QByteArray("41.0025"));
}

TEST_F(Mqb744Entry, EnterValidatesBothBoxesTheTypedSideFirst) {
    openEditor();
    switchBand(kKlx248);
    goTo(5, 4);
    ASSERT_TRUE(follows(kKlx248, 5));
    putAsUsers(panel().boxes().rxFreqBox, QStringLiteral("457.1"));
    putAsUsers(panel().boxes().txFreqBox, QStringLiteral("450.1"));
    // Receive first: the followed row takes the receive frequency.
    enter(panel().boxes().rxFreqBox);
    panel().boxes().rxFreqBox->end(false);
    key(panel().boxes().rxFreqBox, Qt::Key_Return);
    EXPECT_EQ(panel().boxes().rxFreqBox->text(), QStringLiteral("457.1000"));
    EXPECT_EQ(panel().boxes().txFreqBox->text(), QStringLiteral("457.1000"));
    EXPECT_TRUE(follows(kKlx248, 5));

    // Transmit first (and any key there ends the following): each side keeps its own.
    enter(panel().boxes().txFreqBox); // leaving rxFreqBox validates it first
    putAsUsers(panel().boxes().rxFreqBox, QStringLiteral("457.2"));
    putAsUsers(panel().boxes().txFreqBox, QStringLiteral("450.1"));
    panel().boxes().txFreqBox->end(false);
    key(panel().boxes().txFreqBox, Qt::Key_Return);
    EXPECT_EQ(panel().boxes().txFreqBox->text(), QStringLiteral("450.1000"));
    EXPECT_EQ(panel().boxes().rxFreqBox->text(), QStringLiteral("457.2000"));
    EXPECT_FALSE(follows(kKlx248, 5));
}

TEST_F(Mqb744Entry, AnAcceptedTransmitFrequencyNeverLinksTheRow) {
    openEditor();
    switchBand(kKlx780B);
    goTo(5, 4);
    putAsUsers(panel().boxes().txFreqBox, QStringLiteral("150.0000"));
    bool cancel = !panel().checkTxFreq();
    EXPECT_FALSE(follows(kKlx780B, 5));
    // The same texts again: the row still does not follow (the next row store decides).
    putAsUsers(panel().boxes().txFreqBox, QStringLiteral("157.0000"));
    cancel = !panel().checkTxFreq();
    EXPECT_FALSE(cancel);
    EXPECT_FALSE(follows(kKlx780B, 5));
    goTo(6, 4);
    EXPECT_TRUE(follows(kKlx780B, 5));
}

TEST_F(Mqb744Entry, ScanColumnOnAChannelRowAndOnAGuardRow) {
    openEditor();
    switchBand(kKlx248);
    goTo(5, 3);
    struct Step {
        const char* keys;
        const char* shown;
        qint16 bits;
    };
    const Step steps[] = {
        {"\b", "LOCK  ", 0},                                        // Backspace on "LOCK " is dropped
        {"1", "1____", 1},   {"3", "1_3__", 5},  {"3", "1_3__", 5}, // a list already set is dropped
        {"x", "1_3__", 5},   {"\b", "1____", 1},                    // Backspace right after the 3 removes list 3
    };
    for (const Step& s : steps) {
        type(&marker(), QString::fromLatin1(s.keys));
        EXPECT_EQ(marker().text(), QString::fromLatin1(s.shown)) << s.keys;
        EXPECT_EQ(record(kKlx248, 5).scanBits, s.bits) << s.keys;
    }
    EXPECT_EQ(cell(kKlx248, 5, 3).trimmed(), QStringLiteral("1____"));
    EXPECT_TRUE(panel().boxes().scanBoxes[0]->isChecked());

    // On a guard row every list ends as "LOCK ".
    goTo(121, 3);
    type(&marker(), QStringLiteral("24"));
    EXPECT_EQ(marker().text(), QStringLiteral("LOCK "));
    EXPECT_EQ(record(kKlx248, 121).scanBits, 0);
    // ... and so does a ticked scan box.
    panel().boxes().scanBoxes[1]->setFocus();
    QTest::mouseClick(panel().boxes().scanBoxes[1], Qt::LeftButton);
    EXPECT_FALSE(panel().boxes().scanBoxes[1]->isChecked());
    EXPECT_EQ(record(kKlx248, 121).scanBits, 0);
}

TEST_F(Mqb744Entry, CodesOnGuardRowsAndOnTheFirstModel) {
    openEditor();
    // The KLX-780 takes no codes in its grid, typed or pasted; Ctrl+C still passes.
    goTo(5, 11);
    marker().selectAll();
    type(&marker(), QStringLiteral("12"));
    goTo(5, 8);
    marker().selectAll();
    type(&marker(), QStringLiteral("3"));
    goTo(6, 4);
    EXPECT_EQ(record(kKlx780, 5).txCode, 0);
    EXPECT_EQ(record(kKlx780, 5).rxCode, 0);
    EXPECT_TRUE(follows(kKlx780, 5));
    // Nor does a code put in from outside, whichever way (the context menu's
    // Paste is off there).
    for (const PasteRoute route : {PasteRoute::CtrlV, PasteRoute::ShiftInsert, PasteRoute::Drop}) {
        for (const int col : {pattern::kColRxCode, pattern::kColTxCode}) {
            SCOPED_TRACE(testing::Message() << route << ", column " << col);
            goTo(5, col);
            marker().selectAll();
            testsupport::pasteIn(&marker(), route, QStringLiteral("023"));
            EXPECT_EQ(marker().text(), QStringLiteral("000"));
        }
    }
    goTo(6, 4);
    EXPECT_EQ(record(kKlx780, 5).txCode, 0);
    EXPECT_EQ(record(kKlx780, 5).rxCode, 0);

    // Other models: a key in a guard row's receive code hides the editor; its
    // transmit code is typed like any other.
    switchBand(kKlx11);
    goTo(122, 8);
    ASSERT_TRUE(marker().isVisible());
    type(&marker(), QStringLiteral("1"));
    EXPECT_FALSE(marker().isVisible());
    goTo(122, 11);
    marker().selectAll();
    type(&marker(), QStringLiteral("023"));
    goTo(122, 4);
    EXPECT_EQ(record(kKlx11, 122).txCode, 023);
    EXPECT_EQ(record(kKlx11, 122).rxCode, 0);
    EXPECT_FALSE(follows(kKlx11, 122));
}

TEST_F(Mqb744Entry, TheDownloadMarkFollowsATypedFrequencyOnly) {
    openEditor();
    switchBand(kKlx248);
    goTo(5, 6);
    goTo(6, 6); // placements alone
    EXPECT_EQ(marks(kKlx248, 5, 6), QStringLiteral("00"));
    marker().selectAll();
    type(&marker(), QStringLiteral("457.125"));
    EXPECT_EQ(cell(kKlx248, 6, 1), QStringLiteral("1"));
    type(&marker(), QStringLiteral("\b\b\b000"));
    EXPECT_EQ(marker().text(), QStringLiteral("457.000"));
    type(&marker(), QStringLiteral("0"));
    EXPECT_EQ(cell(kKlx248, 6, 1), QStringLiteral("0")); // the stored frequency again
}

TEST_F(Mqb744Entry, AHalfTypedFrequencyKeepsItsRow) {
    openEditor();
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_Up}) {
        goTo(5, 6);
        marker().selectAll();
        type(&marker(), QStringLiteral("1"));
        const int before = beeps();
        QTest::keyClick(&marker(), k);
        EXPECT_EQ(grid(kKlx780).currentRow(), 5);
        EXPECT_EQ(beeps() - before, 1);
        marker().setText(QStringLiteral("157.0000"));
        QTest::keyClick(&marker(), k);
        EXPECT_EQ(grid(kKlx780).currentRow(), k == Qt::Key_Down ? 6 : 4);
    }
}

TEST_F(Mqb744Entry, PastedDescriptionsPassTheKeyRulesAndFrequenciesGoInWholeOrNotAtAll) {
    openEditor();
    goTo(4, 4);
    panel().boxes().descriptionBox->setFocus();
    panel().boxes().descriptionBox->selectAll();
    panel().boxes().descriptionBox->insertFromOutside(QStringLiteral("ab;c-1"));
    EXPECT_EQ(panel().boxes().descriptionBox->text(), QStringLiteral("ABC-1"));
    EXPECT_EQ(cell(kKlx780, 4, 4), QStringLiteral("ABC-1"));

    // "150abc" dropped into a frequency box is refused whole, not quietly cut
    // to another value: the box keeps its text.  "150.4" goes in whole and
    // is judged when the box is left.
    panel().boxes().rxFreqBox->setText(QString());
    panel().boxes().rxFreqBox->setFocus();
    panel().boxes().rxFreqBox->insertFromOutside(QStringLiteral("150abc"));
    EXPECT_EQ(panel().boxes().rxFreqBox->text(), QString());
    panel().boxes().rxFreqBox->insertFromOutside(QStringLiteral("150.4"));
    EXPECT_EQ(panel().boxes().rxFreqBox->text(), QStringLiteral("150.4"));
    const int before = beeps();
    leave(panel().boxes().rxFreqBox);
    EXPECT_FALSE(focused(panel().boxes().rxFreqBox));
    EXPECT_EQ(beeps(), before);
    EXPECT_EQ(panel().boxes().rxFreqBox->text(), QStringLiteral("150.4000"));
}

TEST_F(Mqb744Entry, AFailedModeCheckHoldsTheRowUntilItsFrequencyPasses) {
    openEditor();
    switchBand(kKlx248);
    goTo(5, 4);
    putAsUsers(panel().boxes().rxFreqBox, QStringLiteral("300.0000"));
    panel().boxes().modeList->setCurrentIndex(0);
    EXPECT_TRUE(editor->sheet().freqCheckFailed);
    goTo(5, 6);
    EXPECT_EQ(record(kKlx248, 5).rxFreq.trimmed(), QByteArray("457.0000")); // nothing stored
    putAsUsers(panel().boxes().rxFreqBox, QStringLiteral("450.0000"));
    panel().checkRxFreq();
    EXPECT_FALSE(editor->sheet().freqCheckFailed);
    goTo(6, 4);
    EXPECT_EQ(record(kKlx248, 5).rxFreq.trimmed(), QByteArray("450.0000"));
}

TEST_F(Mqb744Entry, SidePanelInterlocksAndLinks) {
    openEditor();
    switchBand(kKlx248);
    goTo(5, 4);
    auto& p = panel().boxes();
    // A tone on a followed row: both codes "000", the transmit tone copied.
    p.rxToneList->setCurrentIndex(5);
    EXPECT_EQ(p.rxCodeBox->text(), QStringLiteral("000"));
    EXPECT_EQ(p.txToneList->currentIndex(), 5);
    EXPECT_EQ(record(kKlx248, 5).rxTone, 5);
    EXPECT_EQ(cell(kKlx248, 5, 10).trimmed(), p.txToneList->currentText());
    // A code typed on that side turns its tone off at the first key.
    enter(p.rxCodeBox);
    type(p.rxCodeBox, QStringLiteral("0"));
    EXPECT_EQ(p.rxToneList->currentIndex(), 63);
    type(p.rxCodeBox, QStringLiteral("8")); // refused with a beep
    EXPECT_EQ(p.rxCodeBox->text(), QStringLiteral("0"));
    EXPECT_EQ(beeps(), 1);

    // Enter in rxCodeBox on a followed row with both tones off copies the code.
    goTo(7, 4);
    ASSERT_TRUE(follows(kKlx248, 7));
    enter(p.rxCodeBox);
    type(p.rxCodeBox, QStringLiteral("012"));
    key(p.rxCodeBox, Qt::Key_Return);
    EXPECT_EQ(p.txCodeBox->text(), QStringLiteral("012"));
    EXPECT_EQ(cell(kKlx248, 7, 11).trimmed(), QStringLiteral("012"));

    // A transmit tone other than the receive one ends the following; the "0"
    // typed into the code before it is the row's own code, no change.
    goTo(9, 4);
    ASSERT_TRUE(follows(kKlx248, 9));
    enter(p.txCodeBox);
    type(p.txCodeBox, QStringLiteral("0"));
    p.txToneList->setCurrentIndex(3);
    EXPECT_FALSE(follows(kKlx248, 9));
}

TEST_F(Mqb744Entry, ChannelLabelsOfTheModels) {
    openEditor();
    struct Case {
        int model;
        int row;
        const char* label;
    };
    const Case cases[] = {{kKlx780, 1, "001"},   {kKlx780, 100, "100"}, {kKlx780, 101, "GD1"}, {kKlx780, 102, "GD2"},
                          {kKlx248, 120, "120"}, {kKlx248, 121, "GD1"}, {kKlx11, 122, "GD2"}};
    for (const Case& c : cases) {
        if (editor->currentBand() != c.model) switchBand(c.model);
        goTo(c.row, 4);
        EXPECT_EQ(panel().boxes().channelBox->text(), QLatin1String(c.label)) << c.model << ' ' << c.row;
    }
}

} // namespace
