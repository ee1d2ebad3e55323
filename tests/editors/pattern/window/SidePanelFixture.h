#pragma once
// A KLX-644 editor window with its real side panel and in-place cell editor,
// and the moves a user makes in it: clicking a cell, typing into a box,
// leaving a box with Tab.

#include "EditorFixture.h"

#include "editors/pattern/window/CellEditor.h"
#include "editors/pattern/window/SidePanel.h"
#include "platform/textbox/TextBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QRadioButton>

namespace testsupport {

class SidePanelFixture : public EditorFixture {
protected:
    void SetUp() override {
        editor = std::make_unique<pattern::frmVRK644>(pattern::sidePanelAndCellEditor());
        editor->show();
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    }

    pattern::SidePanel& panel() { return dynamic_cast<pattern::SidePanel&>(editor->sidePanel()); }
    pattern::CellEditor& cellEditor() { return dynamic_cast<pattern::CellEditor&>(editor->cellEditor()); }
    platform::TextBox& marker() { return *cellEditor().MarkerText1; }
    pattern::ChannelRecord& record(int band, int row) { return editor->channelTable.at(band, row - 1); }
    bool follows(int band, int row) { return editor->channelTable.txFollowsRx(band, row - 1); }
    int beeps() const { return services.sound.beeps; }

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
    static void key(QWidget* box, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(box, k, mods);
    }
    // Puts the focus into a panel box (as a click would, without validating the
    // box the focus leaves) and selects its text, so that typing replaces it.
    static void enter(platform::TextBox* box) {
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
    }
    static void leave(QWidget* box) { QTest::keyClick(box, Qt::Key_Tab); }
    static bool focused(QWidget* w) { return QApplication::focusWidget() == w; }
    void switchBand(int band) { QTest::mouseClick(editor->bandOption(band), Qt::LeftButton); }
};

} // namespace testsupport
