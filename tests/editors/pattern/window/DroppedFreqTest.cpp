// A frequency dragged from another program onto a frequency box that does
// not hold the focus is judged by the band on show as a typed or pasted one
// is: the drop gives the box the focus, so a value the band refuses keeps the
// focus in the box on a click on another row or a Save, and never reaches a
// row of any band, in every pattern editor.

#include "editors/pattern/window/CheckedEditFixture.h"
#include "editors/pattern/window/EveryPatternEditor.h"
#include "support/Pasting.h"

#include <optional>
#include <vector>

namespace {

using testsupport::FreqBox;

template <class Editor>
class DroppedFreq : public Editor {};

template <const pattern::EditorDefinition& (*Editor)()>
using DroppedFreqOn = testsupport::CheckedEditFixture<Editor>;
using DroppedFreqTypes = testsupport::EveryPatternEditor<DroppedFreqOn>;
TYPED_TEST_SUITE(DroppedFreq, DroppedFreqTypes);

TYPED_TEST(DroppedFreq, AValueTheBandRefusesDroppedOnAnUnfocusedBoxIsHeldThere) {
    this->openEditor();
    enum class Then { OtherRow, Save };
    const int bands = this->editor->profile().bandCount();
    for (int band = 0; band < bands; ++band) {
        for (Then then : {Then::OtherRow, Then::Save}) {
            const std::optional<QString> foreign = this->foreignValue(band, FreqBox::TxBox);
            if (!foreign) continue;
            SCOPED_TRACE(QStringLiteral("band %1, %2 dropped on TFrq, then %3")
                             .arg(band)
                             .arg(*foreign, then == Then::OtherRow ? QStringLiteral("a click on another row")
                                                                   : QStringLiteral("Save"))
                             .toStdString());
            this->showBand(band);
            const std::vector<pattern::ChannelRecord> fourteenth = this->rowInEveryBand(14);
            // The focus on the row's description, and the box emptied by the
            // program, so that the drop has room.
            this->goTo(14, pattern::kColDescription);
            platform::TextBox* box = this->panel().boxes().txFreqBox;
            box->clear();
            ASSERT_NE(this->editor->focusWidget(), box);
            testsupport::dropAtEnd(box, *foreign);
            ASSERT_EQ(box->text(), *foreign);
            const int beeps = this->beeps();

            if (then == Then::OtherRow)
                this->clickCell(band, 4, pattern::kColDescription);
            else
                EXPECT_TRUE(this->save().isEmpty()) << "Save ran";
            EXPECT_EQ(this->beeps(), beeps + 1);
            EXPECT_EQ(this->grid(band).currentRow(), 14);
            EXPECT_EQ(this->editor->focusWidget(), box);
            this->expectRowInEveryBand(14, fourteenth);

            this->takeBack(box, QString::fromLatin1(fourteenth[size_t(band)].txFreq.trimmed()));
        }
    }
}

} // namespace
