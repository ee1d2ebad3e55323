// Every pattern editor's channel files against its own bands: whatever values
// a file or a radio brought into a band, the file the band is saved as reads
// back whole, without a word, into the band it was saved from, with that band
// or another on show, and saves the same bytes again; so does the band once
// every row has taken channel 1, as Set Channels to Default makes them,
// whether channel 1 was outside every band's limits or inside another band's.
// The radio's upload of the same lines goes through the same reader and
// reaches the band's last row.  Lines that are also the first channels of
// another band, whose limits hold their values, go there with that band on
// show: only the user's choice tells the two readings apart.

#include "ModelProfiles.h"
#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/ChannelLineReader.h"
#include "editors/pattern/data/DefaultsFile.h"
#include "editors/pattern/data/FreqCheck.h"
#include "editors/pattern/data/LinesNotRead.h"
#include "editors/pattern/data/SameLineForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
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
// message after them, whether the band's last row was read (an upload then
// ends "Transfer Complete") and that band saved again.
struct ReadBack {
    int band = -1;
    QString message;
    bool lastRowRead = false;
    QByteArray saved;
};

// A new window's table: every row of every band its band's created channel.
ChannelTable freshTable(const EditorProfile& profile) {
    ChannelTable fresh(profile.bandCount(), profile.recordsPerBand);
    for (int band = 0; band < profile.bandCount(); ++band)
        for (int row = 0; row < profile.band(band).rows; ++row)
            fresh.at(band, row) = pattern::DefaultsFile::createdRecord(profile.band(band));
    return fresh;
}

// The file's lines read into a fresh table with `shown` on show: opened, or
// sent by the radio (the same reader, each line without its LF).
ReadBack readBack(const EditorProfile& profile, const QByteArray& file, int shown, pattern::LineSource source) {
    const QList<QByteArray> lines = pattern::ChannelFile::splitLines(file);
    ChannelTable fresh = freshTable(profile);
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
        back.lastRowRead = reader.lastRowRead();
        notRead = reader.notRead();
    }
    const QString label = profile.hasBand(notRead.band) ? profile.band(notRead.band).label : QString();
    back.message = pattern::linesNotReadMessage(notRead, source, label);
    if (profile.hasBand(back.band)) back.saved = pattern::ChannelFile::compose(profile, fresh, back.band);
    return back;
}

// True when `other` holds `band`'s rows of `table` in the same line form:
// the same rows and form (sameRowsAndForm), and tones and codes where
// `band`'s lines carry any (a band without them reads only Off and no code).
bool holdsInTheSameForm(const EditorProfile& profile, const ChannelTable& table, int band, int other) {
    const BandProfile& b = profile.band(band);
    const BandProfile& o = profile.band(other);
    if (!patterntest::sameRowsAndForm(b, o)) return false;
    if (o.carriesTones) return true;
    for (int row = 0; row < b.rows; ++row) {
        const ChannelRecord& r = table.at(band, row);
        if (r.txTone != 63 || r.txCode != 0 || (!profile.isGuardRow(band, row) && (r.rxTone != 63 || r.rxCode != 0)))
            return false;
    }
    return true;
}

// A band's table as the program saves it: the file, and the bands that hold
// its rows in the same line form (`band` among them), whose files of them are
// the same bytes and which no line of the file tells apart, with the one of
// them whose check takes most receive frequencies of the rows (none when no
// check takes one).  Where every line belongs to a band of other rows
// (their frequencies choose it, and it holds each of them in its own form),
// the lines are also that band's first channels: `firstRowsOf`.
struct SavedBand {
    int band;
    QByteArray file;
    std::vector<int> alike;
    std::optional<int> holding;
    std::optional<int> firstRowsOf;
};

std::optional<int> bandWhoseFirstRowsTheyAre(const EditorProfile& profile, const QByteArray& file, int band) {
    const QList<QByteArray> lines = pattern::ChannelFile::splitLines(file);
    for (int other = 0; other < profile.bandCount(); ++other)
        if (patterntest::alsoFirstChannelsOf(profile, lines, band, other)) return other;
    return std::nullopt;
}

SavedBand savedBand(const EditorProfile& profile, const ChannelTable& table, int band) {
    SavedBand saved{band, pattern::ChannelFile::compose(profile, table, band), {}, {}, {}};
    saved.firstRowsOf = bandWhoseFirstRowsTheyAre(profile, saved.file, band);
    for (int other = 0; other < profile.bandCount(); ++other)
        if (holdsInTheSameForm(profile, table, band, other)) saved.alike.push_back(other);
    if (saved.alike.size() == 1) return saved;
    std::map<QByteArray, int> rowsOf; // the rows of each receive frequency
    for (int row = 0; row < profile.band(band).rows; ++row) ++rowsOf[table.at(band, row).rxFreq.trimmed()];
    int most = 0;
    for (const int other : saved.alike) {
        int taken = 0;
        for (const auto& [rx, rows] : rowsOf)
            if (pattern::checkFreqText(profile.band(other), QString::fromLatin1(rx)).accepted) taken += rows;
        if (taken > most) {
            saved.holding = other;
            most = taken;
        }
    }
    return saved;
}

// The band the saved file goes back into with `shown` on show (unless its
// lines are the first channels of that band): its own, whatever other band's
// limits hold its values or whichever is shown.  Only where other bands'
// files of the same rows are the same bytes do its values tell: the one of
// them whose check takes most of them; where none takes one, the one on
// show.  Nothing when even these leave two of them alike: it goes into one
// of them.
std::optional<int> bandReadBackInto(const SavedBand& saved, int shown) {
    if (saved.alike.size() == 1) return saved.band;
    if (saved.holding) return saved.holding;
    if (std::find(saved.alike.begin(), saved.alike.end(), shown) != saved.alike.end()) return shown;
    return std::nullopt;
}

// The saved file read into the band on show whose first channels its lines
// are too: every line read, without a word; the band's rows after them keep
// their channels, and the band then saves a file that reads back whole.
// Sent by the radio, it never reaches the band's last row: the upload ends
// "Timeout Error".
void expectReadIntoFirstRows(const EditorProfile& profile, const SavedBand& saved, const ReadBack& back,
                             pattern::LineSource source) {
    EXPECT_EQ(back.message, QString());
    const ChannelTable fresh = freshTable(profile);
    const qsizetype lines = pattern::ChannelFile::splitLines(saved.file).size();
    const QList<QByteArray> kept = pattern::ChannelFile::splitLines(back.saved).sliced(lines);
    EXPECT_EQ(kept,
              pattern::ChannelFile::splitLines(pattern::ChannelFile::compose(profile, fresh, back.band)).sliced(lines));
    const ReadBack again = readBack(profile, back.saved, back.band, pattern::LineSource::File);
    EXPECT_EQ(again.band, back.band);
    EXPECT_EQ(again.message, QString());
    EXPECT_EQ(again.saved, back.saved);
    if (source == pattern::LineSource::Radio) {
        EXPECT_FALSE(back.lastRowRead);
    }
}

// The saved file read back with `shown` on show, opened or sent by the radio
// as `source` says: every line read, without a word, into the band it was
// saved from (bandReadBackInto), which saves the same bytes; sent by the
// radio, it reaches that band's last row, and the upload ends "Transfer
// Complete".  With the band on show whose first channels its lines are too,
// into that band's first rows (expectReadIntoFirstRows).
void expectReadBackWhole(const EditorProfile& profile, const SavedBand& saved, pattern::LineSource source, int shown) {
    SCOPED_TRACE(std::string(source == pattern::LineSource::File ? "opened" : "uploaded") + " with band " +
                 std::to_string(shown) + " on show");
    const ReadBack back = readBack(profile, saved.file, shown, source);
    if (saved.firstRowsOf == shown) {
        EXPECT_EQ(back.band, shown);
        expectReadIntoFirstRows(profile, saved, back, source);
        return;
    }
    EXPECT_EQ(back.message, QString());
    if (const std::optional<int> into = bandReadBackInto(saved, shown)) {
        EXPECT_EQ(back.band, *into);
    } else {
        EXPECT_NE(std::find(saved.alike.begin(), saved.alike.end(), back.band), saved.alike.end()) << back.band;
    }
    EXPECT_EQ(back.saved, saved.file);
    if (source == pattern::LineSource::Radio) {
        EXPECT_TRUE(back.lastRowRead);
    }
}

// The band other than `band` whose check takes `value`; -1 when none does.
int bandWhoseLimitsHold(const EditorProfile& profile, int band, const QByteArray& value) {
    for (int other = 0; other < profile.bandCount(); ++other)
        if (other != band && pattern::checkFreqText(profile.band(other), QString::fromLatin1(value)).accepted)
            return other;
    return -1;
}

TEST(ProfileFiles, EveryBandHoldingChannelsNoCheckTakesReadsBackWhole) {
    constexpr pattern::LineSource kSources[] = {pattern::LineSource::File, pattern::LineSource::Radio};
    for (const catalogue::ModelInfo& model : catalogue::kModels) {
        const EditorProfile* p = chanmira::profileOf(model.model);
        if (!p) continue;
        for (int band = 0; band < p->bandCount(); ++band) {
            const BandProfile& b = p->band(band);
            const std::vector<ChannelRecord> brought = broughtChannels(b);
            const std::string where = std::string(model.key) + ", " + b.label.toStdString();
            ChannelTable table(p->bandCount(), p->recordsPerBand);
            // Each table is read back as a file with one band on show and as
            // an upload with another in force: the band itself and each other
            // band in turn, so a few ways keep it cheap.
            int tables = 0;
            const auto readBackWhole = [&] {
                const int other = (band + 1 + tables % (p->bandCount() - 1)) % p->bandCount();
                const bool fileOnOwnBand = tables++ % 2 == 0;
                const SavedBand saved = savedBand(*p, table, band);
                expectReadBackWhole(*p, saved, kSources[0], fileOnOwnBand ? band : other);
                expectReadBackWhole(*p, saved, kSources[1], fileOnOwnBand ? other : band);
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
            // Every row copied from a channel 1 at another band's default,
            // which that band's limits may hold: opened and uploaded, with
            // this band on show and with that one.
            for (const QByteArray& value : otherBandsDefaults(*p, band)) {
                SCOPED_TRACE(where + ", every row " + value.toStdString());
                ChannelRecord first = pattern::DefaultsFile::createdRecord(b);
                first.rxFreq.assign(value);
                first.txFreq.assign(value);
                for (int row = 0; row < b.rows; ++row) table.at(band, row) = first;
                const int holding = bandWhoseLimitsHold(*p, band, value);
                const SavedBand saved = savedBand(*p, table, band);
                for (const pattern::LineSource source : kSources)
                    for (const int shown : {band, holding >= 0 ? holding : (band + 1) % p->bandCount()})
                        expectReadBackWhole(*p, saved, source, shown);
            }
        }
    }
}

} // namespace
