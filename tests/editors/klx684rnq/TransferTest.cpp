// KLX-684RNQ transfers through the window against the simulated radio on a
// pseudo-terminal, with a virtual clock: guard rows go out in their own line
// form, an answer read only once the time limit has passed is a time-out, and
// an upload is complete only when its last line fills the band's last row.

#include "Klx684RnqFixture.h"
#include "editors/klx684rnq/Klx684RnqProfile.h"
#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/window/LateAnswer.h"
#include "editors/pattern/window/RadioEditorFixture.h"
#include "support/radio/RadioText.h"

using klx684rnqtest::kVhf;
using klx684rnqtest::kVlo;
using testsupport::SimulatedRadio;

namespace {

constexpr int kTransferPort = 7;
using testsupport::kEndLine;

class Klx684RnqTransfer : public testsupport::RadioEditorFixture<klx684rnq::klx684RnqEditor, kTransferPort> {
protected:
    // What a radio sends for rows 1 to `rows` of a band, each line with CR LF:
    // the lines in the radio's own form (guard rows' too), scan lists 2 and 3.
    static QByteArray bandText(int band, const QByteArray& freq, int rows) {
        QByteArray text = "KLX-684RNQ READY\r\n";
        for (int row = 0; row < rows; ++row)
            text += pattern::buildChannelLine(klx684rnq::klx684RnqProfile(), sentRecord(row, freq, 0b00110), band, row,
                                              pattern::LineTarget::Radio) +
                    "\r\n";
        return text;
    }
};

TEST_F(Klx684RnqTransfer, DownloadSendsAMarkedGuardRowInItsOwnForm) {
    switchBand(kVlo);
    goTo(7, 4);
    record(kVlo, 201).scanBits = 0b00101;
    record(kVlo, 201).mode = 0;
    setMark(kVlo, 3);
    setMark(kVlo, 201);
    trigger("mnuDownload");

    const QList<QByteArray> lines = radio.receivedLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QByteArray("dl"));
    EXPECT_EQ(lines[1], "003 CHAN 3     41.0000RX  41.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  ");
    EXPECT_EQ(lines[2], "201 CHAN 201   41.0000RX  41.0000TX CTCSS: 64TX DPL: 000TX 1_3__ N");
    EXPECT_EQ(lines[3], kEndLine);
    EXPECT_EQ(services.messages.shown, QStringList{"Transfer Complete"});
    EXPECT_EQ(grid(kVlo).currentRow(), 7);
    EXPECT_EQ(editor->currentRow(), 6);
    EXPECT_FALSE(editor->transfer().serialPort().portOpen());
}

TEST_F(Klx684RnqTransfer, AnAnswerReadFirstInThePollThatPassesTheLimitIsATimeout) {
    // The radio answers once the PC has waited 5 whole seconds (still in time)
    // or more (the poll that reads the answer also passes the limit).
    struct Case {
        bool upload; // the answer is the LF of the last guard line, else an ENQ
        bool late;
        const char* message;
    };
    const Case cases[] = {
        {false, false, "Transfer Complete"},
        {false, true, "Timeout Error"},
        {true, true, "Timeout Error"}, // before the upload in time, which fills GD2
        {true, false, "Transfer Complete"},
    };
    const QByteArray vlo = bandText(kVlo, "33.5000", 202);
    const qsizetype gd2 = vlo.lastIndexOf("202 UP 202");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message + std::string(c.upload ? " upload" : " download"));
        services.messages.shown.clear();
        qint64 waitedFrom = -1;
        bool answered = false;
        // True once the PC waits for the answer the radio holds back.
        const std::function<bool()> linesTaken = testsupport::uploadedLinesTaken(radio, 201);
        const auto waiting = [&] { return c.upload ? linesTaken() : radio.heldAnswers() > 0; };
        services.clock.onPump = [&] {
            if (!radio.idle()) return;
            if (waitedFrom < 0 && waiting()) waitedFrom = services.clock.nowSeconds();
            if (waitedFrom < 0 && c.upload) return; // the lines read are taken before time passes
            services.clock.tick(100);
            if (waitedFrom < 0 || answered) return;
            const qint64 waited = services.clock.nowSeconds() - waitedFrom;
            if (waited > 5 || (!c.late && waited == 5)) {
                answered = true;
                if (c.upload)
                    radio.send(vlo.mid(gd2));
                else
                    radio.releaseAnswers();
                testsupport::waitUntilReadable(radio);
            }
        };
        if (c.upload) {
            radio.setBehaviour(SimulatedRadio::Behaviour().uploading(vlo.left(gd2)));
            trigger("mnuUpload");
            EXPECT_EQ(cell(kVlo, 202, 4), c.late ? QStringLiteral("CHAN 202") : QStringLiteral("UP 202"));
        } else {
            radio.setBehaviour(SimulatedRadio::Behaviour().holding());
            editor->channelGrid().markAllRows(0);
            setMark(kVhf, 4);
            trigger("mnuDownload");
        }
        EXPECT_EQ(services.messages.shown.value(c.upload ? 1 : 0), QLatin1String(c.message));
        EXPECT_TRUE(answered);
        EXPECT_FALSE(editor->transfer().serialPort().portOpen());
        radio.setBehaviour({});
        radio.releaseAnswers();
        (void)radio.received();
    }
}

TEST_F(Klx684RnqTransfer, VloUploadIsCompleteOnlyWithBothGuardLines) {
    struct Case {
        int rows;
        const char* message;
    };
    for (const Case c : {Case{202, "Transfer Complete"}, Case{200, "Timeout Error"}}) {
        SCOPED_TRACE(c.rows);
        services.messages.shown.clear();
        radio.setBehaviour(SimulatedRadio::Behaviour().uploading(bandText(kVlo, "33.5000", c.rows)));
        trigger("mnuUpload");
        EXPECT_EQ(services.messages.shown,
                  (QStringList{"Press ENTER on KLX-644\rto start Upload", QLatin1String(c.message)}));
        EXPECT_EQ(editor->currentBand(), kVlo);
        EXPECT_EQ(cell(kVlo, 200, 6), QStringLiteral("33.5000  "));
        EXPECT_EQ(cell(kVlo, 200, 4), QStringLiteral("UP 200"));
        EXPECT_EQ(cell(kVlo, 200, 3), QStringLiteral("_23__ "));
        (void)radio.received();
    }
    // The complete upload filled the guard rows with their scan lists.
    EXPECT_EQ(cell(kVlo, 201, 4), QStringLiteral("UP 201"));
    EXPECT_EQ(cell(kVlo, 202, 3), QStringLiteral("_23__ "));
    EXPECT_EQ(record(kVlo, 202).scanBits, 0b00110);
    EXPECT_EQ(cell(kVlo, 202, 2), QStringLiteral("GD2"));
}

TEST_F(Klx684RnqTransfer, UploadOfVhfLinesWhileVloIsShownFillsTheVhfBand) {
    switchBand(kVlo);
    radio.setBehaviour(SimulatedRadio::Behaviour().uploading(bandText(kVhf, "146.5200", 200)));
    trigger("mnuUpload");
    EXPECT_EQ(services.messages.shown.value(1), QStringLiteral("Transfer Complete"));
    EXPECT_EQ(editor->currentBand(), kVhf);
    EXPECT_TRUE(editor->bandOption(kVhf)->isChecked());
    EXPECT_TRUE(grid(kVhf).isVisible());
    EXPECT_EQ(cell(kVhf, 200, 4), QStringLiteral("UP 200"));
    EXPECT_EQ(cell(kVhf, 200, 6), QStringLiteral("146.5200 "));
    EXPECT_EQ(cell(kVlo, 1, 4), QStringLiteral("CHAN 1"));
}

TEST_F(Klx684RnqTransfer, UploadWithARefusedPortNumberSaysSo) {
    // A port held open elsewhere refuses a new port number.
    ASSERT_TRUE(editor->transfer().serialPort().setCommPort(kTransferPort));
    ASSERT_TRUE(editor->transfer().serialPort().setPortOpen(true));
    trigger("mnuUpload");
    EXPECT_EQ(services.messages.shown, QStringList{"Upload:\r\nOpening COM port Error"});
    EXPECT_TRUE(radio.received().isEmpty());
    editor->transfer().serialPort().setPortOpen(false);
}

} // namespace
