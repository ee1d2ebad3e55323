// The model setting, the start-up switch and Chanmira's run.  The start list
// itself is tested beside Tunsel's, for both pickers, in
// tests/launcher/PickerTest.cpp.
#include "shell/Startup.h"

#include "platform/QtServices.h"
#include "platform/SettingsFileStore.h"
#include "shell/RadioType.h"
#include "shell/ShellTestSupport.h"
#include "support/FakeServices.h"
#include "support/FileBytes.h"
#include "support/HandWrittenSettings.h"
#include "support/HeldSettingsLock.h"
#include "support/SideFileNodes.h"
#include "support/UnknownSettingValue.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

using testsupport::RecordingEditors;

namespace {

// Adds an editor for every catalogue model to ShellTest's fakes and window clean-up. Each editor
// records its setting value when opened, and all are unregistered when the fixture ends.
class StartupTest : public testsupport::ShellTest {
protected:
    RecordingEditors editors;
};

} // namespace

// With nothing stored, the setting reads as "0", the value that names no editor.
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
    // Each failure pairs a store error with the wording the message must end with. Generic system
    // errors carry their system text after "cannot be written:".
    const Case cases[] = {
        {platform::fileError(platform::FileError::InUse), "is in use."},
        {platform::fileError(platform::FileError::TooLarge), "is too large."},
        {platform::systemError(ENOSPC), "cannot be written: No space left on device."},
        {platform::systemError(EROFS), "cannot be written: Read-only file system."},
        {platform::fileError(platform::FileError::NotARegularFile), "cannot be written: Not a regular file."},
    };
    // The fake store reports its location as this prefix plus the settings name, and the message
    // must quote it that way.
    const QString store = testsupport::FakeSettingsStore::kLocationOf + "vrk_mqb_global2";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        fakes.messages.shown.clear();
        // Every write to the fake store now fails with this cause.
        fakes.settings.writeFailure = c.cause;
        EXPECT_FALSE(shell::saveRadioTypeSetting(QStringLiteral("2")));
        EXPECT_EQ(fakes.messages.shown, QStringList{testsupport::modelNotStoredMessage(c.how, store)});
        // A refused value leaves the key absent rather than half written.
        EXPECT_EQ(stored(), QStringLiteral("<none>"));
    }
}

TEST_F(StartupTest, AChoiceBesideASettingsFilePastItsBoundSaysItIsTooLarge) {
    // The real Qt settings service is swapped in so the real file store and its size bound apply.
    // Messages still go to the fakes.
    platform::services().settings = platform::qtServices().settings;
    const QString path = testsupport::settingsFilePath();
    QByteArray settings = testsupport::handWrittenSettings();
    // The file grows to size + 2 + (kMaxSettingsBytes − size − 3) + 2, which is kMaxSettingsBytes
    // + 1: one byte past the bound before any value is added.
    settings += "; " + QByteArray(platform::kMaxSettingsBytes - settings.size() - 3, '-') + "\n\n";
    testsupport::writeFile(path, settings);
    EXPECT_FALSE(shell::saveRadioTypeSetting(QStringLiteral("2")));
    EXPECT_EQ(fakes.messages.shown, QStringList{testsupport::modelNotStoredMessage("is too large.")});
    // The refused save leaves the file byte for byte as written.
    EXPECT_EQ(testsupport::fileBytes(path), settings);
    QFile::remove(path);
}

TEST_F(StartupTest, StartLauncherOpensTunselByItsFullPathInTheProgramFolder) {
    shell::startLauncher();
    ASSERT_EQ(fakes.shell.opened.size(), 1);
    // Tunsel is opened through the shell service by its full path beside the running program, not
    // by a bare name.
    EXPECT_EQ(fakes.shell.opened[0], QCoreApplication::applicationDirPath() + QStringLiteral("/tunsel"));
}

TEST_F(StartupTest, SwitchOpensTheEditorOfExactlyTheStoredValue) {
    struct Case {
        const char* stored;
        bool result;
        const char* opened; // nullptr: no editor
    };
    const char* const unknown = testsupport::unknownSettingValue();
    // Only an exact single digit from 1 to 9 opens an editor. Leading zeros and spaces are not
    // trimmed, so "02", " 2" and "2 " open nothing yet still return true. Only "0" and an absent
    // value return false.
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
        // Shut the opened editor window before the next case so windows do not pile up.
        testsupport::closeAllWindows();
    }
    fakes.settings.values.clear();
    EXPECT_FALSE(shell::openStoredRadio());
}

TEST_F(StartupTest, ValueWithoutARegisteredEditorOpensNothing) {
    // Unregisters all the recording editors, so "3" has none.
    shell::clearEditors();
    store(QStringLiteral("3"));
    EXPECT_TRUE(shell::openStoredRadio());
    EXPECT_FALSE(shell::openEditor(QStringLiteral("3")));
    EXPECT_FALSE(shell::hasEditor(QStringLiteral("3")));
}

TEST_F(StartupTest, ChanmiraEndsAtOnceWhenNothingIsShown) {
    // None of these values opens an editor, so runChanmira returns 0 with no window shown.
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
    // This replaces the recording editor for "2". When it runs, it notes whether any StartupPicker
    // exists. If the editor never ran, pickerMade stays empty and the comparison below fails.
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
    // Runs once runChanmira's event loop starts. It finds the window the recording editor named
    // "editor2".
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
    // Both an absent value and "0" open no editor, so the picker is shown in each case.
    for (const std::optional<QString>& value :
         {std::optional<QString>(), std::optional<QString>(QStringLiteral("0"))}) {
        fakes.settings.values.clear();
        if (value) store(*value);
        // If the close mark did not end the loop, the guard would end it after ten seconds with
        // code 99, and the check for 0 would fail.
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
