// Text pasted or dropped into the in-place editor or the side panel's boxes
// is the typed text arriving at once: it sets what typed keys set, the check
// on leaving judges it as it came, and what the transmit side copies of a
// typed receive frequency it copies of a pasted one.

#include "SidePanelFixture.h"
#include "editors/pattern/data/GridRules.h"
#include "editors/pattern/window/EveryPatternEditor.h"
#include "support/Pasting.h"
#include "support/XServerRun.h"

#include <iterator>
#include <vector>

namespace {

using testsupport::pasteAtEnd;
using testsupport::pasteOver;
using testsupport::PasteRoute;

template <class Base>
class Pasting : public Base {
protected:
    // A window as the program opens it, in place of the one shown.
    void reopen() {
        if (this->editor) {
            this->editor->sheet().dataSaved = true;
            this->editor->close();
            this->editor.reset();
        }
        this->openEditor();
    }
    // The line of channel `row` of the shown band in a channel file saved now.
    QByteArray savedLine(int row) {
        const QString name = QStringLiteral("saved%1.chn").arg(++saves_);
        // A Save the window refused left its answer unused.
        this->services.fileDialogs.saveAnswers = {this->dir.file(name)};
        this->trigger("mnuSave");
        return this->readFile(name).split('\n').value(row - 1);
    }

private:
    int saves_ = 0;
};

using PasteTest = Pasting<testsupport::SidePanelFixture>;

// Where a case pastes: a frequency or code column of the in-place editor, or
// a box of the side panel.
enum class Into { RxFreqCell, TxFreqCell, TxCodeCell, RFrq, TFrq, RDPL, TDPL };

std::ostream& operator<<(std::ostream& os, Into into) {
    const char* names[] = {"Rx Freq cell", "Tx Freq cell", "Tx Code cell", "RFrq", "TFrq", "RDPL", "TDPL"};
    return os << names[int(into)];
}

bool intoCell(Into into) { return into == Into::RxFreqCell || into == Into::TxFreqCell || into == Into::TxCodeCell; }

int columnOf(Into into) {
    switch (into) {
    case Into::RxFreqCell:
    case Into::RFrq: return pattern::kColRxFreq;
    case Into::TxFreqCell:
    case Into::TFrq: return pattern::kColTxFreq;
    case Into::RDPL: return pattern::kColRxCode;
    case Into::TxCodeCell:
    case Into::TDPL: return pattern::kColTxCode;
    }
    return 0;
}

// On a fresh window, where start-up's band switch has left the frequency
// mirror off, a pasted frequency reaches the transmit side exactly as a typed
// one: copied into grid column 9 while the row follows, saved on both sides.
TEST_F(PasteTest, APastedFrequencyReachesTheTransmitSideAsATypedOne) {
    struct Case {
        Into into;
        PasteRoute route;
        const char* line;
    };
    const Case cases[] = {
        {Into::RxFreqCell, PasteRoute::CtrlV, "157.0125RX 157.0125TX"},
        {Into::RxFreqCell, PasteRoute::ShiftInsert, "157.0125RX 157.0125TX"},
        {Into::RxFreqCell, PasteRoute::ContextMenu, "157.0125RX 157.0125TX"},
        {Into::RFrq, PasteRoute::ShiftInsert, "157.0125RX 157.0125TX"},
        {Into::RFrq, PasteRoute::ContextMenu, "157.0125RX 157.0125TX"},
        {Into::RFrq, PasteRoute::Drop, "157.0125RX 157.0125TX"},
        {Into::TxFreqCell, PasteRoute::CtrlV, "157.0000RX 157.0125TX"},
        {Into::TFrq, PasteRoute::Drop, "157.0000RX 157.0125TX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.into << ", " << c.route);
        reopen();
        const int col = columnOf(c.into);
        if (intoCell(c.into)) {
            goTo(11, col);
            pasteOver(&marker(), c.route, QStringLiteral("157.0125"));
            clickCell(0, 12, col);
        } else {
            goTo(11, 2);
            platform::TextBox* box = c.into == Into::RFrq ? panel().boxes().rxFreqBox : panel().boxes().txFreqBox;
            enter(box);
            pasteOver(box, c.route, QStringLiteral("157.0125"));
            leave(box);
            goTo(12, 2);
        }
        ASSERT_EQ(grid(0).currentRow(), 12);
        EXPECT_EQ(cell(0, 11, pattern::kColRxFreq).trimmed(), QString::fromLatin1(c.line).left(8));
        EXPECT_EQ(cell(0, 11, pattern::kColTxFreq).trimmed(), QString::fromLatin1(c.line).mid(11, 8));
        EXPECT_TRUE(savedLine(11).contains(c.line)) << savedLine(11).toStdString();
        EXPECT_EQ(beeps(), 0);
    }
}

// A transmit code pasted counts as a typed one: where it changes the code,
// the row stops following and a receive code typed next stays on the
// receive side; the same code pasted again changes nothing, and the row goes
// on following.  A later row whose transmit code is only left follows.
TEST_F(PasteTest, APastedTransmitCodeCountsAsATypedOne) {
    struct Case {
        Into into;
        PasteRoute route;
    };
    const Case cases[] = {
        {Into::TxCodeCell, PasteRoute::CtrlV},
        {Into::TDPL, PasteRoute::ShiftInsert},
        {Into::TDPL, PasteRoute::ContextMenu},
    };
    for (const Case& c : cases) {
        for (const char* pasted : {"023", "000"}) {
            const bool changes = QLatin1String(pasted) != QLatin1String("000");
            SCOPED_TRACE(testing::Message() << c.into << ", " << c.route << ", " << pasted);
            reopen();
            const auto& p = panel().boxes();
            if (c.into == Into::TxCodeCell) {
                goTo(12, pattern::kColTxCode);
                pasteOver(&marker(), c.route, QLatin1String(pasted));
            } else {
                goTo(12, 2);
                enter(p.txCodeBox);
                pasteOver(p.txCodeBox, c.route, QLatin1String(pasted));
                leave(p.txCodeBox);
            }
            EXPECT_EQ(follows(0, 12), !changes);
            enter(p.rxCodeBox);
            type(p.rxCodeBox, QStringLiteral("45"));
            leave(p.rxCodeBox);
            goTo(14, 2);
            EXPECT_EQ(record(0, 12).rxCode, 045);
            EXPECT_EQ(record(0, 12).txCode, changes ? 023 : 045);
            ASSERT_TRUE(follows(0, 14));
            p.txCodeBox->setFocus();
            leave(p.txCodeBox); // nothing pasted or typed on this row
            EXPECT_TRUE(follows(0, 14));
        }
    }
}

// The side panel's frequency and code boxes take a paste or a drop that goes
// in whole as it comes and judge it as the grid's cells do, on leaving; a
// paste with a character no code holds leaves the box as it was, with a beep.
TEST_F(PasteTest, PanelFrequenciesAndCodesAreJudgedAsPasted) {
    struct Case {
        Into into;
        PasteRoute route;
        const char* pasted;
        const char* shown; // in the box and its cell, once pasted
        bool pasteRefused; // whole, with a beep
        bool refused;      // on leaving: beep, and the focus stays
        const char* line;  // of the channel, saved once it is left
    };
    const Case cases[] = {
        {Into::RFrq, PasteRoute::ShiftInsert, "157.0123", "157.0123", false, true, "157.0000RX 157.0000TX"},
        {Into::RFrq, PasteRoute::ContextMenu, "157.0125", "157.0125", false, false, "157.0125RX 157.0125TX"},
        {Into::TFrq, PasteRoute::Drop, "157.0123", "157.0123", false, true, "157.0000RX 157.0000TX"},
        {Into::TFrq, PasteRoute::ShiftInsert, "157.0125", "157.0125", false, false, "157.0000RX 157.0125TX"},
        {Into::RDPL, PasteRoute::ShiftInsert, "12x", "000", true, false, "DPL: 000RX 000TX"},
        {Into::RDPL, PasteRoute::ContextMenu, "9", "000", true, false, "DPL: 000RX 000TX"},
        {Into::RDPL, PasteRoute::ShiftInsert, "12", "12", false, false, "DPL: 012RX 012TX"},
        {Into::TDPL, PasteRoute::ContextMenu, "12x", "000", true, false, "DPL: 000RX 000TX"},
        {Into::TDPL, PasteRoute::ShiftInsert, "12", "12", false, false, "DPL: 000RX 012TX"},
    };
    const auto& p = panel().boxes();
    int row = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.into << ", " << c.route << ": " << c.pasted);
        ++row;
        goTo(row, 2);
        platform::TextBox* box = c.into == Into::RFrq   ? p.rxFreqBox
                                 : c.into == Into::TFrq ? p.txFreqBox
                                 : c.into == Into::RDPL ? p.rxCodeBox
                                                        : p.txCodeBox;
        const int before = beeps();
        enter(box);
        pasteOver(box, c.route, QString::fromLatin1(c.pasted));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(cell(0, row, columnOf(c.into)).trimmed(), QString::fromLatin1(c.shown));
        EXPECT_EQ(beeps() - before, c.pasteRefused ? 1 : 0);

        leave(box);
        EXPECT_EQ(focused(box), c.refused);
        EXPECT_EQ(beeps() - before, (c.pasteRefused ? 1 : 0) + (c.refused ? 1 : 0));
        if (c.refused) {
            box->setText(QStringLiteral("157.0000")); // to go on
            leave(box);
            ASSERT_FALSE(focused(box));
        }
        goTo(row + 1, 2);
        EXPECT_TRUE(savedLine(row).contains(c.line)) << savedLine(row).toStdString();
    }
}

// A paste, a drop or a middle click into a frequency or code box that cannot
// go in whole is refused whole, with a beep: the box keeps its text, and no
// other value is made of what was pasted.  Blanks, tabs, CR and LF at its
// ends are left out first.  What goes in meets the check on leaving as typed
// text does.
TEST_F(PasteTest, APasteThatCannotGoInWholeLeavesTheBoxAsItWas) {
    constexpr int kEmptied = -1; // the box's text deleted first
    struct Case {
        Into into;
        PasteRoute route;
        int selStart;
        int selLength;
        const char* pasted;
        const char* shown; // in the box and its cell, once pasted
        bool refused;      // a beep
        const char* typed; // then typed, to leave the box
        const char* line;  // of the channel, saved once it is left
    };
    const Case cases[] = {
        {Into::RxFreqCell, PasteRoute::CtrlV, 0, 3, "146.5250", "157.0000", true, "", "157.0000RX 157.0000TX"},
        {Into::RFrq, PasteRoute::ShiftInsert, 0, 3, "146.5250", "157.0000", true, "", "157.0000RX 157.0000TX"},
        {Into::TFrq, PasteRoute::ContextMenu, 0, 8, "146.52501", "157.0000", true, "", "157.0000RX 157.0000TX"},
        {Into::RxFreqCell, PasteRoute::ShiftInsert, 0, 8, "146.5x", "157.0000", true, "", "157.0000RX 157.0000TX"},
        {Into::TxCodeCell, PasteRoute::CtrlV, kEmptied, 0, "1234", "", true, "5", "DPL: 000RX 005TX"},
        {Into::RDPL, PasteRoute::ContextMenu, 0, 3, "1234", "000", true, "", "DPL: 000RX 000TX"},
        {Into::TDPL, PasteRoute::ShiftInsert, 0, 3, "12\t7x", "000", true, "", "DPL: 000RX 000TX"},
        {Into::TxCodeCell, PasteRoute::CtrlV, 0, 3, "12\t7x", "000", true, "", "DPL: 000RX 000TX"},
        {Into::RFrq, PasteRoute::Drop, kEmptied, 0, " 146.5250\r\n", "146.5250", false, "", "146.5250RX 146.5250TX"},
        {Into::TxFreqCell, PasteRoute::CtrlV, 0, 8, "\t146.5250 ", "146.5250", false, "", "157.0000RX 146.5250TX"},
        {Into::RDPL, PasteRoute::ShiftInsert, 0, 3, " 017\n", "017", false, "", "DPL: 017RX 017TX"},
    };
    int row = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.into << ", " << c.route << ": " << c.pasted);
        ++row;
        const int col = columnOf(c.into);
        platform::TextBox* box = &marker();
        if (intoCell(c.into)) {
            goTo(row, col);
        } else {
            goTo(row, 2);
            const auto& p = panel().boxes();
            box = c.into == Into::RFrq   ? p.rxFreqBox
                  : c.into == Into::TFrq ? p.txFreqBox
                  : c.into == Into::RDPL ? p.rxCodeBox
                                         : p.txCodeBox;
            enter(box);
        }
        ASSERT_TRUE(focused(box));
        if (c.selStart == kEmptied) {
            box->selectAll();
            key(box, Qt::Key_Delete);
            box->setFocus();
        } else {
            box->setSelection(c.selStart, c.selLength);
        }
        const int before = beeps();
        testsupport::pasteIn(box, c.route, QString::fromLatin1(c.pasted));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(cell(0, row, col).trimmed(), QString::fromLatin1(c.shown));
        EXPECT_EQ(beeps() - before, c.refused ? 1 : 0);

        type(box, QString::fromLatin1(c.typed));
        if (!intoCell(c.into)) leave(box);
        goTo(row + 1, 2);
        ASSERT_EQ(grid(0).currentRow(), row + 1);
        EXPECT_EQ(beeps() - before, c.refused ? 1 : 0);
        EXPECT_TRUE(savedLine(row).contains(c.line)) << savedLine(row).toStdString();
    }
}

// Text from outside that a frequency or code box, or cell, refuses whole
// beeps once, as a refused key does, by every way it comes in, and leaves
// the text as it was; text that goes in makes no sound.  A drop the box
// refuses is refused while the text is dragged over it, and so never
// arrives: that beeps no more than the drag does.  (Ctrl+V in a box of the
// side panel is a key its filter refuses, and only the side panel's
// frequency boxes take drops.)  A middle click pastes where the platform has
// a selection: PasteTestOnX runs this there.
TEST_F(PasteTest, OutsideTextRefusedWholeBeepsOnceByEveryWayIn) {
    const bool hasSelection = QGuiApplication::clipboard()->supportsSelection();
    struct Way {
        Into into;
        PasteRoute route;
    };
    const Way ways[] = {
        {Into::RFrq, PasteRoute::ShiftInsert},
        {Into::RFrq, PasteRoute::ContextMenu},
        {Into::RFrq, PasteRoute::Drop},
        {Into::RFrq, PasteRoute::MiddleClick},
        {Into::RxFreqCell, PasteRoute::CtrlV},
        {Into::RxFreqCell, PasteRoute::ShiftInsert},
        {Into::RxFreqCell, PasteRoute::ContextMenu},
        {Into::RxFreqCell, PasteRoute::MiddleClick},
        {Into::RDPL, PasteRoute::ShiftInsert},
        {Into::RDPL, PasteRoute::ContextMenu},
        {Into::RDPL, PasteRoute::MiddleClick},
        {Into::TxCodeCell, PasteRoute::CtrlV},
        {Into::TxCodeCell, PasteRoute::ShiftInsert},
        {Into::TxCodeCell, PasteRoute::ContextMenu},
        {Into::TxCodeCell, PasteRoute::MiddleClick},
    };
    // Each case on a channel of its own, as the window shows it.
    int row = 9;
    for (const Way& way : ways) {
        if (way.route == PasteRoute::MiddleClick && !hasSelection) continue;
        const bool frequency = way.into == Into::RFrq || way.into == Into::RxFreqCell;
        for (const bool refused : {true, false}) {
            const QString pasted = refused     ? QStringLiteral("ABC")
                                   : frequency ? QStringLiteral("146.5250")
                                               : QStringLiteral("12");
            SCOPED_TRACE(testing::Message() << way.into << ", " << way.route << ": " << pasted.toStdString());
            row += 2;
            platform::TextBox* box = &marker();
            if (intoCell(way.into)) {
                goTo(row, columnOf(way.into));
            } else {
                goTo(row, 2);
                box = way.into == Into::RFrq ? panel().boxes().rxFreqBox : panel().boxes().rxCodeBox;
                enter(box);
            }
            ASSERT_TRUE(focused(box));
            // Over the whole text, or where the text was deleted.
            box->selectAll();
            if (way.route == PasteRoute::Drop || way.route == PasteRoute::MiddleClick) key(box, Qt::Key_Delete);
            const QString before = box->text();
            const int beepsBefore = beeps();
            testsupport::pasteIn(box, way.route, pasted);
            EXPECT_EQ(box->text(), refused ? before : pasted);
            EXPECT_EQ(beeps() - beepsBefore, refused && way.route != PasteRoute::Drop ? 1 : 0);
        }
    }
}

TEST(PasteTestOnX, OutsideTextRefusedWholeBeepsOnceByEveryWayIn) {
    testsupport::expectPassOnXServer(QStringLiteral("PasteTest.OutsideTextRefusedWholeBeepsOnceByEveryWayIn"));
}

// A drop on a box of the side panel that puts text in is a Copy, and one
// that puts nothing in (what the description's keys drop, a frequency that
// cannot go in whole) is refused, so that a source that honours a Move never
// deletes text that went nowhere.
TEST_F(PasteTest, ADropOnAPanelBoxIsACopyWhereTextGoesInAndRefusedWhereNone) {
    const QString copied = QStringLiteral("over: Copy, dropped: Copy");
    struct Case {
        bool description; // else RFrq
        const char* dropped;
        QString answers;
        const char* shown;
    };
    const Case cases[] = {
        // The description's keys judge the text as it goes in: the drag over
        // it is offered a Copy all the same.
        {true, "#@", QStringLiteral("over: Copy, dropped: refused"), ""},
        {true, "ch 9", copied, "CH 9"},
        {false, "146.5x", QStringLiteral("over: refused"), ""},
        {false, "146.5250", copied, "146.5250"},
    };
    int row = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dropped);
        goTo(++row, 2);
        platform::TextBox* box = c.description ? panel().boxes().descriptionBox : panel().boxes().rxFreqBox;
        enter(box);
        key(box, Qt::Key_Delete);
        EXPECT_EQ(testsupport::dropAnswers(box, testsupport::endOf(box), QString::fromLatin1(c.dropped)), c.answers);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
        if (!c.description) box->setText(QStringLiteral("146.5250")); // a frequency to leave with
        leave(box);
        ASSERT_FALSE(focused(box));
    }
}

// ---- every pattern editor ------------------------------------------------------------

template <class Editor>
using EveryEditorPaste = Pasting<Editor>;

template <const pattern::EditorDefinition& (*Editor)()>
using PasteOn = testsupport::PatternEditorFixture<Editor>;
using PasteTypes = testsupport::EveryPatternEditor<PasteOn>;
TYPED_TEST_SUITE(EveryEditorPaste, PasteTypes);

TYPED_TEST(EveryEditorPaste, APastedReceiveFrequencyIsFollowedByTheTransmitSide) {
    this->openEditor();
    ASSERT_EQ(this->editor->currentBand(), 0);
    // The band's default frequency with its 100 kHz digit made 1: inside the
    // band and on every band's raster.
    QString freq = QString::fromLatin1(this->editor->profile().band(0).defaultFreqText).trimmed();
    freq[freq.indexOf(QLatin1Char('.')) + 1] = QLatin1Char('1');
    ASSERT_NE(this->cell(0, 11, pattern::kColRxFreq).trimmed(), freq);

    this->goTo(11, pattern::kColRxFreq);
    pasteOver(&this->marker(), PasteRoute::ShiftInsert, freq);
    this->clickCell(0, 12, pattern::kColRxFreq);
    ASSERT_EQ(this->grid(0).currentRow(), 12);
    EXPECT_EQ(this->cell(0, 11, pattern::kColTxFreq).trimmed(), freq);
    EXPECT_EQ(this->record(0, 11).txFreq.trimmed(), freq.toLatin1());
    EXPECT_EQ(this->savedLine(11).count(freq.toLatin1()), 2) << this->savedLine(11).toStdString();
}

// On X11 a middle click pastes the selection.  In every editor it brings into
// the in-place editor and the side panel's boxes what the box's own paste of
// the same text brings (Ctrl+V, or Shift+Insert where the keys take no
// Ctrl+V): filtered and limited as that is, with what it sets before it goes
// in, or nothing where the box takes no paste.  Runs where the platform has a
// selection (xcb); EveryEditorMiddleClickOnX runs it there.
template <class Editor>
class EveryEditorMiddleClick : public Pasting<Editor> {
protected:
    // What a paste into channel `row`'s cell in column `col` leaves once the
    // channel is left: the editor's text just after the paste, the channel's
    // cells, whether its transmit side follows, and its saved line.
    QStringList pasteIntoCell(int row, int col, PasteRoute route, const QString& text) {
        this->goTo(row, col);
        pasteOver(&this->marker(), route, text);
        return outcome(row, this->marker().text(), [&] { this->goTo(2, col); });
    }
    // The same for a box of the side panel, left with Tab.
    QStringList pasteIntoBox(int row, platform::TextBox* pattern::PanelBoxes::*box, PasteRoute route,
                             const QString& text, bool over = true) {
        this->goTo(row, pattern::kColChannel);
        platform::TextBox* b = this->panel().boxes().*box;
        this->enter(b);
        if (over)
            pasteOver(b, route, text);
        else
            pasteAtEnd(b, route, text);
        return outcome(row, b->text(), [&] {
            this->leave(b);
            this->goTo(2, pattern::kColChannel);
        });
    }

private:
    template <class Leave>
    QStringList outcome(int row, const QString& shown, Leave leave) {
        leave();
        QStringList cells;
        for (int c = 1; c <= pattern::kColumnCount; ++c) cells << this->cell(0, row, c);
        return {QStringLiteral("shown: ") + shown, QStringLiteral("cells: ") + cells.join(u'|'),
                QStringLiteral("follows: %1").arg(this->follows(0, row)),
                QStringLiteral("saved: ") + QString::fromLatin1(this->savedLine(row))};
    }
};
TYPED_TEST_SUITE(EveryEditorMiddleClick, PasteTypes);

// Each case pastes into a channel of its own (5, 7, 9, ...), as a new window
// shows it: the box's own paste of every case in one new window, the middle
// click of every case in another.
TYPED_TEST(EveryEditorMiddleClick, PastesAsTheBoxsOwnPasteDoes) {
    if (!QGuiApplication::clipboard()->supportsSelection()) GTEST_SKIP() << "this platform has no selection";
    this->openEditor();
    // The band's default frequency with its 100 kHz digit made 1: inside the
    // band and on every band's raster.
    QString freq = QString::fromLatin1(this->editor->profile().band(0).defaultFreqText).trimmed();
    freq[freq.indexOf(QLatin1Char('.')) + 1] = QLatin1Char('1');
    const QString withCr = QStringLiteral("a\rb c,? d e f");
    struct CellCase {
        int col;
        QString pasted;
    };
    // The cases the user's view is checked on, below.
    constexpr size_t kFilteredDescription = 0, kReceiveFrequency = 3;
    const CellCase cellCases[] = {
        {pattern::kColDescription, QStringLiteral("ab,#xy")},
        {pattern::kColDescription, withCr},
        {pattern::kColTxCode, QStringLiteral("\t12\r\n")},
        {pattern::kColRxFreq, freq},
        {pattern::kColTxFreq, QStringLiteral(" ") + freq + QStringLiteral("\r\n")},
    };
    using Boxes = pattern::PanelBoxes;
    struct BoxCase {
        platform::TextBox* Boxes::*box;
        QString pasted;
        bool over; // replacing the box's text, or after it
    };
    const BoxCase boxCases[] = {
        {&Boxes::descriptionBox, QStringLiteral("lower,case text"), true},
        {&Boxes::descriptionBox, withCr, true},
        {&Boxes::rxFreqBox, freq, true},
        {&Boxes::rxFreqBox, QStringLiteral("5x"), false},
        {&Boxes::channelBox, QStringLiteral("9"), false},
    };
    const auto cellRow = [](int i) { return 5 + 2 * i; };
    const auto boxRow = [&](int i) { return cellRow(int(std::size(cellCases)) + i); };
    // The outcomes of every case, the cells' first, by the box's own paste
    // (Ctrl+V in a cell, Shift+Insert in a box) and by a middle click.
    std::vector<QStringList> byKeys, byMiddleClick;
    for (const bool middle : {false, true}) {
        this->reopen();
        std::vector<QStringList>& outcomes = middle ? byMiddleClick : byKeys;
        for (int i = 0; i < int(std::size(cellCases)); ++i)
            outcomes.push_back(this->pasteIntoCell(cellRow(i), cellCases[i].col,
                                                   middle ? PasteRoute::MiddleClick : PasteRoute::CtrlV,
                                                   cellCases[i].pasted));
        for (int i = 0; i < int(std::size(boxCases)); ++i)
            outcomes.push_back(this->pasteIntoBox(boxRow(i), boxCases[i].box,
                                                  middle ? PasteRoute::MiddleClick : PasteRoute::ShiftInsert,
                                                  boxCases[i].pasted, boxCases[i].over));
    }
    size_t next = 0;
    for (const CellCase& c : cellCases) {
        SCOPED_TRACE(testing::Message() << "column " << c.col << ": " << c.pasted.toStdString());
        EXPECT_EQ(byMiddleClick[next], byKeys[next]);
        ++next;
    }
    for (const BoxCase& c : boxCases) {
        SCOPED_TRACE(testing::Message() << (this->panel().boxes().*c.box)->objectName().toStdString() << ": "
                                        << c.pasted.toStdString());
        EXPECT_EQ(byMiddleClick[next], byKeys[next]);
        ++next;
    }

    // What the box's paste gives, as the user sees it: the description
    // filtered, a receive frequency followed by the transmit side.
    const QByteArray description = byMiddleClick[kFilteredDescription].last().toLatin1();
    EXPECT_FALSE(description.contains("ab,#")) << description.toStdString();
    const QByteArray frequency = byMiddleClick[kReceiveFrequency].last().toLatin1();
    EXPECT_EQ(frequency.count(freq.toLatin1()), 2) << frequency.toStdString();
}

TEST(EveryEditorMiddleClickOnX, PastesAsTheBoxsOwnPasteDoes) {
    testsupport::expectPassOnXServer(QStringLiteral("EveryEditorMiddleClick/*.PastesAsTheBoxsOwnPasteDoes"),
                                     int(testsupport::kPatternEditorCount));
}

} // namespace
