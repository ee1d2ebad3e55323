// The user's change is kept whole, in every pattern editor: a scan box toggled
// with the keyboard is kept wherever the grid scrolled meanwhile; a frequency
// check that refuses changes nothing else, by every way a check runs; while a
// row's transmit side follows, a receive code typed reaches it, by cell and by
// box, with Tab or Return; and a guard row shows the side panel's receive side
// as its band's policy says.

#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/GridRules.h"
#include "editors/pattern/data/ToneList.h"
#include "editors/pattern/window/EveryEditorFixture.h"
#include "support/WindowEvents.h"

#include <QCheckBox>
#include <QComboBox>

#include <functional>

namespace {

template <class Editor>
class ChangeKept : public testsupport::EveryEditorFixture<Editor> {
protected:
    // The table of `band` with channel 6 as `channel6` makes it, opened from a file.
    void openWithChannel6(int band, const std::function<void(pattern::ChannelRecord&)>& channel6) {
        pattern::ChannelTable table = this->editor->sheet().table;
        channel6(table.at(band, 5));
        this->writeFile(QStringLiteral("six.chn"), pattern::ChannelFile::compose(this->profile(), table, band));
        this->open(QStringLiteral("six.chn"));
        ASSERT_EQ(this->editor->currentBand(), band);
    }
    platform::TextBox* freqBox(bool receive) {
        return receive ? this->panel().boxes().rxFreqBox : this->panel().boxes().txFreqBox;
    }
};

TYPED_TEST_SUITE(ChangeKept, testsupport::EveryEditorTypes);

TYPED_TEST(ChangeKept, AScanBoxToggledWithTheKeyboardIsKept) {
    const auto& boxes = this->panel().boxes();
    this->goTo(1, pattern::kColDescription);
    QTest::mouseClick(boxes.scanBoxes[0], Qt::LeftButton);
    ASSERT_EQ(this->record(0, 1).scanBits, 1);
    // Two steps of the wheel over the grid: the rows scroll, the focus stays.
    platform::CellGrid& g = this->grid(0);
    for (int step = 0; step < 2; ++step)
        testsupport::turnWheelThroughWindow(g.viewport(), g.viewport()->rect().center());
    ASSERT_TRUE(this->focused(boxes.scanBoxes[0]));
    QTest::keyClick(boxes.scanBoxes[0], Qt::Key_Space);
    EXPECT_FALSE(boxes.scanBoxes[0]->isChecked());
    EXPECT_EQ(this->record(0, 1).scanBits, 0);
    EXPECT_EQ(this->cell(0, 1, pattern::kColScan).trimmed(), QStringLiteral("LOCK"));
    // Tab to the next box and Space.
    QTest::keyClick(boxes.scanBoxes[0], Qt::Key_Tab);
    ASSERT_TRUE(this->focused(boxes.scanBoxes[1]));
    QTest::keyClick(boxes.scanBoxes[1], Qt::Key_Space);
    EXPECT_EQ(this->record(0, 1).scanBits, 2);
    EXPECT_EQ(this->cell(0, 1, pattern::kColScan).trimmed(), QStringLiteral("_2___"));
    this->goTo(3, pattern::kColDescription);
    const QByteArray saved = this->saveAs(QStringLiteral("scan.chn"));
    EXPECT_TRUE(saved.startsWith(
        pattern::buildChannelLine(this->profile(), this->record(0, 1), 0, 0, pattern::LineTarget::File)));
    EXPECT_EQ(this->record(0, 1).scanBits, 2);
}

// A text the check refuses, put into one side of a following row and judged
// by each way a check runs: one beep, the user's text stays, and nothing else
// changes: not the other side, not the record, not whether the sides follow.
// Then a text the check takes reaches the transmit side as the link says.
TYPED_TEST(ChangeKept, ARefusedCheckChangesNothingElse) {
    enum class Way { ReturnInBox, ReturnInCell, TabFromBox, TabFromCell, ModePick, Save };
    const Way ways[] = {Way::ReturnInBox, Way::ReturnInCell, Way::TabFromBox,
                        Way::TabFromCell, Way::ModePick,     Way::Save};
    const int row = 6;
    const QString refused = QString::fromLatin1(this->outsideEveryBand(0).second);
    const QString taken = this->edgesOf(this->profile().band(0)).first;
    this->openWithChannel6(0, [](pattern::ChannelRecord&) {});
    for (const bool receive : {true, false}) {
        for (const Way way : ways) {
            SCOPED_TRACE(testing::Message() << (receive ? "receive, way " : "transmit, way ") << int(way));
            this->open(QStringLiteral("six.chn"));
            this->goTo(row, pattern::kColDescription);
            const pattern::ChannelRecord before = this->record(0, row);
            ASSERT_TRUE(this->follows(0, row));
            platform::TextBox* box = this->freqBox(receive);
            platform::TextBox* other = this->freqBox(!receive);
            const int col = receive ? pattern::kColRxFreq : pattern::kColTxFreq;
            const int otherCol = receive ? pattern::kColTxFreq : pattern::kColRxFreq;
            const QString otherText = other->text();
            const QString otherCell = this->cell(0, row, otherCol);
            const bool inCell = way == Way::ReturnInCell || way == Way::TabFromCell;
            platform::TextBox* typedIn = inCell ? &this->marker() : box;
            if (inCell) {
                this->goTo(row, col);
                ASSERT_TRUE(this->focused(typedIn));
            } else {
                this->enter(box);
            }
            this->putAsUsers(typedIn, refused);
            // Typing or pasting into the transmit side may end the following
            // by itself (the editor's rule); the check must not change it.
            const bool followsBefore = this->follows(0, row);
            const int beeps = this->beeps();
            switch (way) {
            case Way::ReturnInBox:
            case Way::ReturnInCell: this->key(typedIn, Qt::Key_Return); break;
            case Way::TabFromBox:
            case Way::TabFromCell: this->leave(typedIn); break;
            case Way::ModePick: {
                // As a shortcut picks it: the focus stays in the box.
                QComboBox* modes = this->panel().boxes().modeList;
                modes->setCurrentIndex(1 - modes->currentIndex());
                break;
            }
            case Way::Save:
                this->services.fileDialogs.saveAnswers.push_back(this->dir.file(QStringLiteral("refused.chn")));
                this->trigger("mnuSave");
                this->services.fileDialogs.saveAnswers.clear();
                EXPECT_EQ(this->readFile(QStringLiteral("refused.chn")), QByteArray());
                break;
            }
            EXPECT_EQ(this->beeps() - beeps, 1);
            EXPECT_EQ(typedIn->text(), refused);
            EXPECT_EQ(other->text(), otherText);
            EXPECT_EQ(this->cell(0, row, otherCol), otherCell);
            EXPECT_EQ(this->follows(0, row), followsBefore);
            EXPECT_EQ(this->record(0, row), before);
            // A text the check takes, left with Tab: the receive side's
            // reaches the transmit side while the row follows.
            this->putAsUsers(typedIn, taken);
            this->leave(typedIn);
            this->goTo(row + 2, pattern::kColDescription);
            const QByteArray stored = (receive ? this->record(0, row).rxFreq : this->record(0, row).txFreq).trimmed();
            EXPECT_EQ(stored, taken.toLatin1());
            if (receive && followsBefore) {
                EXPECT_EQ(this->record(0, row).txFreq.trimmed(), taken.toLatin1());
            }
            this->editor->sheet().dataSaved = true;
        }
    }
}

// While a row's two sides follow each other and hold the same tone, a
// receive code typed in its cell or its box, left with Tab or Return, turns
// both tones off and reaches the transmit side, and the sides go on
// following.
TYPED_TEST(ChangeKept, AReceiveCodeReachesAFollowingTransmitSide) {
    // The first band whose codes can be typed.
    int band = 0;
    while (band < this->profile().bandCount() && !this->profile().band(band).showsCodeFields) ++band;
    ASSERT_LT(band, this->profile().bandCount());
    const int row = 6;
    this->openWithChannel6(band, [](pattern::ChannelRecord& r) { r.rxTone = r.txTone = 21; });
    const auto& boxes = this->panel().boxes();
    for (const bool inCell : {true, false}) {
        for (const Qt::Key end : {Qt::Key_Tab, Qt::Key_Return}) {
            SCOPED_TRACE(testing::Message()
                         << (inCell ? "cell, " : "box, ") << (end == Qt::Key_Tab ? "Tab" : "Return"));
            this->open(QStringLiteral("six.chn"));
            this->goTo(row, pattern::kColDescription);
            ASSERT_TRUE(this->follows(band, row));
            platform::TextBox* typedIn = boxes.rxCodeBox;
            if (inCell) {
                this->goTo(row, pattern::kColRxCode);
                typedIn = &this->marker();
                typedIn->selectAll();
            } else {
                QTest::mouseClick(typedIn, Qt::LeftButton);
                this->enter(typedIn);
            }
            this->type(typedIn, QStringLiteral("234"));
            this->key(typedIn, end);
            this->goTo(row + 2, pattern::kColDescription);
            const pattern::ChannelRecord& r = this->record(band, row);
            EXPECT_EQ(r.rxTone, pattern::ToneList::kOff);
            EXPECT_EQ(r.rxCode, 0234);
            EXPECT_EQ(r.txTone, pattern::ToneList::kOff);
            EXPECT_EQ(r.txCode, 0234);
            EXPECT_TRUE(this->follows(band, row));
            EXPECT_EQ(this->cell(band, row, pattern::kColTxCode).trimmed(), QStringLiteral("234"));
            this->editor->sheet().dataSaved = true;
        }
    }
}

// Entering a guard row, by a click or by the grid's Down, shows its receive
// tone and code in the side panel only where the band's policy has the panel
// follow a guard row's receive side; elsewhere the panel keeps the row
// before's.
TYPED_TEST(ChangeKept, AGuardRowShowsTheReceiveSideItsPolicyGives) {
    const auto& boxes = this->panel().boxes();
    bool anyGuardBand = false;
    for (int band = 0; band < this->profile().bandCount(); ++band) {
        const pattern::BandProfile& b = this->profile().band(band);
        if (b.guardRows == 0 || !b.carriesTones) continue;
        anyGuardBand = true;
        this->showBand(band);
        const int last = b.rows - b.guardRows;
        // The last channel with a tone, the guard records with a tone and a
        // code of their own (which their lines do not carry), in the grid as
        // in the records.
        const auto set = [&](int row, qint16 tone, qint16 code) {
            this->record(band, row).rxTone = tone;
            this->record(band, row).rxCode = code;
            this->editor->transfer().setCurrentRow(row - 1);
            this->editor->channelGrid().showRecordInRow(0);
        };
        set(last, 4, 0);
        for (int guard = last + 1; guard <= b.rows; ++guard) set(guard, 7, 0123);
        for (const bool byKey : {false, true}) {
            SCOPED_TRACE(testing::Message() << "band " << band << (byKey ? ", Down" : ", click"));
            this->goTo(last, pattern::kColChannel);
            ASSERT_EQ(boxes.rxToneList->currentIndex(), 4);
            if (byKey)
                QTest::keyClick(&this->grid(band), Qt::Key_Down);
            else
                this->goTo(last + 1, pattern::kColChannel);
            ASSERT_EQ(this->grid(band).currentRow(), last + 1);
            const bool follows = b.guard.panelFollowsRxSide;
            EXPECT_EQ(boxes.rxToneList->currentIndex(), follows ? 7 : 4);
            EXPECT_EQ(boxes.rxCodeBox->text(), follows ? QStringLiteral("123") : QStringLiteral("000"));
        }
        this->editor->sheet().dataSaved = true;
    }
    if (!anyGuardBand) GTEST_SKIP() << "no band of this editor ends with guard rows";
}

} // namespace
