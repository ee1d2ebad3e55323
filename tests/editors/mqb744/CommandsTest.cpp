// The MQB-744 window's commands over whole models (Select All, Clear All, Set
// Channels to Default), its menus, toolbar, help items and closing.

#include "Mqb744Fixture.h"
#include "editors/pattern/data/GridRules.h"

#include <QFile>
#include <QToolBar>

using namespace mqb744test;
using platform::Answer;

namespace {

// The exact prompt text, with its CR and inner spaces; tests compare `services.messages.asked`
// entry by entry, so any change to its whitespace fails them.
const QString kQuestion = QStringLiteral("The Current Data is not saved.\r           Save changes?");
// The settings entry the radio items write: choosing m_mqb744 with "1" stored leaves "1", and
// choosing m_3844 then answering No stores "9".
const QString kSettingKey = QStringLiteral("vrk_mqb_global2/radiotype/radio");

using Mqb744Commands = Mqb744Fixture;

TEST_F(Mqb744Commands, SelectAllAndClearAllLeaveTheGuardRowsMarked) {
    openEditor();
    struct Case {
        int model;
        const char* item;
        char mark;
    };
    const Case cases[] = {{kKlx780, "mnuSelAll", '1'},
                          {kKlx780, "mnuClearAll", '0'},
                          {kKlx248, "mnuClearAll", '0'},
                          {kKlx248, "mnuSelAll", '1'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        if (editor->currentBand() != c.model) switchBand(c.model);
        // Guard rows are the last two, so `rows - 2` is the count of ordinary channels: 100 of 102
        // here, 120 of 122 on the KLX-248.
        const int rows = grid(c.model).rowCount();
        const pattern::ChannelRecord before = record(c.model, 1);
        trigger(c.item);
        EXPECT_EQ(marks(c.model, 1, rows - 2), QString(rows - 2, QLatin1Char(c.mark)));
        EXPECT_EQ(marks(c.model, rows - 1, rows), QStringLiteral("11"));
        EXPECT_TRUE(editor->sheet().dataSaved);
        EXPECT_EQ(record(c.model, 1), before);
    }
    // The KLX-11 is never shown in this test, so its rows keep no mark: the commands act on the
    // shown model only.
    EXPECT_EQ(marks(kKlx11, 1, 3), QStringLiteral("000"));
}

// Row 1's description feeds every row, with its trailing number raised by `row - 1` and leading
// zeros dropped. For example, "CH 007" gives 8 on row 2 and 7 + 99 = 106 on row 100, and "CH -3"
// gives -3 + 99 = 96. On the KLX-248, "CHANNEL 9" + 1 is "CHANNEL 10", cut to nine characters as
// "CHANNEL 1". Double blanks such as "CHAN  5" are kept as typed.
TEST_F(Mqb744Commands, SetChannelsToDefaultNumbersEveryRow) {
    openEditor();
    struct Case {
        int model;
        const char* first;
        const char* row2;
        const char* row100;
        const char* row102;
    };
    const Case cases[] = {
        {kKlx780, "CHAN 1", "CHAN 2", "CHAN 100", "CHAN 102"},
        {kKlx780, "CH 007", "CH 8", "CH 106", "CH 108"},
        {kKlx780, "CHAN  5", "CHAN  6", "CHAN  104", "CHAN  106"},
        {kKlx780, "25", "26", "124", "126"},
        {kKlx780, "CH -3", "CH -2", "CH 96", "CH 98"},
        {kKlx780, "ALPHA", "ALPHA", "ALPHA", "ALPHA"}, // no number: every row takes channel 1's
        {kKlx780, "A B 3", "A B 3", "A B 3", "A B 3"},
        {kKlx780, "ZONE 99", "ZONE 100", "ZONE 198", "ZONE 200"},
        {kKlx248, "CHANNEL 9", "CHANNEL 1", "CHANNEL 1", "CHANNEL 1"}, // the nine characters a line carries
        {kKlx248, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        if (editor->currentBand() != c.model) switchBand(c.model);
        // Row 1's description cell must be current so that the description box edits row 1, the
        // row "copy" reads from.
        goTo(1, 4);
        panel().boxes().descriptionBox->setText(QString::fromLatin1(c.first));
        editor->commands().toolbarButtonClick(QStringLiteral("copy"));
        EXPECT_EQ(cell(c.model, 2, 4), QLatin1String(c.row2));
        EXPECT_EQ(cell(c.model, 100, 4), QLatin1String(c.row100));
        // The record is checked besides the grid, so the shown text and the stored bytes must
        // agree.
        EXPECT_EQ(record(c.model, 100).description.trimmed(), QByteArray(c.row100));
        EXPECT_EQ(cell(c.model, 102, 4), QLatin1String(c.row102));
    }
    // ZONE 99 on the KLX-780: its guard rows as numbered in grid and record.
    EXPECT_EQ(cell(kKlx780, 101, 4), QStringLiteral("ZONE 199"));
    EXPECT_EQ(record(kKlx780, 101).description.trimmed(), QByteArray("ZONE 199"));
}

// Guard rows 121 and 122 of the KLX-780B get row 1's frequencies, transmit code, link and
// description pattern. They also take the transmit tone picked there (index 11). They keep their
// own receive code and tone, and they have mode 0 and no scan bits, whatever row 1 holds.
TEST_F(Mqb744Commands, SetChannelsToDefaultGivesTheGuardRowsChannelOneButNotItsReceiveSide) {
    openEditor();
    switchBand(kKlx780B);
    // Whatever receive side the guard records hold, they keep it.
    record(kKlx780B, 121).rxCode = 012;
    record(kKlx780B, 122).rxTone = 7;
    goTo(1, 4);
    // "1_3__" sets scan lists 1 and 3, which is bits 1 | 4 = 5, the value ordinary rows are
    // expected to take.
    grid(kKlx780B).setCellText(1, 3, QStringLiteral("1_3__ "));
    // Entering, typing and leaving the box runs its validation, which stores "160.5" and shows it
    // as "160.5000 ".
    enter(panel().boxes().rxFreqBox);
    type(panel().boxes().rxFreqBox, QStringLiteral("160.5"));
    leave(panel().boxes().rxFreqBox);
    grid(kKlx780B).pickListEntry(1, 10, 11); // transmit tone 100.0
    grid(kKlx780B).pickListEntry(1, 5, 1);   // narrow
    editor->commands().toolbarButtonClick(QStringLiteral("copy"));
    for (int row : {2, 120}) {
        EXPECT_EQ(cell(kKlx780B, row, 6), QStringLiteral("160.5000 ")) << row;
        EXPECT_EQ(cell(kKlx780B, row, 1), QStringLiteral("1")) << row;
        EXPECT_EQ(record(kKlx780B, row).scanBits, 5) << row;
        EXPECT_EQ(record(kKlx780B, row).rxFreq.trimmed(), QByteArray("160.5000")) << row;
    }
    const pattern::ChannelRecord& first = record(kKlx780B, 1);
    for (int row : {121, 122}) {
        const pattern::ChannelRecord& guard = record(kKlx780B, row);
        EXPECT_EQ(guard.rxFreq, first.rxFreq) << row;
        EXPECT_EQ(guard.txFreq, first.txFreq) << row;
        EXPECT_EQ(guard.txTone, 11) << row;
        EXPECT_EQ(guard.txCode, first.txCode) << row;
        EXPECT_EQ(guard.mode, 0) << row;
        EXPECT_EQ(guard.description.trimmed(), QByteArray("CHAN ") + QByteArray::number(row)) << row;
        EXPECT_EQ(follows(kKlx780B, row), follows(kKlx780B, 1)) << row;
        EXPECT_EQ(guard.scanBits, 0) << row << ": guard lines carry no scan lists";
        // The grid shows what the records hold.
        const pattern::RowTexts shown = pattern::rowTexts(editor->profile(), kKlx780B, row - 1, guard, 1);
        for (int c = 1; c <= pattern::kColumnCount; ++c)
            EXPECT_EQ(cell(kKlx780B, row, c), shown[size_t(c - 1)]) << row << ", column " << c;
    }
    EXPECT_EQ(record(kKlx780B, 121).rxCode, 012);
    EXPECT_EQ(record(kKlx780B, 122).rxTone, 7);

    // What is saved is what the grid shows.
    services.fileDialogs.saveAnswers.push_back(dir.file("guards.744"));
    trigger("mnuSave");
    const QList<QByteArray> lines = readFile("guards.744").split('\n');
    // Line index `row - 1` holds row `row`; more than 122 split parts guarantee that indexes 120
    // and 121 exist.
    ASSERT_GT(lines.size(), 122);
    for (int row : {121, 122}) EXPECT_TRUE(lines[row - 1].contains("160.5000")) << lines[row - 1].toStdString();
}

// Row 1 gets its own transmit frequency and code, and leaving it for row 5 stores them. Row 1
// therefore does not follow, while row 5 does. After "copy", row 1 keeps transmit 012 and receive
// 023, and row 60 takes transmit code 012: the source row's own transmit code is copied, not its
// receive code.
TEST_F(Mqb744Commands, ChannelOnesOwnLinkDecidesItsTransmitCode) {
    openEditor();
    switchBand(kKlx248);
    // Row 1 does not follow: its transmit frequency is its own.
    goTo(1, 9);
    grid(kKlx248).setCellText(1, 9, QStringLiteral("450.0000"));
    grid(kKlx248).setCellText(1, 11, QStringLiteral("012"));
    goTo(5, 4);
    ASSERT_FALSE(follows(kKlx248, 1));
    ASSERT_TRUE(follows(kKlx248, 5));
    grid(kKlx248).setCellText(1, 8, QStringLiteral("023"));
    editor->commands().toolbarButtonClick(QStringLiteral("copy"));
    EXPECT_EQ(record(kKlx248, 1).txCode, 012);
    EXPECT_EQ(record(kKlx248, 1).rxCode, 023);
    EXPECT_EQ(record(kKlx248, 60).txCode, 012);
    // `currentRow` is zero-based, so 4 means the cursor stays on grid row 5.
    EXPECT_EQ(editor->currentRow(), 4);
}

// Choosing the item of the radio already recorded ("1") changes no setting, opens nothing and
// leaves this window shown and its item checked.
TEST_F(Mqb744Commands, SelectRadioItems) {
    openEditor();
    services.settings.values.insert(kSettingKey, QStringLiteral("1"));
    trigger("m_mqb744");
    EXPECT_EQ(services.settings.values.value(kSettingKey), QStringLiteral("1"));
    EXPECT_TRUE(services.shell.opened.isEmpty());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->action("m_mqb744")->isChecked());

    // Unsaved edits: the question comes first; Cancel stays, No switches.
    goTo(3, 4);
    goTo(4, 4);
    ASSERT_FALSE(editor->sheet().dataSaved);
    services.messages.answers.push_back(Answer::Cancel);
    trigger("m_3844");
    EXPECT_EQ(services.settings.values.value(kSettingKey), QStringLiteral("1"));
    EXPECT_TRUE(editor->isVisible());
    services.messages.answers.push_back(Answer::No);
    trigger("m_3844");
    // Each of the two attempts asks once: Cancel left everything as it was, and No went on without
    // saving.
    EXPECT_EQ(services.messages.asked, (QStringList{kQuestion, kQuestion}));
    EXPECT_EQ(services.settings.values.value(kSettingKey), QStringLiteral("9"));
    ASSERT_EQ(services.shell.opened.size(), 1);
    // The program opened for the other radio must be named by an absolute path ending in "tunsel";
    // after it opens, this window hides.
    EXPECT_TRUE(QFileInfo(services.shell.opened[0]).isAbsolute());
    EXPECT_TRUE(services.shell.opened[0].endsWith(QStringLiteral("tunsel")));
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(Mqb744Commands, HelpItemsAndToolbarDispatch) {
    openEditor();
    // A shell result of 2 makes every open fail, so each help item shows its own failure text. It
    // still records the path it tried.
    services.shell.result = 2; // the shell finds nothing to open
    trigger("mopenhelp");
    trigger("mpdf");
    // The toolbar's "help" button runs the same action as mopenhelp, hence the repeated first
    // message.
    editor->commands().toolbarButtonClick(QStringLiteral("help"));
    EXPECT_EQ(services.messages.shown, (QStringList{"Unable to start help file.", "Unable to shell Acrobat Reader. ",
                                                    "Unable to start help file."}));
    ASSERT_EQ(services.shell.opened.size(), 3);
    EXPECT_TRUE(services.shell.opened[0].endsWith(QStringLiteral("Mqb744.hlp")));
    EXPECT_TRUE(services.shell.opened[1].endsWith(QStringLiteral("mqb744doc.pdf")));

    // The toolbar holds exactly these ten keys in this order; the blanks and "up" are disabled and
    // all others enabled.
    const QStringList keys = {"blank1", "open", "save", "up", "down", "copy", "blank2", "blank3", "print", "help"};
    const QList<QAction*> buttons = editor->toolbar()->actions();
    ASSERT_EQ(buttons.size(), keys.size());
    for (int i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(buttons[i]->data().toString(), keys[i]);
        EXPECT_EQ(buttons[i]->isEnabled(), !keys[i].startsWith(QLatin1String("blank")) && keys[i] != "up") << i;
    }
    // The blanks do nothing, also when asked directly.
    editor->commands().toolbarButtonClick(QStringLiteral("blank2"));
    // Calling a blank directly shows no message and asks for no file.
    EXPECT_EQ(services.messages.shown.size(), 3);
    EXPECT_TRUE(services.fileDialogs.saveRequests.isEmpty());
    // "save" runs the save.
    services.fileDialogs.saveAnswers.push_back(std::nullopt);
    editor->commands().toolbarButtonClick(QStringLiteral("save"));
    EXPECT_EQ(services.fileDialogs.saveRequests.size(), 1);
}

// Two row moves in `SetUp` leave unsaved data, so every closing test starts at the prompt.
// `answers` queues replies in the order the prompts come.
class Mqb744Closing : public Mqb744Fixture {
protected:
    void SetUp() override {
        openEditor();
        goTo(2, 4);
        goTo(3, 4);
        ASSERT_FALSE(editor->sheet().dataSaved);
    }
    void answers(std::initializer_list<Answer> list) {
        for (Answer a : list) services.messages.answers.push_back(a);
    }
};

// Exit asks twice: No to the first and No to the second closes the window.
TEST_F(Mqb744Closing, ExitNoThenNoCloses) {
    answers({Answer::No, Answer::No});
    trigger("mnuExit");
    EXPECT_EQ(services.messages.asked, (QStringList{kQuestion, kQuestion}));
    EXPECT_FALSE(editor->isVisible());
}

// Cancel at the second prompt keeps the window open, even after No at the first.
TEST_F(Mqb744Closing, ExitNoThenCancelStays) {
    answers({Answer::No, Answer::Cancel});
    trigger("mnuExit");
    EXPECT_TRUE(editor->isVisible());
}

// Yes saves through the file dialog and keeps the window. The KLX-780 default table is 102 lines,
// one LF each.
TEST_F(Mqb744Closing, ExitYesSavesAndStays) {
    answers({Answer::Yes});
    services.fileDialogs.saveAnswers.push_back(dir.file("keep.744"));
    trigger("mnuExit");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->sheet().dataSaved);
    EXPECT_EQ(readFile("keep.744").count('\n'), 102);
}

// The window's own close box asks only once, and No there closes it.
TEST_F(Mqb744Closing, TheCloseBoxAsksOnce) {
    answers({Answer::No});
    editor->close();
    EXPECT_EQ(services.messages.asked, QStringList{kQuestion});
    EXPECT_FALSE(editor->isVisible());
}

} // namespace
