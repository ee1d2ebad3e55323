// A row's transmit side follows its receive side until the user changes it
// in that row, in every pattern editor.  A transmit code typed, pasted or
// put in after a double click, in its cell or its box, and left whichever
// way, stays through every receive edit that comes after it (the receive
// code in its box or its cell, the receive tone, the receive frequency in
// its box or its cell).  A transmit code only looked at, the same ways and
// left the same ways, ends nothing: in a fresh window and after a code was
// typed in another row, every receive edit reaches the transmit side.

#include "editors/pattern/window/EveryEditorFixture.h"
#include "support/Pasting.h"

#include <QComboBox>

#include <array>
#include <string>

// The names are the test's own: the other tests of the program have theirs.
namespace txside {

// How the transmit code is reached, and a code put into it: the cell by a
// click and keys, the cell by a double click on its editor and keys, the
// cell by a click and Ctrl+V, the box by a click and keys, the box by a click
// and Shift+Insert.  Looked at, nothing goes in.
enum class Into { CellKeys, CellDoubleClick, CellPaste, BoxKeys, BoxPaste };
constexpr std::array kIntos = {Into::CellKeys, Into::CellDoubleClick, Into::CellPaste, Into::BoxKeys, Into::BoxPaste};
// Looked at: the paste ways are the click ways without the paste.
constexpr std::array kLooks = {Into::CellKeys, Into::CellDoubleClick, Into::BoxKeys};

// How the transmit code is left.
enum class Leave { Tab, ShiftTab, Return, Escape, Up, Down, ClickInGrid, ClickIntoPanel, ClickOnRxCodeCell };
constexpr std::array kLeaves = {
    Leave::Tab,  Leave::ShiftTab,    Leave::Return,         Leave::Escape,           Leave::Up,
    Leave::Down, Leave::ClickInGrid, Leave::ClickIntoPanel, Leave::ClickOnRxCodeCell};

// A receive edit after it, each left for another row.
enum class RxEdit { CodeBox, CodeCell, Tone, FreqBox, FreqCell };
constexpr std::array kRxEdits = {RxEdit::CodeBox, RxEdit::CodeCell, RxEdit::Tone, RxEdit::FreqBox, RxEdit::FreqCell};

std::string nameOf(Into into) {
    const char* names[] = {"the cell by keys", "the cell after a double click", "the cell by Ctrl+V", "the box by keys",
                           "the box by Shift+Insert"};
    return names[int(into)];
}
std::string nameOf(Leave leave) {
    const char* names[] = {"Tab",
                           "Shift+Tab",
                           "Return",
                           "Escape",
                           "Up",
                           "Down",
                           "a click in the grid",
                           "a click into the side panel",
                           "a click on its Rx Code cell"};
    return names[int(leave)];
}
std::string nameOf(RxEdit edit) {
    const char* names[] = {"Rx Codes box", "Rx Code cell", "Rx tone", "Rx Frequency box", "Rx Frequency cell"};
    return names[int(edit)];
}

template <class Editor>
class TransmitSide : public testsupport::EveryEditorFixture<Editor> {
protected:
    // The first band whose codes can be typed, shown.
    void SetUp() override {
        testsupport::EveryEditorFixture<Editor>::SetUp();
        while (band_ < this->profile().bandCount() && !this->profile().band(band_).takesCodes()) ++band_;
        ASSERT_LT(band_, this->profile().bandCount());
        this->showBand(band_);
        const auto [low, high] = this->edgesOf(this->profile().band(band_));
        freqs_ = {low, high};
    }

    // The transmit code of `row` reached as `into` says, "632" put in unless
    // it is only looked at: the focus is then in the cell's editor or the box.
    QWidget* enterTxCode(int row, Into into, bool puts) {
        platform::TextBox* box = this->panel().boxes().txCodeBox;
        QWidget* at = &this->marker();
        switch (into) {
        case Into::CellKeys:
        case Into::CellPaste: this->goTo(row, pattern::kColTxCode); break;
        case Into::CellDoubleClick:
            this->goTo(row, pattern::kColTxCode);
            QTest::mouseDClick(&this->marker(), Qt::LeftButton);
            break;
        case Into::BoxKeys:
        case Into::BoxPaste:
            this->goTo(row, pattern::kColDescription);
            QTest::mouseClick(box, Qt::LeftButton);
            at = box;
            break;
        }
        EXPECT_TRUE(this->focused(at)) << "the transmit code is not reached";
        if (!puts) return at;
        auto* typedIn = static_cast<platform::TextBox*>(at);
        if (into == Into::CellPaste || into == Into::BoxPaste) {
            testsupport::pasteOver(typedIn,
                                   into == Into::CellPaste ? testsupport::PasteRoute::CtrlV
                                                           : testsupport::PasteRoute::ShiftInsert,
                                   QStringLiteral("632"));
        } else {
            if (into != Into::CellDoubleClick) {
                QTest::keyClick(at, Qt::Key_End);
                for (int i = 0; i < 3; ++i) QTest::keyClick(at, Qt::Key_Backspace);
            }
            QTest::keyClicks(at, QStringLiteral("632"));
        }
        EXPECT_EQ(typedIn->text(), QStringLiteral("632"));
        return at;
    }

    void leaveTxCode(QWidget* at, int row, Leave leave) {
        switch (leave) {
        case Leave::Tab: QTest::keyClick(at, Qt::Key_Tab); break;
        case Leave::ShiftTab: QTest::keyClick(at, Qt::Key_Backtab, Qt::ShiftModifier); break;
        case Leave::Return: QTest::keyClick(at, Qt::Key_Return); break;
        case Leave::Escape: QTest::keyClick(at, Qt::Key_Escape); break;
        case Leave::Up: QTest::keyClick(at, Qt::Key_Up); break;
        case Leave::Down: QTest::keyClick(at, Qt::Key_Down); break;
        case Leave::ClickInGrid: this->goTo(kElsewhere, pattern::kColDescription); break;
        case Leave::ClickIntoPanel: QTest::mouseClick(this->panel().boxes().descriptionBox, Qt::LeftButton); break;
        case Leave::ClickOnRxCodeCell: this->goTo(row, pattern::kColRxCode); break;
        }
    }

    // A receive edit of `row`, made where the row shows (it is shown again
    // where the cursor left it) and left with a click on another row, which
    // stores it.  `n` tells the values apart from one edit to the next.
    void editRx(int row, RxEdit edit, int n) {
        const auto& boxes = this->panel().boxes();
        if (this->grid(band_).currentRow() != row) this->goTo(row, pattern::kColDescription);
        const QString freq = freqs_[size_t(n % 2)];
        switch (edit) {
        case RxEdit::CodeBox:
            QTest::mouseClick(boxes.rxCodeBox, Qt::LeftButton);
            QTest::mouseDClick(boxes.rxCodeBox, Qt::LeftButton);
            QTest::keyClicks(boxes.rxCodeBox, rxCode(n));
            QTest::keyClick(boxes.rxCodeBox, Qt::Key_Tab);
            break;
        case RxEdit::CodeCell:
            this->goTo(row, pattern::kColRxCode);
            QTest::mouseDClick(&this->marker(), Qt::LeftButton);
            QTest::keyClicks(&this->marker(), rxCode(n));
            break;
        case RxEdit::Tone: {
            boxes.rxToneList->setFocus(Qt::TabFocusReason);
            EXPECT_TRUE(this->focused(boxes.rxToneList));
            QTest::keyClick(boxes.rxToneList, boxes.rxToneList->currentIndex() > 0 ? Qt::Key_Up : Qt::Key_Down);
            break;
        }
        case RxEdit::FreqBox:
            QTest::mouseClick(boxes.rxFreqBox, Qt::LeftButton);
            this->putAsUsers(boxes.rxFreqBox, freq);
            QTest::keyClick(boxes.rxFreqBox, Qt::Key_Tab);
            break;
        case RxEdit::FreqCell:
            this->goTo(row, pattern::kColRxFreq);
            this->putAsUsers(&this->marker(), freq);
            break;
        }
        this->goTo(kElsewhere, pattern::kColDescription);
        ASSERT_EQ(this->grid(band_).currentRow(), kElsewhere) << "the receive edit was refused";
    }

    // The receive code typed by edit `n`, one that differs from the one before.
    static QString rxCode(int n) { return n % 2 ? QStringLiteral("54") : QStringLiteral("45"); }

    // The receive edit of `row` took hold: the record holds what it put in.
    void expectRxEdited(int row, RxEdit edit, int n) {
        const pattern::ChannelRecord& r = this->record(band_, row);
        switch (edit) {
        case RxEdit::CodeBox:
        case RxEdit::CodeCell: EXPECT_EQ(r.rxCode, rxCode(n).toInt(nullptr, 8)); break;
        case RxEdit::Tone: EXPECT_EQ(r.rxCode, 0); break;
        case RxEdit::FreqBox:
        case RxEdit::FreqCell: EXPECT_EQ(r.rxFreq.trimmed(), freqs_[size_t(n % 2)].toLatin1().trimmed()); break;
        }
    }

    // Rows 1 to 99 hold the cases, and every band has this one past them.
    static constexpr int kElsewhere = 110;
    int band_ = 0;
    std::array<QString, 2> freqs_;
};

TYPED_TEST_SUITE(TransmitSide, testsupport::EveryEditorTypes);

TYPED_TEST(TransmitSide, ATypedCodeStaysAndOneOnlyLookedAtFollows) {
    int row = 0;
    // Each case on a row of its own; its receive edits in turn, the first of
    // them right after the code was left, and a different one first from
    // case to case, so that every way in and every way out meet every edit.
    const auto runCase = [&](Into into, Leave leave, bool puts) {
        ++row;
        SCOPED_TRACE("row " + std::to_string(row) + ": " + nameOf(into) + (puts ? ", 632 put in" : ", looked at") +
                     ", left by " + nameOf(leave));
        QWidget* at = this->enterTxCode(row, into, puts);
        this->leaveTxCode(at, row, leave);
        for (size_t i = 0; i < kRxEdits.size(); ++i) {
            const RxEdit edit = kRxEdits[(size_t(into) + size_t(leave) + i) % kRxEdits.size()];
            SCOPED_TRACE("then the " + nameOf(edit));
            this->editRx(row, edit, int(i));
            this->expectRxEdited(row, edit, int(i));
            const pattern::ChannelRecord& r = this->record(this->band_, row);
            if (puts) {
                EXPECT_EQ(r.txCode, 0632);
                EXPECT_EQ(this->cell(this->band_, row, pattern::kColTxCode).trimmed(), QStringLiteral("632"));
                EXPECT_FALSE(this->follows(this->band_, row));
            } else {
                EXPECT_TRUE(r.txMatchesRx()) << r.txFreq.bytes().toStdString() << "/" << r.txTone << "/" << r.txCode;
                EXPECT_TRUE(this->follows(this->band_, row));
            }
        }
    };
    // In a fresh window, then with a code typed in other rows.
    for (const Into into : kLooks)
        for (const Leave leave : kLeaves) runCase(into, leave, false);
    for (const Into into : kIntos)
        for (const Leave leave : kLeaves) runCase(into, leave, true);
    for (const Into into : kLooks)
        for (const Leave leave : kLeaves) runCase(into, leave, false);
    this->editor->sheet().dataSaved = true;
}

} // namespace txside
