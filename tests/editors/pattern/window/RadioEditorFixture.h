#pragma once
// A pattern editor window (see PatternEditorFixture) whose only COM port
// reaches the simulated radio on a pseudo-terminal, chosen in the Com Port
// menu; the virtual clock runs whenever the radio is idle, so pacing and time
// limits pass in a moment.  An idle radio says nothing until the editor sends
// again, so each pump lets a whole second pass: the limits are whole seconds,
// and the transfer still waits on the line a moment at every pump.  Links
// chanmira_simradio.

#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/window/PatternEditorFixture.h"
#include "support/radio/SimulatedRadio.h"

#include <string_view>

namespace testsupport {

template <const pattern::EditorDefinition& (*Editor)(), int Port>
class RadioEditorFixture : public PatternEditorFixture<Editor> {
protected:
    void SetUp() override {
        ASSERT_TRUE(radio.isValid());
        radio.mapAsOnlyPort(Port);
        this->services.clock.onPump = [this] {
            if (radio.idle()) this->services.clock.tick(1000);
        };
        this->openEditor();
        ASSERT_EQ(this->editor->transfer().comPortMenu().captions(), QStringList{QStringLiteral("COM%1").arg(Port)});
        this->trigger("mnuCOMList1");
        ASSERT_EQ(this->editor->transfer().comPortMenu().portNumber(), Port);
    }

    // The channel a radio sends for row `row` (0-based): "UP <n>", `freq` on
    // both sides, Off tones, the scan lists of `scanBits`.
    static pattern::ChannelRecord sentRecord(int row, const QByteArray& freq, int scanBits) {
        pattern::ChannelRecord r;
        r.description.assign("UP " + QByteArray::number(row + 1));
        r.rxFreq.assign(freq);
        r.txFreq.assign(freq);
        r.rxTone = r.txTone = 63;
        r.scanBits = scanBits;
        return r;
    }

    // What a radio sends for the first `rows` rows of `band` after a banner:
    // each row's line with CR LF (see sentRecord, scan list 3), the guard
    // rows' lines beginning "GD1" and "GD2".
    static QByteArray bandText(int band, const QByteArray& freq, int rows) {
        const pattern::EditorProfile& profile = *Editor().profile;
        QByteArray text = "RADIO READY\r\n";
        for (int row = 0; row < rows; ++row) {
            const pattern::ChannelRecord r = sentRecord(row, freq, 4);
            QByteArray line = pattern::buildChannelLine(profile, r, band, row, pattern::LineTarget::File);
            if (profile.isGuardRow(band, row)) line.replace(0, 3, profile.channelLabel(band, row).toLatin1());
            text += line + "\r\n";
        }
        return text;
    }

    // A whole `band` uploaded after `chatterLines` lines of prompt or echo
    // ("RADIO READY 01", ...) in place of the banner: those lines cost no
    // channel up to 211 of them, and the 212th ends the upload with
    // "Communication Error" before any channel is read.
    void expectChatterBeforeTheFirstLineCostsNoChannel(int band, const QByteArray& freq) {
        const int rows = Editor().profile->band(band).rows;
        QByteArray channels = bandText(band, freq, rows);
        channels.remove(0, channels.indexOf('\n') + 1);
        struct Case {
            int chatterLines;
            const char* message;
        };
        const Case cases[] = {{15, "Transfer Complete"}, {211, "Transfer Complete"}, {212, "Communication Error"}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.chatterLines);
            for (int row = 1; row <= rows; ++row) this->record(band, row).description.assign("OLD");
            // The shown row shows its record too, or the upload would store what its cells still show.
            this->editor->channelGrid().showRecordInRow(0);
            QByteArray text;
            for (int i = 1; i <= c.chatterLines; ++i)
                text += QByteArrayLiteral("RADIO READY ") + QByteArray::number(i) + "\r\n";
            radio.setBehaviour(SimulatedRadio::Behaviour().uploading(text + channels));
            this->services.messages.shown.clear();
            this->trigger("mnuUpload");
            EXPECT_EQ(this->services.messages.shown.value(1), QLatin1String(c.message));
            const bool complete = c.message == std::string_view("Transfer Complete");
            EXPECT_EQ(this->record(band, 1).description.trimmed(), complete ? QByteArray("UP 1") : QByteArray("OLD"));
            EXPECT_EQ(this->record(band, rows).description.trimmed(),
                      complete ? "UP " + QByteArray::number(rows) : QByteArray("OLD"));
            EXPECT_FALSE(this->editor->transfer().serialPort().portOpen());
        }
    }

    SimulatedRadio radio;
};

} // namespace testsupport
