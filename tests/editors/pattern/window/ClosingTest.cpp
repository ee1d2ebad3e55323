#include "EditorFixture.h"

#include "platform/AppInfo.h"

using platform::Answer;
using testsupport::EditorFixture;

namespace {

const QString kQuestion = QStringLiteral("The Current Data is not saved.\r           Save changes?");
const QString kSettingKey = QStringLiteral("vrk_mqb_global2/radiotype/radio");

class ClosingTest : public EditorFixture {
protected:
    void SetUp() override {
        openEditor();
        // Moving the cursor, even without typing, leaves the data unsaved.
        clickCell(0, 2, 2);
        ASSERT_FALSE(editor->sheet.dataSaved);
    }
    void answers(std::initializer_list<Answer> list) {
        for (Answer a : list) services.messages.answers.push_back(a);
    }
};

TEST_F(ClosingTest, ExitAsksAgainAfterNo) {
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
    EXPECT_TRUE(editor->sheet.dataSaved);
    EXPECT_EQ(readFile("keep.644").count('\n'), 202);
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
    services.settings.values.insert(kSettingKey, QStringLiteral("2"));
    answers({Answer::Cancel});
    trigger("m_664");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(services.settings.values.value(kSettingKey), QStringLiteral("2"));
    EXPECT_TRUE(services.shell.opened.isEmpty());

    answers({Answer::Yes});
    services.fileDialogs.saveAnswers.push_back(dir.file("before.644"));
    trigger("m_664");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(QFile::exists(dir.file("before.644")));
    EXPECT_EQ(services.settings.values.value(kSettingKey), QStringLiteral("2"));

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
        editor->sheet.dataSaved = true;
        editor->show();
        trigger(name);
        EXPECT_EQ(services.settings.values.value(kSettingKey), QLatin1String(value)) << name;
        EXPECT_FALSE(editor->isVisible()) << name;
    }
    EXPECT_TRUE(services.messages.asked.isEmpty());
    EXPECT_EQ(services.shell.opened.size(), 3);
}

TEST_F(ClosingTest, SelectRadioStaysWhenTheSettingCannotBeStored) {
    editor->sheet.dataSaved = true;
    services.settings.failWrites = true;
    trigger("m_684");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(services.shell.opened.isEmpty());
}

TEST_F(ClosingTest, OwnModelItemDoesNothing) {
    trigger("m_644");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->action("m_644")->isChecked());
    EXPECT_TRUE(services.settings.values.isEmpty());
    EXPECT_TRUE(services.messages.asked.isEmpty());
}

TEST_F(ClosingTest, HelpItemsReportAFailedShell) {
    services.shell.result = 2;
    trigger("mopenhelp");
    trigger("tb_help");
    trigger("mpdf");
    trigger("mweb");
    EXPECT_EQ(services.messages.shown,
              (QStringList{"Unable to start help file.", "Unable to start help file.", "Unable to shell Acrobat Reader. "}));
    ASSERT_EQ(services.shell.opened.size(), 4);
    EXPECT_EQ(services.shell.opened[0], platform::programFile("Vrk644.hlp"));
    EXPECT_EQ(services.shell.opened[2], platform::programFile("vrk644doc.pdf"));
}

} // namespace
