// Every pattern editor's channel files against its own bands: whatever values
// a file or a radio brought into a band, the file the band is saved as reads
// back whole, without a word, into the band on show it was saved from, and
// saves the same bytes again; so does the band once every row has taken
// channel 1, as Set Channels to Default makes them, whether channel 1 was
// outside every band's limits or inside another band's.  The radio's upload
// of the same lines goes through the same reader.

#include "ModelProfiles.h"
#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/ChannelLineReader.h"
#include "editors/pattern/data/DefaultsFile.h"
#include "editors/pattern/data/FreqCheck.h"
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

// Another band's default frequency in `band`'s form, for each other band
// whose default the form holds and `band`'s check refuses: "457.0000" on a
// VHF band, "71.0000" on a VLO band of 30 to 50 MHz.
std::vector<QByteArray> otherBandsDefaults(const EditorProfile& profile, int band) {
    const BandProfile& b = profile.band(band);
    std::vector<QByteArray> values;
    for (int other = 0; other < profile.bandCount(); ++other) {
        const int mhz = profile.band(other).defaultMHz;
        if (other == band || QByteArray::number(mhz).size() > b.freqDigits - 5) continue;
        const QByteArray value = inBandForm(b, mhz, 0);
        if (!pattern::checkFreqText(b, QString::fromLatin1(value)).accepted) values.push_back(value);
    }
    return values;
}

// What reading a band's file back did: the band the lines went into, the
// message after them, and that band saved again.
struct ReadBack {
    int band = -1;
    QString message;
    QByteArray saved;
};

// The file's lines read into a fresh table with `shown` on show: opened, or
// sent by the radio (the same reader, each line without its LF).
ReadBack readBack(const EditorProfile& profile, const QByteArray& file, int shown, pattern::LineSource source) {
    const QList<QByteArray> lines = pattern::ChannelFile::splitLines(file);
    ChannelTable fresh(profile.bandCount(), profile.recordsPerBand);
    ReadBack back;
    pattern::LinesNotRead notRead;
    if (source == pattern::LineSource::File) {
        const pattern::ChannelFile::FileRead read =
            pattern::ChannelFile::readInto(profile, lines, fresh, {}, {}, shown);
        back.band = read.band;
        notRead = read.notRead;
    } else {
        pattern::ChannelLineReader reader(profile, fresh, {}, {}, shown);
        for (const QByteArray& line : lines) reader.read(line.chopped(1));
        reader.finish();
        back.band = reader.band();
        notRead = reader.notRead();
    }
    const QString label = profile.hasBand(notRead.band) ? profile.band(notRead.band).label : QString();
    back.message = pattern::linesNotReadMessage(notRead, source, label);
    if (profile.hasBand(back.band)) back.saved = pattern::ChannelFile::compose(profile, fresh, back.band);
    return back;
}

// The band's file, composed once, read back with the band on show, opened or
// sent by the radio as `source` says: every line read, into the band it was
// saved from, which saves the same bytes.  Only a band whose limits hold a
// receive frequency of the table may take the file instead, where the
// lines' rows and form do not tell the two apart.  Opened with `other` on
// show, every line is read all the same.
void expectReadBackWhole(const EditorProfile& profile, const ChannelTable& table, int band, pattern::LineSource source,
                         int other) {
    const QByteArray file = pattern::ChannelFile::compose(profile, table, band);
    const ReadBack back = readBack(profile, file, band, source);
    EXPECT_EQ(back.message, QString());
    ASSERT_TRUE(profile.hasBand(back.band));
    if (back.band == band) {
        EXPECT_EQ(back.saved, file);
    } else {
        bool inLimits = false;
        for (int row = 0; row < profile.band(band).rows && !inLimits; ++row) {
            const QString rx = QString::fromLatin1(table.at(band, row).rxFreq.trimmed());
            inLimits = pattern::checkFreqText(profile.band(back.band), rx).accepted;
        }
        EXPECT_TRUE(inLimits) << "went into band " << back.band;
    }
    SCOPED_TRACE("opened with band " + std::to_string(other) + " on show");
    EXPECT_EQ(readBack(profile, file, other, pattern::LineSource::File).message, QString());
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
            // Each table is read back with the band on show as a file or, in
            // turn, as an upload, and opened with each other band on show in
            // turn: the same reader each time, so a few ways keep it cheap.
            int tables = 0;
            const auto readBackWhole = [&] {
                const int other = (band + 1 + tables % (p->bandCount() - 1)) % p->bandCount();
                const pattern::LineSource source =
                    tables++ % 2 ? pattern::LineSource::Radio : pattern::LineSource::File;
                SCOPED_TRACE(source == pattern::LineSource::File ? "opened" : "uploaded");
                expectReadBackWhole(*p, table, band, source, other);
            };
            for (int row = 0; row < b.rows; ++row) {
                table.at(band, row) = brought[size_t(row) % brought.size()];
                table.at(band, row).description.assign("CHAN " + QByteArray::number(row + 1));
            }
            {
                SCOPED_TRACE(where + ", every row another channel");
                readBackWhole();
            }
            // Every row, the guard rows too, copied from channel 1.
            for (const ChannelRecord& first : brought) {
                SCOPED_TRACE(where + ", every row " + first.rxFreq.bytes().toStdString() + " " +
                             std::to_string(first.rxTone));
                for (int row = 0; row < b.rows; ++row) table.at(band, row) = first;
                readBackWhole();
            }
            // Every row copied from a channel 1 at another band's default.
            for (const QByteArray& value : otherBandsDefaults(*p, band)) {
                SCOPED_TRACE(where + ", every row " + value.toStdString());
                ChannelRecord first = pattern::DefaultsFile::createdRecord(b);
                first.rxFreq.assign(value);
                first.txFreq.assign(value);
                for (int row = 0; row < b.rows; ++row) table.at(band, row) = first;
                readBackWhole();
            }
        }
    }
}

} // namespace
