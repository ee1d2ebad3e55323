// Every pattern editor's channel files against its own bands: whatever values
// a file or a radio brought into a band, the file the band is saved as reads
// back whole, without a word, and saves the same bytes again; so does the
// band once every row has taken channel 1, as Set Channels to Default makes
// them.  The reader is the one an upload goes through.

#include "ModelProfiles.h"
#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/DefaultsFile.h"
#include "editors/pattern/data/LinesNotRead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pattern::BandProfile;
using pattern::ChannelRecord;
using pattern::ChannelTable;
using pattern::EditorProfile;

// `mhz` and `tenthKHz` as a frequency of the band's form: "180.0000", "25.5000".
QByteArray inBandForm(const BandProfile& band, int mhz, int tenthKHz) {
    return QByteArray::number(mhz).rightJustified(band.freqDigits - 5, '0') + '.' +
           QByteArray::number(tenthKHz).rightJustified(4, '0');
}

// Channels a file or a radio may bring into the band, none of which its entry
// check takes: frequencies in the band's form below and above its limits, off
// the raster inside them, and the least and greatest numbers of the form; each
// with a tone and a code on one side only, receive or transmit (on a band with
// tones and codes).
std::vector<ChannelRecord> broughtChannels(const BandProfile& band) {
    const int largest = band.freqDigits == 7 ? 99 : 999;
    const QByteArray freqs[] = {inBandForm(band, band.lowMHz - 1, 0), inBandForm(band, band.highMHz + 1, 0),
                                inBandForm(band, band.defaultMHz, 1), inBandForm(band, 0, 0),
                                inBandForm(band, largest, 9999)};
    const int kinds = int(std::size(freqs));
    std::vector<ChannelRecord> channels;
    for (const bool onReceiveSide : {true, false}) {
        for (int kind = 0; kind < kinds; ++kind) {
            ChannelRecord r = pattern::DefaultsFile::createdRecord(band);
            r.rxFreq.assign(freqs[kind]);
            r.txFreq.assign(freqs[(kind + 1) % kinds]);
            r.rxTone = r.txTone = 63;
            r.rxCode = r.txCode = 0;
            if (band.carriesTones) {
                (onReceiveSide ? r.rxTone : r.txTone) = 11;
                (onReceiveSide ? r.rxCode : r.txCode) = 0456;
            }
            r.mode = kind % 2;
            r.scanBits = kind % 2 ? 0 : 5;
            channels.push_back(r);
        }
    }
    return channels;
}

// The band's file read into a fresh table: it reads back whole, into a band
// that saves the same bytes.
void expectReadBackWhole(const EditorProfile& profile, const ChannelTable& table, int band) {
    const QByteArray file = pattern::ChannelFile::compose(profile, table, band);
    ChannelTable fresh(profile.bandCount(), profile.recordsPerBand);
    const pattern::ChannelFile::FileRead read =
        pattern::ChannelFile::readInto(profile, pattern::ChannelFile::splitLines(file), fresh);
    const QString label = profile.hasBand(read.notRead.band) ? profile.band(read.notRead.band).label : QString();
    EXPECT_EQ(pattern::linesNotReadMessage(read.notRead, pattern::LineSource::File, label), QString());
    ASSERT_TRUE(profile.hasBand(read.band));
    EXPECT_EQ(pattern::ChannelFile::compose(profile, fresh, read.band), file);
}

TEST(ProfileFiles, EveryBandHoldingChannelsNoCheckTakesReadsBackWhole) {
    for (const catalogue::ModelInfo& model : catalogue::kModels) {
        const EditorProfile* p = chanmira::profileOf(model.model);
        if (!p) continue;
        for (int band = 0; band < p->bandCount(); ++band) {
            const BandProfile& b = p->band(band);
            const std::vector<ChannelRecord> brought = broughtChannels(b);
            const std::string where = std::string(model.key) + ", " + b.label.toStdString();
            ChannelTable table(p->bandCount(), p->recordsPerBand);
            for (int row = 0; row < b.rows; ++row) {
                table.at(band, row) = brought[size_t(row) % brought.size()];
                table.at(band, row).description.assign("CHAN " + QByteArray::number(row + 1));
            }
            {
                SCOPED_TRACE(where + ", every row another channel");
                expectReadBackWhole(*p, table, band);
            }
            // Every row, the guard rows too, copied from channel 1.
            for (const ChannelRecord& first : brought) {
                SCOPED_TRACE(where + ", every row " + first.rxFreq.bytes().toStdString() + " " +
                             std::to_string(first.rxTone));
                for (int row = 0; row < b.rows; ++row) table.at(band, row) = first;
                expectReadBackWhole(*p, table, band);
            }
        }
    }
}

} // namespace
