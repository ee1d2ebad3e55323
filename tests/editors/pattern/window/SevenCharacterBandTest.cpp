// A band whose frequencies have seven characters ("00.0000") keeps boxes that
// take eight: a character typed after a whole frequency passes the keys and
// is dropped when the box is left, in every editor with such a band, in the
// in-place editor and in the side panel's boxes alike.  A command that reads
// the boxes (Save) then runs at once.

#include "editors/pattern/window/EveryPatternEditor.h"
#include "editors/pattern/window/PatternEditorFixture.h"

#include <vector>

namespace {

template <class Editor>
class SevenCharacterBand : public Editor {
protected:
    std::vector<int> sevenCharacterBands() {
        std::vector<int> bands;
        const pattern::EditorProfile& p = this->editor->profile();
        for (int b = 0; b < p.bandCount(); ++b)
            if (p.band(b).freqDigits == 7) bands.push_back(b);
        return bands;
    }
    // The band's default frequency with its 100 kHz digit made 1: inside the
    // band, on its raster, and not what the rows hold.
    QString freqOf(int band) {
        QString freq = QString::fromLatin1(this->editor->profile().band(band).defaultFreqText).trimmed();
        freq[freq.indexOf(QLatin1Char('.')) + 1] = QLatin1Char('1');
        return freq;
    }
};

template <const pattern::EditorDefinition& (*Editor)()>
using SevenCharacterBandOn = testsupport::PatternEditorFixture<Editor>;
using SevenCharacterBandTypes = testsupport::EveryPatternEditor<SevenCharacterBandOn>;
TYPED_TEST_SUITE(SevenCharacterBand, SevenCharacterBandTypes);

TYPED_TEST(SevenCharacterBand, AnEighthCharacterIsDroppedAndSaveRuns) {
    this->openEditor();
    const std::vector<int> bands = this->sevenCharacterBands();
    if (bands.empty()) GTEST_SKIP() << "no band of seven characters";
    enum class Into { RxCell, TxCell, RxBox, TxBox };
    const char* names[] = {"Rx Freq cell", "Tx Freq cell", "RFrq", "TFrq"};
    int saves = 0;
    for (int band : bands) {
        this->switchBand(band);
        ASSERT_EQ(this->editor->currentBand(), band);
        const QString freq = this->freqOf(band);
        for (Into into : {Into::RxCell, Into::TxCell, Into::RxBox, Into::TxBox}) {
            SCOPED_TRACE(QStringLiteral("band %1, %2").arg(band).arg(QLatin1String(names[int(into)])).toStdString());
            const int row = 3 + int(into);
            const bool rx = into == Into::RxCell || into == Into::RxBox;
            const int col = rx ? pattern::kColRxFreq : pattern::kColTxFreq;
            ASSERT_NE(this->cell(band, row, col).trimmed(), freq);
            platform::TextBox* box = nullptr;
            if (into == Into::RxCell || into == Into::TxCell) {
                this->goTo(row, col);
                box = &this->marker();
            } else {
                this->goTo(row, pattern::kColChannel);
                box = rx ? this->panel().boxes().rxFreqBox : this->panel().boxes().txFreqBox;
            }
            this->enter(box);
            this->type(box, freq + QStringLiteral("b"));
            const int beeps = this->beeps();

            const QString name = QStringLiteral("seven%1.chn").arg(++saves);
            this->services.fileDialogs.saveAnswers = {this->dir.file(name)};
            this->trigger("mnuSave");
            EXPECT_EQ(this->beeps(), beeps);
            EXPECT_FALSE(this->readFile(name).isEmpty()) << "Save did not run";
            EXPECT_EQ(box->text(), freq);
            EXPECT_EQ(this->cell(band, row, col).trimmed(), freq);
            const pattern::ChannelRecord& stored = this->record(band, row);
            EXPECT_EQ((rx ? stored.rxFreq : stored.txFreq).trimmed(), freq.toLatin1());
            // The box is left as any other way out leaves it.
            this->leave(box);
            EXPECT_FALSE(this->focused(box));
        }
    }
}

} // namespace
