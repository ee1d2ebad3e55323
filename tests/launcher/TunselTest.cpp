// The launcher's start sequence, its list and its hand-over to Chanmira.
#include "launcher/Tunsel.h"

#include "platform/QtServices.h"
#include "shell/ScreenMetrics.h"
#include "shell/ShellTestSupport.h"
#include "support/ChildRun.h"
#include "support/FakeServices.h"
#include "support/FileBytes.h"
#include "support/HandWrittenSettings.h"
#include "support/HeldSettingsLock.h"
#include "support/SideFileNodes.h"
#include "support/UnknownSettingValue.h"

#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Far above a start in the sanitizer build on a busy machine, far below a
// test's own limit.
constexpr int kStartLimitMs = 30000;

// Left, top, right and bottom, in pixels.
std::string placeText(const QRect& r) {
    return QStringLiteral("%1,%2 to %3,%4").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom()).toStdString();
}

class TunselTest : public testsupport::ShellTest {
protected:
    static QString chanmira() { return QCoreApplication::applicationDirPath() + QStringLiteral("/chanmira"); }
};

} // namespace

TEST_F(TunselTest, WithNoModelRecordedTheListShows) {
    for (const char* value : {static_cast<const char*>(nullptr), "0"}) {
        fakes.settings.values.clear();
        if (value) store(QString::fromLatin1(value));
        QPointer<launcher::Tunsel> window = new launcher::Tunsel;
        ASSERT_TRUE(window->startUp());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->listView()->headerItem()->text(0), QStringLiteral("ER(s)"));
        // Spelt out on purpose: the names as users see them listed.
        EXPECT_EQ(testsupport::entryTexts(window->listView()),
                  (QStringList{"KLX-84", "KLX-780", "KLX-248", "KLX-11", "KLX-644", "KLX-664", "KLX-684", "KLX-684RNQ",
                               "KLX-661", "KLX-611", "HVN-54l", "WORV-3844"}));
        EXPECT_EQ(window->size(), QSize(shell::twipsToPixelsX(2145), shell::twipsToPixelsY(3195)));
        EXPECT_TRUE(fakes.shell.opened.isEmpty());
        testsupport::closeAllWindows();
    }
}

TEST_F(TunselTest, NoRegularFileInPlaceOfTheSettingsFileShowsTheListAndStaysAsItWas) {
    if (!testsupport::inChildProcess(testsupport::kOddNodes, kStartLimitMs)) return;
    platform::services().settings = platform::qtServices().settings;
    const QString path = testsupport::settingsFilePath();
    ASSERT_TRUE(testsupport::makeOddNode(testsupport::childCase(), path));
    const std::string node = testsupport::nodeAt(path);
    QPointer<launcher::Tunsel> window = new launcher::Tunsel;
    ASSERT_TRUE(window->startUp());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(fakes.shell.opened.isEmpty());
    // A choice cannot be recorded: it says so and starts nothing.
    ASSERT_TRUE(testsupport::clickEntry(window->listView(), QStringLiteral("KLX-644")));
    EXPECT_EQ(fakes.messages.shown,
              QStringList{testsupport::modelNotStoredMessage("cannot be written: Not a regular file.")});
    EXPECT_TRUE(fakes.shell.opened.isEmpty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(testsupport::nodeAt(path), node);
    EXPECT_EQ(testsupport::namesBeside(path), "vrk_mqb_global2.ini");
}

TEST_F(TunselTest, AChoiceChangesOnlyTheModelLineOfAHandWrittenSettingsFile) {
    platform::services().settings = platform::qtServices().settings;
    const QString path = testsupport::settingsFilePath();
    testsupport::writeFile(path, testsupport::handWrittenSettings());
    QPointer<launcher::Tunsel> window = new launcher::Tunsel;
    ASSERT_TRUE(window->startUp());
    ASSERT_TRUE(testsupport::clickEntry(window->listView(), QStringLiteral("KLX-661")));
    EXPECT_EQ(fakes.shell.opened, QStringList{chanmira()});
    EXPECT_EQ(testsupport::fileBytes(path).toStdString(), testsupport::handWrittenSettings("5").toStdString());
    EXPECT_EQ(testsupport::namesBeside(path), "vrk_mqb_global2.ini");
    QFile::remove(path);
}

TEST_F(TunselTest, ShowsEveryTextWholeInTheProgramsFonts) {
    QPointer<launcher::Tunsel> window = new launcher::Tunsel;
    ASSERT_TRUE(window->startUp());
    EXPECT_EQ(testsupport::clippedTexts(window), "");
    EXPECT_EQ(testsupport::hiddenEntries(window->listView()), "");
}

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

TEST_F(TunselTest, AnyOtherValueStartsChanmiraAtOnceUnseen) {
    for (const char* value : {"5", "1", testsupport::unknownSettingValue(), "", "02"}) {
        SCOPED_TRACE(value);
        store(QString::fromLatin1(value));
        fakes.shell.opened.clear();
        QPointer<launcher::Tunsel> window = new launcher::Tunsel;
        EXPECT_FALSE(window->startUp());
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(fakes.shell.opened, QStringList{chanmira()});
        testsupport::runDeferredDeletes();
        EXPECT_TRUE(window.isNull());
        EXPECT_EQ(stored(), QString::fromLatin1(value));
    }
    // Nothing is reported when Chanmira cannot start.
    fakes.shell.result = 2;
    EXPECT_EQ(launcher::runTunsel(), 0);
    EXPECT_TRUE(fakes.messages.shown.isEmpty());
}

TEST_F(TunselTest, ClickRecordsTheModelStartsChanmiraAndEnds) {
    // Spelt out on purpose: the names users pick and the values their
    // settings files hold.
    const std::pair<const char*, const char*> cases[] = {
        {"KLX-84", "1"},  {"KLX-780", "1"},    {"KLX-248", "1"}, {"KLX-11", "1"},  {"KLX-644", "2"}, {"KLX-664", "3"},
        {"KLX-684", "6"}, {"KLX-684RNQ", "7"}, {"KLX-661", "5"}, {"KLX-611", "8"}, {"HVN-54l", "4"}, {"WORV-3844", "9"},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        fakes.settings.values.clear();
        fakes.shell.opened.clear();
        QPointer<launcher::Tunsel> window = new launcher::Tunsel;
        ASSERT_TRUE(window->startUp());
        ASSERT_TRUE(testsupport::clickEntry(window->listView(), QString::fromLatin1(text)));
        EXPECT_EQ(stored(), QString::fromLatin1(value));
        EXPECT_EQ(fakes.shell.opened, QStringList{chanmira()});
        testsupport::runDeferredDeletes();
        EXPECT_TRUE(window.isNull());
    }
}

TEST_F(TunselTest, CloseMarkEndsWithoutRecordingOrStarting) {
    QPointer<launcher::Tunsel> window = new launcher::Tunsel;
    ASSERT_TRUE(window->startUp());
    window->onModelListClicked(); // nothing selected: nothing happens
    EXPECT_FALSE(window.isNull());
    QTest::mouseClick(window->closeLabel(), Qt::LeftButton);
    testsupport::runDeferredDeletes();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(stored(), QStringLiteral("<none>"));
    EXPECT_TRUE(fakes.shell.opened.isEmpty());
    // The next start shows the list again.
    auto* again = new launcher::Tunsel;
    EXPECT_TRUE(again->startUp());
}

TEST_F(TunselTest, TitleDragsTheWindowAndTheListDoesNot) {
    QPointer<launcher::Tunsel> window = new launcher::Tunsel;
    ASSERT_TRUE(window->startUp());
    const QPoint start = window->pos();
    QLabel* title = window->titleLabel();
    const QPoint global = title->mapToGlobal(QPoint(2, 2));
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(2, 2), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(title, &press);
    QMouseEvent move(QEvent::MouseMove, QPoint(12, 7), global + QPoint(10, 5), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(title, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(12, 7), global + QPoint(10, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(title, &release);
    EXPECT_EQ(window->pos(), start + QPoint(10, 5));

    // The same press and move on the list leaves the window where it is.
    QWidget* list = window->listView()->viewport();
    const QPoint onList = list->mapToGlobal(QPoint(2, 2));
    QMouseEvent listPress(QEvent::MouseButtonPress, QPoint(2, 2), onList, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(list, &listPress);
    QMouseEvent listMove(QEvent::MouseMove, QPoint(12, 7), onList + QPoint(10, 5), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
    QApplication::sendEvent(list, &listMove);
    EXPECT_EQ(window->pos(), start + QPoint(10, 5));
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
