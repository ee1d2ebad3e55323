/*
 * Tests the pattern editor's channel grid against the sheet it edits. The tests cover download
 * marks, including guard rows 201 and 202 (GD1, GD2), which travel with channel 200. They also
 * cover Select All and Clear All, list picks and reported cell edits, storing a row when the
 * cursor leaves it, and Set Channels to Default run from the "copy" toolbar button. Each test
 * drives the window through fixture helpers and compares what the grid shows (`marks`, `cell`)
 * with the records and marks the sheet holds. Rows are 1-based here, and the helpers below turn
 * them into sheet indices with `row - 1`.
 */
#include "EditorFixture.h"
#include "editors/pattern/data/ChannelRecord.h"

#include <functional>

using testsupport::EditorFixture;

namespace {

class ChannelGridTest : public EditorFixture {
protected:
    // The engine's own rules, without the side panel and the in-place editor.
    void SetUp() override { openEditor(pattern::quietEditorParts()); }

    // Reads the stored description of the 1-based `row` as Latin-1, with its padding kept, so a
    // stored "HOME" comes back as "HOME      ".
    QString description(int band, int row) {
        return QString::fromLatin1(editor->sheet().table.at(band, row - 1).description.bytes());
    }
    // The download marks the sheet holds for rows `fromRow` to `toRow` of `band`, one character each.
    QString sheetMarks(int band, int fromRow, int toRow) {
        QString m;
        // Gives one '1' or '0' per row. For example, band 0 rows 199 to 202 with channel 200 and
        // both guard rows marked give "0111". When `fromRow` is above `toRow`, the result is
        // empty.
        for (int r = fromRow; r <= toRow; ++r) m += QLatin1Char(editor->sheet().marked(band, r - 1) ? '1' : '0');
        return m;
    }
};

TEST_F(ChannelGridTest, GuardRowsMarkTogetherWithChannel200) {
    toggleMark(0, 202); // GD2 on: channel 200, GD1 and GD2
    // Row 199 is read as well, to show that marking a guard row pulls in only channel 200 and
    // never the channel before it.
    EXPECT_EQ(marks(0, 199, 202), QStringLiteral("0111"));
    toggleMark(0, 201); // GD1 off: both guard rows off, channel 200 stays
    EXPECT_EQ(marks(0, 199, 202), QStringLiteral("0100"));
    toggleMark(0, 201);
    EXPECT_EQ(marks(0, 199, 202), QStringLiteral("0111"));
    toggleMark(0, 200); // channel 200 off clears the guard rows
    EXPECT_EQ(marks(0, 199, 202), QStringLiteral("0000"));
    toggleMark(0, 200); // channel 200 can be marked alone
    EXPECT_EQ(marks(0, 199, 202), QStringLiteral("0100"));
}

// Each step runs on the state the steps before it left. After every step, the expected run of
// marks is checked, and then every row of both bands is compared grid against sheet, so a step
// that updates only one side fails.
TEST_F(ChannelGridTest, TheGridShowsTheMarksTheSheetHolds) {
    struct Step {
        const char* what;
        std::function<void()> act;
        int band;
        int fromRow;
        const char* marks; // the sheet's, from `fromRow` on
    };
    // The steps chain. Row 3, marked first, shows as the leading '1' of "110" from row 3 once row
    // 4 is marked by its tone pick. The copy step then unmarks rows 2 to 200 like row 1, while the
    // guard rows keep their marks, giving "0011" for rows 199 to 202.
    const Step steps[] = {
        {"a click on row 3", [this] { toggleMark(0, 3); }, 0, 2, "010"},
        {"GD2 on, with channel 200 and GD1", [this] { toggleMark(0, 202); }, 0, 199, "0111"},
        {"a tone picked on row 4", [this] { grid(0).pickListEntry(4, pattern::kColTxTone, 2); }, 0, 3, "110"},
        {"channel 1 copied, unmarked", [this] { editor->commands().toolbarButtonClick(QStringLiteral("copy")); }, 0,
         199, "0011"},
        {"Select All", [this] { trigger("mnuSelAll"); }, 0, 1, "111"},
        {"Clear All", [this] { trigger("mnuClearAll"); }, 0, 200, "000"},
        {"a click on the other band",
         [this] {
             switchBand(1);
             toggleMark(1, 5);
         },
         1, 4, "010"},
    };
    for (const Step& s : steps) {
        s.act();
        // The expected string sets how many rows are read. For example, "0111" from row 199 checks
        // rows 199 to 202.
        const int count = static_cast<int>(QByteArray(s.marks).size());
        EXPECT_EQ(sheetMarks(s.band, s.fromRow, s.fromRow + count - 1), QLatin1String(s.marks)) << s.what;
        for (int band : {0, 1}) {
            // The comparison spans all of each band's rows, taken from the editor, not just the
            // rows the step touched.
            const int rows = editor->bandRows(band);
            EXPECT_EQ(marks(band, 1, rows), sheetMarks(band, 1, rows)) << s.what << ", band " << band;
        }
    }
}

TEST_F(ChannelGridTest, AnEditInTheGridTakesTheTextItsEventCarries) {
    // The grid reports its own edits with the cell's new text; here the cells
    // are left as they were, so only the text carried can mark the rows.
    emit grid(0).aboutToEditCell(3, pattern::kColMark);
    emit grid(0).cellEdited(3, pattern::kColMark, QStringLiteral("1"));
    EXPECT_EQ(cell(0, 3, pattern::kColMark), QStringLiteral("1"));
    // Choosing mode "n" on row 5 sets row 5's mark cell, although the mark column itself was never
    // edited there.
    emit grid(0).aboutToEditCell(5, pattern::kColMode);
    emit grid(0).cellEdited(5, pattern::kColMode, QStringLiteral("n"));
    EXPECT_EQ(cell(0, 5, pattern::kColMark), QStringLiteral("1")) << "a mode picked marks its row";
}

TEST_F(ChannelGridTest, ToneOnAGuardRowIsBlankedAndMarksTheRow) {
    // The entry picked in column 7 on GD1 is cleared from the cell. Only row 201 gets marked, and
    // channel 200 and GD2 stay unmarked until a later edit in that grid.
    grid(0).pickListEntry(201, 7, 0);
    EXPECT_EQ(cell(0, 201, 7), QString());
    EXPECT_EQ(marks(0, 200, 202), QStringLiteral("010"));
    // Column 5 takes "n" from entry 1, and column 1, the mark column, turns to "1".
    grid(0).pickListEntry(3, 5, 1); // "narrow" on an ordinary row marks it
    EXPECT_EQ(cell(0, 3, 5), QStringLiteral("n"));
    EXPECT_EQ(cell(0, 3, 1), QStringLiteral("1"));
    // The next edit in the guard band's grid brings channel 200 and GD2 along.
    EXPECT_EQ(marks(0, 200, 202), QStringLiteral("111"));
}

TEST_F(ChannelGridTest, SelectAllAndClearAllCoverEveryRowOfTheBand) {
    trigger("mnuSelAll");
    EXPECT_EQ(marks(0, 1, 202), QString(202, QLatin1Char('1')));
    // Band 1 row 1 stays "0", so the menu item reaches only the shown band.
    EXPECT_EQ(cell(1, 1, 1), QStringLiteral("0"));
    trigger("mnuClearAll");
    EXPECT_EQ(marks(0, 1, 202), QString(202, QLatin1Char('0')));
}

TEST_F(ChannelGridTest, MovingTheCursorStoresTheRowAndMarksDataUnsaved) {
    // Setting cell text alone stores nothing: the sheet still counts as saved until the cursor
    // leaves the row.
    grid(0).setCellText(2, 4, QStringLiteral("HOME"));
    grid(0).setCellText(2, 6, QStringLiteral("150.5000"));
    EXPECT_TRUE(editor->sheet().dataSaved);
    clickCell(0, 2, 5);
    clickCell(0, 3, 5); // leaving row 2 stores it
    EXPECT_FALSE(editor->sheet().dataSaved);
    // The stored description is padded to ten characters, and the receive frequency too. The grid
    // then shows the frequency as "150.5000 " with one trailing space.
    EXPECT_EQ(description(0, 2), QStringLiteral("HOME      "));
    EXPECT_EQ(editor->sheet().table.at(0, 1).rxFreq.bytes(), QByteArray("150.5000  "));
    EXPECT_FALSE(editor->sheet().table.txFollowsRx(0, 1));
    EXPECT_EQ(cell(0, 2, 6), QStringLiteral("150.5000 ")); // shown again in its form
    EXPECT_EQ(editor->currentRow(), 2);
}

TEST_F(ChannelGridTest, UnreadableScanCellReportsTheSaveError) {
    // "1 3" in the scan column cannot be read, so leaving row 2 shows the Save error.
    grid(0).setCellText(2, 3, QStringLiteral("1 3"));
    clickCell(0, 2, 4);
    clickCell(0, 3, 4);
    EXPECT_EQ(services.messages.shown, QStringList{QStringLiteral("Error during the Save operation")});
    EXPECT_EQ(editor->currentRow(), 2);
}

struct NumberingCase {
    const char* first;
    int row;
    const char* expected;
};

// Each case types the first row's description and runs the copy. Worked cases: "CHAN 1" at row 202
// gives "CHAN 202"; "CH 007" at row 2 gives "CH 8", dropping the zeros of 7 + 1; "12" at row 100
// gives "111". "CHANNEL 10" is cut to its nine characters, "CHANNEL 1". A guard row (201) gets
// "CHAN 201" whatever row 1 holds.
TEST_F(ChannelGridTest, SetChannelsToDefaultNumbersTheDescriptions) {
    const NumberingCase cases[] = {
        {"CHAN 1", 1, "CHAN 1"},
        {"CHAN 1", 202, "CHAN 202"},
        {"CHAN 1", 201, "CHAN 201"},
        {"CH 007", 1, "CH 7"},
        {"CH 007", 2, "CH 8"},
        {"CHAN  5", 2, "CHAN  6"},
        {"12", 1, "12"},
        {"12", 100, "111"},
        {"A1", 50, "A1"},
        {"CH 1A", 50, "CH 1A"},
        {"", 50, ""},
        {"CHANNEL 9", 2, "CHANNEL 1"}, // the nine characters a channel line carries
        {"CHANNEL 1", 9, "CHANNEL 9"},
        {"CHANNEL 1", 10, "CHANNEL 1"},
        {"CHANNEL 1", 150, "CHANNEL 1"},
        {"A1", 201, "CHAN 201"},
        {"CH 1.5", 3, "CH 4"},
    };
    for (const NumberingCase& c : cases) {
        SCOPED_TRACE(c.first);
        // Start from the defaults every time.
        editor->sheet().dataSaved = true;
        editor.reset();
        openEditor(pattern::quietEditorParts());
        grid(0).setCellText(1, 4, QLatin1String(c.first));
        editor->commands().toolbarButtonClick(QStringLiteral("copy"));
        EXPECT_EQ(cell(0, c.row, 4), QLatin1String(c.expected)) << "row " << c.row;
        EXPECT_EQ(description(0, c.row).trimmed(), QLatin1String(c.expected)) << "row " << c.row;
    }
}

TEST_F(ChannelGridTest, SetChannelsToDefaultCopiesChannelOneButLeavesGuardRowsAlone) {
    // Row 1 also gets marked, so the copy carries a mark as well as a scan, a mode and a receive
    // frequency.
    grid(0).setCellText(1, 3, QStringLiteral("1_3__ "));
    grid(0).setCellText(1, 5, QStringLiteral("n "));
    grid(0).setCellText(1, 6, QStringLiteral("150.0000 "));
    setMark(0, 1);
    editor->commands().toolbarButtonClick(QStringLiteral("copy"));
    EXPECT_FALSE(editor->sheet().dataSaved);
    for (int r : {2, 100, 200}) {
        EXPECT_EQ(cell(0, r, 3), QStringLiteral("1_3__ "));
        EXPECT_EQ(cell(0, r, 5), QStringLiteral("n "));
        EXPECT_EQ(cell(0, r, 1), QStringLiteral("1"));
        // Column 2 shows the row's own number, three digits with zero padding and a trailing
        // space. For example, row 2 shows "002 ".
        EXPECT_EQ(cell(0, r, 2), QStringLiteral("%1 ").arg(r, 3, 10, QLatin1Char('0')));
        const pattern::ChannelRecord& rec = editor->sheet().table.at(0, r - 1);
        // The scan text "1_3__ " is stored as 5, and "n " as mode 0.
        EXPECT_EQ(rec.scanBits, 5);
        EXPECT_EQ(rec.mode, 0);
        EXPECT_EQ(rec.rxFreq.bytes(), QByteArray("150.0000  "));
    }
    // Guard rows keep their own channel, in grid and record alike.
    for (int r : {201, 202}) {
        // Guard rows keep "LOCK  " and 157.0000 rather than row 1's values.
        EXPECT_EQ(cell(0, r, 3), QStringLiteral("LOCK  "));
        EXPECT_EQ(cell(0, r, 6), QStringLiteral("157.0000 "));
        EXPECT_EQ(editor->sheet().table.at(0, r - 1).scanBits, 0);
        EXPECT_EQ(editor->sheet().table.at(0, r - 1).rxFreq.bytes(), QByteArray("157.0000  "));
    }
}

} // namespace
