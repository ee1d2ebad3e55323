// Where a file or an upload goes, in every pattern editor and band, whichever
// band is on show: into the band most of its lines belong to, also when its
// first channels hold other bands' values in this band's form, and the file
// the program saves from it (after Open, after an upload, after typing)
// reads back byte for byte and without a word.  The radio sits behind an
// in-memory port on the virtual clock.

#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/FreqCheck.h"
#include "editors/pattern/data/GridRules.h"
#include "editors/pattern/window/EveryPatternEditor.h"
#include "editors/pattern/window/FakeRadio.h"
#include "editors/pattern/window/PatternEditorFixture.h"

#include <vector>

namespace {

constexpr int kBandOfLinesPort = 6;

template <const pattern::EditorDefinition& (*Editor)()>
class OnFakeRadio : public testsupport::PatternEditorFixture<Editor> {
protected:
    void SetUp() override {
        this->services.clock.msPerPump = 100;
        this->openEditor(radio.windowParts());
        this->trigger("mnuCOMList1");
        ASSERT_EQ(this->editor->transfer().comPortMenu().portNumber(), kBandOfLinesPort);
    }

    testsupport::FakeRadio radio{kBandOfLinesPort, Editor().profile->transfer.uploadCommand};
};

template <class Fixture>
class BandOfLines : public Fixture {
protected:
    const pattern::EditorProfile& profile() { return this->editor->profile(); }

    // Each other band's default MHz in `band`'s form, where the form holds it
    // and `band`'s check refuses it: "041.0000" on a VHF band, "71.0000" on a
    // VLO band of 30 to 50 MHz.
    std::vector<QByteArray> otherBandsValues(int band) {
        const pattern::BandProfile& b = profile().band(band);
        std::vector<QByteArray> values;
        for (int other = 0; other < profile().bandCount(); ++other) {
            const QByteArray mhz = QByteArray::number(profile().band(other).defaultMHz);
            if (other == band || mhz.size() > b.freqDigits - 5) continue;
            const QByteArray value = mhz.rightJustified(b.freqDigits - 5, '0') + ".0000";
            if (!pattern::checkFreqText(b, QString::fromLatin1(value)).accepted) values.push_back(value);
        }
        return values;
    }

    // The band's channels as a radio or an older file may hold them: channels
    // 1 and 2 at other bands' values (where the band's form holds one),
    // channel 1 described with a blank in front, channel 3 with a receive
    // tone and code.
    pattern::ChannelTable channelsOf(int band) {
        pattern::ChannelTable table = this->editor->sheet().table;
        const std::vector<QByteArray> others = otherBandsValues(band);
        for (int row = 0; row < 2 && !others.empty(); ++row) {
            pattern::ChannelRecord& r = table.at(band, row);
            r.rxFreq.assign(others[size_t(row) % others.size()]);
            r.txFreq = r.rxFreq;
        }
        table.at(band, 0).description.assign(" LEAD 1");
        if (profile().band(band).carriesTones) {
            table.at(band, 2).rxTone = 4;
            table.at(band, 2).rxCode = 023;
        }
        return table;
    }

    // What a radio sends of `band` of `table`: a banner, then every row's
    // line, the guard rows by their labels "GD1" and "GD2".
    QByteArray radioText(const pattern::ChannelTable& table, int band) {
        QByteArray text = "RADIO READY\r\n";
        for (int row = 0; row < this->editor->bandRows(band); ++row) {
            QByteArray line =
                pattern::buildChannelLine(profile(), table.at(band, row), band, row, pattern::LineTarget::File);
            if (profile().isGuardRow(band, row)) line.replace(0, 3, profile().channelLabel(band, row).toLatin1());
            text += line + "\r\n";
        }
        return text;
    }

    // Shows `shown` after `band` (which is then the MQB-744's VHF model chosen
    // last, where it is one).
    void showAfter(int band, int shown) {
        this->showBand(band);
        this->showBand(shown);
    }

    // The file `name`, opened with every band on show in turn, goes into
    // `band` without a word and is saved back as it was.
    void expectReadBackWithAnyBandOnShow(const QString& name, int band, const QByteArray& bytes) {
        for (int shown = 0; shown < profile().bandCount(); ++shown) {
            SCOPED_TRACE(QStringLiteral("opened with band %1 on show").arg(shown).toStdString());
            showAfter(band, shown);
            this->services.messages.shown.clear();
            this->open(name);
            ASSERT_EQ(this->editor->currentBand(), band);
            EXPECT_EQ(this->services.messages.shown, QStringList{});
            EXPECT_EQ(this->saveAs(QStringLiteral("again.chn")), bytes);
        }
    }
};

template <const pattern::EditorDefinition& (*Editor)()>
using BandOfLinesOn = BandOfLines<OnFakeRadio<Editor>>;

using BandOfLinesTypes = testsupport::EveryPatternEditor<BandOfLinesOn>;
TYPED_TEST_SUITE(BandOfLines, BandOfLinesTypes);

TYPED_TEST(BandOfLines, AFileOpenedTypedIntoAndSavedReadsBackWithAnyBandOnShow) {
    for (int band = 0; band < this->profile().bandCount(); ++band) {
        SCOPED_TRACE(QStringLiteral("band %1").arg(band).toStdString());
        pattern::ChannelTable table = this->channelsOf(band);
        const QByteArray file = pattern::ChannelFile::compose(this->profile(), table, band);
        this->writeFile(QStringLiteral("older.chn"), file);
        this->expectReadBackWithAnyBandOnShow(QStringLiteral("older.chn"), band, file);

        // Channel 4 takes another description in its cell; channel 1 and
        // every other row stay as the file gave them.
        this->goTo(4, pattern::kColDescription);
        this->marker().selectAll();
        this->type(&this->marker(), QStringLiteral("TYPED"));
        this->goTo(5, pattern::kColDescription);
        table.at(band, 3).description.assign("TYPED");
        const QByteArray typed = pattern::ChannelFile::compose(this->profile(), table, band);
        ASSERT_EQ(this->saveAs(QStringLiteral("typed.chn")), typed);
        this->expectReadBackWithAnyBandOnShow(QStringLiteral("typed.chn"), band, typed);
    }
}

TYPED_TEST(BandOfLines, AnUploadGoesIntoItsBandWithAnyBandOnShowAndSavesWhatTheRadioSent) {
    const pattern::TransferTexts& texts = this->profile().transfer.upload;
    for (int band = 0; band < this->profile().bandCount(); ++band) {
        if (!this->profile().band(band).uploadAllowed) continue;
        const pattern::ChannelTable table = this->channelsOf(band);
        const QByteArray file = pattern::ChannelFile::compose(this->profile(), table, band);
        for (int shown = 0; shown < this->profile().bandCount(); ++shown) {
            if (!this->profile().band(shown).uploadAllowed) continue;
            SCOPED_TRACE(QStringLiteral("band %1 uploaded with band %2 on show").arg(band).arg(shown).toStdString());
            this->showAfter(band, shown);
            this->radio.uploading(this->radioText(table, band));
            this->services.messages.shown.clear();
            this->trigger("mnuUpload");
            ASSERT_EQ(this->editor->currentBand(), band);
            EXPECT_EQ(this->services.messages.shown.size(), 2) << this->services.messages.shown.join('|').toStdString();
            EXPECT_EQ(this->services.messages.shown.value(1), texts.complete);
            EXPECT_EQ(this->saveAs(QStringLiteral("uploaded.chn")), file);
        }
        this->expectReadBackWithAnyBandOnShow(QStringLiteral("uploaded.chn"), band, file);
    }
}

} // namespace
