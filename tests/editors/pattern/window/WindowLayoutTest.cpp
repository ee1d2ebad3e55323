// The editor window's fixed layout in the fonts the program ships with.
#include "SidePanelFixture.h"
#include "support/WidgetChecks.h"

#include <QLabel>

using testsupport::SidePanelFixture;

namespace {

using WindowLayoutTest = SidePanelFixture;

// clippedTexts yields an empty string only when no text in the editor window is cut off, so any
// clipped widget shows up in the failure message.
TEST_F(WindowLayoutTest, ShowsEveryTextWholeInTheProgramsFonts) {
    EXPECT_EQ(testsupport::clippedTexts(editor.get()), "");
}

TEST_F(WindowLayoutTest, ColumnTitlesStandOverTheirColumns) {
    QLabel* label = editor->controls().titleLabel;
    ASSERT_EQ(label->text(), pattern::kColumnTitles);
    const platform::CellGrid& g = grid(0);
    const QRect inside = label->contentsRect();
    // Maps the grid viewport's top-left corner into the label's coordinates, so column positions
    // from the grid can be compared with the label's pixels.
    const QPoint origin = label->mapFromGlobal(g.viewport()->mapToGlobal(QPoint(0, 0)));
    const char* titles[] = {"Channel", "Scan",    "Description", "Mode",    "Rx  Freq",
                            "Rx Tone", "Rx Code", "Tx  Freq",    "Tx Tone", "Tx Code"};
    // The ten titles belong to grid columns 1 to 10, which is why positions use col - 1 and the
    // title array uses col - 2.
    for (int col = 2; col <= 11; ++col) {
        const QString title = QLatin1String(titles[col - 2]);
        SCOPED_TRACE(title.toStdString());
        // The ink within the column's width must be its title, whole, and only it.
        const int left = origin.x() + g.columnViewportPosition(col - 1);
        // The right edge is clipped to the label's contents, so a column reaching past the label
        // is measured only where the label can draw.
        const int right = std::min(left + g.columnWidth(col - 1), inside.right() + 1);
        const auto [first, last] =
            testsupport::inkColumns(label, QRect(left, inside.top(), right - left, inside.height()));
        ASSERT_GE(first, 0) << "no title over the column";
        EXPECT_GT(first, left) << "a title runs in from the column on the left";
        EXPECT_LT(last, right - 1) << "a title runs on into the column on the right";
        const int width = label->fontMetrics().horizontalAdvance(title);
        // The ink may be up to 4 pixels narrower than the advance width, because the advance
        // counts blank space at the glyph edges.
        EXPECT_GE(last - first + 1, width - 4) << "not the whole title";
        EXPECT_LE(last - first + 1, width) << "more than the title";
    }
}

} // namespace
