#pragma once
// What the tests of a frequency checked before it leaves its box share: a
// pattern editor window with a value typed, pasted or dropped into one of
// its frequency boxes, the row the box stands on kept in every band, a Save
// that shows whether the value got past its check, and the value put right
// afterwards.

#include "editors/pattern/window/ForeignFreq.h"
#include "editors/pattern/window/PatternEditorFixture.h"
#include "support/WindowEvents.h"

#include <QMenu>
#include <QToolBar>

#include <optional>
#include <vector>

namespace testsupport {

// The boxes a frequency is typed into: the in-place editor over the receive
// or transmit frequency column, or the side panel's box of that side.
enum class FreqBox { RxCell, TxCell, RxBox, TxBox };

inline const char* nameOf(FreqBox box) {
    switch (box) {
    case FreqBox::RxCell: return "the Rx Freq cell";
    case FreqBox::TxCell: return "the Tx Freq cell";
    case FreqBox::RxBox: return "RFrq";
    case FreqBox::TxBox: return "TFrq";
    }
    return "";
}

template <const pattern::EditorDefinition& (*Editor)()>
class CheckedEditFixture : public PatternEditorFixture<Editor> {
protected:
    static bool receives(FreqBox box) { return box == FreqBox::RxCell || box == FreqBox::RxBox; }
    static bool inCell(FreqBox box) { return box == FreqBox::RxCell || box == FreqBox::TxCell; }
    static int columnOf(FreqBox box) { return receives(box) ? pattern::kColRxFreq : pattern::kColTxFreq; }

    // Another band's frequency that `band` refuses, as much of it as `box`
    // takes; none when the band takes every other band's.
    std::optional<QString> foreignValue(int band, FreqBox box) {
        const pattern::EditorProfile& profile = this->editor->profile();
        const int room = inCell(box) ? pattern::cellEditorMaxLength(columnOf(box)) : profile.band(band).boxMaxLength;
        return foreignFreqValue(profile, band, room);
    }

    void showBand(int band) {
        if (this->editor->currentBand() != band) this->switchBand(band);
        ASSERT_EQ(this->editor->currentBand(), band);
    }

    // Channel `row` of the shown band with the focus in `box` and its text
    // selected, as a user gives it: a click on the cell, or on the row and
    // then into the box.
    platform::TextBox* focusBox(int row, FreqBox box) {
        this->goTo(row, inCell(box) ? columnOf(box) : pattern::kColDescription);
        platform::TextBox* focused = &this->marker();
        if (!inCell(box)) focused = receives(box) ? this->panel().boxes().rxFreqBox : this->panel().boxes().txFreqBox;
        this->enter(focused);
        return focused;
    }

    // Channel `row` of every band.
    std::vector<pattern::ChannelRecord> rowInEveryBand(int row) {
        std::vector<pattern::ChannelRecord> records;
        for (int b = 0; b < this->editor->profile().bandCount(); ++b) records.push_back(this->record(b, row));
        return records;
    }
    void expectRowInEveryBand(int row, const std::vector<pattern::ChannelRecord>& records) {
        for (int b = 0; b < int(records.size()); ++b)
            EXPECT_EQ(this->record(b, row), records[size_t(b)]) << "band " << b;
    }

    QWidget* toolbarButton(const char* name) {
        return this->editor->toolbar()->widgetForAction(this->editor->action(QLatin1String(name)));
    }

    // The ways to Save: the menu item, the toolbar's button clicked as the
    // platform delivers the click, or the keys that open the File menu and
    // choose its item.
    enum class SaveBy { MenuItem, ToolbarButton, MenuKeys };

    // Saves into a file of its own: what the Save wrote, nothing when it did
    // not run.
    QByteArray save(SaveBy way = SaveBy::MenuItem) {
        const QString name = QStringLiteral("saved%1.chn").arg(++saves_);
        this->services.fileDialogs.saveAnswers = {this->dir.file(name)};
        switch (way) {
        case SaveBy::MenuItem: this->trigger("mnuSave"); break;
        case SaveBy::ToolbarButton: {
            QWidget* button = toolbarButton("tb_save");
            clickThroughWindow(button, button->rect().center());
            break;
        }
        case SaveBy::MenuKeys: {
            QMenu* file = openFileMenuByKeys();
            if (file) QTest::keyClick(file, Qt::Key_S);
            break;
        }
        }
        this->services.fileDialogs.saveAnswers.clear();
        return this->readFile(name);
    }

    // Alt+F, where the focus is: the File menu, open.
    QMenu* openFileMenuByKeys() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_NE(menu, nullptr) << "the File menu did not open";
        return menu;
    }
    // The File menu opened and closed with the keys: the menu bar holds the
    // focus afterwards.
    void openAndCloseFileMenu() {
        if (QMenu* file = openFileMenuByKeys()) QTest::keyClick(file, Qt::Key_Escape);
    }

    // The value in `box` is put right (the window active again) and the box
    // is left by a click on channel 4, as usual.
    void takeBack(platform::TextBox* box, const QString& value) {
        if (!this->editor->isActiveWindow()) {
            this->editor->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(this->editor.get()));
        }
        box->setText(value);
        this->goTo(4, pattern::kColDescription);
        ASSERT_EQ(this->grid(this->editor->currentBand()).currentRow(), 4);
    }

    OtherActiveWindow elsewhere;

private:
    int saves_ = 0;
};

} // namespace testsupport
