// A frequency dragged from another program onto a frequency box that does
// not hold the focus is judged by the band on show as a typed or pasted one
// is: the drop gives the box the focus, so a value the band refuses keeps the
// focus in the box on a click on another row or a Save, and never reaches a
// row of any band, in every pattern editor.

#include "editors/pattern/window/EveryPatternEditor.h"
#include "editors/pattern/window/ForeignFreq.h"
#include "editors/pattern/window/PatternEditorFixture.h"
#include "support/Pasting.h"

#include <optional>
#include <vector>

namespace {

template <class Editor>
class DroppedFreq : public Editor {
protected:
    std::optional<QString> foreignValue(int band, int maxLength) {
        return testsupport::foreignFreqValue(this->editor->profile(), band, maxLength);
    }
};

template <const pattern::EditorDefinition& (*Editor)()>
using DroppedFreqOn = testsupport::PatternEditorFixture<Editor>;
using DroppedFreqTypes = testsupport::EveryPatternEditor<DroppedFreqOn>;
TYPED_TEST_SUITE(DroppedFreq, DroppedFreqTypes);

TYPED_TEST(DroppedFreq, AValueTheBandRefusesDroppedOnAnUnfocusedBoxIsHeldThere) {
    this->openEditor();
    enum class Then { OtherRow, Save };
    const int bands = this->editor->profile().bandCount();
    int saves = 0;
    for (int band = 0; band < bands; ++band) {
        for (Then then : {Then::OtherRow, Then::Save}) {
            const std::optional<QString> foreign =
                this->foreignValue(band, this->editor->profile().band(band).boxMaxLength);
            if (!foreign) continue;
            SCOPED_TRACE(QStringLiteral("band %1, %2 dropped on TFrq, then %3")
                             .arg(band)
                             .arg(*foreign, then == Then::OtherRow ? QStringLiteral("a click on another row")
                                                                   : QStringLiteral("Save"))
                             .toStdString());
            if (this->editor->currentBand() != band) this->switchBand(band);
            ASSERT_EQ(this->editor->currentBand(), band);
            std::vector<pattern::ChannelRecord> fourteenth;
            for (int b = 0; b < bands; ++b) fourteenth.push_back(this->record(b, 14));
            const pattern::ChannelRecord before = this->record(band, 14);
            // The focus on the row's description, and the box emptied by the
            // program, so that the drop has room.
            this->goTo(14, pattern::kColDescription);
            platform::TextBox* box = this->panel().boxes().txFreqBox;
            box->clear();
            ASSERT_NE(this->editor->window()->focusWidget(), box);
            testsupport::dropAtEnd(box, *foreign);
            ASSERT_EQ(box->text(), *foreign);
            const int beeps = this->beeps();

            const QString name = QStringLiteral("dropped%1.chn").arg(++saves);
            if (then == Then::OtherRow) {
                this->clickCell(band, 4, pattern::kColDescription);
            } else {
                this->services.fileDialogs.saveAnswers = {this->dir.file(name)};
                this->trigger("mnuSave");
            }
            EXPECT_EQ(this->beeps(), beeps + 1);
            EXPECT_EQ(this->grid(band).currentRow(), 14);
            EXPECT_EQ(this->editor->window()->focusWidget(), box);
            for (int b = 0; b < bands; ++b) EXPECT_EQ(this->record(b, 14), fourteenth[size_t(b)]) << "band " << b;
            if (then == Then::Save) {
                EXPECT_TRUE(this->readFile(name).isEmpty()) << "Save ran";
            }

            // The value is taken back; the box is left as usual.
            box->setText(QString::fromLatin1(before.txFreq.trimmed()));
            this->goTo(4, pattern::kColDescription);
            ASSERT_EQ(this->grid(band).currentRow(), 4);
        }
    }
}

} // namespace
