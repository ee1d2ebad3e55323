// The MQB-744 grids: the cell texts of a record, the guard rows' marks that
// always come back, the rules of leaving a cell and storing a row, and the
// in-place editor's place and moves.

#include "Mqb744Fixture.h"

#include <QComboBox>

using namespace mqb744test;

namespace {

class Mqb744Grid : public Mqb744Fixture {
protected:
    // Types `text` over cell (row, col) of the shown model in the in-place editor.
    void typeIntoCell(int row, int col, const char* text) {
        goTo(row, col);
        ASSERT_TRUE(marker().isVisible());
        marker().selectAll();
        type(&marker(), QString::fromLatin1(text));
        ASSERT_EQ(marker().text(), QString::fromLatin1(text));
    }
};

TEST_F(Mqb744Grid, CellTextsOfChannelAndGuardRows) {
    openEditor();
    struct Case {
        int model;
        int record;
        qint16 scanBits;
        qint16 mode;
        const char* freq;
        int mark;
        QStringList cells;
    };
    const Case cases[] = {
        {kKlx780,
         0,
         5,
         0,
         "157.0000",
         1,
         {"1", "001 ", "1_3__ ", "CHAN 1", "n ", "157.0000 ", "Off   ", "000 ", "157.0000 ", "Off   ", "000 "}},
        {kKlx84,
         0,
         0,
         1,
         " 41.0000",
         0,
         {"0", "001 ", "LOCK  ", "CHAN 1", "w ", "41.0000", "Off   ", "000 ", "41.0000", "Off   ", "000 "}},
        {kKlx780,
         100,
         0,
         1,
         "157.0000",
         0,
         {"1", "GD1", "LOCK  ", "CHAN 101", "w ", "157.0000 ", "", "          ", "157.0000 ", "Off   ", "000 "}},
        {kKlx248,
         121,
         0,
         1,
         "457.0000",
         0,
         {"1", "GD2", "LOCK  ", "CHAN 122", "w ", "457.0000 ", "", "          ", "457.0000 ", "Off   ", "000 "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model * 1000 + c.record);
        switchBand(c.model);
        pattern::ChannelRecord& r = record(c.model, c.record + 1);
        r.scanBits = c.scanBits;
        r.mode = c.mode;
        r.rxFreq.assign(c.freq);
        r.txFreq.assign(c.freq);
        editor->transfer().setCurrentRow(c.record);
        editor->channelGrid().showRecordInRow(c.mark);
        for (int col = 1; col <= 11; ++col)
            EXPECT_EQ(cell(c.model, c.record + 1, col), c.cells[col - 1]) << "column " << col;
    }
}

TEST_F(Mqb744Grid, AnUnchangedRecordWritesNoCellAndPaintsNothing) {
    openEditor();
    editor->transfer().setCurrentRow(4);
    const int before = grid(kKlx780).repaintCount();
    editor->channelGrid().showRecordInRow(0);
    EXPECT_EQ(grid(kKlx780).repaintCount(), before);
    record(kKlx780, 5).description.assign("NEW");
    editor->channelGrid().showRecordInRow(0);
    EXPECT_EQ(grid(kKlx780).repaintCount(), before + 1);
    EXPECT_EQ(cell(kKlx780, 5, 4), QStringLiteral("NEW"));
}

TEST_F(Mqb744Grid, GuardMarksComeBackAndOtherMarksStayCleared) {
    openEditor();
    toggleMark(kKlx780, 102);
    EXPECT_EQ(marks(kKlx780, 100, 102), QStringLiteral("011"));
    toggleMark(kKlx780, 100);
    toggleMark(kKlx780, 100);
    EXPECT_EQ(marks(kKlx780, 100, 102), QStringLiteral("011"));
    toggleMark(kKlx780, 101);
    EXPECT_EQ(marks(kKlx780, 100, 102), QStringLiteral("011"));

    switchBand(kKlx11);
    toggleMark(kKlx11, 121);
    EXPECT_EQ(marks(kKlx11, 120, 122), QStringLiteral("011"));
    toggleMark(kKlx11, 120);
    EXPECT_EQ(marks(kKlx11, 120, 122), QStringLiteral("111"));
}

TEST_F(Mqb744Grid, AChangedCellMarksItsRowAndAGuardRowTakesNoReceiveTone) {
    openEditor();
    switchBand(kKlx248);
    grid(kKlx248).pickListEntry(3, 5, 1); // narrow
    EXPECT_EQ(cell(kKlx248, 3, 1), QStringLiteral("1"));
    EXPECT_EQ(panel().boxes().modeList->currentIndex(), 0);
    grid(kKlx248).pickListEntry(4, 10, 2);
    EXPECT_EQ(cell(kKlx248, 4, 1), QStringLiteral("1"));
    EXPECT_EQ(cell(kKlx248, 5, 1), QStringLiteral("0"));

    goTo(121, 7);
    grid(kKlx248).pickListEntry(121, 7, 5);
    EXPECT_EQ(cell(kKlx248, 121, 7), QString());
    EXPECT_EQ(cell(kKlx248, 121, 1), QStringLiteral("1"));
    EXPECT_EQ(cell(kKlx248, 120, 1), QStringLiteral("0"));
}

// A code typed into its cell turns its side's tone off, however the cell is
// left; a code the user did not type there (the window's own text of the
// cell) changes no tone when the cell is left.
TEST_F(Mqb744Grid, OnlyACodeTheUserTypedTurnsTheToneOff) {
    openEditor();
    switchBand(kKlx248);
    struct Case {
        int codeCol;
        int toRow; // the row moved to from row 3
        bool typed;
        const char* toneAfter;
    };
    const Case cases[] = {
        {11, 3, true, "Off"},   {11, 4, true, "Off"},   {8, 3, true, "Off"},   {8, 4, true, "Off"},
        {11, 3, false, "88.5"}, {11, 4, false, "88.5"}, {8, 3, false, "88.5"}, {8, 4, false, "88.5"},
    };
    const qint16 tone = qint16(panel().boxes().rxToneList->findText(QStringLiteral("88.5")));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.codeCol << " to row " << c.toRow << (c.typed ? ", typed" : ""));
        // Row 3 with a tone on both sides and no codes, as stored.
        goTo(2, 4);
        record(kKlx248, 3).rxTone = record(kKlx248, 3).txTone = tone;
        record(kKlx248, 3).rxCode = record(kKlx248, 3).txCode = 0;
        editor->transfer().setCurrentRow(2);
        editor->channelGrid().showRecordInRow(0);
        editor->transfer().setCurrentRow(1);
        if (c.typed) {
            typeIntoCell(3, c.codeCol, "023");
        } else {
            goTo(3, c.codeCol);
            grid(kKlx248).setCellText(3, c.codeCol, QStringLiteral("023"));
        }
        goTo(c.toRow, 4);
        EXPECT_EQ(cell(kKlx248, 3, c.codeCol - 1).trimmed(), QLatin1String(c.toneAfter));
    }
}

TEST_F(Mqb744Grid, AFollowedReceiveCodeReachesTheTransmitCodeWhenLeft) {
    openEditor();
    switchBand(kKlx780B);
    ASSERT_TRUE(follows(kKlx780B, 6));
    typeIntoCell(6, 8, "023");
    goTo(6, 4);
    EXPECT_EQ(cell(kKlx780B, 6, 11), QStringLiteral("023 "));
    EXPECT_EQ(record(kKlx780B, 6).txCode, 023);
    EXPECT_TRUE(follows(kKlx780B, 6));

    // A row that does not follow keeps its transmit code.
    grid(kKlx780B).setCellText(7, 9, QStringLiteral("150.0000"));
    goTo(7, 4);
    goTo(8, 4);
    ASSERT_FALSE(follows(kKlx780B, 7));
    typeIntoCell(7, 8, "023");
    goTo(7, 4);
    EXPECT_EQ(cell(kKlx780B, 7, 11), QStringLiteral("000 "));
}

TEST_F(Mqb744Grid, StoringARowDecidesItsLinkAndFollowsTheCursor) {
    openEditor();
    switchBand(kKlx248);
    struct Case {
        int row;
        int col;
        const char* text;
        bool follows;
    };
    // A receive code typed on a row that follows is copied to the transmit
    // side when its cell is left: the row goes on following.
    const Case cases[] = {
        {5, 9, "457.0000", true}, {7, 9, "457.1250", false}, {9, 11, "023", false},
        {11, 8, "023", true},     {13, 4, "OTHER", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        typeIntoCell(c.row, c.col, c.text);
        goTo(c.row + 1, 4); // stepping to the next row stores the row
        EXPECT_EQ(editor->currentRow(), c.row);
        EXPECT_EQ(follows(kKlx248, c.row), c.follows);
        EXPECT_FALSE(editor->sheet().dataSaved);
    }
    // A transmit tone of its own.
    goTo(15, 4);
    grid(kKlx248).pickListEntry(15, 10, 3);
    goTo(16, 4);
    EXPECT_FALSE(follows(kKlx248, 15));

    // A move within the row stores it too.
    typeIntoCell(20, 9, "450.0000");
    goTo(20, 6);
    EXPECT_EQ(editor->currentRow(), 19);
    EXPECT_FALSE(follows(kKlx248, 20));
    EXPECT_EQ(record(kKlx248, 20).txFreq.trimmed(), QByteArray("450.0000"));
}

TEST(Mqb744CellEditor, PlaceOverACellAndTheRowsItShowsOn) {
    pattern::CellEditorPlacementInput grid;
    grid.gridLeftTwips = 60;
    grid.gridTopTwips = 3360;
    grid.colWidth = [](int) { return 40; };
    grid.rowHeight = [](int) { return 16; };
    const pattern::CellEditorPlacement p = pattern::placeOverCell(grid, 4, 3);
    EXPECT_EQ(p.left, 1920); // 60 + the 15-twip border + 3 x 41 x 15
    EXPECT_EQ(p.top, 3885);  // 3360 + 15 + 2 x 17 x 15
    EXPECT_EQ(p.width, 600);
    EXPECT_TRUE(pattern::rowInEditorView(1, 15));
    EXPECT_FALSE(pattern::rowInEditorView(1, 16));
}

TEST_F(Mqb744Grid, UpAndDownMoveTheEditorAndStopAtTheEnds) {
    openEditor();
    struct Case {
        int model;
        int row;
        Qt::Key key;
        int after;
    };
    const Case cases[] = {
        {kKlx780, 1, Qt::Key_Up, 1},      {kKlx780, 102, Qt::Key_Down, 102}, {kKlx780, 5, Qt::Key_Down, 6},
        {kKlx11, 122, Qt::Key_Down, 122}, {kKlx11, 2, Qt::Key_Up, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model * 1000 + c.row);
        if (editor->currentBand() != c.model) switchBand(c.model);
        goTo(c.row, 4);
        ASSERT_TRUE(marker().isVisible());
        QTest::keyClick(&marker(), c.key);
        EXPECT_EQ(grid(c.model).currentRow(), c.after);
        EXPECT_EQ(editor->currentRow(), c.after - 1);
    }
}

} // namespace
