/*
 * Tests what the pattern editor does when asked to close, to switch radio model, or to open help
 * while data is unsaved. Exit, the close box and the Select Radio items ask `kQuestion` through
 * the fake message service, which answers from a queue in order. Yes saves through the fake file
 * dialog and keeps the window open, No closes or switches, and Cancel stays. A radio switch writes
 * the model number under `kSettingKey` and opens the "tunsel" sibling program.
 * `ClosingAfterAnEdit` checks edits on the shown row that no cursor move has stored yet.
 */
#include "EditorFixture.h"
#include "platform/AppInfo.h"
#include "platform/QtServices.h"
#include "support/HandWrittenSettings.h"
#include "support/HeldSettingsLock.h"

#include <QCheckBox>
#include <QComboBox>

#include <functional>

using platform::Answer;
using testsupport::EditorFixture;

namespace {

// The question must match exactly, "\r" and run of spaces included.
const QString kQuestion = QStringLiteral("The Current Data is not saved.\r           Save changes?");
// The setting a radio item writes its model number to, for example "3" for m_664.
const QString kSettingKey = QStringLiteral("vrk_mqb_global2/radiotype/radio");

class ClosingTest : public EditorFixture {
protected:
    void SetUp() override {
        openEditor();
        // Moving the cursor, even without typing, leaves the data unsaved.
        clickCell(0, 2, 2);
        ASSERT_FALSE(editor->sheet().dataSaved);
    }
    void answers(std::initializer_list<Answer> list) {
        // Answers are appended, so answers queued by earlier calls are used first, one per
        // question.
        for (Answer a : list) services.messages.answers.push_back(a);
    }
};

TEST_F(ClosingTest, ExitAsksAgainAfterNo) {
    // The first No leads to a second question, and the second No closes the window.
    answers({Answer::No, Answer::No});
    trigger("mnuExit");
    EXPECT_EQ(services.messages.asked, (QStringList{kQuestion, kQuestion}));
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(ClosingTest, ExitNoThenCancelStaysOpen) {
    answers({Answer::No, Answer::Cancel});
    trigger("mnuExit");
    EXPECT_EQ(services.messages.asked.size(), 2);
    EXPECT_TRUE(editor->isVisible());
}

TEST_F(ClosingTest, ExitYesSavesAndStaysOpenThenClosesWithoutQuestion) {
    answers({Answer::Yes});
    services.fileDialogs.saveAnswers.push_back(dir.file("keep.644"));
    trigger("mnuExit");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->sheet().dataSaved);
    // One line per channel, 202 in all.
    EXPECT_EQ(readFile("keep.644").count('\n'), 202);
    // The data is saved now, so this Exit closes without adding a question: the count stays 1.
    trigger("mnuExit");
    EXPECT_EQ(services.messages.asked.size(), 1);
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(ClosingTest, CloseBoxAsksOnce) {
    answers({Answer::Cancel});
    editor->close();
    EXPECT_TRUE(editor->isVisible());
    answers({Answer::No});
    editor->close();
    EXPECT_EQ(services.messages.asked.size(), 2);
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(ClosingTest, SelectRadioAsksFirstWhenDataIsUnsaved) {
    // The setting starts at "2", so any change made by the item shows.
    services.settings.values.insert(kSettingKey, QStringLiteral("2"));
    answers({Answer::Cancel});
    trigger("m_664");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(services.settings.values.value(kSettingKey), QStringLiteral("2"));
    EXPECT_TRUE(services.shell.opened.isEmpty());

    answers({Answer::Yes});
    services.fileDialogs.saveAnswers.push_back(dir.file("before.644"));
    // Yes saves and keeps the window open, yet the model stays "2": the switch needs another try.
    trigger("m_664");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(QFile::exists(dir.file("before.644")));
    EXPECT_EQ(services.settings.values.value(kSettingKey), QStringLiteral("2"));

    // Moving the cursor unsaves the data again, so the third try asks too, and only No switches to
    // "3" and hides the window.
    clickCell(0, 3, 2);
    answers({Answer::No});
    trigger("m_664");
    EXPECT_EQ(services.settings.values.value(kSettingKey), QStringLiteral("3"));
    EXPECT_EQ(services.shell.opened, QStringList{platform::programFile(platform::siblingExecutable("tunsel"))});
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(services.messages.asked.size(), 3);
}

TEST_F(ClosingTest, SelectRadioWithSavedDataSwitchesAtOnce) {
    const std::pair<const char*, const char*> items[] = {{"m_mqb744", "1"}, {"m_54", "4"}, {"m_3844", "9"}};
    for (const auto& [name, value] : items) {
        editor->sheet().dataSaved = true;
        // The window hidden by the previous item is shown again, and the data marked saved, so
        // each item starts alike.
        editor->show();
        trigger(name);
        EXPECT_EQ(services.settings.values.value(kSettingKey), QLatin1String(value)) << name;
        EXPECT_FALSE(editor->isVisible()) << name;
    }
    EXPECT_TRUE(services.messages.asked.isEmpty());
    EXPECT_EQ(services.shell.opened.size(), 3);
}

TEST_F(ClosingTest, SelectRadioStaysWhenTheSettingCannotBeStored) {
    editor->sheet().dataSaved = true;
    // The settings store refuses the write, so the window stays and nothing is launched.
    services.settings.writeFailure = platform::fileError(platform::FileError::InUse);
    trigger("m_684");
    EXPECT_EQ(services.messages.shown,
              QStringList{testsupport::modelNotStoredMessage("is in use.", testsupport::FakeSettingsStore::kLocationOf +
                                                                               "vrk_mqb_global2")});
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(services.shell.opened.isEmpty());
}

// Edits given up at the question are kept when the switch cannot be made: the
// next close asks again.
TEST_F(ClosingTest, SelectRadioWhileAnotherProgramHoldsTheSettingsLockSaysSoAndKeepsTheData) {
    const testsupport::HeldSettingsLock held;
    // When this run is the holder side of `HeldSettingsLock`, the test body is skipped.
    if (held.inHolder()) return;
    // The real Qt settings store replaces the fake one so that the held lock is met.
    platform::services().settings = platform::qtServices().settings;
    const QString path = testsupport::settingsFilePath();
    testsupport::writeFile(path, testsupport::handWrittenSettings("2"));
    answers({Answer::No});
    trigger("m_684");
    EXPECT_EQ(services.messages.asked, QStringList{kQuestion});
    EXPECT_EQ(services.messages.shown, QStringList{testsupport::modelNotStoredMessage("is in use.")});
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(editor->sheet().dataSaved);
    EXPECT_TRUE(services.shell.opened.isEmpty());
    // The settings file keeps its hand-written bytes, so nothing was written under the lock.
    EXPECT_EQ(testsupport::fileBytes(path), testsupport::handWrittenSettings("2"));
    QFile::remove(path);
}

TEST_F(ClosingTest, OwnModelItemDoesNothing) {
    trigger("m_644");
    EXPECT_TRUE(editor->isVisible());
    // m_644 is the checked item for this editor's own model, so nothing is written or asked.
    EXPECT_TRUE(editor->action("m_644")->isChecked());
    EXPECT_TRUE(services.settings.values.isEmpty());
    EXPECT_TRUE(services.messages.asked.isEmpty());
}

// ---- an edit on the shown row that no move of the cursor has stored -------------

class ClosingAfterAnEdit : public EditorFixture {
protected:
    void SetUp() override {
        openEditor();
        // No cursor has moved yet, so the data starts saved.
        ASSERT_TRUE(editor->sheet().dataSaved);
    }
    // How the window is closed, and how the edit is made (the n-th time).
    struct Close {
        const char* name;
        std::function<void()> run;
    };
    struct Edit {
        const char* name;
        std::function<void(int n)> make;
    };
};

TEST_F(ClosingAfterAnEdit, EveryWayOfClosingAsksFirst) {
    const Close closes[] = {
        {"close box", [this] { editor->close(); }},
        {"Exit", [this] { trigger("mnuExit"); }},
        {"Select Radio", [this] { trigger("m_664"); }},
    };
    const Edit edits[] = {
        {"a receive frequency typed into its box",
         [this](int n) {
             enter(panel().boxes().rxFreqBox);
             type(panel().boxes().rxFreqBox, QStringLiteral("158.%1000").arg(n));
         }},
        {"a description typed into its cell",
         [this](int n) {
             goTo(1, pattern::kColDescription);
             // `goTo` itself unsaves the data, so the flag is reset and only the typing counts.
             editor->sheet().dataSaved = true; // the move itself is not the edit here
             marker().selectAll();
             type(&marker(), QStringLiteral("SITE%1").arg(n));
         }},
        {"a receive tone chosen in the panel", [this](int n) { panel().boxes().rxToneList->setCurrentIndex(10 + n); }},
        {"a scan list ticked in the panel",
         [this](int) { QTest::mouseClick(panel().boxes().scanBoxes[1], Qt::LeftButton); }},
    };
    // `n` grows once per close, so all four edits in one round share it. The last round uses 2,
    // which gives "SITE2" and "158.2000" in the saved file.
    int n = 0;
    for (const Close& close : closes) {
        for (const Edit& edit : edits) {
            SCOPED_TRACE(std::string(edit.name) + ", then " + close.name);
            editor->sheet().dataSaved = true;
            edit.make(n);
            // Clearing the list makes each pair expect exactly one question, its own.
            services.messages.asked.clear();
            services.messages.answers.push_back(Answer::Cancel);
            close.run();
            EXPECT_EQ(services.messages.asked, QStringList{kQuestion});
            EXPECT_TRUE(editor->isVisible()) << "Cancel keeps the edit";
        }
        ++n;
    }
    // Yes saves the edits.
    services.fileDialogs.saveAnswers.push_back(dir.file("kept.644"));
    // Yes, with a file queued, saves the last round's edits before the window closes.
    services.messages.answers.push_back(Answer::Yes);
    trigger("mnuExit");
    // (The first tone chosen ended the row's following of its receive side.)
    EXPECT_TRUE(readFile("kept.644").startsWith("001 SITE2     158.2000RX 158.0000TX CTCSS: 13RX 11TX"))
        << readFile("kept.644").left(80).toStdString();
}

TEST_F(ClosingAfterAnEdit, NothingToStoreClosesWithoutAQuestion) {
    // The move and the Save store everything shown, so Exit finds nothing unsaved.
    goTo(3, pattern::kColDescription);
    services.fileDialogs.saveAnswers.push_back(dir.file("saved.644"));
    trigger("mnuSave");
    ASSERT_TRUE(editor->sheet().dataSaved);
    trigger("mnuExit");
    EXPECT_TRUE(services.messages.asked.isEmpty());
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(ClosingTest, HelpItemsReportAFailedShell) {
    // A shell result of 2 counts as failure here. The four items still each hand a file to the
    // shell, but only three messages appear.
    services.shell.result = 2;
    trigger("mopenhelp");
    trigger("tb_help");
    trigger("mpdf");
    trigger("mweb");
    EXPECT_EQ(services.messages.shown, (QStringList{"Unable to start help file.", "Unable to start help file.",
                                                    "Unable to shell Acrobat Reader. "}));
    ASSERT_EQ(services.shell.opened.size(), 4);
    EXPECT_EQ(services.shell.opened[0], platform::programFile("Vrk644.hlp"));
    EXPECT_EQ(services.shell.opened[2], platform::programFile("vrk644doc.pdf"));
}

} // namespace
