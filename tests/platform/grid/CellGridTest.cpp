#include "platform/grid/CellGrid.h"

#include "support/LeavingLists.h"
#include "support/WidgetChecks.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <vector>

using platform::CellGrid;
using testsupport::LeaveList;

namespace {

const QString kFormat = QStringLiteral(
    "   |^Channel    |<Scan List       |<Description       |Mode  |<Rx Freq         |<Rx Tone    |<Rx Code   "
    "|<Tx Freq         |Tx Tone    |<Tx Code ");

class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid.resize(647, 245);
        grid.setUpGrid(202, 11, kFormat);
        grid.addListItem(5, QStringLiteral("wide"), QStringLiteral("w"));
        grid.addListItem(5, QStringLiteral("narrow"), QStringLiteral("n"));
        grid.setColumnKind(1, platform::ColumnKind::Check);
        grid.setColumnEditable(2, false);
        for (int r = 1; r <= 202; ++r) {
            grid.setCellText(r, 1, 0);
            grid.setCellText(r, 2, QStringLiteral("%1 ").arg(r, 3, 10, QLatin1Char('0')));
            grid.setCellText(r, 5, QStringLiteral("w "));
        }
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    QPoint cellCentre(int row, int col) { return grid.visualRect(grid.model()->index(row - 1, col - 1)).center(); }

    // Tone-like entries on columns 7 and 10, "67.0" up to "250.3", and "Off".
    void addToneLists() {
        for (int col : {7, 10}) {
            for (int t = 0; t < 63; ++t) {
                const QString tone = QString::number(67.0 + t * (250.3 - 67.0) / 62, 'f', 1);
                grid.addListItem(col, tone, tone);
            }
            grid.addListItem(col, QStringLiteral("Off"), QStringLiteral("Off"));
        }
    }

    // The drop-down box shown in a cell, if any.
    QComboBox* shownDropDown() {
        for (QComboBox* box : grid.viewport()->findChildren<QComboBox*>())
            if (box->isVisible()) return box;
        return nullptr;
    }

    CellGrid grid;
};

TEST_F(GridTest, TextsReadBackExactlyAndWritesRaiseNoEvent) {
    QSignalSpy before(&grid, &CellGrid::aboutToEditCell), after(&grid, &CellGrid::cellEdited),
        change(&grid, &CellGrid::currentCellChanged), key(&grid, &CellGrid::typingKeyPressed);
    grid.setCellText(3, 6, QStringLiteral("157.0000 "));
    grid.setCellText(3, 7, QStringLiteral("Off   "));
    grid.setCellText(4, 1, 1);
    EXPECT_EQ(grid.cellText(3, 6), QStringLiteral("157.0000 "));
    EXPECT_EQ(grid.cellText(3, 7), QStringLiteral("Off   "));
    EXPECT_EQ(grid.cellText(4, 1), QStringLiteral("1"));
    EXPECT_EQ(grid.cellText(0, 1), QString());
    EXPECT_EQ(grid.cellText(203, 1), QString());
    EXPECT_EQ(before.count() + after.count() + change.count() + key.count(), 0);
}

TEST_F(GridTest, HeaderFormatGivesTitlesAndWidths) {
    EXPECT_EQ(grid.columnTitle(2), QStringLiteral("Channel"));
    EXPECT_EQ(grid.columnTitle(11), QStringLiteral("Tx Code"));
    EXPECT_EQ(grid.cellWidth(3), 16 * CellGrid::kHeaderCharPixels - 1);
    int total = 0;
    for (int c = 1; c <= 11; ++c) total += grid.cellWidth(c) + 1;
    EXPECT_LE(total, grid.viewport()->width());
    EXPECT_EQ(grid.cellHeight(1), CellGrid::kRowPixels);
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.currentCol(), 1);
}

TEST_F(GridTest, GridLinesAreGreyOnWhite) {
    const QImage shown = grid.viewport()->grab().toImage();
    // An empty description cell, the lines to its right and below it.
    const QRect cell = grid.visualRect(grid.model()->index(1, 3));
    EXPECT_EQ(shown.pixel(cell.center()), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(cell.right() + 1, cell.center().y()), qRgb(128, 128, 128));
    EXPECT_EQ(shown.pixel(cell.center().x(), cell.bottom() + 1), qRgb(128, 128, 128));
}

TEST_F(GridTest, RepaintCountsOnlyWhenCellsWereWritten) {
    grid.repaintGrid();
    const int base = grid.repaintCount();
    grid.repaintGrid();
    EXPECT_EQ(grid.repaintCount(), base);
    grid.setCellText(5, 4, QStringLiteral("X"));
    grid.repaintGrid();
    EXPECT_EQ(grid.repaintCount(), base + 1);
}

TEST_F(GridTest, CellChangeComesAfterTheMoveWithTheOldCell) {
    QList<QList<int>> seen;
    QObject::connect(&grid, &CellGrid::currentCellChanged, &grid, [&](int oldRow, int oldCol) {
        seen.append({oldRow, oldCol, grid.currentRow(), grid.currentCol()});
    });
    grid.setCurrentCol(4);
    grid.setCurrentRow(7);
    grid.setCurrentRow(7); // no move, no event
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(2, 6));
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[0], (QList<int>{1, 1, 1, 4}));
    EXPECT_EQ(seen[1], (QList<int>{1, 4, 7, 4}));
    EXPECT_EQ(seen[2], (QList<int>{7, 4, 2, 6}));
    QTest::keyClick(grid.viewport(), Qt::Key_Down);
    ASSERT_EQ(seen.size(), 4);
    EXPECT_EQ(seen[3], (QList<int>{2, 6, 3, 6}));
}

TEST_F(GridTest, ClickOnCheckColumnTogglesWithEditEvents) {
    QStringList log;
    QObject::connect(&grid, &CellGrid::aboutToEditCell, &grid, [&](int r, int c) {
        log << QStringLiteral("before %1,%2 %3").arg(r).arg(c).arg(grid.cellText(r, c));
    });
    QObject::connect(&grid, &CellGrid::cellEdited, &grid, [&](int r, int c, const QString& t) {
        log << QStringLiteral("after %1,%2 %3 %4").arg(r).arg(c).arg(grid.cellText(r, c), t);
    });
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(3, 1));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(3, 1));
    EXPECT_EQ(log, (QStringList{"before 3,1 0", "after 3,1 1 1", "before 3,1 1", "after 3,1 0 0"}));
    QTest::keyClick(grid.viewport(), Qt::Key_Space);
    EXPECT_EQ(grid.cellText(3, 1), QStringLiteral("1"));
    EXPECT_EQ(grid.model()->index(2, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
}

TEST_F(GridTest, ListPickPutsTheValueTextWithEditEvents) {
    QSignalSpy before(&grid, &CellGrid::aboutToEditCell), after(&grid, &CellGrid::cellEdited);
    grid.pickListEntry(4, 5, 1);
    EXPECT_EQ(grid.cellText(4, 5), QStringLiteral("n"));
    ASSERT_EQ(after.count(), 1);
    EXPECT_EQ(after[0][2].toString(), QStringLiteral("n"));
    EXPECT_EQ(before.count(), 1);

    // Through the drop-down itself: click the current cell, choose "wide".
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(4, 5));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(4, 5));
    auto* combo = grid.viewport()->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), QStringLiteral("narrow"));
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    EXPECT_EQ(grid.cellText(4, 5), QStringLiteral("w"));
    EXPECT_EQ(after.count(), 2);
}

// The lists open wider than their cells where their entries need it: the
// tone columns are as wide as "Rx Tone", the Mode column as "Mode".
TEST_F(GridTest, ListsOpenTenRowsHighWithEveryEntryWhole) {
    addToneLists();
    QFont other(QStringLiteral("Serif"));
    other.setStyleHint(QFont::Serif);
    other.setPointSize(13);
    const QFont fonts[] = {grid.font(), other};
    // Opened by a click on the current cell, or by F4.
    struct Case {
        int col;
        bool byKey;
    };
    const Case cases[] = {{7, false}, {10, true}, {5, false}};
    for (const QFont& font : fonts) {
        grid.setFont(font);
        for (const Case& c : cases) {
            const int col = c.col;
            SCOPED_TRACE(
                QStringLiteral("column %1, %2 %3 pt").arg(col).arg(font.family()).arg(font.pointSizeF()).toStdString());
            if (c.byKey) {
                grid.setCurrentCol(col);
                grid.setCurrentRow(3);
                QTest::keyClick(grid.viewport(), Qt::Key_F4);
            } else {
                // The first click makes the cell current, the second puts the box in it.
                QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(3, col));
                QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(3, col));
            }
            QPointer<QComboBox> combo = shownDropDown();
            ASSERT_NE(combo, nullptr);
            EXPECT_LE(combo->width(), grid.columnWidth(col - 1));
            const testsupport::OpenList shown = testsupport::shownList(combo);
            const int entries = int(grid.listItems(col).size());
            EXPECT_EQ(shown.wholeRows, qMin(entries, CellGrid::kListRows));
            EXPECT_EQ(shown.scrollBar, entries > CellGrid::kListRows);
            EXPECT_EQ(shown.cutEntries.join(QLatin1Char('\n')).toStdString(), "");
            QTest::keyClick(combo->view(), Qt::Key_Escape);
            QCoreApplication::processEvents();
            EXPECT_TRUE(!combo || !combo->isVisible());
        }
    }
}

// The box that opens in a list cell shows what a pick of its entry puts into
// the cell, whole, though the Mode column is narrow and its list says "wide"
// and "narrow".
TEST_F(GridTest, AListCellsBoxShowsTheCellsTextWhole) {
    addToneLists();
    struct Case {
        int col;
        const char* cell;
        const char* shown;
    };
    const Case cases[] = {{5, "w ", "w"}, {5, "n", "n"}, {7, "250.3 ", "250.3"}, {10, "Off   ", "Off"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("column %1, \"%2\"").arg(c.col).arg(QLatin1String(c.cell)).toStdString());
        grid.setCellText(3, c.col, QString::fromLatin1(c.cell));
        grid.setCurrentCol(c.col);
        grid.setCurrentRow(3);
        QTest::keyClick(grid.viewport(), Qt::Key_F4);
        QPointer<QComboBox> combo = shownDropDown();
        ASSERT_NE(combo, nullptr);
        const QString shown = QString::fromLatin1(c.shown);
        EXPECT_EQ(testsupport::drawnTexts(combo).join(QLatin1Char('|')).toStdString(), c.shown);
        // The text keeps a pixel from either side of its field.
        EXPECT_GE(testsupport::comboTextField(combo).width() - 2, combo->fontMetrics().horizontalAdvance(shown));
        QTest::keyClick(combo->view(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        ASSERT_EQ(shownDropDown(), nullptr);
    }
}

// The user opens a list cell's drop-down with a click on the current cell, F4
// or Alt+Down: its list drops down at once.  A pick from it edits the cell;
// leaving the list any other way closes list and box without one, the way the
// view expects its editor closed (Qt warns otherwise), and the keys go to the
// grid again.  Tab and Shift+Tab go on as from the closed cell: the cursor
// moves to the next cell or the one before, and nothing opens there.
TEST_F(GridTest, OpeningADropDownShowsItsListAndClosingItPicksNothing) {
    grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    QStringList edits;
    QObject::connect(&grid, &CellGrid::aboutToEditCell, &grid,
                     [&](int r, int c) { edits << QStringLiteral("before %1,%2").arg(r).arg(c); });
    QObject::connect(&grid, &CellGrid::cellEdited, &grid, [&](int r, int c, const QString& t) {
        edits << QStringLiteral("after %1,%2 %3").arg(r).arg(c).arg(t);
    });
    enum class Open { Click, F4, AltDown };
    struct Case {
        Open open;
        std::optional<LeaveList> leave; // none: "narrow" picked
    };
    // A pick, and each way of leaving the list after each way of opening it in turn.
    std::vector<Case> cases{{Open::F4, std::nullopt}};
    const Open opens[] = {Open::Click, Open::F4, Open::AltDown};
    for (const LeaveList how : testsupport::kEveryWayOfLeavingAList)
        cases.push_back({opens[cases.size() % std::size(opens)], how});
    int row = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "open " << int(c.open) << ", " << (c.leave ? nameOf(*c.leave) : "pick"));
        ++row;
        if (c.open == Open::Click) {
            // The first click makes the cell current, the second opens it.
            grid.setCurrentCol(4);
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(row, 5));
            ASSERT_EQ(shownDropDown(), nullptr);
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCentre(row, 5));
        } else {
            grid.setCurrentCol(5);
            grid.setCurrentRow(row);
            grid.setFocus();
            QTest::keyClick(grid.viewport(), c.open == Open::F4 ? Qt::Key_F4 : Qt::Key_Down,
                            c.open == Open::F4 ? Qt::NoModifier : Qt::AltModifier);
        }
        QPointer<QComboBox> combo = shownDropDown();
        ASSERT_NE(combo, nullptr);
        EXPECT_TRUE(combo->view()->isVisible());
        EXPECT_EQ(testsupport::shownList(combo).wholeRows, 2);
        edits.clear();

        // "narrow" marked, "wide" still the cell's.
        testsupport::lookThroughOpenList(combo);
        if (c.leave)
            testsupport::leaveOpenList(combo, *c.leave);
        else
            QTest::keyClick(combo->view(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_TRUE(!combo || !combo->isVisible());
        EXPECT_EQ(shownDropDown(), nullptr);
        const bool picked = !c.leave;
        EXPECT_EQ(grid.cellText(row, 5), picked ? QStringLiteral("n") : QStringLiteral("w "));
        const QStringList pick{QStringLiteral("before %1,5").arg(row), QStringLiteral("after %1,5 n").arg(row)};
        EXPECT_EQ(edits, picked ? pick : QStringList());
        EXPECT_EQ(grid.currentRow(), row);
        EXPECT_EQ(grid.currentCol(), c.leave == LeaveList::Tab ? 6 : c.leave == LeaveList::ShiftTab ? 4 : 5);
        // The grid has its keys back: Down moves the current cell.
        EXPECT_TRUE(grid.hasFocus());
        QTest::keyClick(grid.viewport(), Qt::Key_Down);
        EXPECT_EQ(grid.currentRow(), row + 1);
        EXPECT_EQ(grid.cellText(row, 5), picked ? QStringLiteral("n") : QStringLiteral("w "));
    }
}

TEST_F(GridTest, ACellTooNarrowForItsTextCutsItWithoutAnEllipsis) {
    // Ten spaces are wider than the code column: the cell stays blank, as the
    // guard rows' code cells must.
    grid.setCellText(6, 8, QString(10, QLatin1Char(' ')));
    grid.repaintGrid();
    const QFontMetrics metrics(grid.font());
    ASSERT_GT(metrics.horizontalAdvance(grid.cellText(6, 8)), grid.cellWidth(8));
    const QImage image = grid.viewport()->grab().toImage();
    // Inside the cell, its grid lines left out.
    const QRect cell = grid.visualRect(grid.model()->index(5, 7)).adjusted(1, 1, -2, -2);
    int ink = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (qGray(image.pixel(x, y)) < 160) ++ink;
    EXPECT_EQ(ink, 0);
}

// The grid edits no text itself: a key that types on a text column is handed
// on through typingKeyPressed, and the cell, the current cell and the grid's children
// stay as they were.
TEST_F(GridTest, KeysThatTypeOnATextColumnAreHandedOnAndEditNothing) {
    grid.setCurrentCol(4);
    grid.setCurrentRow(2);
    grid.setCellText(2, 4, QStringLiteral("OLD"));
    QList<QPair<int, Qt::KeyboardModifiers>> handed;
    QObject::connect(&grid, &CellGrid::typingKeyPressed, &grid, [&](QKeyEvent* event) {
        handed.append({event->key(), event->modifiers()});
    });
    QSignalSpy before(&grid, &CellGrid::aboutToEditCell), change(&grid, &CellGrid::currentCellChanged);
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool handedOn;
    };
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, true},          {Qt::Key_A, Qt::ShiftModifier, true},
        {Qt::Key_7, Qt::NoModifier, true},          {Qt::Key_Space, Qt::NoModifier, true},
        {Qt::Key_NumberSign, Qt::NoModifier, true}, {Qt::Key_Backspace, Qt::NoModifier, true},
        {Qt::Key_Return, Qt::NoModifier, true},     {Qt::Key_Enter, Qt::KeypadModifier, true},
        {Qt::Key_X, Qt::ControlModifier, true},     {Qt::Key_V, Qt::ControlModifier, true},
        {Qt::Key_Insert, Qt::ShiftModifier, true},  {Qt::Key_F2, Qt::NoModifier, false},
        {Qt::Key_Delete, Qt::NoModifier, false},    {Qt::Key_Escape, Qt::NoModifier, false},
        {Qt::Key_A, Qt::AltModifier, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.mods).toString().toStdString());
        handed.clear();
        QTest::keyClick(grid.viewport(), c.key, c.mods);
        ASSERT_EQ(handed.size(), c.handedOn ? 1 : 0);
        if (c.handedOn) {
            EXPECT_EQ(handed[0].first, int(c.key));
        }
        EXPECT_EQ(grid.cellText(2, 4), QStringLiteral("OLD"));
        EXPECT_EQ(grid.currentRow(), 2);
        EXPECT_EQ(grid.currentCol(), 4);
        EXPECT_EQ(grid.viewport()->findChildren<QWidget*>(), QList<QWidget*>{});
    }
    EXPECT_EQ(before.count(), 0);
    EXPECT_EQ(change.count(), 0);
}

// On the locked column, the check column and the list columns a typed (or
// composed) character neither edits the cell nor searches the column for
// another row; Space still toggles a mark.
TEST_F(GridTest, KeysThatTypeOnOtherColumnsAreDropped) {
    grid.setCurrentRow(1);
    QSignalSpy key(&grid, &CellGrid::typingKeyPressed), before(&grid, &CellGrid::aboutToEditCell),
        change(&grid, &CellGrid::currentCellChanged);
    for (const int col : {2, 1, 5}) {
        SCOPED_TRACE(col);
        grid.setCurrentCol(col);
        change.clear();
        QTest::keyClicks(grid.viewport(), QStringLiteral("0an#w1"));
        QTest::keyClick(grid.viewport(), Qt::Key_Return);
        QTest::keyClick(grid.viewport(), Qt::Key_V, Qt::ControlModifier);
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("0"));
        QApplication::sendEvent(&grid, &composed);
        EXPECT_EQ(grid.currentRow(), 1);
        EXPECT_EQ(change.count(), 0);
        EXPECT_EQ(grid.viewport()->findChild<QComboBox*>(), nullptr);
    }
    EXPECT_EQ(key.count(), 0);
    EXPECT_EQ(before.count(), 0);
    EXPECT_EQ(grid.cellText(1, 1), QStringLiteral("0"));
    EXPECT_EQ(grid.cellText(1, 2), QStringLiteral("001 "));
    EXPECT_EQ(grid.cellText(1, 5), QStringLiteral("w "));
    grid.setCurrentCol(1);
    QTest::keyClick(grid.viewport(), Qt::Key_Space);
    EXPECT_EQ(grid.cellText(1, 1), QStringLiteral("1"));
}

TEST_F(GridTest, ScrollingRaisesRepositionAndMovesTopRow) {
    QSignalSpy repos(&grid, &CellGrid::currentCellScrolled), change(&grid, &CellGrid::currentCellChanged);
    grid.verticalScrollBar()->setValue(20);
    EXPECT_EQ(grid.topRow(), 21);
    EXPECT_GE(repos.count(), 1);
    EXPECT_EQ(change.count(), 0);
}

// A currentCellScrolled handler that may not let a scroll happen takes it back, and
// taking it back raises no currentCellScrolled of its own.
TEST_F(GridTest, ARepositionHandlerCanHoldTheScroll) {
    bool hold = true;
    QList<int> seen; // the first visible row at each currentCellScrolled
    QObject::connect(&grid, &CellGrid::currentCellScrolled, &grid, [&] {
        seen << grid.topRow();
        if (hold) grid.holdScroll();
    });
    grid.verticalScrollBar()->setValue(20);
    EXPECT_EQ(grid.topRow(), 1);
    hold = false;
    grid.verticalScrollBar()->setValue(30);
    EXPECT_EQ(grid.topRow(), 31);
    hold = true;
    QWheelEvent wheel(QPointF(10, 10), grid.viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -360),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.viewport(), &wheel);
    EXPECT_EQ(grid.topRow(), 31);
    EXPECT_EQ(seen, (QList<int>{21, 31, 40}));
}

TEST_F(GridTest, MovingOutOfViewScrollsWithoutReposition) {
    QSignalSpy repos(&grid, &CellGrid::currentCellScrolled), change(&grid, &CellGrid::currentCellChanged);
    grid.setCurrentRow(100);
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(repos.count(), 0);
    EXPECT_LE(grid.topRow(), 100);
    EXPECT_GT(grid.topRow(), 80);
    // At the end the last row lies fully in view: 15 rows of 16 pixels.
    grid.setCurrentRow(202);
    EXPECT_EQ(grid.topRow(), 202 - 14);
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    EXPECT_EQ(grid.topRow(), 202 - 14);
}

} // namespace
