// The two model pickers, Tunsel's list and Chanmira's start list: one panel,
// one behaviour, and a choice handed over each in its own way (Tunsel starts
// Chanmira, the start list opens the chosen editor).
//
// When the settings file's lock cannot be had, the choice says so and the list
// stays for another try or the "X": a Chanmira started, or an editor opened,
// on a choice that was not recorded would give way to the old model.
#include "launcher/Tunsel.h"
#include "platform/QtServices.h"
#include "shell/ScreenMetrics.h"
#include "shell/ShellTestSupport.h"
#include "shell/Startup.h"
#include "support/ChildRun.h"
#include "support/FakeServices.h"
#include "support/FileBytes.h"
#include "support/HandWrittenSettings.h"
#include "support/HeldSettingsLock.h"
#include "support/LockedSettings.h"
#include "support/SideFileNodes.h"
#include "support/UnknownSettingValue.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <type_traits>

namespace {

// Far above a start in the sanitizer build on a busy machine, far below a
// test's own limit.
constexpr int kPickerStartLimitMs = 30000;
// A choice that cannot be recorded goes on within this.
constexpr int kPickerChoiceLimitMs = 6000;

// Where each picker's window and list lie, in twips.  Written out here so that
// a changed layout shows.
template <class Picker>
struct PickerPlaces;
template <>
struct PickerPlaces<launcher::Tunsel> {
    static constexpr QSize kWindow{2145, 3195};
    static constexpr QRect kList{120, 420, 1575, 2655};
};
template <>
struct PickerPlaces<shell::StartupPicker> {
    static constexpr QSize kWindow{2265, 3495};
    static constexpr QRect kList{120, 420, 2055, 3015};
};

// Counts the times a widget was shown.
class PickerShowCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) ++shows;
        return false;
    }
    int shows = 0;
};

template <class Picker>
class PickerTest : public testsupport::ShellTest {
protected:
    // Tunsel hands every choice and every recorded model to Chanmira; the
    // start list opens an editor itself.
    static constexpr bool kStartsChanmira = std::is_same_v<Picker, launcher::Tunsel>;

    // What a choice handed over to: the editors the start list opened and the
    // programs Tunsel started.
    QStringList handedOver() const { return editors.opened + fakes.shell.opened; }
    void forgetHandOvers() {
        editors.opened.clear();
        fakes.shell.opened.clear();
    }

    // What this picker hands over to where the start list opens the editor of
    // the value `editor` (nullptr: none).
    static QStringList handOverFor(const char* editor) {
        if constexpr (kStartsChanmira) return {QCoreApplication::applicationDirPath() + QStringLiteral("/chanmira")};
        return editor ? QStringList{QString::fromLatin1(editor)} : QStringList{};
    }

    // The object names of the top-level windows shown.
    static QStringList shownWindows() {
        QStringList names;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) names << w->objectName();
        return names;
    }

    // The settings a picker shows on: nothing recorded, or "0".
    static constexpr std::array<const char*, 2> kShowingSettings = {nullptr, "0"};

    // A new picker, not yet started, on settings that hold `value` as the
    // recorded model, or nothing when it is nullptr.
    QPointer<Picker> newPickerOn(const char* value) {
        fakes.settings.values.clear();
        if (value) store(QString::fromLatin1(value));
        return new Picker;
    }

    // Chooses "KLX-644" in a picker shown with no model recorded; false when
    // the picker did not show.
    bool choose(QPointer<Picker>& picker) {
        picker = new Picker;
        return picker->startUp() && testsupport::clickEntry(picker->listView(), QStringLiteral("KLX-644"));
    }

    // The picker is still there, shown, and nothing was handed over.
    void expectPickerStays(const QPointer<Picker>& picker) {
        EXPECT_TRUE(handedOver().isEmpty()) << handedOver().join(QLatin1Char(' ')).toStdString();
        testsupport::runDeferredDeletes();
        ASSERT_FALSE(picker.isNull());
        EXPECT_TRUE(picker->isVisible());
    }

    // Press at `at` on `target`, move the pointer by `by` holding `held`, release.
    static void drag(QWidget* target, QPoint at, QPoint by, Qt::MouseButton pressed, Qt::MouseButtons held) {
        const QPoint global = target->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, pressed, held, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        for (int step = 1; step <= 2; ++step) {
            const QPoint delta = by * step / 2;
            QMouseEvent move(QEvent::MouseMove, at + delta, global + delta, Qt::NoButton, held, Qt::NoModifier);
            QApplication::sendEvent(target, &move);
        }
        QMouseEvent release(QEvent::MouseButtonRelease, at + by, global + by, pressed, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }

    testsupport::RecordingEditors editors;
};

using Pickers = ::testing::Types<launcher::Tunsel, shell::StartupPicker>;
TYPED_TEST_SUITE(PickerTest, Pickers);

} // namespace

TYPED_TEST(PickerTest, WithNoModelRecordedTheListShowsTwelveEntriesUnderOneColumn) {
    using Places = PickerPlaces<TypeParam>;
    for (const char* value : this->kShowingSettings) {
        SCOPED_TRACE(value ? value : "nothing recorded");
        QPointer<TypeParam> picker = this->newPickerOn(value);
        ASSERT_TRUE(picker->startUp());
        EXPECT_TRUE(picker->isVisible());
        EXPECT_TRUE(this->handedOver().isEmpty());
        QTreeWidget* list = picker->listView();
        ASSERT_EQ(list->columnCount(), 1);
        EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("ER(s)"));
        EXPECT_EQ(list->headerItem()->data(0, Qt::UserRole).toString(), QStringLiteral("c1"));
        // Spelt out on purpose: the names as users see them listed.
        EXPECT_EQ(testsupport::entryTexts(list),
                  (QStringList{"KLX-84", "KLX-780", "KLX-248", "KLX-11", "KLX-644", "KLX-664", "KLX-684", "KLX-684RNQ",
                               "KLX-661", "KLX-611", "HVN-54l", "WORV-3844"}));
        EXPECT_EQ(picker->titleLabel()->text(), QStringLiteral("SELECT HVN RADIO:"));
        EXPECT_EQ(picker->closeLabel()->text(), QStringLiteral("X"));
        EXPECT_TRUE(picker->windowFlags().testFlag(Qt::FramelessWindowHint));
        // Placed and sized from twips.
        EXPECT_EQ(picker->size(), QSize(shell::twipsToPixelsX(Places::kWindow.width()),
                                        shell::twipsToPixelsY(Places::kWindow.height())));
        constexpr QRect kList = Places::kList;
        EXPECT_EQ(list->geometry(), QRect(shell::twipsToPixelsX(kList.left()), shell::twipsToPixelsY(kList.top()),
                                          shell::twipsToPixelsX(kList.width()), shell::twipsToPixelsY(kList.height())));
        EXPECT_EQ(this->stored(), value ? QString::fromLatin1(value) : QStringLiteral("<none>"));
        testsupport::closeAllWindows();
    }
}

TYPED_TEST(PickerTest, ShowsEveryTextWholeInTheProgramsFonts) {
    QPointer<TypeParam> picker = new TypeParam;
    ASSERT_TRUE(picker->startUp());
    EXPECT_EQ(testsupport::clippedTexts(picker), "");
    EXPECT_EQ(testsupport::hiddenEntries(picker->listView()), "");
}

TYPED_TEST(PickerTest, ARecordedModelIsHandedOverAtOnceAndThePickerNeverShows) {
    struct Case {
        const char* stored;
        const char* editor; // the start list's, nullptr: none
    };
    const char* const unknown = testsupport::unknownSettingValue();
    const Case cases[] = {
        {"5", "5"}, {"1", "1"}, {"2", "2"}, {unknown, nullptr}, {"", nullptr}, {"02", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        this->store(QString::fromLatin1(c.stored));
        this->forgetHandOvers();
        QPointer<TypeParam> picker = new TypeParam;
        PickerShowCounter shows;
        picker->installEventFilter(&shows);
        EXPECT_FALSE(picker->startUp());
        EXPECT_EQ(shows.shows, 0);
        EXPECT_FALSE(picker->isVisible());
        EXPECT_EQ(this->handedOver(), this->handOverFor(c.editor));
        testsupport::runDeferredDeletes();
        EXPECT_TRUE(picker.isNull());
        EXPECT_EQ(this->stored(), QString::fromLatin1(c.stored));
        testsupport::closeAllWindows();
    }
}

TYPED_TEST(PickerTest, AClickOnAnEntryRecordsItsValueHandsItOverAndClosesThePicker) {
    // Spelt out on purpose: the names users pick and the values their
    // settings files hold.
    const std::pair<const char*, const char*> cases[] = {
        {"KLX-84", "1"},  {"KLX-780", "1"},    {"KLX-248", "1"}, {"KLX-11", "1"},  {"KLX-644", "2"}, {"KLX-664", "3"},
        {"KLX-684", "6"}, {"KLX-684RNQ", "7"}, {"KLX-661", "5"}, {"KLX-611", "8"}, {"HVN-54l", "4"}, {"WORV-3844", "9"},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        this->fakes.settings.values.clear();
        this->forgetHandOvers();
        QPointer<TypeParam> picker = new TypeParam;
        ASSERT_TRUE(picker->startUp());
        ASSERT_TRUE(testsupport::clickEntry(picker->listView(), QString::fromLatin1(text)));
        EXPECT_EQ(this->stored(), QString::fromLatin1(value));
        EXPECT_EQ(this->handedOver(), this->handOverFor(value));
        testsupport::runDeferredDeletes();
        EXPECT_TRUE(picker.isNull());
        // The start list's editor is the only window left; Tunsel leaves none.
        EXPECT_EQ(this->shownWindows(), this->kStartsChanmira
                                            ? QStringList{}
                                            : QStringList{QStringLiteral("editor") + QString::fromLatin1(value)});
        testsupport::closeAllWindows();
    }
}

TYPED_TEST(PickerTest, AClickWithNoEntrySelectedChangesNothing) {
    QPointer<TypeParam> picker = new TypeParam;
    ASSERT_TRUE(picker->startUp());
    QTreeWidget* list = picker->listView();
    // A click below the last entry: entries come off the end until there is room
    // for it, whatever the height of a row in this machine's fonts.
    const auto below = [list] {
        const QRect last = list->visualItemRect(list->topLevelItem(list->topLevelItemCount() - 1));
        return QPoint(last.center().x(), last.bottom() + 3);
    };
    while (list->topLevelItemCount() > 1 && !list->viewport()->rect().contains(below()))
        delete list->takeTopLevelItem(list->topLevelItemCount() - 1);
    ASSERT_EQ(list->itemAt(below()), nullptr);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, below());
    picker->onModelListClicked();
    testsupport::runDeferredDeletes();
    ASSERT_FALSE(picker.isNull());
    EXPECT_TRUE(picker->isVisible());
    EXPECT_TRUE(this->handedOver().isEmpty());
    EXPECT_EQ(this->stored(), QStringLiteral("<none>"));
}

TYPED_TEST(PickerTest, TheCloseMarkEndsThePickerAndKeepsTheSetting) {
    for (const char* value : this->kShowingSettings) {
        SCOPED_TRACE(value ? value : "nothing recorded");
        QPointer<TypeParam> picker = this->newPickerOn(value);
        ASSERT_TRUE(picker->startUp());
        QTest::mouseClick(picker->closeLabel(), Qt::LeftButton);
        testsupport::runDeferredDeletes();
        EXPECT_TRUE(picker.isNull());
        EXPECT_EQ(this->stored(), value ? QString::fromLatin1(value) : QStringLiteral("<none>"));
        EXPECT_TRUE(this->handedOver().isEmpty());
        // The next start shows the list again.
        auto* again = new TypeParam;
        EXPECT_TRUE(again->startUp());
        testsupport::closeAllWindows();
    }
}

TYPED_TEST(PickerTest, TheLeftButtonOnTheBodyOrTitleDragsTheWindow) {
    QPointer<TypeParam> picker = new TypeParam;
    ASSERT_TRUE(picker->startUp());
    const QPoint start = picker->pos();
    this->drag(picker, QPoint(5, picker->height() - 3), QPoint(30, 20), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(picker->pos(), start + QPoint(30, 20));
    this->drag(picker->titleLabel(), QPoint(3, 3), QPoint(-10, 7), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(picker->pos(), start + QPoint(20, 27));
}

TYPED_TEST(PickerTest, OtherButtonsAndOtherControlsDragNothing) {
    QPointer<TypeParam> picker = new TypeParam;
    ASSERT_TRUE(picker->startUp());
    const QPoint start = picker->pos();
    this->drag(picker, QPoint(5, 5), QPoint(30, 20), Qt::RightButton, Qt::RightButton);
    this->drag(picker->titleLabel(), QPoint(3, 3), QPoint(30, 20), Qt::LeftButton, Qt::LeftButton | Qt::RightButton);
    this->drag(picker->titleLabel(), QPoint(3, 3), QPoint(30, 20), Qt::MiddleButton, Qt::MiddleButton);
    this->drag(picker->listView()->viewport(), QPoint(5, 5), QPoint(30, 20), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(picker->pos(), start);
    ASSERT_FALSE(picker.isNull());
    // A press on the "X" drags nothing (the release lands outside it).
    this->drag(picker->closeLabel(), QPoint(2, 2), QPoint(30, 20), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(picker->pos(), start);
}

TYPED_TEST(PickerTest, NoRegularFileInPlaceOfTheSettingsFileShowsTheListAndStaysAsItWas) {
    if (!testsupport::inChildProcess(testsupport::kOddNodes, kPickerStartLimitMs)) return;
    platform::services().settings = platform::qtServices().settings;
    const QString path = testsupport::settingsFilePath();
    ASSERT_TRUE(testsupport::makeOddNode(testsupport::childCase(), path));
    const std::string node = testsupport::nodeAt(path);
    QPointer<TypeParam> picker = new TypeParam;
    ASSERT_TRUE(picker->startUp());
    EXPECT_TRUE(picker->isVisible());
    EXPECT_TRUE(this->handedOver().isEmpty());
    // A choice cannot be recorded: it says so and hands nothing over.
    ASSERT_TRUE(testsupport::clickEntry(picker->listView(), QStringLiteral("KLX-644")));
    EXPECT_EQ(this->fakes.messages.shown,
              QStringList{testsupport::modelNotStoredMessage("cannot be written: Not a regular file.")});
    EXPECT_TRUE(this->handedOver().isEmpty());
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(testsupport::nodeAt(path), node);
    EXPECT_EQ(testsupport::namesBeside(path), "vrk_mqb_global2.ini");
}

TYPED_TEST(PickerTest, AChoiceChangesOnlyTheModelLineOfAHandWrittenSettingsFile) {
    platform::services().settings = platform::qtServices().settings;
    const QString path = testsupport::settingsFilePath();
    const std::pair<const char*, const char*> cases[] = {{"KLX-644", "2"}, {"KLX-661", "5"}};
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        this->forgetHandOvers();
        testsupport::writeFile(path, testsupport::handWrittenSettings());
        QPointer<TypeParam> picker = new TypeParam;
        ASSERT_TRUE(picker->startUp());
        ASSERT_TRUE(testsupport::clickEntry(picker->listView(), QString::fromLatin1(text)));
        EXPECT_EQ(this->handedOver(), this->handOverFor(value));
        EXPECT_EQ(testsupport::fileBytes(path).toStdString(), testsupport::handWrittenSettings(value).toStdString());
        EXPECT_EQ(testsupport::namesBeside(path), "vrk_mqb_global2.ini");
        testsupport::closeAllWindows();
    }
    QFile::remove(path);
}

TYPED_TEST(PickerTest, AChoiceBesideALockTheUserCannotTakeSaysSoWithinSeconds) {
    if (!testsupport::inChildBesideLockedSettings(testsupport::handWrittenSettings(), kPickerStartLimitMs)) return;
    platform::services().settings = platform::qtServices().settings;
    QElapsedTimer clock;
    clock.start();
    QPointer<TypeParam> picker;
    ASSERT_TRUE(this->choose(picker));
    EXPECT_LT(clock.elapsed(), kPickerChoiceLimitMs);
    EXPECT_EQ(this->fakes.messages.shown,
              QStringList{testsupport::modelNotStoredMessage("cannot be written: Permission denied.")});
    this->expectPickerStays(picker);
}

TYPED_TEST(PickerTest, AChoiceWhileAnotherProgramHoldsTheLockSaysItIsInUse) {
    const testsupport::HeldSettingsLock held;
    if (held.inHolder()) return;
    platform::services().settings = platform::qtServices().settings;
    const QString path = testsupport::settingsFilePath();
    testsupport::writeFile(path, testsupport::handWrittenSettings());
    QPointer<TypeParam> picker;
    ASSERT_TRUE(this->choose(picker));
    EXPECT_EQ(this->fakes.messages.shown, QStringList{testsupport::modelNotStoredMessage("is in use.")});
    this->expectPickerStays(picker);
    EXPECT_EQ(testsupport::fileBytes(path), testsupport::handWrittenSettings());
    QFile::remove(path);
}
