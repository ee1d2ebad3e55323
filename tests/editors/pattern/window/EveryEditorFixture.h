#pragma once
// A pattern editor window on the simulated radio (RadioEditorFixture), with
// what the tests that run over every pattern editor share: snapshots of every
// record and cell, the channels an older file or a radio may hold, and the
// ways a user looks at a channel without changing it.

#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/FreqCheck.h"
#include "editors/pattern/data/GridRules.h"
#include "editors/pattern/window/EveryPatternEditor.h"
#include "editors/pattern/window/RadioEditorFixture.h"
#include "support/WidgetChecks.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace testsupport {

constexpr int kEveryEditorPort = 8;

// How a user looks at a channel, changing nothing: a click on its row, on
// its receive or transmit code cell (the in-place editor laid over the code),
// Down from the receive code of the row above, or a click on the row and then
// into the side panel's receive or transmit code box, left with Tab.
enum class Look { Row, RxCodeCell, TxCodeCell, DownOntoRxCode, RxCodeBox, TxCodeBox };

struct Glance {
    int row;
    Look how;
};

template <class Editor>
class EveryEditorFixture : public Editor {
protected:
    const pattern::EditorProfile& profile() { return this->editor->profile(); }
    int rows(int band) { return this->editor->bandRows(band); }
    bool takesTones(int band) { return profile().band(band).carriesTones; }

    // Every record and every cell of every band.
    struct Snapshot {
        std::vector<pattern::ChannelRecord> records;
        std::vector<QString> cells;
    };
    // The place of (band, row) in a snapshot's records.
    int recordIndex(int band, int row) {
        int index = 0;
        for (int b = 0; b < band; ++b) index += rows(b);
        return index + row - 1;
    }
    Snapshot snapshot() {
        Snapshot s;
        for (int b = 0; b < profile().bandCount(); ++b)
            for (int r = 1; r <= rows(b); ++r) {
                s.records.push_back(this->record(b, r));
                for (int c = 1; c <= pattern::kColumnCount; ++c) s.cells.push_back(this->cell(b, r, c));
            }
        return s;
    }
    // What differs from `before`, one entry per record or cell.
    QStringList changesSince(const Snapshot& before) {
        const Snapshot now = snapshot();
        QStringList changes;
        size_t record = 0, cell = 0;
        for (int b = 0; b < profile().bandCount(); ++b)
            for (int r = 1; r <= rows(b); ++r) {
                if (!(now.records[record] == before.records[record]))
                    changes << QStringLiteral("band %1 record of row %2").arg(b).arg(r);
                ++record;
                for (int c = 1; c <= pattern::kColumnCount; ++c, ++cell)
                    if (now.cells[cell] != before.cells[cell])
                        changes << QStringLiteral("band %1 cell (%2, %3): \"%4\" became \"%5\"")
                                       .arg(b)
                                       .arg(r)
                                       .arg(c)
                                       .arg(before.cells[cell], now.cells[cell]);
            }
        return changes;
    }

    // A channel of an older file or of the radio: a receive tone and a
    // receive code together, narrow.  A band without tones has neither.
    void toneAndCode(pattern::ChannelRecord& r, int band) {
        if (takesTones(band)) {
            r.rxTone = 4; // 82.5, "05" in a line
            r.rxCode = 023;
        }
        r.mode = 0;
    }
    // The shown band's table with channels 1, 2 and 5 as toneAndCode makes
    // them, written as that band's channel file `name`.
    QByteArray writeOlderFile(int band, const QString& name) {
        pattern::ChannelTable table = this->editor->sheet().table;
        for (int row : {0, 1, 4}) toneAndCode(table.at(band, row), band);
        const QByteArray bytes = pattern::ChannelFile::compose(profile(), table, band);
        this->writeFile(name, bytes);
        return bytes;
    }
    // Another band than `band`: the one shown while a file or an upload has to choose.
    int otherBand(int band) { return (band + 1) % profile().bandCount(); }

    // The lowest and the highest frequency on the raster that the band's
    // check accepts as it stands, found by the check itself.
    static std::pair<QString, QString> edgesOf(const pattern::BandProfile& b) {
        const auto text = [&](int tenthKHz) {
            return pattern::formatFreq(
                QStringLiteral("%1.%2").arg(tenthKHz / 10000).arg(tenthKHz % 10000, 4, 10, QLatin1Char('0')),
                b.freqDigits - 5);
        };
        const auto accepted = [&](int tenthKHz) { return pattern::checkFreqText(b, text(tenthKHz)).accepted; };
        int low = (b.lowMHz - 1) * 10000;
        while (!accepted(low)) low += 25;
        int high = (b.highMHz + 1) * 10000;
        while (!accepted(high)) high -= 25;
        return {text(low), text(high)};
    }

    // `mhz` and `tenthKHz` as a text of the band's form: "180.0000", "56.0000".
    static QByteArray inForm(const pattern::BandProfile& b, int mhz, int tenthKHz = 0) {
        return QByteArray::number(mhz).rightJustified(b.freqDigits - 5, '0') + '.' +
               QByteArray::number(tenthKHz).rightJustified(4, '0');
    }
    // The whole MHz next below and next above the band, in its form, that no
    // band's entry check accepts: channels only a radio holds.
    std::pair<QByteArray, QByteArray> outsideEveryBand(int band) {
        const pattern::BandProfile& b = profile().band(band);
        const auto noBandTakes = [&](int mhz) {
            for (int other = 0; other < profile().bandCount(); ++other)
                if (pattern::checkFreqText(profile().band(other), QString::fromLatin1(inForm(b, mhz))).accepted)
                    return false;
            return true;
        };
        int below = b.lowMHz - 1;
        while (!noBandTakes(below)) --below;
        int above = b.highMHz + 1;
        while (!noBandTakes(above)) ++above;
        return {inForm(b, below), inForm(b, above)};
    }
    // What a radio sends for `band`: its rows from `records`, guard rows as
    // "GD1" and "GD2", after a banner.
    QByteArray radioText(int band, const std::vector<pattern::ChannelRecord>& records) {
        QByteArray text = "RADIO READY\r\n";
        for (int row = 0; row < int(records.size()); ++row) {
            QByteArray line =
                pattern::buildChannelLine(profile(), records[size_t(row)], band, row, pattern::LineTarget::File);
            if (profile().isGuardRow(band, row)) line.replace(0, 3, profile().channelLabel(band, row).toLatin1());
            text += line + "\r\n";
        }
        return text;
    }
    // Channels 1 to 4 as an older file or a radio may hold them: a tone and a
    // code together on the receive side (channels 1 and 2), on the transmit
    // side (3), on both (4).
    std::vector<pattern::ChannelRecord> tonesBesideCodes(int band) {
        std::vector<pattern::ChannelRecord> records;
        for (int row = 1; row <= this->rows(band); ++row) records.push_back(this->record(band, row));
        const auto set = [&](int row, qint16 rxTone, qint16 rxCode, qint16 txTone, qint16 txCode) {
            pattern::ChannelRecord& r = records[size_t(row - 1)];
            r.rxTone = rxTone;
            r.rxCode = rxCode;
            r.txTone = txTone;
            r.txCode = txCode;
        };
        set(1, 11, 023, 63, 0); // "CTCSS: 12RX 64TX DPL: 023RX 000TX"
        set(2, 11, 023, 63, 0);
        set(3, 63, 0, 29, 0456); // "CTCSS: 64RX 30TX DPL: 000RX 456TX"
        set(4, 4, 0712, 6, 0123);
        return records;
    }
    // Looks at the channels of the shown band in the order given.
    void lookAt(std::initializer_list<Glance> glances) {
        const auto& boxes = this->panel().boxes();
        for (const Glance& g : glances) {
            switch (g.how) {
            case Look::Row: this->goTo(g.row, pattern::kColDescription); break;
            case Look::RxCodeCell: this->goTo(g.row, pattern::kColRxCode); break;
            case Look::TxCodeCell: this->goTo(g.row, pattern::kColTxCode); break;
            case Look::DownOntoRxCode:
                this->goTo(g.row - 1, pattern::kColRxCode);
                QTest::keyClick(&this->marker(), Qt::Key_Down);
                break;
            case Look::RxCodeBox:
            case Look::TxCodeBox: {
                this->goTo(g.row, pattern::kColDescription);
                platform::TextBox* code = g.how == Look::RxCodeBox ? boxes.rxCodeBox : boxes.txCodeBox;
                if (!code->isVisible()) break; // a band that shows no codes
                QTest::mouseClick(code, Qt::LeftButton);
                EXPECT_TRUE(this->focused(code));
                this->leave(code);
                break;
            }
            }
            ASSERT_EQ(this->grid(this->editor->currentBand()).currentRow(), g.row);
        }
    }

    // The band shown while an upload into `band` is made: another one, as
    // the upload chooses its band.
    int shownForUploadInto(int band) {
        int shown = band;
        do shown = otherBand(shown);
        while (!profile().band(shown).uploadAllowed);
        return shown;
    }
};

template <const pattern::EditorDefinition& (*Editor)()>
using EveryEditorOn = RadioEditorFixture<Editor, kEveryEditorPort>;
using EveryEditorTypes = EveryPatternEditor<EveryEditorOn>;

} // namespace testsupport
