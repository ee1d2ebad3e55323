// Menu items and toolbar buttons take no focus: a command that reads the boxes
// runs the focused box's Validate first, and does not run when it cancels.

#include "SidePanelFixture.h"

#include <QToolBar>

#include <functional>

using testsupport::SidePanelFixture;

namespace {

class CommandValidationTest : public SidePanelFixture {
protected:
    // A toolbar button ("tb_...") is clicked with the mouse, a menu item triggered.
    void command(const char* name) {
        QAction* a = editor->action(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        if (QByteArray(name).startsWith("tb_"))
            QTest::mouseClick(editor->toolbar()->widgetForAction(a), Qt::LeftButton);
        else
            a->trigger();
    }

    struct Command {
        const char* name;
        // Counts what the command does first (a dialog, a question, a message).
        std::function<int(const testsupport::FakeServices&)> runs;
    };
    static std::vector<Command> commands() {
        auto saves = [](const testsupport::FakeServices& s) { return int(s.fileDialogs.saveRequests.size()); };
        return {
            {"tb_save", saves},
            {"mnuSave", saves},
            {"mnuPrtFile", saves},
            {"tb_open", [](const testsupport::FakeServices& s) { return int(s.fileDialogs.openRequests.size()); }},
            {"tb_print", [](const testsupport::FakeServices& s) { return s.fileDialogs.printerRequests; }},
            {"mnuPrtList", [](const testsupport::FakeServices& s) { return s.fileDialogs.printerRequests; }},
            {"mnuDownload", [](const testsupport::FakeServices& s) { return int(s.messages.shown.size()); }},
            {"m_664", [](const testsupport::FakeServices& s) { return int(s.messages.asked.size()); }},
            {"mnuExit", [](const testsupport::FakeServices& s) { return int(s.messages.asked.size()); }},
        };
    }

    // Every command refused by the Validate of `box`: it beeps, the command
    // does nothing, the focus stays in the box and the window stays open.
    void expectEveryCommandHeld(QWidget* box) {
        for (const Command& c : commands()) {
            const int before = c.runs(services);
            const int beepsBefore = beeps();
            command(c.name);
            EXPECT_EQ(c.runs(services), before) << c.name;
            EXPECT_EQ(beeps() - beepsBefore, 1) << c.name;
            EXPECT_TRUE(focused(box)) << c.name;
            EXPECT_TRUE(editor->isVisible()) << c.name;
        }
    }
};

TEST_F(CommandValidationTest, ARefusedFrequencyInTheCellEditorHoldsEveryCommand) {
    goTo(12, 6);
    marker().selectAll();
    type(&marker(), QStringLiteral("137.0000"));
    ASSERT_TRUE(focused(&marker()));
    editor->sheet().dataSaved = false;
    expectEveryCommandHeld(&marker());
    // Set Channels to Default reads the boxes too.
    command("tb_copy");
    EXPECT_EQ(cell(0, 12, 6).trimmed(), QStringLiteral("137.0000"));
    EXPECT_EQ(panel().boxes().rxFreqBox->text(), QStringLiteral("137.0000"));
    // So does a band switch by a click on its option.
    QTest::mouseClick(editor->bandOption(1), Qt::LeftButton);
    EXPECT_EQ(editor->currentBand(), 0);
    EXPECT_TRUE(focused(&marker()));
}

TEST_F(CommandValidationTest, ARefusedFrequencyInTheSidePanelHoldsEveryCommand) {
    auto& p = panel().boxes();
    goTo(12, 2);
    enter(p.rxFreqBox);
    type(p.rxFreqBox, QStringLiteral("137.0000"));
    ASSERT_EQ(p.rxFreqBox->text(), QStringLiteral("137.0000"));
    editor->sheet().dataSaved = false;
    expectEveryCommandHeld(p.rxFreqBox);
}

TEST_F(CommandValidationTest, AnAcceptedFrequencyIsFormattedBeforeTheCommandReadsIt) {
    // Typed into the cell editor and saved from the toolbar: the file has the
    // formatted frequency, as the grid then shows it.
    goTo(12, 6);
    marker().selectAll();
    type(&marker(), QStringLiteral("157.1"));
    services.fileDialogs.saveAnswers.push_back(dir.file("typed.644"));
    command("tb_save");
    ASSERT_EQ(services.fileDialogs.saveRequests.size(), 1);
    EXPECT_EQ(cell(0, 12, 6), QStringLiteral("157.1000 "));
    EXPECT_TRUE(readFile(QStringLiteral("typed.644")).contains("\r\n012 CHAN 12   157.1000RX 157.1000TX"));

    // Typed into the side panel and exported from the menu.
    auto& p = panel().boxes();
    goTo(13, 2);
    enter(p.txFreqBox);
    type(p.txFreqBox, QStringLiteral("157.2"));
    services.fileDialogs.saveAnswers.push_back(dir.file("list.Txt"));
    command("mnuPrtFile");
    ASSERT_EQ(services.fileDialogs.saveRequests.size(), 2);
    EXPECT_EQ(p.txFreqBox->text(), QStringLiteral("157.2000"));
    EXPECT_EQ(cell(0, 13, 9).trimmed(), QStringLiteral("157.2000"));
    EXPECT_TRUE(readFile(QStringLiteral("list.Txt")).contains("157.2000"));
    EXPECT_EQ(beeps(), 0);
}

} // namespace
