// A list the user leaves, in every pattern editor: each drop-down list of the
// side panel and of the grid's list cells, opened and looked through (a wheel
// step over it scrolls it and leaves it open), then left by each way there is
// (the keys that move the focus on or reach for the menus, a wheel step or a
// press beside it, Escape) closes as it looks, and nothing of the channel
// changes: what a list stores is only what the user picked in it.  Tab and
// Shift+Tab out of a grid's list move the cursor on as from the closed cell,
// and the grid closes its box as its view expects (no Qt warning).

#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/GridRules.h"
#include "editors/pattern/window/EveryEditorFixture.h"
#include "platform/grid/CellGrid.h"
#include "support/LeavingLists.h"

#include <QComboBox>
#include <QScrollBar>

namespace {

using testsupport::LeaveList;

template <class Editor>
class ListsLeft : public testsupport::EveryEditorFixture<Editor> {
protected:
    // The drop-down box the grid shows in the current cell, once a list cell
    // is opened.
    QComboBox* openedCellBox(int band) {
        for (QComboBox* box : this->grid(band).viewport()->template findChildren<QComboBox*>())
            if (box->isVisible()) return box;
        return nullptr;
    }
};

TYPED_TEST_SUITE(ListsLeft, testsupport::EveryEditorTypes);

TYPED_TEST(ListsLeft, EveryListLeftClosesAndTheChannelStaysAsItWas) {
    const int band = 0;
    const int row = 6;
    // Channel 6 holds a tone on both sides, as in an older file: a list left
    // with another entry marked must not put that entry into it.
    pattern::ChannelTable table = this->editor->sheet().table;
    if (this->takesTones(band)) table.at(band, row - 1).rxTone = table.at(band, row - 1).txTone = 0;
    const QByteArray file = pattern::ChannelFile::compose(this->profile(), table, band);
    this->writeFile(QStringLiteral("tones.chn"), file);
    this->open(QStringLiteral("tones.chn"));
    ASSERT_EQ(this->editor->currentBand(), band);

    const auto& boxes = this->panel().boxes();
    struct List {
        const char* name;
        QComboBox* panelBox; // null: the grid's list in column `col`
        int col;
    };
    const List lists[] = {
        {"mode list", boxes.modeList, 0},
        {"receive tone list", boxes.rxToneList, 0},
        {"transmit tone list", boxes.txToneList, 0},
        {"mode cell", nullptr, pattern::kColMode},
        {"receive tone cell", nullptr, pattern::kColRxTone},
        {"transmit tone cell", nullptr, pattern::kColTxTone},
    };
    const typename TestFixture::Snapshot before = this->snapshot();
    const int beeps = this->beeps();
    for (const List& list : lists) {
        for (const LeaveList how : testsupport::kEveryWayOfLeavingAList) {
            SCOPED_TRACE(testing::Message() << list.name << ", " << nameOf(how));
            this->goTo(row, pattern::kColDescription);
            QComboBox* box = list.panelBox;
            if (box) {
                // A band without tones shows no tone lists.
                if (!box->isVisible() || !box->isEnabled()) continue;
                QTest::mouseClick(box, Qt::LeftButton);
                if (!testsupport::aListIsOpen()) box->showPopup();
            } else {
                platform::CellGrid& g = this->grid(band);
                if (!g.columnEditable(list.col)) continue;
                this->goTo(row, list.col);
                QTest::keyClick(g.viewport(), Qt::Key_F4);
                box = this->openedCellBox(band);
                ASSERT_NE(box, nullptr);
            }
            ASSERT_TRUE(testsupport::aListIsOpen());
            const int entry = box->currentIndex();
            const int scrolled = testsupport::lookThroughOpenList(box);
            ASSERT_TRUE(testsupport::aListIsOpen());
            if (box->view()->verticalScrollBar()->maximum() > 0) {
                EXPECT_GT(scrolled, 0);
            }
            testsupport::leaveOpenList(box, how);
            EXPECT_FALSE(testsupport::aListIsOpen());
            if (list.panelBox) {
                EXPECT_EQ(list.panelBox->currentIndex(), entry);
            } else if (how == LeaveList::Tab || how == LeaveList::ShiftTab) {
                // The cursor goes on as from the closed cell: to the code
                // cell beside a tone, to a frequency or the description
                // beside the mode.
                const platform::CellGrid& g = this->grid(band);
                EXPECT_EQ(g.currentRow(), row);
                EXPECT_EQ(g.currentCol(), list.col + (how == LeaveList::Tab ? 1 : -1));
            }
            EXPECT_EQ(this->editor->currentBand(), band);
        }
    }
    this->goTo(row + 1, pattern::kColDescription);
    EXPECT_EQ(this->changesSince(before), QStringList());
    EXPECT_EQ(this->beeps(), beeps);
    EXPECT_EQ(this->saveAs(QStringLiteral("saved.chn")), file);
}

} // namespace
