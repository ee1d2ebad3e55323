#pragma once
// A transfer host over a real channel table with the KLX-644 profile: lines go
// out through the data core's writer and come back through its reader, as they
// do in the editor window; download marks are the texts of column 1.

#include "editors/klx644/Klx644Profile.h"
#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/data/ChannelLineReader.h"
#include "editors/pattern/data/EditorProfile.h"
#include "editors/pattern/data/LinesNotRead.h"
#include "editors/pattern/transfer/ChannelTransfer.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <ostream>
#include <vector>

// Readable texts in test failures.
inline void PrintTo(const QByteArray& bytes, std::ostream* os) { *os << '"' << bytes.toStdString() << '"'; }

namespace testsupport {

class TransferTestHost : public pattern::TransferHost {
public:
    // Fills every band's rows with description "CHAN n" (row 1 is "CHAN 1"), 146.5200 on band 0
    // and 450.0000 on the others, tones 63 and mode 1; every band's marks start as "0".
    explicit TransferTestHost(const pattern::EditorProfile& profile = klx644::klx644Profile())
        : profile(profile), table(profile.bandCount(), profile.recordsPerBand) {
        for (int band = 0; band < profile.bandCount(); ++band) {
            marks.emplace_back(profile.bands[band].rows, QStringLiteral("0"));
            for (int row = 0; row < profile.recordsPerBand; ++row) {
                pattern::ChannelRecord& r = table.at(band, row);
                r.description.assign(QStringLiteral("CHAN %1").arg(row + 1).toLatin1());
                const QByteArray freq = band == 0 ? QByteArray("146.5200") : QByteArray("450.0000");
                r.rxFreq.assign(freq);
                r.txFreq.assign(freq);
                r.rxTone = r.txTone = 63;
                r.mode = 1;
            }
        }
    }

    // The default of -2 stands for the current band: with band 1 current, mark(3) sets marks[1][3]
    // to "1".
    void mark(int row, int band = -2) { marks[band == -2 ? currentBandValue : band][row] = QStringLiteral("1"); }

    int currentBand() const override { return currentBandValue; }
    void setCurrentBand(int band) override {
        currentBandValue = band;
        bandSets << band;
        // An upload sets -1 as it begins to hold lines: what the last one
        // stored is no answer for this one.
        if (band == -1) lastRowRead = false;
    }
    // Asking about a band the profile lacks gives 0 rows rather than indexing past its bands.
    int bandRows(int band) const override { return profile.hasBand(band) ? profile.bands[band].rows : 0; }
    int currentRow() const override { return currentRowValue; }
    void setCurrentRow(int row) override { currentRowValue = row; }

    // Keeps the row current at commit time so a test can check where the first row was committed.
    void commitFirstRow() override {
        ++commits;
        rowAtCommit = currentRowValue;
    }
    // The mark is trimmed and parsed as an integer: " 1 " gives true, "2" gives false and "x"
    // gives no answer.
    std::optional<bool> downloadMark(int row) override {
        bool ok = false;
        const int value = marks[currentBandValue][row].trimmed().toInt(&ok);
        if (!ok) return std::nullopt;
        return value == 1;
    }
    std::optional<QByteArray> channelLine(int row) override {
        // With failLines set, no row is logged in linesBuilt.
        if (failLines) return std::nullopt;
        linesBuilt << row;
        return pattern::buildChannelLine(profile, table.at(currentBandValue, row), currentBandValue, row,
                                         pattern::LineTarget::Radio);
    }
    // Every line is logged and passed to onStore before it is read, including banner text the
    // reader may skip.
    void storeReceivedLine(const QByteArray& line) override {
        received << line;
        if (onStore) onStore(line);
        if (!reader) {
            pattern::LineReaderHooks hooks;
            hooks.switchBand = [this](int band) { switchedTo << band; };
            hooks.afterLine = [this](const pattern::LineRead& read) {
                currentBandValue = read.band;
                currentRowValue = read.row;
                // A stored line clears its download mark, so only rows the upload did not fill
                // keep "1".
                if (read.result == pattern::LineReadResult::Stored) marks[currentBandValue][currentRowValue] = "0";
            };
            reader.emplace(profile, table, std::move(hooks));
        }
        reader->read(line);
    }
    // Each upload reads with a reader of its own.
    bool endOfLines() override {
        // With no line since the last end there is no reader, and the answer is the earlier
        // lastRowRead, which is false after setCurrentBand(-1).
        if (reader) {
            reader->finish();
            notRead = reader->notRead();
            lastRowRead = reader->lastRowRead();
            reader.reset();
        }
        return lastRowRead;
    }
    QByteArray radioTypeCommand() override { return radioType; }
    void showProgress(int maximum) override { progress << QStringLiteral("show %1").arg(maximum); }
    void stepProgress() override { ++progressSteps; }
    void hideProgress() override { progress << QStringLiteral("hide"); }

    const pattern::EditorProfile& profile;
    pattern::ChannelTable table;
    std::vector<std::vector<QString>> marks;
    int currentBandValue = 0;
    int currentRowValue = 0;
    int commits = 0;
    int rowAtCommit = -1;
    bool failLines = false;
    QByteArray radioType;
    QList<int> linesBuilt;
    QList<QByteArray> received;
    std::function<void(const QByteArray&)> onStore;
    QList<int> switchedTo;
    // The reader of the upload's lines, from the first of them on.
    std::optional<pattern::ChannelLineReader> reader;
    pattern::LinesNotRead notRead;
    bool lastRowRead = false;
    QList<int> bandSets;
    QStringList progress;
    int progressSteps = 0;
};

} // namespace testsupport
