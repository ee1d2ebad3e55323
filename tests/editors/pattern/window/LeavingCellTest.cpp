// Leaving the in-place editor: a scroll that takes its cell out of the rows it
// shows on leaves the cell, so the cell's check runs first and a refused text
// keeps the editor where it is, as a refused click or Tab does.

#include "EditorFixture.h"
#include "editors/klx684/Klx684Editor.h"
#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/data/GridRules.h"
#include "editors/pattern/window/EveryPatternEditor.h"
#include "support/Pasting.h"
#include "support/WindowEvents.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolBar>
#include <QWheelEvent>

namespace {

using namespace pattern;

// How a user scrolls the grid away from the current cell.  (A press on the
// scroll bar moves the focus to the grid, so the editor's check runs on that
// press; the wheel moves no focus.)
enum class Scroll { Wheel, ScrollBarPage, ScrollBarDrag };

const char* nameOf(Scroll way) {
    switch (way) {
    case Scroll::Wheel: return "wheel";
    case Scroll::ScrollBarPage: return "a click below the scroll bar's thumb";
    case Scroll::ScrollBarDrag: return "the scroll bar's thumb dragged";
    }
    return "";
}

// A text the cell may not keep: typed over channel 1's cell, then the grid
// scrolled until row 1 is out of the editor's rows.
struct RefusedCase {
    int col;
    const char* keys;
    const char* text; // in the editor and the cell
    bool beeps;
};

template <class Fixture>
class Leaving : public Fixture {
protected:
    platform::CellGrid& shownGrid() { return this->grid(this->editor->currentBand()); }

    // Turns the mouse wheel over the grid by `notches` in one event (down for
    // a positive count).
    void turnWheel(int notches) {
        QWidget* viewport = shownGrid().viewport();
        const QPoint at = viewport->rect().center();
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    }

    // Where a part of the grid's scroll bar lies, in the bar's coordinates.
    QRect scrollBarPart(QStyle::SubControl part) {
        QScrollBar* bar = shownGrid().verticalScrollBar();
        QStyleOptionSlider o;
        o.initFrom(bar);
        o.orientation = Qt::Vertical;
        o.minimum = bar->minimum();
        o.maximum = bar->maximum();
        o.sliderPosition = bar->sliderPosition();
        o.sliderValue = bar->value();
        o.singleStep = bar->singleStep();
        o.pageStep = bar->pageStep();
        o.subControls = QStyle::SC_All;
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, part, bar);
    }

    // Scrolls down far enough for the first rows to leave the editor's rows.
    void scrollDown(Scroll way) {
        QScrollBar* bar = shownGrid().verticalScrollBar();
        switch (way) {
        case Scroll::Wheel: turnWheel(10); return;
        case Scroll::ScrollBarPage:
            QTest::mouseClick(bar, Qt::LeftButton, {}, scrollBarPart(QStyle::SC_ScrollBarAddPage).center());
            return;
        case Scroll::ScrollBarDrag: {
            const QPoint thumb = scrollBarPart(QStyle::SC_ScrollBarSlider).center();
            QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
            for (const int by : {40, 60, 80}) QTest::mouseMove(bar, thumb + QPoint(0, by));
            QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb + QPoint(0, 80));
            return;
        }
        }
    }

    // Types `keys` into the in-place editor ("\b" Backspace).
    void typeIntoEditor(const char* keys) {
        for (const char* k = keys; *k; ++k) {
            if (*k == '\b')
                QTest::keyClick(&this->marker(), Qt::Key_Backspace);
            else
                QTest::keyClick(&this->marker(), *k);
        }
    }

    // The editor lies over cell (row, col) of the shown grid.
    bool editorOver(int row, int col) {
        platform::CellGrid& g = shownGrid();
        const QRect cellRect = g.visualRect(g.model()->index(row - 1, col - 1));
        const QPoint topLeft = g.viewport()->mapTo(g.parentWidget(), cellRect.topLeft());
        return this->marker().isVisible() && this->marker().geometry() == QRect(topLeft, cellRect.size());
    }

    // Scrolls away from each case's cell in every way a user can.
    void expectScrollsHeld(int band, std::initializer_list<RefusedCase> cases) {
        auto& t = *this;
        for (const Scroll way : {Scroll::Wheel, Scroll::ScrollBarPage, Scroll::ScrollBarDrag}) {
            for (const RefusedCase& c : cases) {
                SCOPED_TRACE(testing::Message() << "band " << band << " column " << c.col << ", " << nameOf(way));
                t.goTo(1, c.col);
                const QString before = t.storedCellText(1, c.col);
                t.typeIntoEditor(c.keys);
                ASSERT_EQ(t.marker().text(), QLatin1String(c.text));
                const int beeps = t.beeps();

                t.scrollDown(way);
                // The scroll is undone: the editor keeps the focus over its cell.
                EXPECT_EQ(t.shownGrid().topRow(), 1);
                EXPECT_TRUE(t.focused(&t.marker()));
                EXPECT_TRUE(t.editorOver(1, c.col));
                EXPECT_EQ(t.marker().text(), QLatin1String(c.text));
                EXPECT_EQ(t.cell(band, 1, c.col), QLatin1String(c.text));
                EXPECT_EQ(t.beeps() - beeps, c.beeps ? 1 : 0);

                // A click on another row is refused as ever: nothing is stored.
                t.clickCell(band, 3, kColChannel);
                EXPECT_EQ(t.shownGrid().currentRow(), 1);
                EXPECT_EQ(t.storedCellText(1, c.col), before);

                // To go on with the next case.
                t.marker().setText(before);
                t.clickCell(band, 3, kColChannel);
                ASSERT_EQ(t.shownGrid().currentRow(), 3);
            }
        }
        EXPECT_EQ(t.services.messages.shown, QStringList{});
    }
};

using LeavingOnTheKlx644 = Leaving<testsupport::EditorFixture>;

TEST_F(LeavingOnTheKlx644, AScrollThatWouldHideARefusedTextIsUndone) {
    openEditor();
    expectScrollsHeld(0, {
                             {kColRxFreq, "\b\b\b\b\b\b\b\b137", "137", true},
                             {kColTxFreq, "\b\b\b\b\b\b\b\b137", "137", true},
                             {kColRxFreq, "\b\b\b\b\b\b\b\b175", "175", true},
                             {kColRxCode, "\b\b\b", "", true},
                             {kColTxCode, "\b\b\b", "", true},
                         });
}

TEST_F(LeavingOnTheKlx644, AScrollThatHidesAnAcceptedTextLeavesItFormatted) {
    openEditor();
    struct Case {
        int col;
        const char* keys;
        const char* left;   // the cell's text once the scroll left it
        const char* stored; // the record's, once the row is stored
    };
    const Case cases[] = {
        {kColRxFreq, "\b\b\b\b\b\b\b\b158.1", "158.1000", "158.1000"},
        {kColTxFreq, "\b\b\b\b\b\b\b\b160", "160.0000", "160.0000"},
        {kColRxCode, "\b\b\b23", "23", "023"},
        {kColTxCode, "\b\b\b7", "7", "007"},
    };
    for (const Scroll way : {Scroll::Wheel, Scroll::ScrollBarPage, Scroll::ScrollBarDrag}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "column " << c.col << ", " << nameOf(way));
            goTo(1, c.col);
            typeIntoEditor(c.keys);
            scrollDown(way);
            EXPECT_GT(grid(0).topRow(), 1);
            EXPECT_FALSE(marker().isVisible());
            EXPECT_TRUE(focused(&grid(0)));
            EXPECT_EQ(cell(0, 1, c.col).trimmed(), QLatin1String(c.left));
            // The row is stored as the check left it once the cursor moves on.
            clickCell(0, grid(0).topRow() + 1, kColChannel);
            EXPECT_EQ(storedCellText(1, c.col), QLatin1String(c.stored));
            EXPECT_EQ(beeps(), 0);
        }
    }
}

// While the cell stays within the editor's rows the editor follows it: no
// check runs, and the text stays as typed.
TEST_F(LeavingOnTheKlx644, AScrollThatKeepsTheCellInViewMovesTheEditorAlong) {
    openEditor();
    goTo(8, kColRxFreq);
    ASSERT_EQ(grid(0).topRow(), 1);
    typeIntoEditor("\b\b\b\b\b\b\b\b137");
    turnWheel(1);
    ASSERT_GT(grid(0).topRow(), 1);
    ASSERT_TRUE(rowInEditorView(grid(0).topRow(), 8));
    EXPECT_TRUE(editorOver(8, kColRxFreq));
    EXPECT_TRUE(focused(&marker()));
    EXPECT_EQ(marker().text(), QStringLiteral("137"));
    EXPECT_EQ(beeps(), 0);
}

// Each turn of the wheel that would take the cell away is one more refused way
// out; the cell stays in view throughout.
TEST_F(LeavingOnTheKlx644, EveryTurnOfTheWheelIsRefusedAlike) {
    openEditor();
    goTo(2, kColRxFreq);
    typeIntoEditor("\b\b\b\b\b\b\b\b137");
    for (int turn = 1; turn <= 4; ++turn) {
        turnWheel(1 + turn);
        EXPECT_EQ(grid(0).topRow(), 1) << turn;
        EXPECT_TRUE(editorOver(2, kColRxFreq)) << turn;
        EXPECT_TRUE(focused(&marker())) << turn;
        EXPECT_EQ(beeps(), turn);
    }
    // Put right, the text lets the wheel take the cell away.
    typeIntoEditor("\b\b\b157.5");
    turnWheel(2);
    EXPECT_GT(grid(0).topRow(), 1);
    EXPECT_FALSE(marker().isVisible());
    EXPECT_EQ(cell(0, 2, kColRxFreq), QStringLiteral("157.5000"));
    EXPECT_EQ(beeps(), 4);
}

// Every way out of a code cell the user has emptied is refused with a beep:
// the cell keeps the focus and its empty text, and the command, the row or
// the band the user went for waits until a code is typed.
TEST_F(LeavingOnTheKlx644, AnEmptiedCodeRefusesEveryWayOutWithABeep) {
    openEditor();
    enum class Way { RowPress, BandOption, Tab, Wheel, Down, Print, Download, Save, FileSave, CloseBox, Drop };
    const Way ways[] = {Way::RowPress, Way::BandOption, Way::Tab,      Way::Wheel,    Way::Down, Way::Print,
                        Way::Download, Way::Save,       Way::FileSave, Way::CloseBox, Way::Drop};
    const auto toolbarButton = [this](const char* name) {
        return editor->toolbar()->widgetForAction(editor->action(QLatin1String(name)));
    };
    for (const int col : {kColRxCode, kColTxCode}) {
        for (const Way way : ways) {
            SCOPED_TRACE(testing::Message() << "column " << col << ", way " << int(way));
            goTo(1, col);
            const QString code = marker().text();
            QTest::keyClick(&marker(), Qt::Key_End);
            for (int i = 0; i < 8; ++i) QTest::keyClick(&marker(), Qt::Key_Backspace);
            ASSERT_EQ(marker().text(), QString());
            const int beepsBefore = beeps();
            const int printed = services.fileDialogs.printerRequests;
            const auto saves = services.fileDialogs.saveRequests.size();
            const QStringList shown = services.messages.shown;

            switch (way) {
            case Way::RowPress:
                testsupport::clickThroughWindow(grid(0).viewport(), cellCentre(0, 3, kColChannel));
                break;
            case Way::BandOption:
                testsupport::clickThroughWindow(editor->bandOption(1), editor->bandOption(1)->rect().center());
                break;
            case Way::Tab: QTest::keyClick(&marker(), Qt::Key_Tab); break;
            case Way::Wheel:
                testsupport::turnWheelThroughWindow(grid(0).viewport(), cellCentre(0, 3, kColChannel), 10);
                break;
            case Way::Down: QTest::keyClick(&marker(), Qt::Key_Down); break;
            case Way::Print:
                testsupport::clickThroughWindow(toolbarButton("tb_print"), toolbarButton("tb_print")->rect().center());
                break;
            case Way::Download:
                testsupport::clickThroughWindow(toolbarButton("tb_down"), toolbarButton("tb_down")->rect().center());
                break;
            case Way::Save:
                testsupport::clickThroughWindow(toolbarButton("tb_save"), toolbarButton("tb_save")->rect().center());
                break;
            case Way::FileSave: trigger("mnuSave"); break;
            case Way::CloseBox: editor->close(); break;
            case Way::Drop: testsupport::dropAtEnd(panel().boxes().descriptionBox, QStringLiteral("DROPPED")); break;
            }
            EXPECT_EQ(beeps() - beepsBefore, 1);
            EXPECT_TRUE(focused(&marker()));
            EXPECT_EQ(marker().text(), QString());
            EXPECT_EQ(editor->currentBand(), 0);
            EXPECT_EQ(grid(0).currentRow(), 1);
            EXPECT_EQ(grid(0).topRow(), 1);
            EXPECT_TRUE(editor->isVisible());
            EXPECT_EQ(services.fileDialogs.printerRequests, printed);
            EXPECT_EQ(services.fileDialogs.saveRequests.size(), saves);
            EXPECT_EQ(services.messages.shown, shown);
            EXPECT_NE(panel().boxes().descriptionBox->text(), QStringLiteral("DROPPED"));

            // A code typed frees the cell.
            QTest::keyClicks(&marker(), code);
            clickCell(0, 3, kColChannel);
            ASSERT_EQ(grid(0).currentRow(), 3);
        }
    }
}

// The bands whose frequencies have seven characters.
using LeavingOnTheKlx684 = Leaving<testsupport::PatternEditorFixture<klx684::klx684Editor>>;

TEST_F(LeavingOnTheKlx684, AScrollThatWouldHideARefusedTextIsUndoneOnTheVloBand) {
    openEditor();
    switchBand(1);
    ASSERT_EQ(editor->currentBand(), 1);
    expectScrollsHeld(1, {
                             {kColRxFreq, "\b\b\b\b\b\b\b50.5025", "50.5025", true},
                             {kColTxFreq, "\b\b\b\b\b\b\b51", "51", true},
                             {kColRxFreq, "\b\b\b\b\b\b\b51", "51", true},
                             {kColTxCode, "\b\b\b", "", true},
                         });
}

// ---- cells that take no keys ----------------------------------------------------------

template <const EditorDefinition& (*Editor)()>
using LeavingOn = Leaving<testsupport::PatternEditorFixture<Editor>>;

template <class T>
class LeavingEveryGuardBand : public T {
protected:
    // Only the editors with a band that ends with guard rows have such a band
    // to leave; the others have nothing to test here.
    void SetUp() override {
        T::SetUp();
        const EditorProfile& profile = this->definedProfile();
        for (int band = 0; band < profile.bandCount(); ++band)
            if (profile.band(band).guardRows > 0) return;
        GTEST_SKIP() << "no band of this editor ends with guard rows";
    }
    // The row's channel line as a file takes it.
    QByteArray line(int band, int row) {
        return buildChannelLine(this->editor->profile(), this->record(band, row), band, row - 1, LineTarget::File);
    }
};

using GuardEditors = testsupport::EveryPatternEditor<LeavingOn>;
TYPED_TEST_SUITE(LeavingEveryGuardBand, GuardEditors);

// How a user leaves a cell.
enum class Leave { Tab, ClickAbove, KeyUp, Wheel };

const char* nameOf(Leave way) {
    switch (way) {
    case Leave::Tab: return "Tab";
    case Leave::ClickAbove: return "a click on a row above";
    case Leave::KeyUp: return "Up";
    case Leave::Wheel: return "wheel";
    }
    return "";
}

// A guard row's receive code, which takes no keys, shows empty; it is left as
// any other cell is: the empty text is no refusal there, and nothing of the
// row changes.
TYPED_TEST(LeavingEveryGuardBand, AnEmptyCodeThatTakesNoKeysIsNoTrap) {
    this->openEditor();
    const EditorProfile& profile = this->editor->profile();
    for (int band = 0; band < profile.bandCount(); ++band) {
        const BandProfile& b = profile.band(band);
        if (b.guardRows == 0) continue;
        if (this->editor->currentBand() != band) this->switchBand(band);
        ASSERT_EQ(this->editor->currentBand(), band);
        for (const Leave way : {Leave::Tab, Leave::ClickAbove, Leave::KeyUp, Leave::Wheel}) {
            for (const int row : {b.rows - 1, b.rows}) {
                const int col = kColRxCode;
                SCOPED_TRACE(testing::Message() << "band " << band << " row " << row << ", " << nameOf(way));
                this->goTo(row, col);
                ASSERT_TRUE(this->focused(&this->marker()));
                if (b.guard.panelFollowsRxSide) {
                    // Where the side panel shows a guard row's receive code,
                    // the code emptied there empties the cell; then back into it.
                    this->enter(this->panel().boxes().rxCodeBox);
                    QTest::keyClick(this->panel().boxes().rxCodeBox, Qt::Key_Backspace);
                    QTest::mouseClick(&this->marker(), Qt::LeftButton);
                    ASSERT_TRUE(this->focused(&this->marker()));
                }
                ASSERT_EQ(this->marker().text(), QString());
                const QByteArray line = this->line(band, row);
                const int beeps = this->beeps();

                platform::CellGrid& g = this->grid(band);
                switch (way) {
                case Leave::Tab:
                    QTest::keyClick(&this->marker(), Qt::Key_Tab);
                    EXPECT_FALSE(this->focused(&this->marker()));
                    break;
                case Leave::ClickAbove:
                    this->clickCell(band, row - 2, kColChannel);
                    EXPECT_EQ(g.currentRow(), row - 2);
                    break;
                case Leave::KeyUp:
                    QTest::keyClick(&this->marker(), Qt::Key_Up);
                    EXPECT_EQ(g.currentRow(), row - 1);
                    break;
                case Leave::Wheel:
                    this->turnWheel(-10);
                    EXPECT_FALSE(rowInEditorView(g.topRow(), row));
                    EXPECT_FALSE(this->marker().isVisible());
                    break;
                }
                EXPECT_EQ(this->beeps(), beeps);
                // Stored as it was once the cursor has left the row.
                this->goTo(row - 3, kColChannel);
                EXPECT_EQ(this->line(band, row), line);
                EXPECT_EQ(this->cell(band, row, col).trimmed(), QString());
            }
        }
    }
    EXPECT_EQ(this->services.messages.shown, QStringList{});
}

} // namespace
