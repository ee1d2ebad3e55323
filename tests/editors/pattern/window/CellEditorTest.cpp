#include "SidePanelFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>

using testsupport::SidePanelFixture;

namespace {

using CellEditorTest = SidePanelFixture;

TEST(CellEditorPlacement, AddsEachColumnAndRowPassedWithItsGridLine) {
    pattern::CellEditorPlacementInput grid;
    grid.gridLeftTwips = 30;
    grid.gridTopTwips = 3360;
    grid.borderLeftTwips = 50;
    grid.borderTopTwips = 50;
    grid.twipsPerPixelX = 15;
    grid.twipsPerPixelY = 15;
    grid.topRow = 10;
    grid.colWidth = [](int col) { return col == 6 ? 80 : 50; };
    grid.rowHeight = [](int) { return 15; };
    const pattern::CellEditorPlacement p = pattern::placeOverCell(grid, 6, 12);
    EXPECT_EQ(p.left, 3905);              // 80 + 5 x 15 x 51
    EXPECT_EQ(p.top, 3410 + 2 * 16 * 15); // rows 10 and 11 lie above row 12
    EXPECT_EQ(p.width, 1200);

    // The factor is rounded before it multiplies the passed columns, not for
    // the width; the edge to even.
    grid.twipsPerPixelX = 12.5;
    grid.gridLeftTwips = 30.5;
    const pattern::CellEditorPlacement q = pattern::placeOverCell(grid, 2, 10);
    EXPECT_EQ(q.left, 80 + 51 * 12);
    EXPECT_EQ(q.top, 3410);
    EXPECT_EQ(q.width, 625);

    EXPECT_TRUE(pattern::rowInEditorView(10, 24));
    EXPECT_FALSE(pattern::rowInEditorView(10, 25));
    EXPECT_FALSE(pattern::rowInEditorView(10, 9));
}

TEST_F(CellEditorTest, LiesOverTypedCellsOnlyWithTheCellsText) {
    for (int col = 11; col >= 1; --col) {
        if (col == 1)
            grid(0).setCurrentCol(1); // (a click there would toggle the mark)
        else
            goTo(4, col);
        const bool typed = pattern::isTypedColumn(col);
        EXPECT_EQ(marker().isVisible(), typed) << "column " << col;
        if (!typed) continue;
        EXPECT_TRUE(focused(&marker())) << col;
        EXPECT_EQ(marker().selStart(), marker().text().size()) << col;
        const QRect cellRect = grid(0).visualRect(grid(0).model()->index(3, col - 1));
        const QPoint cellTopLeft = grid(0).viewport()->mapTo(grid(0).parentWidget(), cellRect.topLeft());
        // Exactly over the cell, its grid lines left free.
        EXPECT_EQ(marker().geometry(), QRect(cellTopLeft, cellRect.size())) << col;
    }
    goTo(4, 4);
    EXPECT_EQ(marker().text(), QStringLiteral("CHAN 4"));
    goTo(4, 6);
    EXPECT_EQ(marker().text(), QStringLiteral("157.0000")); // trimmed
    EXPECT_EQ(cell(0, 4, 1), QStringLiteral("0"));          // placing marks nothing
    goTo(4, 3);
    EXPECT_EQ(marker().text(), QStringLiteral("LOCK  "));
    EXPECT_EQ(marker().selStart(), 6);
}

TEST_F(CellEditorTest, OnlyTheFifteenRowsFromTheTopShowIt) {
    auto& g = grid(0);
    goTo(3, 4);
    g.verticalScrollBar()->setValue(20); // row 3 scrolls out of view
    EXPECT_FALSE(marker().isVisible());
    g.verticalScrollBar()->setValue(0); // a forced placement shows it again
    EXPECT_TRUE(marker().isVisible());

    // A row more than 14 below the first visible one keeps it hidden.
    g.setCurrentRow(16);
    EXPECT_EQ(marker().isVisible(), pattern::rowInEditorView(g.topRow(), 16));
    g.verticalScrollBar()->setValue(0);
    ASSERT_EQ(g.topRow(), 1);
    EXPECT_FALSE(marker().isVisible());
}

TEST_F(CellEditorTest, APlacementOnTheSameCellLeavesTheEditorAlone) {
    goTo(5, 4);
    type(&marker(), QStringLiteral("X"));
    marker().setSelStart(2);
    cellEditor().placeCellEditor(false);
    EXPECT_EQ(marker().text(), QStringLiteral("CHAN 5X"));
    EXPECT_EQ(marker().selStart(), 2);
    cellEditor().placeCellEditor(true);
    EXPECT_EQ(marker().text(), QStringLiteral("CHAN 5X")); // the cell already holds it
    EXPECT_EQ(marker().selStart(), 7);
}

TEST_F(CellEditorTest, ScanListsAreTypedAsListDigits) {
    goTo(6, 3);
    struct Step {
        Qt::Key key;
        const char* text;
        int caret;
        int bits;
    };
    const Step steps[] = {
        {Qt::Key_3, "__3__", 3, 4},         {Qt::Key_1, "1_3__", 3, 5},         {Qt::Key_3, "1_3__", 3, 5},
        {Qt::Key_Backspace, "1____", 1, 1}, {Qt::Key_Backspace, "LOCK ", 5, 0}, {Qt::Key_Backspace, "LOCK ", 5, 0},
        {Qt::Key_6, "LOCK ", 5, 0},         {Qt::Key_0, "LOCK ", 5, 0},         {Qt::Key_A, "LOCK ", 5, 0},
        {Qt::Key_5, "____5", 5, 16},
    };
    for (const Step& s : steps) {
        key(&marker(), s.key);
        EXPECT_EQ(marker().text(), QLatin1String(s.text)) << s.text;
        EXPECT_EQ(marker().selStart(), s.caret) << s.text;
        EXPECT_EQ(record(0, 6).scanBits, s.bits) << s.text;
        EXPECT_EQ(cell(0, 6, 3).trimmed(), QLatin1String(s.text).trimmed()) << s.text;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(panel().boxes().scanBoxes[i]->isChecked(), bool(s.bits & (1 << i))) << s.text;
    }
    key(&marker(), Qt::Key_V, Qt::ControlModifier); // no pasting into the scan lists
    EXPECT_EQ(marker().text(), QStringLiteral("____5"));
    EXPECT_EQ(cell(0, 6, 1), QStringLiteral("0")); // scan lists do not mark the row
    goTo(6, 2);
    EXPECT_EQ(record(0, 6).scanBits, 16);

    // Whatever else the box lets into the text (Delete in front of "LOCK ")
    // names no list.
    goTo(9, 3);
    marker().setSelStart(0);
    key(&marker(), Qt::Key_Delete);
    EXPECT_EQ(marker().text(), QStringLiteral("LOCK "));
    EXPECT_EQ(record(0, 9).scanBits, 0);

    // Guard rows keep "LOCK ".
    goTo(202, 3);
    key(&marker(), Qt::Key_2);
    EXPECT_EQ(marker().text(), QStringLiteral("LOCK "));
    EXPECT_EQ(record(0, 202).scanBits, 0);
}

TEST_F(CellEditorTest, DescriptionsAreUpperCasedAndFiltered) {
    goTo(7, 4);
    marker().selectAll();
    type(&marker(), QStringLiteral("ch-1#"));
    typeChar(&marker(), QChar(0xE9));
    EXPECT_EQ(marker().text(), QStringLiteral("CH-1"));
    EXPECT_EQ(cell(0, 7, 4), QStringLiteral("CH-1"));
    EXPECT_EQ(panel().boxes().descriptionBox->text(), QStringLiteral("CH-1"));
    type(&marker(), QStringLiteral("abcdefgh"));
    EXPECT_EQ(marker().text(), QStringLiteral("CH-1ABCDE"));
    // Pasted text passes the same rules.
    marker().selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("ab#"));
    key(&marker(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(marker().text(), QStringLiteral("AB"));
    EXPECT_EQ(panel().boxes().descriptionBox->text(), QStringLiteral("AB"));
    EXPECT_EQ(cell(0, 7, 1), QStringLiteral("0"));
    EXPECT_EQ(beeps(), 0);
}

TEST_F(CellEditorTest, CodesTakeOctalDigitsAndTurnTheToneOff) {
    auto& p = panel().boxes();
    goTo(8, 7);
    grid(0).pickListEntry(8, 7, 11); // 100.0
    goTo(8, 8);
    marker().selectAll();
    type(&marker(), QStringLiteral("0"));
    EXPECT_EQ(p.rxToneList->currentText(), QStringLiteral("Off")); // the first key already
    EXPECT_EQ(cell(0, 8, 7).trimmed(), QStringLiteral("Off"));
    type(&marker(), QStringLiteral("892"));
    EXPECT_EQ(marker().text(), QStringLiteral("02"));
    EXPECT_EQ(p.rxCodeBox->text(), QStringLiteral("02"));
    EXPECT_EQ(cell(0, 8, 8), QStringLiteral("02"));
    EXPECT_EQ(beeps(), 0);

    // An empty code keeps the focus, with a beep at each way out.
    marker().selectAll();
    key(&marker(), Qt::Key_Backspace);
    key(&marker(), Qt::Key_Tab);
    EXPECT_TRUE(focused(&marker()));
    clickCell(0, 8, 2);
    EXPECT_EQ(grid(0).currentCol(), 8);
    EXPECT_EQ(beeps(), 2);
    type(&marker(), QStringLiteral("17"));
    key(&marker(), Qt::Key_Return); // Enter leaves the code: the tone stays off
    EXPECT_EQ(p.rxToneList->currentText(), QStringLiteral("Off"));
    goTo(9, 2);
    EXPECT_EQ(record(0, 8).rxCode, 017);
    EXPECT_EQ(record(0, 8).rxTone, 63);
}

// A frequency or code pasted over the cell goes in as it is, and the check on
// leaving judges it; a code with a character no code holds does not go in,
// with a beep.  A paste is never quietly turned into another value.
TEST_F(CellEditorTest, PastedFrequenciesAndCodesMeetTheCheckOnLeavingAsPasted) {
    using namespace pattern;
    struct Case {
        int row;
        int col;
        const char* pasted;
        const char* shown; // in the editor and the cell once pasted
        bool refused;      // whole, with a beep, as it is pasted
        bool leaves;
    };
    const Case cases[] = {
        {20, kColRxFreq, "157.0123", "157.0123", false, false},
        {21, kColRxFreq, "157.0125", "157.0125", false, true},
        {22, kColTxFreq, "157.0123", "157.0123", false, false},
        {23, kColTxFreq, "157.0125", "157.0125", false, true},
        {24, kColRxCode, "12x", "000", true, true},
        {25, kColTxCode, "12x", "000", true, true},
        {26, kColRxCode, "123", "123", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " column " << c.col << " " << c.pasted);
        goTo(c.row, c.col);
        ASSERT_EQ(cell(0, c.row, c.col).trimmed(),
                  QString::fromLatin1(c.col == kColRxFreq || c.col == kColTxFreq ? "157.0000" : "000"));
        const int before = beeps();
        marker().selectAll();
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        key(&marker(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(marker().text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(cell(0, c.row, c.col).trimmed(), QString::fromLatin1(c.shown));
        EXPECT_EQ(beeps() - before, c.refused ? 1 : 0);

        key(&marker(), Qt::Key_Tab);
        EXPECT_EQ(focused(&marker()), !c.leaves);
        EXPECT_EQ(beeps() - before, c.refused || !c.leaves ? 1 : 0);
        if (!c.leaves) {
            marker().setText(QStringLiteral("157.0000")); // to go on with the next case
            key(&marker(), Qt::Key_Tab);
            ASSERT_FALSE(focused(&marker()));
            continue;
        }
        goTo(c.row + 40, 2); // the row is stored as it was left
        const ChannelRecord& rec = record(0, c.row);
        const QString stored =
            c.col == kColRxFreq ? QString::fromLatin1(rec.rxFreq.trimmed())
            : c.col == kColTxFreq
                ? QString::fromLatin1(rec.txFreq.trimmed())
                : QString::number(c.col == kColRxCode ? rec.rxCode : rec.txCode, 8).rightJustified(3, QLatin1Char('0'));
        EXPECT_EQ(stored, QString::fromLatin1(c.shown));
    }
}

TEST_F(CellEditorTest, ReceiveCodesOfGuardRowsCannotBeTypedOrPasted) {
    QGuiApplication::clipboard()->setText(QStringLiteral("123"));
    for (const bool paste : {false, true}) {
        SCOPED_TRACE(paste ? "pasted" : "typed");
        goTo(paste ? 202 : 201, 8);
        ASSERT_TRUE(marker().isVisible());
        if (paste)
            key(&marker(), Qt::Key_V, Qt::ControlModifier);
        else
            type(&marker(), QStringLiteral("1"));
        EXPECT_FALSE(marker().isVisible());
        EXPECT_EQ(cell(0, paste ? 202 : 201, 8).trimmed(), QString());
        EXPECT_TRUE(focused(&grid(0)));
    }
    goTo(30, 2);
    EXPECT_EQ(record(0, 201).rxCode, 0);
    EXPECT_EQ(record(0, 202).rxCode, 0);
}

TEST_F(CellEditorTest, TypedFrequenciesMarkTheRowWhileTheyDifferFromTheStoredOne) {
    goTo(10, 6);
    struct Step {
        const char* keys;
        const char* text;
        const char* mark;
    };
    marker().selectAll();
    const Step steps[] = {{"1", "1", "1"}, {"57.0000", "157.0000", "0"}, {"\b\b25", "157.0025", "1"}};
    for (const Step& s : steps) {
        for (const char* k = s.keys; *k; ++k) {
            if (*k == '\b')
                key(&marker(), Qt::Key_Backspace);
            else
                type(&marker(), QString(QLatin1Char(*k)));
        }
        EXPECT_EQ(marker().text(), QLatin1String(s.text));
        EXPECT_EQ(cell(0, 10, 6), QLatin1String(s.text));
        EXPECT_EQ(panel().boxes().rxFreqBox->text(), QLatin1String(s.text));
        EXPECT_EQ(cell(0, 10, 1), QLatin1String(s.mark)) << s.text;
    }
    // Leaving stores 157.0025 and keeps the mark; back in the cell, typing the
    // stored text again clears a mark that was set before, too.
    clickCell(0, 10, 2);
    ASSERT_EQ(record(0, 10).rxFreq.trimmed(), QByteArray("157.0025"));
    ASSERT_EQ(cell(0, 10, 1), QStringLiteral("1"));
    goTo(10, 6);
    EXPECT_EQ(cell(0, 10, 1), QStringLiteral("1")); // placing leaves the mark alone
    marker().selectAll();
    type(&marker(), QStringLiteral("157.0025"));
    EXPECT_EQ(cell(0, 10, 1), QStringLiteral("0"));
}

TEST_F(CellEditorTest, LeavingAFrequencyFormatsItOrKeepsTheFocus) {
    goTo(11, 6);
    ASSERT_TRUE(follows(0, 11));
    marker().selectAll();
    type(&marker(), QStringLiteral("157.1"));
    key(&marker(), Qt::Key_Tab);
    EXPECT_EQ(panel().boxes().rxFreqBox->text(), QStringLiteral("157.1000"));
    EXPECT_EQ(marker().text(), QStringLiteral("157.1000"));
    EXPECT_EQ(cell(0, 11, 6), QStringLiteral("157.1000"));
    EXPECT_EQ(panel().boxes().txFreqBox->text(), QStringLiteral("157.1000"));
    EXPECT_EQ(cell(0, 11, 9), QStringLiteral("157.1000"));

    goTo(12, 6);
    marker().selectAll();
    type(&marker(), QStringLiteral("137.0000"));
    clickCell(0, 13, 6);
    EXPECT_TRUE(focused(&marker()));
    EXPECT_EQ(grid(0).currentRow(), 12);
    EXPECT_EQ(beeps(), 1);
    // Down and Up hold it too: the row is not left with a refused frequency.
    key(&marker(), Qt::Key_Down);
    EXPECT_EQ(grid(0).currentRow(), 12);
    EXPECT_EQ(beeps(), 2);
}

TEST_F(CellEditorTest, LeavingTheTransmitFrequencyOnlyEverEndsTheFollowing) {
    goTo(13, 9);
    marker().selectAll();
    type(&marker(), QStringLiteral("157.0000"));
    key(&marker(), Qt::Key_Tab);
    EXPECT_TRUE(follows(0, 13));
    goTo(13, 9);
    marker().selectAll();
    type(&marker(), QStringLiteral("160"));
    key(&marker(), Qt::Key_Tab);
    EXPECT_FALSE(follows(0, 13));
    EXPECT_EQ(cell(0, 13, 9), QStringLiteral("160.0000"));
    goTo(13, 9);
    marker().selectAll();
    type(&marker(), QStringLiteral("157.0000"));
    key(&marker(), Qt::Key_Tab);
    EXPECT_FALSE(follows(0, 13)); // equal again: the flag keeps its value
    EXPECT_EQ(beeps(), 0);
}

TEST_F(CellEditorTest, UpAndDownMoveTheEditorWithinTheBand) {
    struct Case {
        int band;
        int row;
        Qt::Key key;
        int to;
    };
    const Case cases[] = {{0, 202, Qt::Key_Down, 202}, {0, 1, Qt::Key_Up, 1},       {0, 5, Qt::Key_Down, 6},
                          {0, 5, Qt::Key_Up, 4},       {1, 200, Qt::Key_Down, 200}, {1, 199, Qt::Key_Down, 200}};
    for (const Case& c : cases) {
        if (editor->currentBand() != c.band) switchBand(c.band);
        goTo(c.row, 4);
        key(&marker(), c.key);
        EXPECT_EQ(grid(c.band).currentRow(), c.to) << c.band << "/" << c.row;
        EXPECT_EQ(grid(c.band).currentCol(), 4);
        EXPECT_TRUE(marker().isVisible());
        EXPECT_EQ(marker().text(), cell(c.band, c.to, 4));
    }
    // The row left was stored.
    switchBand(0);
    goTo(40, 4);
    marker().selectAll();
    type(&marker(), QStringLiteral("NEW"));
    key(&marker(), Qt::Key_Down);
    EXPECT_EQ(record(0, 40).description.trimmed(), QByteArray("NEW"));
    EXPECT_FALSE(editor->sheet().dataSaved);
}

TEST_F(CellEditorTest, AMarkedGuardRowKeepsChannel200AndBothGuardRowsMarked) {
    goTo(201, 1); // the click on the check cell marks GD1 (and with it 200 and GD2)
    ASSERT_EQ(cell(0, 201, 1), QStringLiteral("1"));
    setMark(0, 200, false);
    setMark(0, 202, false);
    goTo(30, 4);
    type(&marker(), QStringLiteral("X"));
    EXPECT_EQ(cell(0, 200, 1), QStringLiteral("1"));
    EXPECT_EQ(cell(0, 202, 1), QStringLiteral("1"));
    EXPECT_EQ(cell(0, 30, 1), QStringLiteral("0"));
}

} // namespace
