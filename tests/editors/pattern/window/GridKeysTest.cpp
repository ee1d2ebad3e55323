// Keys pressed while a channel grid itself has the focus: a key that types
// reaches a typed cell only through the in-place editor, which the key opens
// over the current cell as a click does, so that the editor's key rules,
// Change handling and check on leaving apply; every other column drops it.

#include "EditorFixture.h"
#include "editors/pattern/data/GridRules.h"
#include "editors/pattern/window/EveryPatternEditor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>

namespace {

using namespace pattern;

template <class Fixture>
class GridKeys : public Fixture {
protected:
    // Types `keys` as a user does, each key to the widget that has the focus
    // then ("\b" Backspace, "\r" Return).
    void typeOnFocus(const char* keys) {
        for (const char* k = keys; *k; ++k) {
            QWidget* target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr) << "no focus before '" << *k << "'";
            if (*k == '\b')
                QTest::keyClick(target, Qt::Key_Backspace);
            else if (*k == '\r')
                QTest::keyClick(target, Qt::Key_Return);
            else
                QTest::keyClick(target, *k);
        }
    }
};

using KeysOnTheGrid = GridKeys<testsupport::EditorFixture>;

// The in-place editor is open on a cell; Tab twice takes the focus past the
// band option to the grid; the keys typed there, Return, and a click on
// another row store what the editor's rules let in.
TEST_F(KeysOnTheGrid, TypedCellsTakeOnlyWhatTheInPlaceEditorTakes) {
    openEditor();
    struct Case {
        int row;
        int col;
        const char* keys;
        const char* stored; // the record's text for the column, trimmed
        const char* mark;   // the row's download mark afterwards
        const char* txFreq; // the transmit frequency stored
    };
    const Case cases[] = {
        // A full frequency takes no more characters; a refused key changes nothing.
        {6, kColRxFreq, "XY\r", "157.0000", "0", "157.0000"},
        {6, kColRxFreq, "158.5\r", "157.0000", "0", "157.0000"},
        // Typed anew, a frequency is checked, formatted and copied to the
        // transmit side of a row that follows.
        {7, kColRxFreq, "\b\b\b\b\b\b\b\b158.5\r", "158.5000", "1", "158.5000"},
        {16, kColRxFreq, "\b\b\b\b\b\b\b\b158.5003\r", "158.5000", "1", "158.5000"},
        {8, kColTxFreq, "\b\b\b\b\b\b\b\b158.5\r", "158.5000", "1", "158.5000"},
        {9, kColDescription, "ab#,xyz\r", "CHAN 9ABX", "0", "157.0000"},
        {3, kColDescription, "\b\b\b\b\b\bab#,xyz\r", "ABXYZ", "0", "157.0000"},
        {11, kColRxCode, "9\r", "000", "0", "157.0000"},
        {12, kColRxCode, "\b\b\b94\r", "004", "0", "157.0000"},
        {13, kColTxCode, "\b\b\b9x7\r", "007", "0", "157.0000"},
        {14, kColScan, "7x\r", "LOCK", "0", "157.0000"},
        {15, kColScan, "29\r", "_2___", "0", "157.0000"},
        // The guard rows: a key on the receive code hides the editor and is
        // dropped, each time; their scan lists stay empty.
        {201, kColRxCode, "1\r1", "", "0", "157.0000"},
        {202, kColScan, "2\r", "LOCK", "0", "157.0000"},
        {201, kColDescription, "x", "CHAN 201X", "0", "157.0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " column " << c.col << " keys " << c.keys);
        goTo(c.row, c.col);
        ASSERT_TRUE(marker().isVisible());
        ASSERT_TRUE(focused(&marker()));
        key(&marker(), Qt::Key_Tab);
        key(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(focused(&grid(0)));
        ASSERT_EQ(grid(0).currentRow(), c.row);

        typeOnFocus(c.keys);
        // The row above is in view: the click leaves the cell without a scroll.
        clickCell(0, c.row - 1, kColChannel);
        ASSERT_EQ(grid(0).currentRow(), c.row - 1) << "the editor held the cell";
        EXPECT_EQ(storedCellText(c.row, c.col), QLatin1String(c.stored));
        EXPECT_EQ(cell(0, c.row, c.col).trimmed(), QLatin1String(c.stored));
        EXPECT_EQ(cell(0, c.row, kColMark), QLatin1String(c.mark));
        EXPECT_EQ(storedCellText(c.row, kColTxFreq), QLatin1String(c.txFreq));
        EXPECT_EQ(services.messages.shown, QStringList{});
    }
}

TEST_F(KeysOnTheGrid, TheChannelColumnAndTheMarksTakeNoLetters) {
    openEditor();
    goTo(5, kColDescription);
    const QStringList before{cell(0, 5, kColMark), cell(0, 5, kColChannel), cell(0, 6, kColMark),
                             cell(0, 6, kColChannel)};
    for (const int col : {kColChannel, kColMark}) {
        SCOPED_TRACE(col);
        grid(0).setCurrentCol(col);
        grid(0).setFocus();
        typeOnFocus("0a1x\r");
        EXPECT_EQ(grid(0).currentRow(), 5);
        EXPECT_EQ(grid(0).currentCol(), col);
        EXPECT_FALSE(marker().isVisible());
        EXPECT_EQ(
            (QStringList{cell(0, 5, kColMark), cell(0, 5, kColChannel), cell(0, 6, kColMark), cell(0, 6, kColChannel)}),
            before);
    }
    // Space still toggles the mark.
    key(&grid(0), Qt::Key_Space);
    EXPECT_EQ(cell(0, 5, kColMark), QStringLiteral("1"));
}

TEST_F(KeysOnTheGrid, ListColumnsTakeNoTypedText) {
    openEditor();
    for (const int col : {kColMode, kColRxTone, kColTxTone}) {
        SCOPED_TRACE(col);
        goTo(5, col);
        const QString before = cell(0, 5, col);
        grid(0).setFocus();
        typeOnFocus("n1O\r");
        EXPECT_EQ(cell(0, 5, col), before);
        EXPECT_EQ(grid(0).viewport()->findChild<QComboBox*>(), nullptr);
        EXPECT_FALSE(marker().isVisible());
    }
    goTo(6, kColChannel);
    EXPECT_EQ(cell(0, 5, kColMark), QStringLiteral("0"));
}

TEST_F(KeysOnTheGrid, PasteKeysPasteThroughTheEditorsRules) {
    openEditor();
    QGuiApplication::clipboard()->setText(QStringLiteral("ab#"));
    struct Case {
        int row;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    };
    for (const Case& c : {Case{20, Qt::Key_V, Qt::ControlModifier}, Case{21, Qt::Key_Insert, Qt::ShiftModifier}}) {
        SCOPED_TRACE(c.row);
        goTo(c.row, kColDescription);
        grid(0).setFocus();
        key(&grid(0), c.key, c.mods);
        EXPECT_TRUE(focused(&marker()));
        EXPECT_EQ(marker().text(), QStringLiteral("CHAN %1AB").arg(c.row));
        EXPECT_EQ(cell(0, c.row, kColDescription), QStringLiteral("CHAN %1AB").arg(c.row));
    }
}

TEST_F(KeysOnTheGrid, AKeyOnACellOutOfViewScrollsItInAndOpensTheEditor) {
    openEditor();
    goTo(5, kColDescription);
    grid(0).verticalScrollBar()->setValue(50);
    ASSERT_FALSE(marker().isVisible());
    ASSERT_TRUE(focused(&grid(0)));
    typeOnFocus("xy");
    EXPECT_TRUE(rowInEditorView(grid(0).topRow(), 5));
    EXPECT_TRUE(marker().isVisible());
    EXPECT_TRUE(focused(&marker()));
    EXPECT_EQ(marker().text(), QStringLiteral("CHAN 5XY"));
    // Up and Down in the editor still move it from row to row.
    key(&marker(), Qt::Key_Down);
    EXPECT_EQ(grid(0).currentRow(), 6);
    EXPECT_EQ(record(0, 5).description.trimmed(), QByteArray("CHAN 5XY"));

    // A grid taller than the fifteen rows (other screens): a row in sight but
    // below those rows is scrolled up into them.
    grid(0).resize(grid(0).width(), grid(0).height() * 2);
    grid(0).verticalScrollBar()->setValue(0);
    goTo(25, kColDescription);
    ASSERT_EQ(grid(0).topRow(), 1);
    ASSERT_FALSE(marker().isVisible());
    typeOnFocus("x");
    EXPECT_TRUE(rowInEditorView(grid(0).topRow(), 25));
    EXPECT_TRUE(marker().isVisible());
    EXPECT_EQ(marker().text(), QStringLiteral("CHAN 25X"));
}

// ---- every pattern editor ----------------------------------------------------------

template <const EditorDefinition& (*Editor)()>
using GridKeysOn = GridKeys<testsupport::PatternEditorFixture<Editor>>;

template <class T>
class GridKeysOfEveryEditor : public T {};

using GridKeysTypes = testsupport::EveryPatternEditor<GridKeysOn>;
TYPED_TEST_SUITE(GridKeysOfEveryEditor, GridKeysTypes);

// What a Backspace and other keys typed into a cell did to its row (`before`
// to `after`), applied to `other`: each field or cell they changed takes its
// new value, and a description they changed loses its last character.
struct RowState {
    ChannelRecord record;
    QStringList cells;
};
RowState withChangesOf(RowState other, const RowState& before, const RowState& after) {
    auto take = [](auto& field, const auto& was, const auto& now) {
        if (!(was == now)) field = now;
    };
    ChannelRecord& r = other.record;
    take(r.scanBits, before.record.scanBits, after.record.scanBits);
    take(r.mode, before.record.mode, after.record.mode);
    take(r.rxFreq, before.record.rxFreq, after.record.rxFreq);
    take(r.rxTone, before.record.rxTone, after.record.rxTone);
    take(r.rxCode, before.record.rxCode, after.record.rxCode);
    take(r.txFreq, before.record.txFreq, after.record.txFreq);
    take(r.txTone, before.record.txTone, after.record.txTone);
    take(r.txCode, before.record.txCode, after.record.txCode);
    if (!(before.record.description == after.record.description))
        r.description.assign(r.description.trimmed().chopped(1));
    for (int c = 0; c < kColumnCount; ++c) {
        if (c + 1 == kColChannel) continue;
        if (c + 1 != kColDescription)
            take(other.cells[c], before.cells[c], after.cells[c]);
        else if (before.cells[c] != after.cells[c])
            other.cells[c] = other.cells[c].trimmed().chopped(1);
    }
    return other;
}

// Backspace, a symbol and Return typed on the grid over each typed cell of
// every band, a guard row's included, change the row as the same keys typed
// into the in-place editor over that cell changed it just before.
TYPED_TEST(GridKeysOfEveryEditor, KeysOnTheGridDoWhatTheyDoInTheInPlaceEditor) {
    this->openEditor();
    const EditorProfile& profile = this->editor->profile();
    auto state = [this](int band, int row) {
        RowState s{this->record(band, row), {}};
        for (int c = 1; c <= kColumnCount; ++c) s.cells << this->cell(band, row, c);
        return s;
    };
    for (int band = 0; band < profile.bandCount(); ++band) {
        if (this->editor->currentBand() != band) this->switchBand(band);
        ASSERT_EQ(this->editor->currentBand(), band);
        std::vector<int> typedRows{5};
        if (profile.band(band).guardRows > 0) typedRows.push_back(profile.band(band).rows - 1);
        for (const int row : typedRows)
            for (const int col : {kColScan, kColDescription, kColRxFreq, kColRxCode, kColTxFreq, kColTxCode}) {
                SCOPED_TRACE(testing::Message() << "band " << band << " row " << row << " column " << col);
                // The row as stored; each time the cell is entered from the row above.
                this->goTo(row, col);
                this->clickCell(band, row - 1, kColChannel);
                const RowState stored = state(band, row);
                // In the editor ...
                this->goTo(row, col);
                this->typeOnFocus("\b#\r");
                this->clickCell(band, row - 1, kColChannel);
                ASSERT_EQ(this->grid(band).currentRow(), row - 1) << "the editor held the cell";
                const RowState typedInEditor = state(band, row);
                // ... then on the grid.
                this->goTo(row, col);
                this->grid(band).setFocus(Qt::TabFocusReason);
                this->typeOnFocus("\b#\r");
                this->clickCell(band, row - 1, kColChannel);
                ASSERT_EQ(this->grid(band).currentRow(), row - 1) << "the editor held the cell";

                const RowState expected = withChangesOf(typedInEditor, stored, typedInEditor);
                const RowState onGrid = state(band, row);
                EXPECT_TRUE(onGrid.record == expected.record)
                    << "column text " << this->storedCellText(row, col).toStdString();
                EXPECT_EQ(onGrid.cells, expected.cells);
                EXPECT_EQ(this->services.messages.shown, QStringList{});
            }
    }
}

} // namespace
