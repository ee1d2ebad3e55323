// A row's transmit side follows its receive side until the user changes it
// in that row, in every pattern editor.  A transmit code typed, pasted or
// put in after a double click, in its cell or its box, and left whichever
// way, stays through every receive edit that comes after it (the receive
// code in its box or its cell, the receive tone, the receive frequency in
// its box or its cell).  A transmit code only looked at, or typed back to
// the code the row held by whatever keys, the same ways and left the same
// ways, ends nothing: in a fresh window and after a code was typed in
// another row, every receive edit reaches the transmit side.  Last, the
// steps by which a row's link could be given back or taken away wrongly:
// the frequency check, a tone, a code copied across, a save in between.

#include "editors/pattern/data/ToneList.h"
#include "editors/pattern/window/EveryEditorFixture.h"
#include "support/Pasting.h"

#include <QComboBox>

#include <array>
#include <optional>
#include <string>
#include <vector>

// The names are the test's own: the other tests of the program have theirs.
namespace txside {

// How the transmit code is reached: the cell by a click and keys, the cell
// by a double click on its editor (which selects its text) and keys, the
// cell by a click and Ctrl+V, the box by a click and keys, the box by a click
// and Shift+Insert.  Looked at, nothing goes in.
enum class Into { CellKeys, CellDoubleClick, CellPaste, BoxKeys, BoxPaste };
constexpr std::array kIntos = {Into::CellKeys, Into::CellDoubleClick, Into::CellPaste, Into::BoxKeys, Into::BoxPaste};
// Looked at: the paste ways are the click ways without the paste.
constexpr std::array kLooks = {Into::CellKeys, Into::CellDoubleClick, Into::BoxKeys};

// What is put into the transmit code, which holds "000": nothing, another
// code ("632", typed over it or pasted), or the same code typed back: one
// digit taken back and typed again (End, Backspace, "0"), the code selected
// and typed over ("000"), cleared and typed again, another code typed and
// taken back ("047", then "000"), or pasted ("000").
enum class Put { Nothing, OtherCode, SameDigit, SameOverSelection, ClearedAndRetyped, OtherAndBack, SamePasted };
struct TypedBack {
    Into into;
    Put put;
};
// The code is selected by a double click in the cell, by Shift+Home in the box.
constexpr std::array kTypedBack = {
    TypedBack{Into::CellKeys, Put::SameDigit},        TypedBack{Into::CellKeys, Put::ClearedAndRetyped},
    TypedBack{Into::CellKeys, Put::OtherAndBack},     TypedBack{Into::CellDoubleClick, Put::SameOverSelection},
    TypedBack{Into::CellPaste, Put::SamePasted},      TypedBack{Into::BoxKeys, Put::SameDigit},
    TypedBack{Into::BoxKeys, Put::SameOverSelection}, TypedBack{Into::BoxKeys, Put::ClearedAndRetyped},
    TypedBack{Into::BoxKeys, Put::OtherAndBack},      TypedBack{Into::BoxPaste, Put::SamePasted},
};

// How the transmit code is left; the last two also change the row: Down
// from the cell while a failed frequency check holds the row (which goes
// back to its record), and a receive tone picked in its grid cell.
enum class Leave {
    Tab,
    ShiftTab,
    Return,
    Escape,
    Up,
    Down,
    ClickInGrid,
    ClickIntoPanel,
    ClickOnRxCodeCell,
    DownWhileHeld,
    RxToneCellPicked
};
constexpr std::array kLeaves = {Leave::Tab,
                                Leave::ShiftTab,
                                Leave::Return,
                                Leave::Escape,
                                Leave::Up,
                                Leave::Down,
                                Leave::ClickInGrid,
                                Leave::ClickIntoPanel,
                                Leave::ClickOnRxCodeCell,
                                Leave::DownWhileHeld,
                                Leave::RxToneCellPicked};

// A receive edit after it, each left for another row.
enum class RxEdit { CodeBox, CodeCell, Tone, FreqBox, FreqCell };
constexpr std::array kRxEdits = {RxEdit::CodeBox, RxEdit::CodeCell, RxEdit::Tone, RxEdit::FreqBox, RxEdit::FreqCell};

std::string nameOf(Into into) {
    const char* names[] = {"the cell by keys", "the cell after a double click", "the cell by Ctrl+V", "the box by keys",
                           "the box by Shift+Insert"};
    return names[int(into)];
}
std::string nameOf(Put put) {
    const char* names[] = {"looked at",
                           "632 put in",
                           "a digit typed back",
                           "000 typed over the selection",
                           "cleared and 000 typed",
                           "047 typed, then 000",
                           "000 pasted"};
    return names[int(put)];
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
                           "a click on its Rx Code cell",
                           "Down while a failed frequency check holds the row",
                           "a receive tone picked in its cell"};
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

    // The transmit code of `row` reached as `into` says, and `put` put into
    // it: the focus is then in the cell's editor or the box.
    QWidget* enterTxCode(int row, Into into, Put put) {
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
        auto* typedIn = static_cast<platform::TextBox*>(at);
        const auto clear = [at] {
            QTest::keyClick(at, Qt::Key_End);
            for (int i = 0; i < 3; ++i) QTest::keyClick(at, Qt::Key_Backspace);
        };
        switch (put) {
        case Put::Nothing: return at;
        case Put::OtherCode:
        case Put::SamePasted:
            if (into == Into::CellPaste || into == Into::BoxPaste) {
                testsupport::pasteOver(typedIn,
                                       into == Into::CellPaste ? testsupport::PasteRoute::CtrlV
                                                               : testsupport::PasteRoute::ShiftInsert,
                                       put == Put::OtherCode ? QStringLiteral("632") : QStringLiteral("000"));
                break;
            }
            if (into != Into::CellDoubleClick) clear();
            QTest::keyClicks(at, QStringLiteral("632"));
            break;
        case Put::SameDigit:
            QTest::keyClick(at, Qt::Key_End);
            QTest::keyClick(at, Qt::Key_Backspace);
            QTest::keyClicks(at, QStringLiteral("0"));
            break;
        case Put::SameOverSelection:
            if (into != Into::CellDoubleClick) {
                QTest::keyClick(at, Qt::Key_End);
                QTest::keyClick(at, Qt::Key_Home, Qt::ShiftModifier);
            }
            QTest::keyClicks(at, QStringLiteral("000"));
            break;
        case Put::ClearedAndRetyped:
            clear();
            QTest::keyClicks(at, QStringLiteral("000"));
            break;
        case Put::OtherAndBack:
            clear();
            QTest::keyClicks(at, QStringLiteral("047"));
            clear();
            QTest::keyClicks(at, QStringLiteral("000"));
            break;
        }
        EXPECT_EQ(typedIn->text(), put == Put::OtherCode ? QStringLiteral("632") : QStringLiteral("000"));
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
        case Leave::DownWhileHeld:
            this->editor->sheet().freqCheckFailed = true;
            QTest::keyClick(at, Qt::Key_Down);
            break;
        case Leave::RxToneCellPicked: this->grid(band_).pickListEntry(row, pattern::kColRxTone, 5); break;
        }
    }

    // One row of the table: the transmit code of the next row reached, given
    // `put` and left, then every receive edit in turn, the first of them
    // right after the code was left, and a different one first from case to
    // case, so that every way in and every way out meet every edit.  Another
    // code put in stays; a code looked at or typed back follows them all.
    void runCase(Into into, Put put, Leave leave) {
        // Down in a box moves no row: only the cell is left by Down while
        // the row is held.
        if (leave == Leave::DownWhileHeld && (into == Into::BoxKeys || into == Into::BoxPaste)) return;
        ++row_;
        SCOPED_TRACE("row " + std::to_string(row_) + ": " + nameOf(into) + ", " + nameOf(put) + ", left by " +
                     nameOf(leave));
        ASSERT_LT(row_, kElsewhere);
        QWidget* at = enterTxCode(row_, into, put);
        leaveTxCode(at, row_, leave);
        for (size_t i = 0; i < kRxEdits.size(); ++i) {
            const RxEdit edit = kRxEdits[(size_t(into) + size_t(leave) + i) % kRxEdits.size()];
            SCOPED_TRACE("then the " + nameOf(edit));
            editRx(row_, edit, int(i));
            expectRxEdited(row_, edit, int(i));
            const pattern::ChannelRecord& r = this->record(band_, row_);
            if (put == Put::OtherCode) {
                EXPECT_EQ(r.txCode, 0632);
                EXPECT_EQ(this->cell(band_, row_, pattern::kColTxCode).trimmed(), QStringLiteral("632"));
                EXPECT_FALSE(this->follows(band_, row_));
            } else {
                EXPECT_TRUE(r.txMatchesRx()) << r.txFreq.bytes().toStdString() << "/" << r.txTone << "/" << r.txCode;
                EXPECT_TRUE(this->follows(band_, row_));
            }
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

    // The band's rows as a channel file gives them with both tones off, shown.
    void showRowsWithoutTones() {
        pattern::ChannelTable table = this->editor->sheet().table;
        for (int row = 0; row < this->rows(band_); ++row)
            table.at(band_, row).rxTone = table.at(band_, row).txTone = pattern::ToneList::kOff;
        this->writeFile(QStringLiteral("off.chn"), pattern::ChannelFile::compose(this->profile(), table, band_));
        this->open(QStringLiteral("off.chn"));
        ASSERT_EQ(this->record(band_, 1).txTone, pattern::ToneList::kOff);
        ASSERT_TRUE(this->follows(band_, 1));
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

    // Rows 1 to 119 hold the cases, and every band has this one past them.
    static constexpr int kElsewhere = 120;
    int band_ = 0;
    int row_ = 0; // the row of the last case
    std::array<QString, 2> freqs_;
};

TYPED_TEST_SUITE(TransmitSide, testsupport::EveryEditorTypes);

TYPED_TEST(TransmitSide, ATypedCodeStaysAndOneOnlyLookedAtFollows) {
    // In a fresh window, then with a code typed in other rows.  What is put
    // into a row that a failed check holds goes back to the row's record.
    for (const Into into : kLooks)
        for (const Leave leave : kLeaves) this->runCase(into, Put::Nothing, leave);
    for (const Into into : kIntos)
        for (const Leave leave : kLeaves)
            if (leave != Leave::DownWhileHeld) this->runCase(into, Put::OtherCode, leave);
    for (const Into into : kLooks)
        for (const Leave leave : kLeaves) this->runCase(into, Put::Nothing, leave);
    this->editor->sheet().dataSaved = true;
}

// A transmit code typed back to the one the row held is no change, however
// it got there and however it is left: the row follows as before.  The rows
// carry no tone, which a code on its way ("00") would turn off.
TYPED_TEST(TransmitSide, ACodeTypedBackAsItWasChangesNothing) {
    this->showRowsWithoutTones();
    this->runCase(Into::CellKeys, Put::OtherCode, Leave::Tab);
    for (const TypedBack& typed : kTypedBack)
        for (const Leave leave : kLeaves) this->runCase(typed.into, typed.put, leave);
    this->editor->sheet().dataSaved = true;
}

// A step of a row's story, on the row unless it says otherwise.
enum class Do {
    TxCode,         // the Tx Codes box clicked, its code cleared by Backspace and `text` typed
    OtherRowTxCode, // the same on another row, which is then stored
    PassTxFreq,     // the Tx Frequency box clicked and left by a click into the panel
    RxCode,         // the Rx Codes box clicked, cleared, `text` typed and Return
    RxFreq,         // the band\'s highest frequency put into the Rx Frequency box, left by Tab
    TxFreqKeys,     // the Tx Frequency box: End, Backspace and the digit again, left by a click into the panel
    TxTone,         // another transmit tone picked in its list
    RxTone,         // another receive tone picked in its list
    Store,          // a click on another row
    Save,           // File > Save
};
struct Step {
    Do what;
    const char* text = "";
};
// What the row's record holds at the end (after a last Store).
struct Outcome {
    qint16 txCode;
    bool txToneOn; // the transmit tone picked (or taken across) is still on
    bool follows;
};
struct Story {
    const char* what;
    std::vector<Step> steps;
    Outcome outcome;
    // Where it differs: in the editors where every key typed into the Tx
    // Frequency box ends the row's following.
    std::optional<Outcome> whereATxKeyEndsTheFollowing = std::nullopt;
};

// The steps by which a row's link could be given back, or taken away,
// wrongly: each story on a row of its own, in a window whose rows carry no
// tone to start with.
TYPED_TEST(TransmitSide, NoStepGivesBackOrTakesAwayTheLinkOfAnotherValue) {
    this->showRowsWithoutTones();
    const auto& boxes = this->panel().boxes();
    const Story stories[] = {
        {"a code set back to the receive code, with the frequency check passed, stays",
         {{Do::TxCode, "632"}, {Do::Store}, {Do::TxCode, "000"}, {Do::PassTxFreq}, {Do::RxCode, "45"}},
         {0, false, false}},
        {"a code left with a digit taken back is the same code: the row follows",
         {{Do::TxCode, "00"}, {Do::RxCode, "45"}},
         {045, false, true}},
        {"a code left cleared is the same code: the row follows",
         {{Do::TxCode, ""}, {Do::RxCode, "45"}},
         {045, false, true}},
        {"a code typed back after the frequency check follows again",
         {{Do::TxCode, "632"}, {Do::PassTxFreq}, {Do::TxCode, "000"}, {Do::RxCode, "45"}},
         {045, false, true}},
        {"a tone picked while the user's code holds the link off ends it: the code typed back (which turns the "
         "tone off on its way) gives nothing back",
         {{Do::TxCode, "632"}, {Do::TxTone}, {Do::TxCode, "000"}, {Do::RxCode, "45"}},
         {0, false, false}},
        {"a row looked at after a code typed in another row follows through the frequency check",
         {{Do::OtherRowTxCode, "632"}, {Do::PassTxFreq}, {Do::RxCode, "45"}},
         {045, false, true}},
        {"a row looked at after a code typed in another row: a tone picked ends its link",
         {{Do::OtherRowTxCode, "632"}, {Do::TxTone}, {Do::RxCode, "45"}},
         {0, true, false}},
        {"a receive frequency typed while the user's code held the link off: the code typed back gives it not back",
         {{Do::TxCode, "047"}, {Do::RxFreq}, {Do::TxCode, "000"}, {Do::RxCode, "45"}},
         {0, false, false}},
        {"a key in the Tx Frequency box while the user's code held the link off, the text kept: the code typed back "
         "gives the link back where such a key does not end it",
         {{Do::TxCode, "632"}, {Do::TxFreqKeys}, {Do::TxCode, "000"}, {Do::RxCode, "45"}},
         {045, false, true},
         Outcome{0, false, false}},
        {"a receive code copied across is not the user's: a tone picked after it ends the link",
         {{Do::RxCode, "45"}, {Do::TxTone}, {Do::RxCode, "54"}},
         {0, true, false}},
        {"a tone picked in an earlier visit stays through the frequency check",
         {{Do::TxTone}, {Do::Store}, {Do::PassTxFreq}, {Do::RxCode, "45"}},
         {0, true, false}},
        {"a code saved is the row's: typed again it changes nothing, and stays",
         {{Do::TxCode, "632"}, {Do::Save}, {Do::TxCode, "632"}, {Do::RxCode, "45"}},
         {0632, false, false}},
        {"a code on its way turns the transmit tone off, and the row stores what it shows",
         {{Do::RxTone}, {Do::Store}, {Do::TxCode, "000"}},
         {0, false, false}},
    };
    const int other = TransmitSide<TypeParam>::kElsewhere - 1;
    int row = 0;
    for (const Story& story : stories) {
        ++row;
        SCOPED_TRACE("row " + std::to_string(row) + ": " + story.what);
        const auto showRow = [&] {
            if (this->grid(this->band_).currentRow() != row) this->goTo(row, pattern::kColDescription);
        };
        const auto typeCode = [&](platform::TextBox* box, const char* text) {
            QTest::mouseClick(box, Qt::LeftButton);
            QTest::keyClick(box, Qt::Key_End);
            for (int i = 0; i < 3; ++i) QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClicks(box, QLatin1String(text));
        };
        const auto pickAnother = [&](QComboBox* tones) {
            tones->setFocus(Qt::TabFocusReason);
            QTest::keyClick(tones, tones->currentIndex() > 0 ? Qt::Key_Up : Qt::Key_Down);
        };
        for (const Step& step : story.steps) {
            if (step.what != Do::OtherRowTxCode && step.what != Do::Store) showRow();
            switch (step.what) {
            case Do::TxCode: typeCode(boxes.txCodeBox, step.text); break;
            case Do::OtherRowTxCode:
                this->goTo(other, pattern::kColDescription);
                typeCode(boxes.txCodeBox, step.text);
                this->goTo(this->kElsewhere, pattern::kColDescription);
                break;
            case Do::PassTxFreq:
                QTest::mouseClick(boxes.txFreqBox, Qt::LeftButton);
                QTest::mouseClick(boxes.descriptionBox, Qt::LeftButton);
                break;
            case Do::RxCode:
                typeCode(boxes.rxCodeBox, step.text);
                QTest::keyClick(boxes.rxCodeBox, Qt::Key_Return);
                break;
            case Do::RxFreq:
                QTest::mouseClick(boxes.rxFreqBox, Qt::LeftButton);
                this->putAsUsers(boxes.rxFreqBox, this->freqs_[1]);
                QTest::keyClick(boxes.rxFreqBox, Qt::Key_Tab);
                break;
            case Do::TxFreqKeys: {
                QTest::mouseClick(boxes.txFreqBox, Qt::LeftButton);
                const QString last = boxes.txFreqBox->text().right(1);
                QTest::keyClick(boxes.txFreqBox, Qt::Key_End);
                QTest::keyClick(boxes.txFreqBox, Qt::Key_Backspace);
                QTest::keyClicks(boxes.txFreqBox, last);
                QTest::mouseClick(boxes.descriptionBox, Qt::LeftButton);
                break;
            }
            case Do::TxTone: pickAnother(boxes.txToneList); break;
            case Do::RxTone: pickAnother(boxes.rxToneList); break;
            case Do::Store: this->goTo(this->kElsewhere, pattern::kColDescription); break;
            case Do::Save: this->saveAs(QStringLiteral("story.chn")); break;
            }
        }
        this->goTo(this->kElsewhere, pattern::kColDescription);
        const pattern::ChannelRecord& r = this->record(this->band_, row);
        const Outcome& outcome = this->profile().editRules.txKeyEndsFollowing
                                     ? story.whereATxKeyEndsTheFollowing.value_or(story.outcome)
                                     : story.outcome;
        EXPECT_EQ(r.txCode, outcome.txCode);
        EXPECT_EQ(r.txTone != pattern::ToneList::kOff, outcome.txToneOn) << "tone " << r.txTone;
        EXPECT_EQ(this->follows(this->band_, row), outcome.follows);
    }
    this->editor->sheet().dataSaved = true;
}

} // namespace txside
