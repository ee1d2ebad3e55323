#pragma once
// A pattern editor window on the offscreen platform, in a fresh current
// directory, with the platform services faked, and the moves a user makes in
// it: clicking a cell, typing into a box, leaving a box with Tab, switching
// the band.  One template serves every editor: `Editor` names the editor's
// definition (profile and hooks).

#include "editors/pattern/data/ChannelRecord.h"
#include "editors/pattern/data/DefaultsFile.h"
#include "editors/pattern/data/GridRules.h"
#include "editors/pattern/window/CellEditor.h"
#include "editors/pattern/window/PatternEditor.h"
#include "editors/pattern/window/SidePanel.h"
#include "platform/grid/CellGrid.h"
#include "platform/textbox/TextBox.h"
#include "support/FakeServices.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>

// Readable values in failure messages.
inline void PrintTo(const QByteArray& bytes, std::ostream* os) { *os << '"' << bytes.toStdString() << '"'; }
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << ", " << r.y() << "; " << r.width() << " x " << r.height();
}

namespace testsupport {

// Chooses item `item` of the window's Com Port menu, the menu opened first
// as a click on its title opens it: its ports are listed by then.
inline void chooseComPort(pattern::PatternEditor& editor, int item) {
    Q_EMIT editor.controls().comPortMenu->aboutToShow();
    QAction* port = editor.action(QStringLiteral("mnuCOMList%1").arg(item));
    ASSERT_NE(port, nullptr) << "no item " << item << " in the Com Port menu";
    port->trigger();
}

template <const pattern::EditorDefinition& (*Editor)()>
class PatternEditorFixture : public ::testing::Test {
protected:
    // The window with the parts given (by default the side panel and the
    // in-place editor every pattern editor has).
    void openEditor(pattern::EditorPartsFactory parts = pattern::defaultEditorParts()) {
        editor = std::make_unique<pattern::PatternEditor>(Editor(), std::move(parts));
        editor->show();
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
        // A user acts on the window as it shows: painted, and its start-up's
        // last step run, which lists the ports once the first paint is done
        // (the Com Port menu's placeholder then goes).
        for (int i = 0; i < 20 && editor->action(QStringLiteral("mnuCOMList0"))->isVisible(); ++i)
            QCoreApplication::processEvents();
        ASSERT_FALSE(editor->action(QStringLiteral("mnuCOMList0"))->isVisible()) << "the window's start-up did not end";
    }

    // The profile the editor is built from, without a window.
    static const pattern::EditorProfile& definedProfile() { return *Editor().profile; }

    void TearDown() override {
        if (editor) {
            editor->sheet().dataSaved = true;
            editor->close();
            editor.reset();
        }
    }

    // ---- the window's state ------------------------------------------------------
    platform::CellGrid& grid(int band) { return *editor->grid(band); }
    QString cell(int band, int row, int col) { return grid(band).cellText(row, col); }
    // Channel `row` (1-based, as the grid counts) of `band`.
    pattern::ChannelRecord& record(int band, int row) { return editor->sheet().table.at(band, row - 1); }
    bool follows(int band, int row) { return editor->sheet().table.txFollowsRx(band, row - 1); }
    // The text the record of `row` gives column `col` of the shown band, trimmed.
    QString storedCellText(int row, int col) {
        const int band = editor->currentBand();
        return pattern::rowTexts(editor->profile(), band, row - 1, record(band, row), 0)[size_t(col - 1)].trimmed();
    }
    // The download marks of rows `fromRow` to `toRow` of `band`, one character each.
    QString marks(int band, int fromRow, int toRow) {
        QString m;
        for (int r = fromRow; r <= toRow; ++r) m += cell(band, r, 1);
        return m;
    }
    pattern::SidePanel& panel() { return dynamic_cast<pattern::SidePanel&>(editor->sidePanel()); }
    pattern::CellEditor& cellEditor() { return dynamic_cast<pattern::CellEditor&>(editor->cellEditor()); }
    platform::TextBox& marker() { return *cellEditor().editBox(); }
    int beeps() const { return services.sound.beeps; }

    // ---- files in the current directory -------------------------------------------
    QByteArray readFile(const QString& name) { return testsupport::fileBytesOrEmpty(dir.file(name)); }
    // The records of the editor's defaults file, one a band (none when it
    // cannot be read).
    std::vector<pattern::ChannelRecord> storedDefaults() {
        const pattern::EditorProfile& profile = definedProfile();
        return pattern::DefaultsFile::read(dir.file(profile.defaultsFileName), profile.bandCount())
            .value_or(std::vector<pattern::ChannelRecord>{});
    }
    void writeFile(const QString& name, const QByteArray& bytes) { testsupport::writeFile(dir.file(name), bytes); }

    // ---- a user's moves --------------------------------------------------------------
    void trigger(const char* name) {
        QAction* a = editor->action(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    void switchBand(int band) { QTest::mouseClick(editor->bandOption(band), Qt::LeftButton); }
    // Shows `band` (its option clicked unless it shows already).
    void showBand(int band) {
        if (editor->currentBand() != band) switchBand(band);
        ASSERT_EQ(editor->currentBand(), band);
    }
    // File > Open of `name` in the current directory.
    void open(const QString& name) {
        services.fileDialogs.openAnswers.push_back(dir.file(name));
        trigger("mnuOpen");
    }
    // File > Save as `name` in the current directory: the bytes saved.
    QByteArray saveAs(const QString& name) {
        services.fileDialogs.saveAnswers.push_back(dir.file(name));
        trigger("mnuSave");
        return readFile(name);
    }
    QPoint cellCentre(int band, int row, int col) {
        auto& g = grid(band);
        return g.visualRect(g.model()->index(row - 1, col - 1)).center();
    }
    void clickCell(int band, int row, int col) {
        QTest::mouseClick(grid(band).viewport(), Qt::LeftButton, {}, cellCentre(band, row, col));
    }
    // Marks (or unmarks) `row` of `band` for download as the program does,
    // without the rules a click on the mark runs.
    void setMark(int band, int row, bool marked = true) { editor->channelGrid().setMark(band, row - 1, marked); }
    // Clicks the download mark of a row of `band` (the band shown), scrolled into view.
    void toggleMark(int band, int row) {
        grid(band).scrollTo(grid(band).model()->index(row - 1, 0));
        clickCell(band, row, 1);
    }
    // Clicks cell (row, col) of the shown grid, scrolling it into view first.
    void goTo(int row, int col) {
        auto& g = grid(editor->currentBand());
        static_cast<QAbstractItemView&>(g).scrollTo(g.model()->index(row - 1, col - 1));
        clickCell(editor->currentBand(), row, col);
    }
    // Types `keys` into a box, one key event each.
    static void type(QWidget* box, const QString& keys) { QTest::keyClicks(box, keys); }
    // A key that types `c` (also one the keyboard helpers do not know).
    static void typeChar(QWidget* box, QChar c) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
    // Puts `start` into a box with the caret at its end, types `keys` one by
    // one and gives the text afterwards.
    static QString typed(platform::TextBox* box, const QString& start, const QString& keys) {
        box->setText(start);
        box->setFocus(Qt::MouseFocusReason);
        box->deselect();
        box->end(false);
        QTest::keyClicks(box, keys);
        return box->text();
    }
    // One keystroke case of a frequency box: on `band`, `keys` typed after
    // `start` leave `after` and sound `beeps` beeps.
    struct FreqKeyCase {
        int band;
        const char* start;
        const char* keys;
        const char* after;
        int beeps;
    };
    // Types every case into the receive frequency box, switching the band
    // where a case names another one.
    void expectFreqKeys(std::initializer_list<FreqKeyCase> cases) {
        for (const FreqKeyCase& c : cases) {
            if (editor->currentBand() != c.band) {
                // A half-typed frequency would hold the focus (and the band) in its box.
                panel().boxes().rxFreqBox->setText(panel().boxes().txFreqBox->text());
                switchBand(c.band);
                ASSERT_EQ(editor->currentBand(), c.band);
            }
            const int before = beeps();
            EXPECT_EQ(typed(panel().boxes().rxFreqBox, QString::fromLatin1(c.start), QString::fromLatin1(c.keys)),
                      QString::fromLatin1(c.after))
                << "band " << c.band << " \"" << c.start << "\" + " << c.keys;
            EXPECT_EQ(beeps() - before, c.beeps) << "band " << c.band << " \"" << c.start << "\" + " << c.keys;
        }
    }
    static void key(QWidget* box, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(box, k, mods);
    }
    // Puts the focus into a panel box (as a click would, without validating the
    // box the focus leaves) and selects its text, so that typing replaces it.
    static void enter(platform::TextBox* box) {
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
    }
    // Puts `text` into a box as the user's own, past every key rule (as a
    // paste of the whole text): the box's check then judges it.
    static void putAsUsers(platform::TextBox* box, const QString& text) {
        box->selectAll();
        box->insert(text);
    }
    static void leave(QWidget* box) { QTest::keyClick(box, Qt::Key_Tab); }
    static bool focused(QWidget* w) { return QApplication::focusWidget() == w; }

    ScopedFakeServices services;
    ScopedCurrentDir dir;
    std::unique_ptr<pattern::PatternEditor> editor;
};

} // namespace testsupport
