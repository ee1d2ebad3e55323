// A band whose frequencies have seven characters ("00.0000") keeps boxes that
// take eight: a character typed after a whole frequency passes the keys and
// is dropped when the box is left, in every editor with such a band, in the
// in-place editor and in the side panel's boxes alike.  A command that reads
// the boxes (Save) then runs at once, and a frequency typed short is
// completed first, wherever the focus went meanwhile.

#include "editors/pattern/window/CheckedEditFixture.h"
#include "editors/pattern/window/EveryPatternEditor.h"

#include <vector>

namespace {

using testsupport::FreqBox;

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
    // Opens the editor and runs `check` on each band of seven characters,
    // shown, with the frequency freqOf gives it.
    template <class Check>
    void onEverySevenCharacterBand(Check check) {
        this->openEditor();
        const std::vector<int> bands = sevenCharacterBands();
        if (bands.empty()) GTEST_SKIP() << "no band of seven characters";
        for (int band : bands) {
            this->showBand(band);
            check(band, freqOf(band));
        }
    }
};

template <const pattern::EditorDefinition& (*Editor)()>
using SevenCharacterBandOn = testsupport::CheckedEditFixture<Editor>;
using SevenCharacterBandTypes = testsupport::EveryPatternEditor<SevenCharacterBandOn>;
TYPED_TEST_SUITE(SevenCharacterBand, SevenCharacterBandTypes);

TYPED_TEST(SevenCharacterBand, AnEighthCharacterIsDroppedAndSaveRuns) {
    this->onEverySevenCharacterBand([this](int band, const QString& freq) {
        for (FreqBox into : {FreqBox::RxCell, FreqBox::TxCell, FreqBox::RxBox, FreqBox::TxBox}) {
            SCOPED_TRACE(testing::Message() << "band " << band << ", " << testsupport::nameOf(into));
            const int row = 3 + int(into);
            const int col = this->columnOf(into);
            ASSERT_NE(this->cell(band, row, col).trimmed(), freq);
            platform::TextBox* box = this->focusBox(row, into);
            this->type(box, freq + QStringLiteral("b"));
            const int beeps = this->beeps();

            EXPECT_FALSE(this->save().isEmpty()) << "Save did not run";
            EXPECT_EQ(this->beeps(), beeps);
            EXPECT_EQ(box->text(), freq);
            EXPECT_EQ(this->cell(band, row, col).trimmed(), freq);
            const pattern::ChannelRecord& stored = this->record(band, row);
            EXPECT_EQ((this->receives(into) ? stored.rxFreq : stored.txFreq).trimmed(), freq.toLatin1());
            // The box is left as any other way out leaves it.
            this->leave(box);
            EXPECT_FALSE(this->focused(box));
        }
    });
}

// "75.1" typed on a band of "75.0000" is saved as 75.1000: the check on
// leaving completes it before Save reads it, also after the File menu was
// opened and closed with the keys (the menu bar then holds the focus) and
// Save chosen with them.
TYPED_TEST(SevenCharacterBand, AShortFrequencyIsCompletedBeforeSaveWhereverTheFocusWent) {
    this->onEverySevenCharacterBand([this](int band, const QString& freq) {
        QString typed = freq;
        while (typed.endsWith(QLatin1Char('0'))) typed.chop(1);
        for (FreqBox into : {FreqBox::TxCell, FreqBox::TxBox})
            for (bool menuFirst : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "band " << band << ", " << typed.toStdString() << " in " << testsupport::nameOf(into)
                             << (menuFirst ? ", the File menu opened and closed" : ""));
                const int row = 5 + int(into) * 2 + int(menuFirst);
                platform::TextBox* box = this->focusBox(row, into);
                this->type(box, typed);
                ASSERT_EQ(box->text(), typed);
                if (menuFirst) this->openAndCloseFileMenu();

                const QByteArray saved = this->save(TestFixture::SaveBy::MenuKeys);
                EXPECT_FALSE(saved.isEmpty()) << "Save did not run";
                const QByteArray line = saved.split('\n').value(row - 1);
                EXPECT_TRUE(line.contains((freq + QStringLiteral("TX")).toLatin1())) << line.toStdString();
                EXPECT_EQ(this->record(band, row).txFreq.trimmed(), freq.toLatin1());
                EXPECT_EQ(box->text(), freq);
            }
    });
}

} // namespace
