// The model setting, the start-up switch and the start-up model picker.
#include "shell/Startup.h"

#include "platform/QtServices.h"
#include "platform/SettingsFileStore.h"
#include "shell/RadioType.h"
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
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

using testsupport::RecordingEditors;

namespace {

// Far above a start in the sanitizer build on a busy machine, far below a
// test's own limit.
constexpr int kStartLimitMs = 30000;

class StartupTest : public testsupport::ShellTest {
protected:
    RecordingEditors editors;
};

// Counts the times a widget was shown.
class ShowCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) ++shows;
        return false;
    }
    int shows = 0;
};

} // namespace

TEST_F(StartupTest, SettingReadsZeroWhenAbsentAndIsWrittenUnderItsKey) {
    EXPECT_EQ(shell::radioTypeSetting(), QStringLiteral("0"));
    EXPECT_TRUE(shell::saveRadioTypeSetting(QStringLiteral("6")));
    EXPECT_EQ(stored(), QStringLiteral("6"));
    EXPECT_EQ(shell::radioTypeSetting(), QStringLiteral("6"));
}

// The message names the store as the settings service names it, and why it
// refused the value.
TEST_F(StartupTest, AValueTheStoreRefusesIsReportedWithTheCause) {
    struct Case {
        std::error_code cause;
        const char* how;
    };
    const Case cases[] = {
        {platform::fileError(platform::FileError::InUse), "is in use."},
        {platform::fileError(platform::FileError::TooLarge), "is too large."},
        {platform::systemError(ENOSPC), "cannot be written: No space left on device."},
        {platform::systemError(EROFS), "cannot be written: Read-only file system."},
        {platform::fileError(platform::FileError::NotARegularFile), "cannot be written: Not a regular file."},
    };
    const QString store = testsupport::FakeSettingsStore::kLocationOf + "vrk_mqb_global2";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        fakes.messages.shown.clear();
        fakes.settings.writeFailure = c.cause;
        EXPECT_FALSE(shell::saveRadioTypeSetting(QStringLiteral("2")));
        EXPECT_EQ(fakes.messages.shown, QStringList{testsupport::modelNotStoredMessage(c.how, store)});
        EXPECT_EQ(stored(), QStringLiteral("<none>"));
    }
}

TEST_F(StartupTest, AChoiceBesideASettingsFilePastItsBoundSaysItIsTooLarge) {
    platform::services().settings = platform::qtServices().settings;
    const QString path = testsupport::settingsFilePath();
    QByteArray settings = testsupport::handWrittenSettings();
    settings += "; " + QByteArray(platform::kMaxSettingsBytes - settings.size() - 3, '-') + "\n\n";
    testsupport::writeFile(path, settings);
    EXPECT_FALSE(shell::saveRadioTypeSetting(QStringLiteral("2")));
    EXPECT_EQ(fakes.messages.shown, QStringList{testsupport::modelNotStoredMessage("is too large.")});
    EXPECT_EQ(testsupport::fileBytes(path), settings);
    QFile::remove(path);
}

TEST_F(StartupTest, StartLauncherOpensTunselByItsFullPathInTheProgramFolder) {
    shell::startLauncher();
    ASSERT_EQ(fakes.shell.opened.size(), 1);
    EXPECT_EQ(fakes.shell.opened[0], QCoreApplication::applicationDirPath() + QStringLiteral("/tunsel"));
}

TEST_F(StartupTest, SwitchOpensTheEditorOfExactlyTheStoredValue) {
    struct Case {
        const char* stored;
        bool result;
        const char* opened; // nullptr: no editor
    };
    const char* const unknown = testsupport::unknownSettingValue();
    const Case cases[] = {
        {"0", false, nullptr}, {"1", true, "1"},         {"2", true, "2"},      {"4", true, "4"},
        {"9", true, "9"},      {unknown, true, nullptr}, {"02", true, nullptr}, {"", true, nullptr},
        {" 2", true, nullptr}, {"2 ", true, nullptr},    {"X", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        store(QString::fromLatin1(c.stored));
        editors.opened.clear();
        EXPECT_EQ(shell::openStoredRadio(), c.result);
        EXPECT_EQ(editors.opened, c.opened ? QStringList{QString::fromLatin1(c.opened)} : QStringList{});
        EXPECT_EQ(stored(), QString::fromLatin1(c.stored)); // never changed by reading
        testsupport::closeAllWindows();
    }
    fakes.settings.values.clear();
    EXPECT_FALSE(shell::openStoredRadio());
}

TEST_F(StartupTest, ValueWithoutARegisteredEditorOpensNothing) {
    shell::clearEditors();
    store(QStringLiteral("3"));
    EXPECT_TRUE(shell::openStoredRadio());
    EXPECT_FALSE(shell::openEditor(QStringLiteral("3")));
    EXPECT_FALSE(shell::hasEditor(QStringLiteral("3")));
}

TEST_F(StartupTest, FirstRunShowsThePickerWithTwelveEntriesUnderOneColumn) {
    QPointer<shell::StartupPicker> picker = new shell::StartupPicker;
    EXPECT_TRUE(picker->startUp());
    EXPECT_TRUE(picker->isVisible());
    EXPECT_TRUE(editors.opened.isEmpty());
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
    EXPECT_EQ(picker->size(), QSize(shell::twipsToPixelsX(2265), shell::twipsToPixelsY(3495)));
    EXPECT_EQ(list->geometry(), QRect(shell::twipsToPixelsX(120), shell::twipsToPixelsY(420),
                                      shell::twipsToPixelsX(2055), shell::twipsToPixelsY(3015)));
    EXPECT_EQ(stored(), QStringLiteral("<none>"));
}

TEST_F(StartupTest, PickerShowsEveryTextWholeInTheProgramsFonts) {
    QPointer<shell::StartupPicker> picker = new shell::StartupPicker;
    ASSERT_TRUE(picker->startUp());
    EXPECT_EQ(testsupport::clippedTexts(picker), "");
    EXPECT_EQ(testsupport::hiddenEntries(picker->listView()), "");
}

TEST_F(StartupTest, StoredModelOpensItsEditorAndThePickerNeverShows) {
    for (const char* value : {"2", testsupport::unknownSettingValue()}) {
        SCOPED_TRACE(value);
        store(QString::fromLatin1(value));
        editors.opened.clear();
        QPointer<shell::StartupPicker> picker = new shell::StartupPicker;
        ShowCounter shows;
        picker->installEventFilter(&shows);
        EXPECT_FALSE(picker->startUp());
        EXPECT_EQ(shows.shows, 0);
        testsupport::runDeferredDeletes();
        EXPECT_TRUE(picker.isNull());
        EXPECT_EQ(editors.opened, QString::fromLatin1(value) == QLatin1String("2") ? QStringList{"2"} : QStringList{});
        EXPECT_EQ(stored(), QString::fromLatin1(value));
        testsupport::closeAllWindows();
    }
}

TEST_F(StartupTest, NoRegularFileInPlaceOfTheSettingsFileShowsThePickerAndStaysAsItWas) {
    if (!testsupport::inChildProcess(testsupport::kOddNodes, kStartLimitMs)) return;
    platform::services().settings = platform::qtServices().settings;
    const QString path = testsupport::settingsFilePath();
    ASSERT_TRUE(testsupport::makeOddNode(testsupport::childCase(), path));
    const std::string node = testsupport::nodeAt(path);
    QPointer<shell::StartupPicker> picker = new shell::StartupPicker;
    EXPECT_TRUE(picker->startUp());
    EXPECT_TRUE(picker->isVisible());
    EXPECT_TRUE(editors.opened.isEmpty());
    // A choice cannot be recorded: it says so and opens nothing.
    ASSERT_TRUE(testsupport::clickEntry(picker->listView(), QStringLiteral("KLX-644")));
    EXPECT_EQ(fakes.messages.shown,
              QStringList{testsupport::modelNotStoredMessage("cannot be written: Not a regular file.")});
    EXPECT_TRUE(editors.opened.isEmpty());
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(testsupport::nodeAt(path), node);
    EXPECT_EQ(testsupport::namesBeside(path), "vrk_mqb_global2.ini");
}

TEST_F(StartupTest, AChoiceChangesOnlyTheModelLineOfAHandWrittenSettingsFile) {
    platform::services().settings = platform::qtServices().settings;
    const QString path = testsupport::settingsFilePath();
    testsupport::writeFile(path, testsupport::handWrittenSettings());
    QPointer<shell::StartupPicker> picker = new shell::StartupPicker;
    ASSERT_TRUE(picker->startUp());
    ASSERT_TRUE(testsupport::clickEntry(picker->listView(), QStringLiteral("KLX-644")));
    EXPECT_EQ(editors.opened, QStringList{"2"});
    EXPECT_EQ(testsupport::fileBytes(path).toStdString(), testsupport::handWrittenSettings("2").toStdString());
    EXPECT_EQ(testsupport::namesBeside(path), "vrk_mqb_global2.ini");
    QFile::remove(path);
}

TEST_F(StartupTest, StoredZeroShowsThePicker) {
    store(QStringLiteral("0"));
    auto* picker = new shell::StartupPicker;
    EXPECT_TRUE(picker->startUp());
    EXPECT_TRUE(picker->isVisible());
}

TEST_F(StartupTest, ClickOnAnEntryRecordsItsValueOpensItsEditorAndClosesThePicker) {
    // Spelt out on purpose: the names users pick and the values their
    // settings files hold.
    const std::pair<const char*, const char*> cases[] = {
        {"KLX-84", "1"},  {"KLX-780", "1"},    {"KLX-248", "1"}, {"KLX-11", "1"},  {"KLX-644", "2"}, {"KLX-664", "3"},
        {"KLX-684", "6"}, {"KLX-684RNQ", "7"}, {"KLX-661", "5"}, {"KLX-611", "8"}, {"HVN-54l", "4"}, {"WORV-3844", "9"},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        fakes.settings.values.clear();
        editors.opened.clear();
        QPointer<shell::StartupPicker> picker = new shell::StartupPicker;
        ASSERT_TRUE(picker->startUp());
        ASSERT_TRUE(testsupport::clickEntry(picker->listView(), QString::fromLatin1(text)));
        EXPECT_EQ(stored(), QString::fromLatin1(value));
        EXPECT_EQ(editors.opened, QStringList{QString::fromLatin1(value)});
        testsupport::runDeferredDeletes();
        EXPECT_TRUE(picker.isNull());
        // The editor is the only window left.
        const QWidget* editor = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) {
                EXPECT_EQ(editor, nullptr);
                editor = w;
            }
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->objectName(), QStringLiteral("editor") + QString::fromLatin1(value));
        testsupport::closeAllWindows();
    }
}

TEST_F(StartupTest, ClickWithNoEntrySelectedChangesNothing) {
    QPointer<shell::StartupPicker> picker = new shell::StartupPicker;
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
    EXPECT_TRUE(editors.opened.isEmpty());
    EXPECT_EQ(stored(), QStringLiteral("<none>"));
}

TEST_F(StartupTest, CloseMarkEndsThePickerAndKeepsTheSetting) {
    store(QStringLiteral("0"));
    QPointer<shell::StartupPicker> picker = new shell::StartupPicker;
    ASSERT_TRUE(picker->startUp());
    QTest::mouseClick(picker->closeLabel(), Qt::LeftButton);
    testsupport::runDeferredDeletes();
    EXPECT_TRUE(picker.isNull());
    EXPECT_EQ(stored(), QStringLiteral("0"));
    EXPECT_TRUE(editors.opened.isEmpty());
    EXPECT_TRUE(fakes.shell.opened.isEmpty());
}

TEST_F(StartupTest, ChanmiraEndsAtOnceWhenNothingIsShown) {
    for (const char* value : {testsupport::unknownSettingValue(), "02", ""}) {
        store(QString::fromLatin1(value));
        EXPECT_EQ(shell::runChanmira(), 0);
        EXPECT_TRUE(editors.opened.isEmpty());
    }
    // A value whose editor is not there yet ends the same way.
    shell::clearEditors();
    store(QStringLiteral("6"));
    EXPECT_EQ(shell::runChanmira(), 0);
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible());
}

// The picker would only close unseen: with a model recorded it is never made.
TEST_F(StartupTest, ChanmiraMakesNoPickerWhileAModelIsRecorded) {
    store(QStringLiteral("2"));
    std::optional<bool> pickerMade;
    shell::registerEditor(QStringLiteral("2"), [&] {
        pickerMade = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<shell::StartupPicker*>(w)) pickerMade = true;
    });
    EXPECT_EQ(shell::runChanmira(), 0);
    EXPECT_EQ(pickerMade, std::optional<bool>(false));
}

TEST_F(StartupTest, ChanmiraRunsWhileItsEditorIsOpen) {
    store(QStringLiteral("2"));
    // The event loop runs with the editor shown; closing it, the last window,
    // ends the loop.
    bool editorShownInLoop = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() != QLatin1String("editor2")) continue;
            editorShownInLoop = w->isVisible();
            w->close();
        }
    });
    EXPECT_EQ(shell::runChanmira(), 0);
    EXPECT_TRUE(editorShownInLoop);
    EXPECT_EQ(editors.opened, QStringList{"2"});
}

TEST_F(StartupTest, CloseMarkEndsChanmiraWithTheSettingUnchanged) {
    for (const std::optional<QString>& value :
         {std::optional<QString>(), std::optional<QString>(QStringLiteral("0"))}) {
        fakes.settings.values.clear();
        if (value) store(*value);
        testsupport::LoopGuard guard;
        bool clicked = false;
        QTimer::singleShot(0, [&] {
            if (auto* picker = testsupport::shownWindow<shell::StartupPicker>()) {
                QTest::mouseClick(picker->closeLabel(), Qt::LeftButton);
                clicked = true;
            }
        });
        EXPECT_EQ(shell::runChanmira(), 0);
        EXPECT_TRUE(clicked);
        EXPECT_TRUE(editors.opened.isEmpty());
        EXPECT_EQ(stored(), value.value_or(QStringLiteral("<none>")));
    }
}
