// Editing the HVN-54 editor's frequencies in place: the airband check of a
// row's edit box, the form a row keeps, and the commands that read the rows
// while an edit is open.
#include "editors/hvn54/AirbandWindowFixture.h"
#include "support/Pasting.h"
#include "support/WindowEvents.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QToolBar>

#include <functional>

using testsupport::AirbandEditorWindow;
using testsupport::fileBytesOrEmpty;

TEST_F(AirbandEditorWindow, RowEditRefusedThenAccepted) {
    start();
    window->widgets().channelCountBox->setCurrentIndex(1);
    editRow(2, "118.020");
    EXPECT_EQ(window->channels().rowText(2), "118.000");
    EXPECT_TRUE(window->widgets().statusLine->isVisible());
    EXPECT_EQ(window->widgets().statusLine->text(), "Wrong Frequency!");
    EXPECT_FALSE(window->widgets().heading->isVisible());
    QLineEdit* reopened = rowEditor();
    ASSERT_NE(reopened, nullptr); // the edit box opened again on the row, warning still up
    EXPECT_EQ(reopened->text(), "118.000");
    EXPECT_TRUE(window->widgets().statusLine->isVisible());
    EXPECT_FALSE(window->widgets().heading->isVisible());

    typeInto(reopened, "118.005");
    EXPECT_EQ(window->channels().rowText(2), "118.005");
    EXPECT_EQ(window->channels().rowBand(2), "N");
    EXPECT_EQ(rowEditor(), nullptr);
    EXPECT_FALSE(window->widgets().statusLine->isVisible());
    EXPECT_TRUE(window->widgets().heading->isVisible());

    editRow(3, "136.975");
    EXPECT_EQ(window->channels().rowText(3), "136.975");
    EXPECT_EQ(window->channels().rowBand(3), "W");

    // Escape leaves the row as it was.
    editRow(3, "121.500", Qt::Key_Escape);
    EXPECT_EQ(window->channels().rowText(3), "136.975");
    EXPECT_EQ(rowEditor(), nullptr);
}

// A frequency that passes is stored in the form its file and the radio use,
// typed or pasted, so that a saved file reads back whole.
TEST_F(AirbandEditorWindow, RowsHoldTheFormOfTheirFile) {
    start();
    window->widgets().channelCountBox->setCurrentIndex(1);
    struct Case {
        int row;
        const char* entered;
        bool pasted;
        const char* stored;
        const char* band;
    };
    const Case cases[] = {
        {2, "  121.500", false, "121.500", "W"}, {3, "+118.00", false, "118.000", "W"},
        {4, "0127.05", false, "127.050", "W"},   {5, "  136.975", true, "136.975", "W"},
        {6, "118.005  ", true, "118.005", "N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        clickRow(c.row);
        QPointer<QLineEdit> editor = rowEditor();
        ASSERT_FALSE(editor.isNull());
        if (c.pasted) {
            testsupport::pasteOver(editor, testsupport::PasteRoute::CtrlV, QString::fromLatin1(c.entered));
            ASSERT_TRUE(editor && rowEditor() == editor) << "the paste ended the edit";
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();
        } else {
            typeInto(editor, QString::fromLatin1(c.entered));
        }
        EXPECT_EQ(window->channels().rowText(c.row), c.stored);
        EXPECT_EQ(window->channels().rowBand(c.row), c.band);
    }

    const QString path = dir.file("forms.54");
    fakes.fileDialogs.saveAnswers = {path};
    item("msave")->trigger();
    EXPECT_EQ(fileBytesOrEmpty(path), QByteArray("118.000\r\n121.500\r\n118.000\r\n127.050\r\n136.975\r\n118.005\r\n"));

    for (int row = 1; row <= 6; ++row) window->channels().setRow(row, "138.000", true);
    fakes.fileDialogs.openAnswers = {path};
    item("mopen")->trigger();
    EXPECT_EQ(window->channels().rowTexts(),
              QStringList({"118.000", "121.500", "118.000", "127.050", "136.975", "118.005"}));
}

// One click, on a row that was not selected, opens its edit box: typed digits
// go into the box, not to the list's search, and the next edit takes the
// warning of a refused one away.
TEST_F(AirbandEditorWindow, OneClickOnARowOpensItsEditBox) {
    start();
    window->widgets().channelCountBox->setCurrentIndex(1);
    editRow(2, "118.020");
    ASSERT_TRUE(window->widgets().statusLine->isVisible());
    QLineEdit* reopened = rowEditor();
    ASSERT_NE(reopened, nullptr);
    QTest::keyClick(reopened, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->widgets().statusLine->isVisible()) << "the warning stays until the next edit opens";

    clickRow(4);
    QLineEdit* editor = rowEditor();
    ASSERT_NE(editor, nullptr) << "one click opened no edit box";
    EXPECT_FALSE(window->widgets().statusLine->isVisible());
    EXPECT_TRUE(window->widgets().heading->isVisible());
    typeInto(editor, "136.975");
    EXPECT_EQ(window->channels().rowText(4), "136.975");
    EXPECT_EQ(list()->currentItem(), list()->topLevelItem(3));
}

// A command that reads or replaces the rows while a row's edit box holds a
// frequency the airband check refuses is refused as a click elsewhere is:
// "Wrong Frequency!", the edit box keeps its text and the focus, the row its
// frequency, and nothing is written, printed or sent.  So is a key that ends
// the edit to move to another row, and a press after another program took
// the focus, which only borrowed it.  A text that passes goes into its row
// before the command reads it.
TEST_F(AirbandEditorWindow, ACommandWaitsForTheCheckOfAnOpenEdit) {
    start();
    window->widgets().channelCountBox->setCurrentIndex(1);
    const QString saved = dir.file(QStringLiteral("rows.54"));
    fakes.fileDialogs.saveAnswers = {saved};
    // What any command did: a dialog asked for, the prompt of Print, the port opened.
    auto done = [this] {
        return int(fakes.fileDialogs.saveRequests.size() + fakes.fileDialogs.openRequests.size()) +
               int(window->widgets().serialPrompt->isVisible()) + comm->opens;
    };
    auto toolbarButton = [this](const char* key) {
        return window->widgets().toolbar->widgetForAction(window->widgets().toolbarButton(QLatin1String(key)));
    };
    struct Way {
        const char* name;
        std::function<void()> give;
    };
    auto keyInEdit = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        return [this, key, modifiers] {
            QLineEdit* editor = rowEditor();
            ASSERT_NE(editor, nullptr);
            QTest::keyClick(editor, key, modifiers);
        };
    };
    testsupport::OtherActiveWindow otherProgram;
    const Way ways[] = {
        {"Tab", keyInEdit(Qt::Key_Tab)},
        {"Shift+Tab", keyInEdit(Qt::Key_Backtab, Qt::ShiftModifier)},
        {"Down", keyInEdit(Qt::Key_Down)},
        {"Up", keyInEdit(Qt::Key_Up)},
        {"Page Down", keyInEdit(Qt::Key_PageDown)},
        {"another program, then File > Save",
         [&] {
             otherProgram.takeActivation();
             const QLineEdit* editor = rowEditor();
             ASSERT_NE(editor, nullptr) << "another program's activation ended the edit";
             EXPECT_EQ(editor->text(), "118.020");
             EXPECT_FALSE(window->widgets().statusLine->isVisible());
             item("msave")->trigger();
         }},
        {"another program, then a click on another row",
         [&] {
             otherProgram.takeActivation();
             testsupport::clickThroughWindow(list()->viewport(), rowRect(4).center());
         }},
        {"File > Save", [this] { item("msave")->trigger(); }},
        {"File > Open", [this] { item("mopen")->trigger(); }},
        {"File > Print", [this] { item("mprint")->trigger(); }},
        {"Data > Download", [this] { item("mdownload")->trigger(); }},
        {"Data > Upload", [this] { item("mupload")->trigger(); }},
        {"the toolbar's Save",
         [&] { testsupport::clickThroughWindow(toolbarButton("save"), toolbarButton("save")->rect().center()); }},
        {"the toolbar's Download",
         [&] {
             testsupport::clickThroughWindow(toolbarButton("download"), toolbarButton("download")->rect().center());
         }},
        {"a click on another row",
         [this] { testsupport::clickThroughWindow(list()->viewport(), rowRect(4).center()); }},
        {"a click on the channel count",
         [this] {
             QWidget* box = window->widgets().channelCountBox;
             testsupport::clickThroughWindow(box, box->rect().center());
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        clickRow(2);
        QPointer<QLineEdit> editor = rowEditor();
        ASSERT_FALSE(editor.isNull());
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("118.020"));
        const int before = done();

        way.give();
        QCoreApplication::processEvents();
        EXPECT_EQ(done(), before);
        EXPECT_TRUE(window->widgets().statusLine->isVisible());
        EXPECT_EQ(window->widgets().statusLine->text(), "Wrong Frequency!");
        ASSERT_TRUE(editor && rowEditor() == editor) << "the edit ended";
        EXPECT_EQ(editor->text(), "118.020");
        EXPECT_EQ(window->focusWidget(), editor);
        EXPECT_EQ(window->channels().rowText(2), "118.000");
        EXPECT_EQ(list()->currentItem(), list()->topLevelItem(1));
        EXPECT_EQ(window->widgets().channelCountBox->currentIndex(), 1);
        EXPECT_FALSE(QFile::exists(saved));

        // Escape gives the edit up.
        QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_EQ(rowEditor(), nullptr);
    }

    clickRow(2);
    QLineEdit* editor = rowEditor();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("121.500"));
    testsupport::clickThroughWindow(toolbarButton("save"), toolbarButton("save")->rect().center());
    EXPECT_EQ(window->channels().rowText(2), "121.500");
    EXPECT_EQ(rowEditor(), nullptr);
    EXPECT_EQ(fileBytesOrEmpty(saved),
              QByteArray("118.000\r\n121.500\r\n118.000\r\n118.000\r\n118.000\r\n118.000\r\n"));
}
