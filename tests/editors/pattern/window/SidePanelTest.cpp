#include "SidePanelFixture.h"
#include "editors/pattern/data/ValueCodes.h"
#include "support/WidgetChecks.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRadioButton>

#include <functional>
#include <string>
#include <utility>

using testsupport::SidePanelFixture;

namespace {

using SidePanelTest = SidePanelFixture;

constexpr int kOff = 63;

TEST_F(SidePanelTest, ToneListsOpenTenRowsHigh) {
    EXPECT_EQ(testsupport::openListRows(panel().boxes().rxToneList), 10);
    EXPECT_EQ(testsupport::openListRows(panel().boxes().txToneList), 10);
    EXPECT_EQ(testsupport::openListRows(panel().boxes().modeList), 2);
}

TEST_F(SidePanelTest, ShowsTheChannelLabelOfEveryRowAndTakesNoKeys) {
    struct Case {
        int band;
        int row;
        const char* label;
    };
    const Case cases[] = {{0, 1, "001"}, {0, 200, "200"}, {0, 201, "GD1"}, {0, 202, "GD2"},
                          {1, 1, "001"}, {1, 199, "199"}, {1, 200, "200"}};
    for (const Case& c : cases) {
        if (editor->currentBand() != c.band) switchBand(c.band);
        goTo(c.row, 2);
        EXPECT_EQ(panel().boxes().channelBox->text(), QLatin1String(c.label)) << c.band << "/" << c.row;
    }
    type(panel().boxes().channelBox, QStringLiteral("12a"));
    key(panel().boxes().channelBox, Qt::Key_Backspace);
    key(panel().boxes().channelBox, Qt::Key_Delete);
    EXPECT_EQ(panel().boxes().channelBox->text(), QStringLiteral("200"));
    EXPECT_EQ(beeps(), 0);
}

TEST_F(SidePanelTest, DescriptionIsUpperCasedFilteredAndMirroredIntoTheGrid) {
    goTo(3, 2);
    enter(panel().boxes().descriptionBox);
    type(panel().boxes().descriptionBox, QStringLiteral("ab*c-1 "));
    typeChar(panel().boxes().descriptionBox, QChar(0xE9));
    type(panel().boxes().descriptionBox, QStringLiteral("/xyzw"));
    EXPECT_EQ(panel().boxes().descriptionBox->text(), QStringLiteral("ABC-1 /XY")); // nine characters at most
    EXPECT_EQ(cell(0, 3, 4), QStringLiteral("ABC-1 /XY"));
    EXPECT_EQ(beeps(), 0);

    // Pasted and dropped text passes the same rules.
    panel().boxes().descriptionBox->setText(QString());
    QGuiApplication::clipboard()->setText(QString::fromUtf8("ab#\xC3\xA9z"));
    panel().boxes().descriptionBox->pasteText();
    EXPECT_EQ(panel().boxes().descriptionBox->text(), QStringLiteral("ABZ"));
    EXPECT_EQ(cell(0, 3, 4), QStringLiteral("ABZ"));

    // The record takes it when the row is stored.
    goTo(4, 2);
    EXPECT_EQ(record(0, 3).description.trimmed(), QByteArray("ABZ"));
    EXPECT_EQ(cell(0, 3, 1), QStringLiteral("0")); // a description does not mark the row
}

TEST_F(SidePanelTest, CodesAndTonesExcludeEachOther) {
    goTo(5, 2);
    auto& p = panel().boxes();
    // A code, even partly typed or emptied, turns the tone off.
    struct Case {
        const char* typed;
        bool selectAll;
        const char* code;
    };
    const Case cases[] = {{"1", true, "1"}, {"", false, "00"}};
    for (const Case& c : cases) {
        p.rxToneList->setCurrentIndex(0); // 67.0
        ASSERT_EQ(p.rxCodeBox->text(), QStringLiteral("000"));
        ASSERT_EQ(cell(0, 5, 7).trimmed(), QStringLiteral("67.0"));
        p.rxCodeBox->setFocus();
        if (c.selectAll)
            p.rxCodeBox->selectAll();
        else
            p.rxCodeBox->setSelStart(3);
        if (*c.typed)
            type(p.rxCodeBox, QLatin1String(c.typed));
        else
            key(p.rxCodeBox, Qt::Key_Backspace);
        EXPECT_EQ(p.rxToneList->currentText(), QStringLiteral("Off")) << c.typed;
        EXPECT_EQ(cell(0, 5, 7).trimmed(), QStringLiteral("Off"));
        EXPECT_EQ(record(0, 5).rxTone, kOff);
        EXPECT_EQ(cell(0, 5, 8).trimmed(), QLatin1String(c.code));
        p.rxCodeBox->setText(QStringLiteral("000"));
    }
    // Only the exact "000" leaves a tone alone; a tone turns the code to "000".
    p.rxCodeBox->setText(QStringLiteral("023"));
    p.rxToneList->setCurrentIndex(0);
    EXPECT_EQ(p.rxCodeBox->text(), QStringLiteral("000"));
    EXPECT_EQ(cell(0, 5, 8).trimmed(), QStringLiteral("000"));
    EXPECT_EQ(record(0, 5).rxTone, 0);

    // The code boxes take octal digits only, and refuse others with a beep.
    p.rxCodeBox->setFocus();
    p.rxCodeBox->selectAll();
    type(p.rxCodeBox, QStringLiteral("8a9"));
    EXPECT_EQ(p.rxCodeBox->text(), QStringLiteral("000"));
    EXPECT_EQ(beeps(), 3);
    type(p.txCodeBox, QStringLiteral("x"));
    EXPECT_EQ(beeps(), 4);

    // The transmit side alike.
    p.txToneList->setCurrentIndex(11); // 100.0
    p.txCodeBox->setFocus();
    p.txCodeBox->selectAll();
    type(p.txCodeBox, QStringLiteral("7"));
    EXPECT_EQ(p.txToneList->currentText(), QStringLiteral("Off"));
    EXPECT_EQ(record(0, 5).txTone, kOff);
    EXPECT_EQ(cell(0, 5, 11).trimmed(), QStringLiteral("7"));
}

TEST_F(SidePanelTest, ReceiveEditsReachTheTransmitSideWhileTheRowFollows) {
    auto& p = panel().boxes();
    goTo(7, 2);
    ASSERT_TRUE(follows(0, 7));

    // A receive tone chosen: the transmit tone takes it, and the row no longer follows.
    p.rxToneList->setCurrentIndex(11);
    EXPECT_EQ(p.txToneList->currentText(), QStringLiteral("100.0"));
    EXPECT_EQ(cell(0, 7, 10).trimmed(), QStringLiteral("100.0"));
    EXPECT_EQ(record(0, 7).txTone, 11);
    EXPECT_FALSE(follows(0, 7));
    // Storing the row computes it afresh.
    goTo(8, 2);
    EXPECT_TRUE(follows(0, 7));

    // Both tones off: leaving the receive code copies it to the transmit code.
    goTo(9, 2);
    p.rxCodeBox->setFocus();
    p.rxCodeBox->selectAll();
    type(p.rxCodeBox, QStringLiteral("023"));
    leave(p.rxCodeBox);
    EXPECT_EQ(p.txCodeBox->text(), QStringLiteral("023"));
    EXPECT_EQ(cell(0, 9, 11).trimmed(), QStringLiteral("023"));

    // A receive tone of 67.0 on a following row: the first code key turns both
    // tones off, the row goes on following, and leaving gives the transmit
    // side the code too.
    goTo(10, 7);
    grid(0).pickListEntry(10, 7, 0);
    goTo(11, 2);
    goTo(10, 2);
    ASSERT_TRUE(follows(0, 10));
    ASSERT_EQ(p.txToneList->currentText(), QStringLiteral("67.0"));
    p.rxCodeBox->setFocus();
    p.rxCodeBox->selectAll();
    type(p.rxCodeBox, QStringLiteral("4"));
    EXPECT_EQ(p.rxToneList->currentText(), QStringLiteral("Off"));
    EXPECT_EQ(p.txToneList->currentText(), QStringLiteral("Off"));
    EXPECT_EQ(cell(0, 10, 10).trimmed(), QStringLiteral("Off"));
    EXPECT_TRUE(follows(0, 10));
    leave(p.rxCodeBox);
    EXPECT_EQ(p.txCodeBox->text(), QStringLiteral("4"));
    EXPECT_EQ(cell(0, 10, 11).trimmed(), QStringLiteral("4"));
}

// A transmit code typed in its cell, the cell left for the side panel: a
// receive code typed next stays on the receive side.
TEST_F(SidePanelTest, ATransmitCodeTypedInItsCellIsNotOverwrittenByTheReceiveCode) {
    auto& p = panel().boxes();
    goTo(16, 11);
    marker().selectAll();
    type(&marker(), QStringLiteral("023"));
    QTest::mouseClick(p.rxCodeBox, Qt::LeftButton);
    p.rxCodeBox->selectAll();
    type(p.rxCodeBox, QStringLiteral("45"));
    leave(p.rxCodeBox);
    EXPECT_EQ(p.txCodeBox->text(), QStringLiteral("023"));
    EXPECT_EQ(cell(0, 16, 11).trimmed(), QStringLiteral("023"));
    goTo(17, 2);
    EXPECT_EQ(record(0, 16).txCode, 023);
    EXPECT_EQ(record(0, 16).rxCode, 045);
}

TEST_F(SidePanelTest, ScanBoxesSetTheListsButNotOnGuardRows) {
    auto& p = panel().boxes();
    goTo(2, 2);
    QTest::mouseClick(p.scanBoxes[2], Qt::LeftButton);
    QTest::mouseClick(p.scanBoxes[0], Qt::LeftButton);
    EXPECT_EQ(record(0, 2).scanBits, 5);
    EXPECT_EQ(cell(0, 2, 3), QStringLiteral("1_3__"));
    // Setting the boxes from code never feeds back into the record.
    record(0, 2).scanBits = 16;
    panel().showScanLists();
    EXPECT_EQ(record(0, 2).scanBits, 16);
    EXPECT_TRUE(p.scanBoxes[4]->isChecked());
    EXPECT_FALSE(p.scanBoxes[0]->isChecked());

    goTo(201, 2);
    const QString scanCell = cell(0, 201, 3);
    QTest::mouseClick(p.scanBoxes[1], Qt::LeftButton);
    for (QCheckBox* sm : p.scanBoxes) EXPECT_FALSE(sm->isChecked());
    EXPECT_EQ(record(0, 201).scanBits, 0);
    EXPECT_EQ(cell(0, 201, 3), scanCell);

    // The VHF band's guard rows only: UHF's last rows are ordinary.
    switchBand(1);
    goTo(200, 2);
    QTest::mouseClick(p.scanBoxes[1], Qt::LeftButton);
    EXPECT_EQ(record(1, 200).scanBits, 2);
}

TEST_F(SidePanelTest, GuardRowsKeepTheReceiveToneAndCodeOfTheRowBefore) {
    auto& p = panel().boxes();
    // The guard records hold a receive tone and code of their own, which
    // their lines do not carry.
    for (int row : {201, 202}) {
        record(0, row).rxTone = 5;
        record(0, row).rxCode = 0123;
    }
    goTo(200, 2);
    p.rxToneList->setCurrentIndex(11);
    goTo(201, 2);
    EXPECT_EQ(p.channelBox->text(), QStringLiteral("GD1"));
    EXPECT_EQ(p.rxToneList->currentText(), QStringLiteral("100.0"));
    EXPECT_EQ(p.rxCodeBox->text(), QStringLiteral("000"));
    EXPECT_EQ(cell(0, 201, 7), QString());
    // A code on the row before stays in the box too.
    goTo(200, 2);
    enter(p.rxCodeBox);
    type(p.rxCodeBox, QStringLiteral("023"));
    leave(p.rxCodeBox);
    goTo(202, 2);
    EXPECT_EQ(p.channelBox->text(), QStringLiteral("GD2"));
    EXPECT_EQ(p.rxToneList->currentText(), QStringLiteral("Off"));
    EXPECT_EQ(p.rxCodeBox->text(), QStringLiteral("023"));
    goTo(199, 2);
    EXPECT_EQ(p.rxToneList->currentText(), QStringLiteral("Off"));
    EXPECT_EQ(p.rxCodeBox->text(), QStringLiteral("000"));
}

TEST_F(SidePanelTest, FrequencyBoxesCheckKeysAndValuesOnBothBands) {
    auto& p = panel().boxes();
    goTo(6, 2);
    // Typed keys: each refused key beeps and is dropped.
    enter(p.rxFreqBox);
    type(p.rxFreqBox, QStringLiteral("2157.00205"));
    EXPECT_EQ(p.rxFreqBox->text(), QStringLiteral("157.0025"));
    EXPECT_EQ(beeps(), 2); // "2" at position 1 and "0" at position 8

    struct Bound {
        int band;
        const char* text;
        bool accepted;
        const char* after;
    };
    const Bound bounds[] = {
        {0, "137.5000", true, "137.5000"},  {0, "137.4999", false, "137.4999"}, {0, "157.1", true, "157.1000"},
        {0, "137.0000", false, "137.0000"}, {1, "402.5025", true, "402.5025"},  {1, "512.5025", false, "512.5025"},
        {1, "402.5000", false, "402.5000"}, {1, "512.5", true, "512.5000"},
    };
    for (const Bound& b : bounds) {
        if (editor->currentBand() != b.band) {
            // A refused text would hold the band: the box is put right first.
            p.rxFreqBox->setText(p.txFreqBox->text());
            switchBand(b.band);
            ASSERT_EQ(editor->currentBand(), b.band);
        }
        enter(p.rxFreqBox);
        p.rxFreqBox->insert(QLatin1String(b.text)); // as typed, past the key rules
        const int before = beeps();
        leave(p.rxFreqBox);
        EXPECT_EQ(p.rxFreqBox->text(), QLatin1String(b.after)) << b.text;
        EXPECT_EQ(focused(p.rxFreqBox), !b.accepted) << b.text;
        EXPECT_EQ(beeps() - before, b.accepted ? 0 : 1) << b.text;
    }
}

TEST_F(SidePanelTest, CtrlVIsARefusedKeyAndADropGoesInWholeOrNotAtAll) {
    auto& p = panel().boxes();
    goTo(6, 2);
    // Ctrl+V is a character like any other where a rule stands: refused.
    QGuiApplication::clipboard()->setText(QStringLiteral("150.0000"));
    int expectedBeeps = 0;
    for (platform::TextBox* box : {p.rxFreqBox, p.txFreqBox, p.rxCodeBox, p.txCodeBox}) {
        const QString before = box->text();
        enter(box);
        key(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), before) << box->objectName().toStdString();
        EXPECT_EQ(beeps(), ++expectedBeeps) << box->objectName().toStdString();
    }

    // A dropped "1 50" holds a blank no frequency holds: it is refused whole,
    // with a beep, and the box keeps its text, not cut to "150".  What goes
    // in whole is judged on leaving.
    enter(p.rxFreqBox);
    p.rxFreqBox->setText(QString());
    QMimeData mime;
    mime.setText(QStringLiteral("1 50"));
    p.rxFreqBox->insertFromOutside(mime.text());
    EXPECT_EQ(p.rxFreqBox->text(), QString());
    EXPECT_EQ(beeps(), ++expectedBeeps);
    p.rxFreqBox->insertFromOutside(QStringLiteral("150"));
    EXPECT_EQ(p.rxFreqBox->text(), QStringLiteral("150"));
    leave(p.rxFreqBox);
    EXPECT_FALSE(focused(p.rxFreqBox));
    EXPECT_EQ(beeps(), expectedBeeps);
    EXPECT_EQ(p.rxFreqBox->text(), QStringLiteral("150.0000"));
}

TEST_F(SidePanelTest, EnterValidatesTheTypedSideFirst) {
    auto& p = panel().boxes();
    goTo(15, 2);
    ASSERT_TRUE(follows(0, 15));
    // Receive first: the receive text is formatted and copied before the
    // transmit box is checked, so the row goes on following.
    enter(p.rxFreqBox);
    type(p.rxFreqBox, QStringLiteral("157.1"));
    key(p.rxFreqBox, Qt::Key_Return);
    EXPECT_EQ(p.rxFreqBox->text(), QStringLiteral("157.1000"));
    EXPECT_EQ(p.txFreqBox->text(), QStringLiteral("157.1000"));
    EXPECT_EQ(cell(0, 15, 9).trimmed(), QStringLiteral("157.1000"));
    EXPECT_TRUE(follows(0, 15));
    // Transmit first: the transmit text differs when it is checked.
    enter(p.txFreqBox);
    type(p.txFreqBox, QStringLiteral("157.2"));
    key(p.txFreqBox, Qt::Key_Return);
    EXPECT_EQ(p.txFreqBox->text(), QStringLiteral("157.2000"));
    EXPECT_EQ(p.rxFreqBox->text(), QStringLiteral("157.1000"));
    EXPECT_FALSE(follows(0, 15));
    EXPECT_EQ(beeps(), 0);
    // Leaving the transmit box with the receive text makes the row follow.
    enter(p.txFreqBox);
    type(p.txFreqBox, QStringLiteral("157.1"));
    leave(p.txFreqBox);
    EXPECT_TRUE(follows(0, 15));
}

TEST_F(SidePanelTest, FailedModeCheckHoldsStoringOnlyWhileTheFrequencyShows) {
    auto& p = panel().boxes();
    goTo(20, 2);
    // The mode picked (as a shortcut picks it) while the receive box holds a
    // frequency the user typed and no check has passed yet.
    enter(p.rxFreqBox);
    type(p.rxFreqBox, QStringLiteral("1"));
    const int before = beeps();
    p.modeList->setCurrentIndex(0);
    EXPECT_TRUE(editor->sheet().freqCheckFailed);
    EXPECT_EQ(beeps() - before, 1);
    EXPECT_EQ(cell(0, 20, 5).trimmed(), QStringLiteral("n"));
    // Nothing of the row is stored while the failed frequency shows.
    editor->channelGrid().storeEditedShownRow();
    EXPECT_EQ(record(0, 20).mode, 1);
    EXPECT_EQ(record(0, 20).rxFreq.trimmed(), QByteArray("157.0000"));

    // A later successful check of both boxes ends it, and the row is stored.
    type(p.rxFreqBox, QStringLiteral("60"));
    leave(p.rxFreqBox);
    EXPECT_FALSE(editor->sheet().freqCheckFailed);
    goTo(21, 2);
    EXPECT_EQ(record(0, 20).mode, 0);
    EXPECT_EQ(record(0, 20).rxFreq.trimmed(), QByteArray("160.0000"));
    // A pick on a row whose frequencies the user left as they were is stored.
    p.modeList->setCurrentIndex(0);
    EXPECT_FALSE(editor->sheet().freqCheckFailed);
    goTo(22, 2);
    EXPECT_EQ(record(0, 21).mode, 0);
}

TEST_F(SidePanelTest, MovingToARowOfAnotherModeChecksTheFrequenciesAgain) {
    auto& p = panel().boxes();
    goTo(30, 5);
    grid(0).pickListEntry(30, 5, 1); // narrow
    EXPECT_EQ(p.modeList->currentIndex(), 0);
    goTo(31, 2);
    EXPECT_EQ(record(0, 30).mode, 0);
    EXPECT_EQ(p.modeList->currentIndex(), 1);
    goTo(30, 2);
    EXPECT_EQ(p.modeList->currentIndex(), 0);
    EXPECT_FALSE(editor->sheet().freqCheckFailed);
    EXPECT_EQ(beeps(), 0);
}

TEST_F(SidePanelTest, AfterABandSwitchTheShownFrequenciesAreNotWrittenButTypedOnesAre) {
    auto& p = panel().boxes();
    switchBand(1);
    EXPECT_EQ(p.rxFreqBox->text(), QStringLiteral("457.0000"));
    EXPECT_EQ(cell(1, 1, 6), QStringLiteral("457.0000 "));
    EXPECT_EQ(p.channelBox->text(), QStringLiteral("001"));
    EXPECT_FALSE(marker().isVisible());
    enter(p.rxFreqBox);
    type(p.rxFreqBox, QStringLiteral("450.1"));
    EXPECT_EQ(cell(1, 1, 6), QStringLiteral("450.1"));
}

} // namespace
