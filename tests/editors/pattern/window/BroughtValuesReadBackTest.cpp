// Every file the program writes reads back whole, in every editor and band:
// a band holding what a file or a radio brought (frequencies outside every
// band's limits or off the raster, the least and greatest of the band's form,
// a tone and a code on one side, the guard rows alike) is saved, opened in a
// fresh window with that band on show and saved again byte for byte without
// a word, before and after Set Channels to Default copies channel 1 to every
// row; the radio's upload of the copied band, with that band in force, reads
// back the same way.

#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/window/EveryEditorFixture.h"

#include <algorithm>
#include <vector>

namespace {

template <class Editor>
class BroughtValuesReadBack : public testsupport::EveryEditorFixture<Editor> {
protected:
    // A new window in the same folder, as after closing the program: its rows
    // are the defaults again, the band shown is the first, its port chosen.
    void reopenWindow() {
        this->editor->sheet().dataSaved = true;
        this->editor->close();
        this->editor.reset();
        this->openEditor();
        this->trigger("mnuCOMList1");
    }

    // Opens `name` in a new window while `band`, which it was saved from,
    // shows: no message, and Save gives the bytes `file`.
    void expectOpenedWhole(const QString& name, const QByteArray& file, int band) {
        reopenWindow();
        this->showBand(band);
        this->services.messages.shown.clear();
        this->open(name);
        EXPECT_EQ(this->services.messages.shown, QStringList{});
        EXPECT_EQ(this->saveAs(QStringLiteral("again.chn")), file);
    }

    // The band's frequencies that no check of the band takes, channel 1's
    // first: `first` picks which.
    std::vector<QByteArray> broughtFreqs(int band, int first) {
        const pattern::BandProfile& b = this->profile().band(band);
        const auto [below, above] = this->outsideEveryBand(band);
        const int largest = b.freqDigits == 7 ? 99 : 999;
        std::vector<QByteArray> freqs = {below, above, this->inForm(b, b.defaultMHz, 1), this->inForm(b, 0),
                                         this->inForm(b, largest, 9999)};
        std::rotate(freqs.begin(), freqs.begin() + first, freqs.end());
        return freqs;
    }
};

TYPED_TEST_SUITE(BroughtValuesReadBack, testsupport::EveryEditorTypes);

TYPED_TEST(BroughtValuesReadBack, ABandOfChannelsNoCheckTakesReadsBackBeforeAndAfterTheCopy) {
    for (int band = 0; band < this->profile().bandCount(); ++band) {
        // Channel 1 below the band, then above it.
        for (const int first : {0, 1}) {
            const std::vector<QByteArray> freqs = this->broughtFreqs(band, first);
            SCOPED_TRACE(QStringLiteral("band %1, channel 1 at %2").arg(band).arg(freqs[0]).toStdString());
            pattern::ChannelTable table = this->editor->sheet().table;
            for (int row = 0; row < this->rows(band); ++row) {
                pattern::ChannelRecord& r = table.at(band, row);
                r.rxFreq.assign(freqs[size_t(row) % freqs.size()]);
                r.txFreq.assign(freqs[size_t(row + 1) % freqs.size()]);
                r.rxTone = r.txTone = 63;
                r.rxCode = r.txCode = 0;
                if (this->takesTones(band) && row % 3 != 2) {
                    (row % 3 == 0 ? r.rxTone : r.txTone) = 4;
                    (row % 3 == 0 ? r.rxCode : r.txCode) = 023;
                }
            }
            const QByteArray brought = pattern::ChannelFile::compose(this->profile(), table, band);
            this->writeFile(QStringLiteral("brought.chn"), brought);
            this->expectOpenedWhole(QStringLiteral("brought.chn"), brought, band);

            // Set Channels to Default in the band the file went into.
            const int opened = this->editor->currentBand();
            this->editor->commands().toolbarButtonClick(QStringLiteral("copy"));
            ASSERT_EQ(this->record(opened, 2).rxFreq.bytes(), this->record(opened, 1).rxFreq.bytes());
            const QByteArray copied = this->saveAs(QStringLiteral("copied.chn"));
            this->expectOpenedWhole(QStringLiteral("copied.chn"), copied, opened);

            if (!this->profile().band(opened).uploadAllowed) continue;
            this->reopenWindow();
            this->showBand(opened);
            this->radio.setBehaviour(testsupport::SimulatedRadio::Behaviour().uploading("RADIO READY\r\n" + copied));
            this->services.messages.shown.clear();
            this->trigger("mnuUpload");
            EXPECT_EQ(this->services.messages.shown.last(), this->profile().transfer.upload.complete);
            EXPECT_EQ(this->saveAs(QStringLiteral("uploaded.chn")), copied);
        }
    }
}

} // namespace
