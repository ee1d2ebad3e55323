#pragma once
// A pattern editor window (see PatternEditorFixture) whose only COM port
// reaches the simulated radio on a pseudo-terminal, chosen in the Com Port
// menu; the virtual clock runs whenever the radio is idle, so pacing and time
// limits pass in a moment.  Links chanmira_simradio.

#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/window/PatternEditorFixture.h"
#include "support/radio/SimulatedRadio.h"

namespace testsupport {

template <const pattern::EditorDefinition& (*Editor)(), int Port>
class RadioEditorFixture : public PatternEditorFixture<Editor> {
protected:
    void SetUp() override {
        ASSERT_TRUE(radio.isValid());
        radio.mapAsOnlyPort(Port);
        this->services.clock.onPump = [this] {
            if (radio.idle()) this->services.clock.tick(100);
        };
        this->openEditor();
        ASSERT_EQ(this->editor->comPortMenu().captions(), QStringList{QStringLiteral("COM%1").arg(Port)});
        this->trigger("mnuCOMList1");
        ASSERT_EQ(this->editor->comPortMenu().portNumber(), Port);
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
            QByteArray line = pattern::MakeLine(profile, r, band, row, pattern::LineTarget::File);
            if (profile.isGuardRow(band, row)) line.replace(0, 3, profile.channelLabel(band, row).toLatin1());
            text += line + "\r\n";
        }
        return text;
    }

    SimulatedRadio radio;
};

} // namespace testsupport
