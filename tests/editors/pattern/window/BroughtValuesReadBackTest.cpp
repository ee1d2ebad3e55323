// Every file the program writes reads back whole, in every editor and band:
// a band holding what a file or a radio brought (frequencies outside every
// band's limits or off the raster, the least and greatest of the band's form,
// a tone and a code on one side, the guard rows alike) is saved, opened in a
// fresh window with that band on show and saved again byte for byte without
// a word, before and after Set Channels to Default copies channel 1 to every
// row; the radio's upload of the copied band, with that band in force, reads
// back the same way.  So does a band copied from a channel 1 inside another
// band's limits, saved and downloaded, with either band on show; where its
// lines are also that other band's first channels, they go there with it on
// show.

#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/ChannelLineGate.h"
#include "editors/pattern/data/FreqCheck.h"
#include "editors/pattern/data/SameLineForm.h"
#include "editors/pattern/window/EveryEditorFixture.h"

#include <algorithm>
#include <optional>
#include <utility>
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

    // Opens `name` in a new window while `shown` shows (`band`, which it was
    // saved from, unless said): it goes into `band` without a message, and
    // Save gives the bytes `file`.
    void expectOpenedWhole(const QString& name, const QByteArray& file, int band, int shown = -1) {
        reopenWindow();
        this->showBand(shown < 0 ? band : shown);
        this->services.messages.shown.clear();
        this->open(name);
        EXPECT_EQ(this->editor->currentBand(), band);
        EXPECT_EQ(this->services.messages.shown, QStringList{});
        EXPECT_EQ(this->saveAs(QStringLiteral("again.chn")), file);
    }

    // The radio's `lines` uploaded into a new window while `shown` is in
    // force: they go into `band`, the upload ends "Transfer Complete", and
    // Save gives the bytes `file`.
    void expectUploadedWhole(const QList<QByteArray>& lines, const QByteArray& file, int band, int shown) {
        reopenWindow();
        this->showBand(shown);
        this->radio.setBehaviour(
            testsupport::SimulatedRadio::Behaviour().uploading("RADIO READY\r\n" + lines.join("\r\n") + "\r\n"));
        this->services.messages.shown.clear();
        this->trigger("mnuUpload");
        EXPECT_EQ(this->editor->currentBand(), band);
        EXPECT_EQ(this->services.messages.shown.last(), this->profile().transfer.upload.complete);
        EXPECT_EQ(this->saveAs(QStringLiteral("uploaded.chn")), file);
    }

    // Where every one of `lines` belongs to `shown` as well, a band of other
    // rows (their frequencies choose it, and it holds each line in its own
    // form), they read whole into it too, as its first channels: with it on
    // show a new window's Open and Upload put them there without a word,
    // its rows after them keep their channels, and what it saves then reads
    // back whole.  The upload never reaches its last row: "Timeout Error".
    void expectReadIntoFirstRows(const QString& name, const QList<QByteArray>& lines, const QByteArray& freq,
                                 int shown) {
        for (const bool uploaded : {false, true}) {
            SCOPED_TRACE(uploaded ? "uploaded" : "opened");
            if (uploaded && !this->profile().band(shown).uploadAllowed) continue;
            reopenWindow();
            this->showBand(shown);
            const pattern::ChannelTable before = this->editor->sheet().table;
            this->services.messages.shown.clear();
            if (uploaded) {
                this->radio.setBehaviour(testsupport::SimulatedRadio::Behaviour().uploading(
                    "RADIO READY\r\n" + lines.join("\r\n") + "\r\n"));
                this->trigger("mnuUpload");
                ASSERT_FALSE(this->services.messages.shown.isEmpty());
                EXPECT_EQ(this->services.messages.shown.takeLast(), this->profile().transfer.upload.timeout);
                const QString bandPrompt = this->profile().band(shown).uploadPrompt;
                this->services.messages.shown.removeAll(bandPrompt.isEmpty() ? this->profile().transfer.uploadPrompt
                                                                             : bandPrompt);
            } else {
                this->open(name);
            }
            EXPECT_EQ(this->editor->currentBand(), shown);
            EXPECT_EQ(this->services.messages.shown, QStringList{});
            const int count = int(lines.size());
            for (const int row : {1, count})
                EXPECT_EQ(this->record(shown, row).rxFreq.trimmed().toDouble(), freq.toDouble()) << row;
            for (int row = count + 1; row <= this->rows(shown); ++row)
                EXPECT_EQ(this->record(shown, row), before.at(shown, row - 1)) << row;
            const QByteArray saved = this->saveAs(QStringLiteral("first-rows.chn"));
            expectOpenedWhole(QStringLiteral("first-rows.chn"), saved, shown);
        }
    }

    // True when `lines`, saved from `band`, are also the first channels of
    // `shown`, a band of other rows or form: every one that names a row
    // belongs to it.
    bool alsoFirstChannelsOf(const QList<QByteArray>& lines, int band, int shown) {
        return patterntest::alsoFirstChannelsOf(this->profile(), lines, band, shown, this->editor->sheet().editorState);
    }

    // True when the two bands have their rows in one line form: their files
    // of like channels differ in nothing but the values.
    bool sameRowsAndForm(int band, int other) {
        return patterntest::sameRowsAndForm(this->profile().band(band), this->profile().band(other));
    }

    bool hasAlikeBand(int band) {
        for (int other = 0; other < this->profile().bandCount(); ++other)
            if (other != band && sameRowsAndForm(band, other)) return true;
        return false;
    }

    // Another band's default in `band`'s form that `band`'s check refuses and
    // the other band's check takes, of a band whose rows or form differ from
    // `band`'s (where they are alike the values tell the band), with that
    // band; nothing when no band has one.
    std::optional<std::pair<QByteArray, int>> valueOfAnotherBand(int band) {
        const pattern::BandProfile& b = this->profile().band(band);
        const auto takes = [&](int other, const QByteArray& value) {
            return pattern::checkFreqText(this->profile().band(other), QString::fromLatin1(value)).accepted;
        };
        for (int source = 0; source < this->profile().bandCount(); ++source) {
            const QByteArray mhz = QByteArray::number(this->profile().band(source).defaultMHz);
            if (source == band || mhz.size() > b.freqDigits - 5) continue;
            const QByteArray value = this->inForm(b, mhz.toInt());
            std::optional<int> holding;
            bool alikeHolds = takes(band, value);
            for (int other = 0; other < this->profile().bandCount(); ++other) {
                if (other == band || !takes(other, value)) continue;
                if (sameRowsAndForm(band, other)) alikeHolds = true;
                if (!holding) holding = other;
            }
            if (holding && !alikeHolds) return std::pair{value, *holding};
        }
        return std::nullopt;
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

// A band whose every row took a channel 1 at another band's value, inside
// that band's limits (a file brought channel 1, Set Channels to Default
// copied it), as the program writes it: saved, and downloaded to the radio.
// The file opened and the radio's lines uploaded, with the band on show and
// with the band of those limits, go back into the band with every line, and
// the upload ends "Transfer Complete"; where the lines are also the first
// channels of the band of those limits, with that band on show they go there
// (expectReadIntoFirstRows).
TYPED_TEST(BroughtValuesReadBack, ABandOfAnotherBandsValuesGoesBackIntoItsBand) {
    for (int band = 0; band < this->profile().bandCount(); ++band) {
        const auto value = this->valueOfAnotherBand(band);
        if (!value) continue;
        const auto& [freq, holding] = *value;
        SCOPED_TRACE(QStringLiteral("band %1 at %2").arg(band).arg(freq).toStdString());
        this->showBand(band);
        pattern::ChannelTable table = this->editor->sheet().table;
        table.at(band, 0).rxFreq.assign(freq);
        table.at(band, 0).txFreq.assign(freq);
        this->writeFile(QStringLiteral("brought.chn"), pattern::ChannelFile::compose(this->profile(), table, band));
        this->open(QStringLiteral("brought.chn"));
        ASSERT_EQ(this->editor->currentBand(), band);
        this->editor->commands().toolbarButtonClick(QStringLiteral("copy"));
        const QByteArray written = this->saveAs(QStringLiteral("written.chn"));
        ASSERT_EQ(this->record(band, 2).rxFreq.trimmed(), freq);

        this->trigger("mnuSelAll");
        this->services.messages.shown.clear();
        const qsizetype before = this->radio.receivedLines().size();
        this->trigger("mnuDownload");
        ASSERT_EQ(this->services.messages.shown.last(), this->profile().transfer.download.complete);
        QList<QByteArray> downloaded = this->radio.receivedLines().sliced(before);
        downloaded.removeIf([](const QByteArray& line) { return !pattern::lineNamesRow(line); });
        ASSERT_EQ(downloaded.size(), this->rows(band));

        // Where another band has the same rows and form, only the band on
        // show tells the two apart.
        std::vector<int> shownBands = {band};
        if (!this->hasAlikeBand(band)) shownBands.push_back(holding);
        for (const int shown : shownBands) {
            SCOPED_TRACE(QStringLiteral("band %1 on show").arg(shown).toStdString());
            if (this->alsoFirstChannelsOf(downloaded + pattern::ChannelFile::splitLines(written), band, shown)) {
                this->expectReadIntoFirstRows(QStringLiteral("written.chn"), downloaded, freq, shown);
                continue;
            }
            this->expectOpenedWhole(QStringLiteral("written.chn"), written, band, shown);
            if (this->profile().band(band).uploadAllowed && this->profile().band(shown).uploadAllowed)
                this->expectUploadedWhole(downloaded, written, band, shown);
        }
    }
}

} // namespace
