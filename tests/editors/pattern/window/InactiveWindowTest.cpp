// A value typed or pasted into a frequency box is judged by the band on show
// before anything takes the focus from the box or a command reads it, also
// while the window is not the active one (no window manager activates a
// window before passing a click or a wheel step on, and a message box or the
// About box leaves it inactive): a value the band refuses never reaches a
// row of any band or a saved file, in every pattern editor.

#include "editors/pattern/window/CheckedEditFixture.h"
#include "editors/pattern/window/EveryPatternEditor.h"
#include "support/Pasting.h"

#include <optional>
#include <vector>

namespace {

using testsupport::FreqBox;

template <class Editor>
class InactiveWindow : public Editor {
protected:
    // The first band that shows its tone lists and refuses another band's
    // frequency: on it every target below is there to be reached.
    int bandWithTonesAndAForeignValue() {
        const pattern::EditorProfile& p = this->editor->profile();
        for (int b = 0; b < p.bandCount(); ++b)
            if (p.band(b).carriesTones && this->foreignValue(b, FreqBox::RxCell) &&
                this->foreignValue(b, FreqBox::RxBox))
                return b;
        return -1;
    }
};

template <const pattern::EditorDefinition& (*Editor)()>
using InactiveWindowOn = testsupport::CheckedEditFixture<Editor>;
using InactiveWindowTypes = testsupport::EveryPatternEditor<InactiveWindowOn>;
TYPED_TEST_SUITE(InactiveWindow, InactiveWindowTypes);

TYPED_TEST(InactiveWindow, AValueTheBandRefusesStaysInItsBoxOnAClick) {
    this->openEditor();
    enum class Click { OtherRow, OtherBand };
    const int bands = this->editor->profile().bandCount();
    for (int band = 0; band < bands; ++band) {
        for (FreqBox into : {FreqBox::TxCell, FreqBox::TxBox})
            for (Click click : {Click::OtherRow, Click::OtherBand}) {
                const std::optional<QString> foreign = this->foreignValue(band, into);
                if (!foreign) continue;
                SCOPED_TRACE(
                    QStringLiteral("band %1, %2 pasted into %3, then a click on %4")
                        .arg(band)
                        .arg(*foreign, QLatin1String(testsupport::nameOf(into)),
                             click == Click::OtherRow ? QStringLiteral("another row") : QStringLiteral("another band"))
                        .toStdString());
                this->showBand(band);
                const std::vector<pattern::ChannelRecord> fourteenth = this->rowInEveryBand(14);
                platform::TextBox* box = this->focusBox(14, into);
                testsupport::pasteOver(box, testsupport::PasteRoute::ShiftInsert, *foreign);
                ASSERT_EQ(box->text(), *foreign);
                const int beeps = this->beeps();

                this->elsewhere.takeActivation();
                ASSERT_FALSE(this->editor->isActiveWindow());
                const int other = (band + 1) % bands;
                if (click == Click::OtherRow)
                    testsupport::clickThroughWindow(this->grid(band).viewport(),
                                                    this->cellCentre(band, 4, pattern::kColDescription));
                else
                    testsupport::clickThroughWindow(this->editor->bandOption(other),
                                                    this->editor->bandOption(other)->rect().center());
                EXPECT_EQ(this->beeps(), beeps + 1);
                EXPECT_EQ(this->editor->currentBand(), band);
                EXPECT_TRUE(this->editor->bandOption(band)->isChecked());
                EXPECT_EQ(this->grid(band).currentRow(), 14);
                EXPECT_EQ(this->editor->focusWidget(), box);
                this->expectRowInEveryBand(14, fourteenth);

                this->takeBack(box, QString::fromLatin1(fourteenth[size_t(band)].txFreq.trimmed()));
            }
    }
}

// Every way out of the box, to every control a user reaches for next, in a
// window that is not active: a press, a double click, a wheel step (a list
// box takes the focus on the wheel), the keys that open and close the File
// menu (the menu bar holds the focus meanwhile; keys reach the active window
// only, so it loses the activation after them) and a drop on another box,
// each followed by a press; then Save from the toolbar.  The box keeps its
// value and the focus, no row of any band takes it, nothing is saved.
TYPED_TEST(InactiveWindow, NoWayOutOfTheBoxCarriesARefusedValueOn) {
    this->openEditor();
    const int band = this->bandWithTonesAndAForeignValue();
    if (band < 0) GTEST_SKIP() << "no band with tones that refuses another band's frequency";
    this->showBand(band);
    const int otherBand = (band + 1) % this->editor->profile().bandCount();
    enum class Way { Press, DoubleClick, Wheel, MenuKeys, Drop };
    const char* ways[] = {"a press", "a double click", "a wheel step", "Alt+F, Escape and a press",
                          "a drop on Desc and a press"};
    enum class Target { GridRow, BandOption, DropDown, ToolbarKey };
    const char* targets[] = {"channel 4", "another band's option", "the Rx Tones list", "the toolbar's Save"};
    auto targetOf = [&](Target target) -> QWidget* {
        switch (target) {
        case Target::GridRow: return this->grid(band).viewport();
        case Target::BandOption: return this->editor->bandOption(otherBand);
        case Target::DropDown: return this->panel().boxes().rxToneList;
        case Target::ToolbarKey: return this->toolbarButton("tb_save");
        }
        return nullptr;
    };
    auto pointOf = [&](Target target, QWidget* widget) {
        return target == Target::GridRow ? this->cellCentre(band, 4, pattern::kColDescription)
                                         : widget->rect().center();
    };

    for (FreqBox into : {FreqBox::RxBox, FreqBox::RxCell})
        for (Way way : {Way::Press, Way::DoubleClick, Way::Wheel, Way::MenuKeys, Way::Drop})
            for (Target target : {Target::GridRow, Target::BandOption, Target::DropDown, Target::ToolbarKey}) {
                const QString foreign = *this->foreignValue(band, into);
                SCOPED_TRACE(testing::Message()
                             << "band " << band << ", " << foreign.toStdString() << " in " << testsupport::nameOf(into)
                             << ", " << ways[int(way)] << " on " << targets[int(target)]);
                const std::vector<pattern::ChannelRecord> fourteenth = this->rowInEveryBand(14);
                platform::TextBox* box = this->focusBox(14, into);
                testsupport::pasteOver(box, testsupport::PasteRoute::ShiftInsert, foreign);
                ASSERT_EQ(box->text(), foreign);
                const int tone = this->panel().boxes().rxToneList->currentIndex();
                const int beeps = this->beeps();

                if (way == Way::MenuKeys) this->openAndCloseFileMenu();
                this->elsewhere.takeActivation();
                if (way == Way::Drop) {
                    testsupport::dropAtEnd(this->panel().boxes().descriptionBox, QStringLiteral("X"));
                    this->elsewhere.takeActivation();
                }
                QWidget* widget = targetOf(target);
                const QPoint at = pointOf(target, widget);
                if (way == Way::DoubleClick)
                    testsupport::doubleClickThroughWindow(widget, at);
                else if (way == Way::Wheel)
                    testsupport::turnWheelThroughWindow(widget, at);
                else
                    testsupport::clickThroughWindow(widget, at);
                EXPECT_TRUE(this->save(TestFixture::SaveBy::ToolbarButton).isEmpty()) << "Save ran";

                EXPECT_GT(this->beeps(), beeps);
                EXPECT_EQ(this->editor->focusWidget(), box);
                EXPECT_EQ(box->text(), foreign);
                EXPECT_EQ(this->editor->currentBand(), band);
                EXPECT_TRUE(this->editor->bandOption(band)->isChecked());
                EXPECT_EQ(this->grid(band).currentRow(), 14);
                EXPECT_EQ(this->panel().boxes().rxToneList->currentIndex(), tone);
                this->expectRowInEveryBand(14, fourteenth);

                this->takeBack(box, QString::fromLatin1(fourteenth[size_t(band)].rxFreq.trimmed()));
            }
}

} // namespace
