// A drop-down list the user leaves closes, and the box keeps its entry: the
// list-style boxes of the side panels, a box that opens as a menu, whatever
// the user looked at in the list, and while the user looks through it (the
// wheel turned over it) it stays open.  Tab and Shift+Tab go on from the box as
// from a closed one.  (The test main puts the watch in place, as each
// program's main does.)
#include "platform/DropDown.h"

#include "support/LeavingLists.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using testsupport::LeaveList;

TEST(DropDown, AListLeftClosesAndTheBoxKeepsItsEntry) {
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* box = new QComboBox(&window);
    auto* after = new QLineEdit(&window);
    before->setGeometry(10, 10, 80, 20);
    box->setGeometry(10, 40, 80, 20);
    after->setGeometry(10, 70, 80, 20);
    for (int i = 0; i < 30; ++i) box->addItem(QString::number(67.0 + i, 'f', 1));
    window.resize(200, 120);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const bool asList : {true, false}) {
        // A box of the side panels opens a list; a plain one, under this
        // style, a menu.
        if (asList) platform::setDropDownRows(box, 10);
        for (const LeaveList how : testsupport::kEveryWayOfLeavingAList) {
            SCOPED_TRACE(testing::Message() << (asList ? "list, " : "menu, ") << nameOf(how));
            box->setCurrentIndex(12);
            box->setFocus(Qt::OtherFocusReason);
            const QSignalSpy changed(box, &QComboBox::currentIndexChanged);
            const QSignalSpy activated(box, &QComboBox::activated);
            // A wheel step over the list scrolls it, and the list stays open.
            const int scrolled = testsupport::openListAndLookThrough(box);
            ASSERT_TRUE(testsupport::aListIsOpen());
            if (asList) {
                EXPECT_GT(scrolled, 0);
            }
            testsupport::leaveOpenList(box, how);
            EXPECT_FALSE(testsupport::aListIsOpen());
            EXPECT_FALSE(box->view()->isVisible());
            EXPECT_EQ(box->currentIndex(), 12);
            EXPECT_EQ(changed.count() + activated.count(), 0);
            QWidget* focus = window.focusWidget();
            if (how == LeaveList::Tab) {
                EXPECT_EQ(focus, after);
            } else if (how == LeaveList::ShiftTab) {
                EXPECT_EQ(focus, before);
            }
        }
    }
}

} // namespace
