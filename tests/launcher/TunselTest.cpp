// What is the launcher's own: its list's room and its run.  What it shares with
// the start list (the list, a choice, the drag) is tested for both pickers in
// PickerTest.cpp.
#include "launcher/Tunsel.h"

#include "shell/ScreenMetrics.h"
#include "shell/ShellTestSupport.h"
#include "support/FakeServices.h"

#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Left, top, right and bottom, in pixels.
std::string placeText(const QRect& r) {
    return QStringLiteral("%1,%2 to %3,%4").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom()).toStdString();
}

class TunselTest : public testsupport::ShellTest {
protected:
    static QString chanmira() { return QCoreApplication::applicationDirPath() + QStringLiteral("/chanmira"); }
};

} // namespace

TEST_F(TunselTest, TheListLiesInsideItsFrameAndTheWindow) {
    QPointer<launcher::Tunsel> window = new launcher::Tunsel;
    ASSERT_TRUE(window->startUp());
    const QRect list = window->listView()->geometry();
    // Inside the frame's lines, which are drawn on the frame's edge.
    const QRect frame = shell::twipsToPixels(launcher::kTunselLayout.frame);
    EXPECT_TRUE(frame.adjusted(1, 1, -1, -1).contains(list))
        << "list " << placeText(list) << ", frame " << placeText(frame);
    EXPECT_TRUE(window->rect().contains(frame))
        << "frame " << placeText(frame) << ", window " << placeText(window->rect());
}

TEST_F(TunselTest, ListScrollsDownButNeverSideways) {
    QPointer<launcher::Tunsel> window = new launcher::Tunsel;
    QTreeWidget* list = window->listView();
    // Rows taller than the list has room for, whatever fonts the machine has.
    QFont large = list->font();
    large.setPixelSize(list->height() / 8);
    list->setFont(large);
    ASSERT_TRUE(window->startUp());
    EXPECT_TRUE(QTest::qWaitFor([list] { return list->verticalScrollBar()->isVisible(); }));
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    EXPECT_EQ(list->header()->sectionSize(0), list->viewport()->width());
}

TEST_F(TunselTest, NothingIsReportedWhenChanmiraCannotStart) {
    store(QStringLiteral("5"));
    fakes.shell.result = 2;
    EXPECT_EQ(launcher::runTunsel(), 0);
    EXPECT_EQ(fakes.shell.opened, QStringList{chanmira()});
    EXPECT_TRUE(fakes.messages.shown.isEmpty());
}

TEST_F(TunselTest, AClickInTheRunningLauncherEndsIt) {
    testsupport::LoopGuard guard;
    bool clicked = false;
    QTimer::singleShot(0, [&] {
        if (auto* window = testsupport::shownWindow<launcher::Tunsel>())
            clicked = testsupport::clickEntry(window->listView(), QStringLiteral("KLX-661"));
    });
    EXPECT_EQ(launcher::runTunsel(), 0);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(stored(), QStringLiteral("5"));
    EXPECT_EQ(fakes.shell.opened, QStringList{chanmira()});
}
