#include "SidePanelFixture.h"
#include "editors/pattern/data/ValueCodes.h"
#include "support/WidgetChecks.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRadioButton>

using testsupport::SidePanelFixture;

namespace {

using SidePanelTest = SidePanelFixture;

constexpr int kOff = 63;

TEST_F(SidePanelTest, ToneListsOpenTenRowsHigh) {
    EXPECT_EQ(testsupport::openListRows(panel().boxes().RCTC), 10);
    EXPECT_EQ(testsupport::openListRows(panel().boxes().TCTC), 10);
    EXPECT_EQ(testsupport::openListRows(panel().boxes().Modes), 2);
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
        EXPECT_EQ(panel().boxes().Channel->text(), QLatin1String(c.label)) << c.band << "/" << c.row;
    }
    type(panel().boxes().Channel, QStringLiteral("12a"));
    key(panel().boxes().Channel, Qt::Key_Backspace);
    key(panel().boxes().Channel, Qt::Key_Delete);
    EXPECT_EQ(panel().boxes().Channel->text(), QStringLiteral("200"));
    EXPECT_EQ(beeps(), 0);
}

TEST_F(SidePanelTest, DescriptionIsUpperCasedFilteredAndMirroredIntoTheGrid) {
    goTo(3, 2);
    enter(panel().boxes().Desc);
    type(panel().boxes().Desc, QStringLiteral("ab*c-1 "));
    typeChar(panel().boxes().Desc, QChar(0xE9));
    type(panel().boxes().Desc, QStringLiteral("/xyzw"));
    EXPECT_EQ(panel().boxes().Desc->text(), QStringLiteral("ABC-1 /XY")); // nine characters at most
    EXPECT_EQ(cell(0, 3, 4), QStringLiteral("ABC-1 /XY"));
    EXPECT_EQ(beeps(), 0);

    // Pasted and dropped text passes the same rules.
    panel().boxes().Desc->setText(QString());
    QGuiApplication::clipboard()->setText(QString::fromUtf8("ab#\xC3\xA9z"));
    panel().boxes().Desc->pasteText();
    EXPECT_EQ(panel().boxes().Desc->text(), QStringLiteral("ABZ"));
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
        p.RCTC->setCurrentIndex(0); // 67.0
        ASSERT_EQ(p.RDPL->text(), QStringLiteral("000"));
        ASSERT_EQ(cell(0, 5, 7).trimmed(), QStringLiteral("67.0"));
        p.RDPL->setFocus();
        if (c.selectAll)
            p.RDPL->selectAll();
        else
            p.RDPL->setSelStart(3);
        if (*c.typed)
            type(p.RDPL, QLatin1String(c.typed));
        else
            key(p.RDPL, Qt::Key_Backspace);
        EXPECT_EQ(p.RCTC->currentText(), QStringLiteral("Off")) << c.typed;
        EXPECT_EQ(cell(0, 5, 7).trimmed(), QStringLiteral("Off"));
        EXPECT_EQ(record(0, 5).rxTone, kOff);
        EXPECT_EQ(cell(0, 5, 8).trimmed(), QLatin1String(c.code));
        p.RDPL->setText(QStringLiteral("000"));
    }
    // Only the exact "000" leaves a tone alone; a tone turns the code to "000".
    p.RDPL->setText(QStringLiteral("023"));
    p.RCTC->setCurrentIndex(0);
    EXPECT_EQ(p.RDPL->text(), QStringLiteral("000"));
    EXPECT_EQ(cell(0, 5, 8).trimmed(), QStringLiteral("000"));
    EXPECT_EQ(record(0, 5).rxTone, 0);

    // The code boxes take octal digits only, and refuse others with a beep.
    p.RDPL->setFocus();
    p.RDPL->selectAll();
    type(p.RDPL, QStringLiteral("8a9"));
    EXPECT_EQ(p.RDPL->text(), QStringLiteral("000"));
    EXPECT_EQ(beeps(), 3);
    type(p.TDPL, QStringLiteral("x"));
    EXPECT_EQ(beeps(), 4);

    // The transmit side alike.
    p.TCTC->setCurrentIndex(11); // 100.0
    p.TDPL->setFocus();
    p.TDPL->selectAll();
    type(p.TDPL, QStringLiteral("7"));
    EXPECT_EQ(p.TCTC->currentText(), QStringLiteral("Off"));
    EXPECT_EQ(record(0, 5).txTone, kOff);
    EXPECT_EQ(cell(0, 5, 11).trimmed(), QStringLiteral("7"));
}

TEST_F(SidePanelTest, ReceiveEditsReachTheTransmitSideWhileTheRowFollows) {
    auto& p = panel().boxes();
    goTo(7, 2);
    ASSERT_TRUE(follows(0, 7));

    // A receive tone chosen: the transmit tone takes it, and the row no longer follows.
    p.RCTC->setCurrentIndex(11);
    EXPECT_EQ(p.TCTC->currentText(), QStringLiteral("100.0"));
    EXPECT_EQ(cell(0, 7, 10).trimmed(), QStringLiteral("100.0"));
    EXPECT_EQ(record(0, 7).txTone, 11);
    EXPECT_FALSE(follows(0, 7));
    // Storing the row computes it afresh.
    goTo(8, 2);
    EXPECT_TRUE(follows(0, 7));

    // Both tones off: leaving the receive code copies it to the transmit code.
    goTo(9, 2);
    p.RDPL->setFocus();
    p.RDPL->selectAll();
    type(p.RDPL, QStringLiteral("023"));
    leave(p.RDPL);
    EXPECT_EQ(p.TDPL->text(), QStringLiteral("023"));
    EXPECT_EQ(cell(0, 9, 11).trimmed(), QStringLiteral("023"));

    // A receive tone of 67.0 on a following row: the first code key turns both
    // tones off and ends the following; leaving copies nothing.
    goTo(10, 7);
    grid(0).pickListEntry(10, 7, 0);
    goTo(11, 2);
    goTo(10, 2);
    ASSERT_TRUE(follows(0, 10));
    ASSERT_EQ(p.TCTC->currentText(), QStringLiteral("67.0"));
    p.RDPL->setFocus();
    p.RDPL->selectAll();
    type(p.RDPL, QStringLiteral("4"));
    EXPECT_EQ(p.RCTC->currentText(), QStringLiteral("Off"));
    EXPECT_EQ(p.TCTC->currentText(), QStringLiteral("Off"));
    EXPECT_EQ(cell(0, 10, 10).trimmed(), QStringLiteral("Off"));
    EXPECT_FALSE(follows(0, 10));
    leave(p.RDPL);
    EXPECT_EQ(p.TDPL->text(), QStringLiteral("000"));
}

TEST_F(SidePanelTest, OnceATransmitCodeWasTypedLeavingItEndsTheFollowing) {
    auto& p = panel().boxes();
    goTo(12, 2);
    p.TDPL->setFocus();
    key(p.TDPL, Qt::Key_Backspace);
    type(p.TDPL, QStringLiteral("0"));
    leave(p.TDPL);
    goTo(14, 2);
    ASSERT_TRUE(follows(0, 14));
    p.TDPL->setFocus();
    leave(p.TDPL); // nothing typed on this row
    EXPECT_FALSE(follows(0, 14));
}

TEST_F(SidePanelTest, ScanBoxesSetTheListsButNotOnGuardRows) {
    auto& p = panel().boxes();
    goTo(2, 2);
    QTest::mouseClick(p.SM[2], Qt::LeftButton);
    QTest::mouseClick(p.SM[0], Qt::LeftButton);
    EXPECT_EQ(record(0, 2).scanBits, 5);
    EXPECT_EQ(cell(0, 2, 3), QStringLiteral("1_3__"));
    // Setting the boxes from code never feeds back into the record.
    record(0, 2).scanBits = 16;
    panel().showScanLists();
    EXPECT_EQ(record(0, 2).scanBits, 16);
    EXPECT_TRUE(p.SM[4]->isChecked());
    EXPECT_FALSE(p.SM[0]->isChecked());

    goTo(201, 2);
    const QString scanCell = cell(0, 201, 3);
    QTest::mouseClick(p.SM[1], Qt::LeftButton);
    for (QCheckBox* sm : p.SM) EXPECT_FALSE(sm->isChecked());
    EXPECT_EQ(record(0, 201).scanBits, 0);
    EXPECT_EQ(cell(0, 201, 3), scanCell);

    // The VHF band's guard rows only: UHF's last rows are ordinary.
    switchBand(1);
    goTo(200, 2);
    QTest::mouseClick(p.SM[1], Qt::LeftButton);
    EXPECT_EQ(record(1, 200).scanBits, 2);
}

TEST_F(SidePanelTest, GuardRowsKeepTheReceiveToneAndCodeOfTheRowBefore) {
    auto& p = panel().boxes();
    goTo(200, 2);
    p.RCTC->setCurrentIndex(11);
    goTo(201, 2);
    EXPECT_EQ(p.Channel->text(), QStringLiteral("GD1"));
    EXPECT_EQ(p.RCTC->currentText(), QStringLiteral("100.0"));
    EXPECT_EQ(cell(0, 201, 7), QString());
    goTo(199, 2);
    EXPECT_EQ(p.RCTC->currentText(), QStringLiteral("Off"));
}

TEST_F(SidePanelTest, FrequencyBoxesCheckKeysAndValuesOnBothBands) {
    auto& p = panel().boxes();
    goTo(6, 2);
    // Typed keys: each refused key beeps and is dropped.
    enter(p.RFrq);
    type(p.RFrq, QStringLiteral("2157.00205"));
    EXPECT_EQ(p.RFrq->text(), QStringLiteral("157.0025"));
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
        // (A click on the band option would be refused while a refused text shows.)
        if (editor->currentBand() != b.band) editor->bandOption(b.band)->setChecked(true);
        enter(p.RFrq);
        p.RFrq->setText(QLatin1String(b.text));
        const int before = beeps();
        leave(p.RFrq);
        EXPECT_EQ(p.RFrq->text(), QLatin1String(b.after)) << b.text;
        EXPECT_EQ(focused(p.RFrq), !b.accepted) << b.text;
        EXPECT_EQ(beeps() - before, b.accepted ? 0 : 1) << b.text;
    }
}

TEST_F(SidePanelTest, CtrlVIsARefusedKeyAndADropIsJudgedAsDropped) {
    auto& p = panel().boxes();
    goTo(6, 2);
    // Ctrl+V is a character like any other where a rule stands: refused.
    QGuiApplication::clipboard()->setText(QStringLiteral("150.0000"));
    int expectedBeeps = 0;
    for (platform::TextBox* box : {p.RFrq, p.TFrq, p.RDPL, p.TDPL}) {
        const QString before = box->text();
        enter(box);
        key(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), before) << box->objectName().toStdString();
        EXPECT_EQ(beeps(), ++expectedBeeps) << box->objectName().toStdString();
    }

    // A dropped "1 50" goes in as dropped, blank and all, and is refused on
    // leaving, not accepted unchanged.
    enter(p.RFrq);
    p.RFrq->setText(QString());
    QMimeData mime;
    mime.setText(QStringLiteral("1 50"));
    p.RFrq->insertFromOutside(mime.text());
    EXPECT_EQ(p.RFrq->text(), QStringLiteral("1 50"));
    leave(p.RFrq);
    EXPECT_TRUE(focused(p.RFrq));
    EXPECT_EQ(beeps(), expectedBeeps + 1);
    EXPECT_EQ(p.RFrq->text(), QStringLiteral("1 50"));
}

TEST_F(SidePanelTest, EnterValidatesTheTypedSideFirst) {
    auto& p = panel().boxes();
    goTo(15, 2);
    ASSERT_TRUE(follows(0, 15));
    // Receive first: the receive text is formatted and copied before the
    // transmit box is checked, so the row goes on following.
    enter(p.RFrq);
    type(p.RFrq, QStringLiteral("157.1"));
    key(p.RFrq, Qt::Key_Return);
    EXPECT_EQ(p.RFrq->text(), QStringLiteral("157.1000"));
    EXPECT_EQ(p.TFrq->text(), QStringLiteral("157.1000"));
    EXPECT_EQ(cell(0, 15, 9).trimmed(), QStringLiteral("157.1000"));
    EXPECT_TRUE(follows(0, 15));
    // Transmit first: the transmit text differs when it is checked.
    enter(p.TFrq);
    type(p.TFrq, QStringLiteral("157.2"));
    key(p.TFrq, Qt::Key_Return);
    EXPECT_EQ(p.TFrq->text(), QStringLiteral("157.2000"));
    EXPECT_EQ(p.RFrq->text(), QStringLiteral("157.1000"));
    EXPECT_FALSE(follows(0, 15));
    EXPECT_EQ(beeps(), 0);
    // Leaving the transmit box with the receive text makes the row follow.
    enter(p.TFrq);
    type(p.TFrq, QStringLiteral("157.1"));
    leave(p.TFrq);
    EXPECT_TRUE(follows(0, 15));
}

TEST_F(SidePanelTest, FailedModeCheckHoldsStoringOnlyWhileTheFrequencyShows) {
    auto& p = panel().boxes();
    goTo(20, 2);
    p.RFrq->setText(QStringLiteral("180.0000")); // out of band, as a box can hold it
    p.Modes->setCurrentIndex(0);
    EXPECT_TRUE(editor->sheet().freqCheckFailed);
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(cell(0, 20, 5).trimmed(), QStringLiteral("n"));
    // Nothing of the row is stored while the failed frequency shows.
    goTo(20, 4);
    EXPECT_EQ(record(0, 20).mode, 1);
    // Moving to another row ends it: edits there are stored again.
    goTo(21, 2);
    EXPECT_FALSE(editor->sheet().freqCheckFailed);
    EXPECT_EQ(record(0, 20).rxFreq.trimmed(), QByteArray("157.0000"));
    p.Modes->setCurrentIndex(0);
    goTo(22, 2);
    EXPECT_EQ(record(0, 21).mode, 0);

    // A later successful check of both boxes ends it as well.
    goTo(23, 2);
    p.RFrq->setText(QStringLiteral("1"));
    p.Modes->setCurrentIndex(0);
    ASSERT_TRUE(editor->sheet().freqCheckFailed);
    enter(p.RFrq);
    type(p.RFrq, QStringLiteral("160"));
    leave(p.RFrq);
    EXPECT_FALSE(editor->sheet().freqCheckFailed);
}

TEST_F(SidePanelTest, MovingToARowOfAnotherModeChecksTheFrequenciesAgain) {
    auto& p = panel().boxes();
    goTo(30, 5);
    grid(0).pickListEntry(30, 5, 1); // narrow
    EXPECT_EQ(p.Modes->currentIndex(), 0);
    goTo(31, 2);
    EXPECT_EQ(record(0, 30).mode, 0);
    EXPECT_EQ(p.Modes->currentIndex(), 1);
    goTo(30, 2);
    EXPECT_EQ(p.Modes->currentIndex(), 0);
    EXPECT_FALSE(editor->sheet().freqCheckFailed);
    EXPECT_EQ(beeps(), 0);
}

TEST_F(SidePanelTest, AfterABandSwitchTheShownFrequenciesAreNotWrittenButTypedOnesAre) {
    auto& p = panel().boxes();
    switchBand(1);
    EXPECT_EQ(p.RFrq->text(), QStringLiteral("457.0000"));
    EXPECT_EQ(cell(1, 1, 6), QStringLiteral("457.0000 "));
    EXPECT_EQ(p.Channel->text(), QStringLiteral("001"));
    EXPECT_FALSE(marker().isVisible());
    enter(p.RFrq);
    type(p.RFrq, QStringLiteral("450.1"));
    EXPECT_EQ(cell(1, 1, 6), QStringLiteral("450.1"));
}

} // namespace
