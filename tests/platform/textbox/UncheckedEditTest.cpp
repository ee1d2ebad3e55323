#include "platform/textbox/UncheckedEdit.h"

#include "platform/textbox/TextBox.h"
#include "support/Pasting.h"
#include "support/WindowEvents.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using platform::TextBox;

namespace {

// A window with a menu bar, a box whose check counts its runs and refuses
// while `refuse` is set, and the controls the focus can go to from it: a
// second box (with a label whose mnemonic gives it the focus), a list box
// (which takes the focus on the wheel) and a button.  The box holds an edit.
struct EditedForm {
    QWidget window;
    QMenuBar* menuBar = new QMenuBar(&window);
    TextBox* box = new TextBox(&window);
    QLabel* label = new QLabel(QStringLiteral("&Other"), &window);
    TextBox* other = new TextBox(&window);
    QComboBox* list = new QComboBox(&window);
    QPushButton* button = new QPushButton(QStringLiteral("OK"), &window);
    bool refuse = true;
    int checks = 0;
    int clicks = 0;
    int saves = 0;

    EditedForm() {
        auto* layout = new QVBoxLayout(&window);
        layout->setMenuBar(menuBar);
        for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(label), static_cast<QWidget*>(other),
                           static_cast<QWidget*>(list), static_cast<QWidget*>(button)})
            layout->addWidget(w);
        // A command that reads the box.
        menuBar->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Save"), [this] {
            if (platform::checkUncheckedEdit(&window)) ++saves;
        });
        label->setBuddy(other);
        other->setAcceptDrops(true);
        list->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        box->onValidate = [this] {
            ++checks;
            return !refuse;
        };
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("1"));
    }
};

enum class WayOut { Press, DoubleClick, Wheel, Drop, Shortcut, Program };

const char* nameOfWay(WayOut way) {
    switch (way) {
    case WayOut::Press: return "a press on the button";
    case WayOut::DoubleClick: return "a double click on the button";
    case WayOut::Wheel: return "a wheel step over the list";
    case WayOut::Drop: return "a drop on the other box";
    case WayOut::Shortcut: return "the other box's mnemonic";
    case WayOut::Program: return "the program's move to the list";
    }
    return "";
}

// Where the focus goes, and what the way does there.
QWidget* targetOf(const EditedForm& f, WayOut way) {
    switch (way) {
    case WayOut::Press:
    case WayOut::DoubleClick: return f.button;
    case WayOut::Wheel:
    case WayOut::Program: return f.list;
    case WayOut::Drop:
    case WayOut::Shortcut: return f.other;
    }
    return nullptr;
}

void leaveBy(EditedForm& f, WayOut way) {
    switch (way) {
    case WayOut::Press: testsupport::clickThroughWindow(f.button, f.button->rect().center()); return;
    case WayOut::DoubleClick: testsupport::doubleClickThroughWindow(f.button, f.button->rect().center()); return;
    case WayOut::Wheel: testsupport::turnWheelThroughWindow(f.list, f.list->rect().center()); return;
    case WayOut::Drop: testsupport::dropAtEnd(f.other, QStringLiteral("dropped")); return;
    case WayOut::Shortcut: QTest::keyClick(f.box, Qt::Key_O, Qt::AltModifier); return;
    case WayOut::Program: f.list->setFocus(); return;
    }
}

} // namespace

// The box is checked before the focus leaves it, whatever moves the focus,
// in the active window and in one that is not: a Cancel keeps the focus in
// the box (or gives it back) and the press, wheel step or drop does nothing
// there; a check that passes runs once and lets the way go on.
TEST(UncheckedEdit, EveryWayOutOfTheBoxWaitsForItsCheck) {
    for (const bool inactive : {false, true})
        for (const WayOut way :
             {WayOut::Press, WayOut::DoubleClick, WayOut::Wheel, WayOut::Drop, WayOut::Shortcut, WayOut::Program})
            for (const bool refuse : {true, false}) {
                // Keys reach the active window only.
                if (inactive && way == WayOut::Shortcut) continue;
                SCOPED_TRACE(testing::Message() << (inactive ? "inactive" : "active") << " window, " << nameOfWay(way)
                                                << (refuse ? ", refused" : ", passed"));
                EditedForm f;
                f.refuse = refuse;
                testsupport::OtherActiveWindow elsewhere;
                if (inactive) elsewhere.takeActivation();
                ASSERT_EQ(platform::uncheckedBox(&f.window), f.box);

                leaveBy(f, way);
                if (refuse) {
                    // A double click is two presses, each checked.
                    EXPECT_EQ(f.checks, way == WayOut::DoubleClick ? 2 : 1);
                    EXPECT_EQ(f.window.focusWidget(), f.box);
                    EXPECT_EQ(platform::uncheckedBox(&f.window), f.box);
                    EXPECT_EQ(f.clicks, 0);
                    EXPECT_EQ(f.list->currentIndex(), 0);
                    EXPECT_EQ(f.other->text(), QString());
                } else {
                    EXPECT_EQ(f.checks, 1);
                    EXPECT_EQ(f.window.focusWidget(), targetOf(f, way));
                    // (A box that takes the focus holds the window's edit in turn.)
                    EXPECT_NE(platform::uncheckedBox(&f.window), f.box);
                    EXPECT_EQ(f.clicks, way == WayOut::Press ? 1 : way == WayOut::DoubleClick ? 2 : 0);
                    EXPECT_EQ(f.list->currentIndex(), way == WayOut::Wheel ? 1 : 0);
                    EXPECT_EQ(f.other->text(), way == WayOut::Drop ? QStringLiteral("dropped") : QString());
                }
            }
}

// A menu opened and closed with the keys leaves the focus with the menu bar,
// past the box: the window still knows the box's edit, and a command chosen
// then checks it, in the active window or after it lost the activation.
TEST(UncheckedEdit, TheMenuBarOnlyBorrowsTheFocus) {
    for (const bool inactive : {false, true}) {
        SCOPED_TRACE(inactive ? "inactive window" : "active window");
        EditedForm f;
        QTest::keyClick(f.box, Qt::Key_F, Qt::AltModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key_Escape);
        ASSERT_NE(f.window.focusWidget(), f.box);
        EXPECT_EQ(f.checks, 0);
        EXPECT_EQ(platform::uncheckedBox(&f.window), f.box);
        testsupport::OtherActiveWindow elsewhere;
        if (inactive) elsewhere.takeActivation();

        QAction* save = f.menuBar->actions().first()->menu()->actions().first();
        save->trigger();
        EXPECT_EQ(f.saves, 0);
        EXPECT_EQ(f.checks, 1);
        EXPECT_EQ(f.window.focusWidget(), f.box);

        f.refuse = false;
        save->trigger();
        EXPECT_EQ(f.saves, 1);
        EXPECT_EQ(f.checks, 2);
        EXPECT_EQ(platform::uncheckedBox(&f.window), nullptr);
    }
}

// The menu bar's keyboard mode borrows the focus as a menu does: the box is
// not left, so neither its check nor its LostFocus runs when the focus goes
// to the menu bar, nor its GotFocus when it comes back.  The next real way
// out leaves it.
TEST(UncheckedEdit, TheMenuBarsKeyboardModeNeitherLeavesNorEntersTheBox) {
    EditedForm f;
    int lost = 0;
    int got = 0;
    f.box->onLostFocus = [&] { ++lost; };
    f.box->onGotFocus = [&] { ++got; };
    QTest::keyClick(f.box, Qt::Key_F, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Escape);
    ASSERT_EQ(f.window.focusWidget(), f.menuBar);
    QTest::keyClick(f.menuBar, Qt::Key_Escape);
    ASSERT_EQ(f.window.focusWidget(), f.box);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(got, 0);
    EXPECT_EQ(f.checks, 0);

    f.refuse = false;
    f.other->setFocus();
    EXPECT_EQ(f.checks, 1);
    EXPECT_EQ(lost, 1);
}
