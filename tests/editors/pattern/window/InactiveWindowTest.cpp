// A value typed or pasted into a frequency box is judged by the band on show
// before any click takes the focus from the box, also while the window is not
// the active one (no window manager activates a window before passing a click
// on, so a message box or the About box leaves it inactive): a value the band
// refuses never reaches the row or another band, in every pattern editor.

#include "editors/pattern/window/EveryPatternEditor.h"
#include "editors/pattern/window/ForeignFreq.h"
#include "editors/pattern/window/PatternEditorFixture.h"
#include "support/Pasting.h"

#include <optional>
#include <vector>

namespace {

template <class Editor>
class InactiveWindow : public Editor {
protected:
    std::optional<QString> foreignValue(int band, int maxLength) {
        return testsupport::foreignFreqValue(this->editor->profile(), band, maxLength);
    }
    // Another window takes the activation, as a message box or the About box
    // leaves it.
    void makeInactive() {
        elsewhere_.show();
        elsewhere_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere_));
        ASSERT_FALSE(this->editor->isActiveWindow());
    }
    // A click on `widget` at `at`, delivered to the window as the platform
    // delivers one.
    void clickThroughWindow(QWidget* widget, QPoint at) {
        QTest::mouseClick(this->editor->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          widget->mapTo(this->editor.get(), at));
    }

private:
    QWidget elsewhere_;
};

template <const pattern::EditorDefinition& (*Editor)()>
using InactiveWindowOn = testsupport::PatternEditorFixture<Editor>;
using InactiveWindowTypes = testsupport::EveryPatternEditor<InactiveWindowOn>;
TYPED_TEST_SUITE(InactiveWindow, InactiveWindowTypes);

TYPED_TEST(InactiveWindow, AValueTheBandRefusesStaysInItsBoxOnAClick) {
    this->openEditor();
    enum class Into { TxCell, TxBox };
    enum class Click { OtherRow, OtherBand };
    const int bands = this->editor->profile().bandCount();
    for (int band = 0; band < bands; ++band) {
        for (Into into : {Into::TxCell, Into::TxBox})
            for (Click click : {Click::OtherRow, Click::OtherBand}) {
                const int room = into == Into::TxCell ? pattern::cellEditorMaxLength(pattern::kColTxFreq)
                                                      : this->editor->profile().band(band).boxMaxLength;
                const std::optional<QString> foreign = this->foreignValue(band, room);
                if (!foreign) continue;
                SCOPED_TRACE(
                    QStringLiteral("band %1, %2 pasted into %3, then a click on %4")
                        .arg(band)
                        .arg(*foreign,
                             into == Into::TxCell ? QStringLiteral("the Tx Freq cell") : QStringLiteral("TFrq"),
                             click == Click::OtherRow ? QStringLiteral("another row") : QStringLiteral("another band"))
                        .toStdString());
                if (this->editor->currentBand() != band) this->switchBand(band);
                ASSERT_EQ(this->editor->currentBand(), band);
                std::vector<pattern::ChannelRecord> fourteenth;
                for (int b = 0; b < bands; ++b) fourteenth.push_back(this->record(b, 14));
                const pattern::ChannelRecord before = this->record(band, 14);
                this->goTo(14, into == Into::TxCell ? pattern::kColTxFreq : pattern::kColDescription);
                platform::TextBox* box = into == Into::TxCell ? &this->marker() : this->panel().boxes().txFreqBox;
                this->enter(box);
                testsupport::pasteOver(box, testsupport::PasteRoute::ShiftInsert, *foreign);
                ASSERT_EQ(box->text(), *foreign);
                const int beeps = this->beeps();

                this->makeInactive();
                const int other = (band + 1) % bands;
                if (click == Click::OtherRow)
                    this->clickThroughWindow(this->grid(band).viewport(),
                                             this->cellCentre(band, 4, pattern::kColDescription));
                else
                    this->clickThroughWindow(this->editor->bandOption(other),
                                             this->editor->bandOption(other)->rect().center());
                EXPECT_EQ(this->beeps(), beeps + 1);
                EXPECT_EQ(this->editor->currentBand(), band);
                EXPECT_TRUE(this->editor->bandOption(band)->isChecked());
                EXPECT_EQ(this->grid(band).currentRow(), 14);
                EXPECT_EQ(this->editor->window()->focusWidget(), box);
                for (int b = 0; b < bands; ++b) EXPECT_EQ(this->record(b, 14), fourteenth[size_t(b)]) << "band " << b;

                // The value is taken back; the box is left as usual.
                this->editor->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(this->editor.get()));
                box->setText(QString::fromLatin1(before.txFreq.trimmed()));
                this->goTo(4, pattern::kColDescription);
                ASSERT_EQ(this->grid(band).currentRow(), 4);
            }
    }
}

} // namespace
