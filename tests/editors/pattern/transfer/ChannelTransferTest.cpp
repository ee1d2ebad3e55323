// The transfers against a simulated radio on a real pseudo-terminal (the real
// serial control runs), with the clock injected: virtual time passes only while
// the line is quiet, so 5-second limits run in milliseconds.  The failures a
// real line cannot produce on demand run against the in-memory control.
#include "editors/pattern/transfer/ChannelTransfer.h"

#include "TransferTestHost.h"
#include "editors/klx644/Klx644Profile.h"
#include "editors/klx664/Klx664Profile.h"
#include "platform/serial/QtSerialControl.h"
#include "support/FakeServices.h"
#include "support/radio/FakeSerialControl.h"
#include "support/radio/RadioText.h"
#include "support/radio/SimulatedRadio.h"

#include <gtest/gtest.h>

using pattern::downloadToRadio;
using pattern::TransferStyle;
using pattern::uploadFromRadio;
using testsupport::FakeSerialControl;
using testsupport::ScopedFakeServices;
using testsupport::SimulatedRadio;
using testsupport::TransferTestHost;

namespace {

// The port number the simulated radio is mapped to and every transfer is asked to open.
constexpr int kPort = 4;
using testsupport::kEndLine;
const QByteArray kPacedTime = "dl\r"; // 3 characters, 350 ms each

// The line a radio would send for row `row` (0-based) of band 0: from the
// guard rows GD1 and GD2 on, in the guard rows' shorter form.
QByteArray radioLine(int row) {
    // channelLine puts a row's label and description into these templates. The guard template
    // carries only the TX tone and code and has no scan field.
    static const QByteArray channel = "001 RADIO 1   147.0000RX 147.6000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK N";
    static const QByteArray guard = "201 RADIO 201 147.0000RX 147.6000TX CTCSS: 64TX DPL: 000TX N";
    const QByteArray label = row == 200 ? "GD1" : row == 201 ? "GD2" : testsupport::channelNumber(row);
    return testsupport::channelLine(row >= 200 ? guard : channel, label, "RADIO " + QByteArray::number(row + 1));
}

// A whole band 0 as the radio sends it: rows "001" to "200", then GD1 and GD2.
QByteArray wholeBand0() {
    QByteArray text;
    // Every line ends in CR LF. The upload tests rely on the CR staying part of the stored line.
    for (int row = 0; row < 202; ++row) text += radioLine(row) + "\r\n";
    return text;
}

// Runs the real serial control against the simulated radio. Virtual time moves 100 ms per event
// pump, and only while the radio is idle, so a 5-second limit passes in a few milliseconds of real
// time.
class TransferOnLine : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(radio.isValid());
        radio.mapTo(kPort);
        // The test's own hook runs first, so it can release answers, hang up or send lines before
        // the idle check decides whether the clock moves.
        services.clock.onPump = [this] {
            if (onPump) onPump();
            if (radio.idle()) services.clock.tick(100);
        };
        // For each message shown, records whether the port is still open and the virtual time.
        // Tests use these to check that the port closes only after the message and to measure
        // waits.
        services.messages.onShow = [this](const QString&) {
            portOpenDuringMessage << comm.portOpen();
            messageAtMs << services.clock.elapsedMs;
        };
    }
    QStringList messages() const { return services.messages.shown; }

    ScopedFakeServices services;
    SimulatedRadio radio;
    platform::QtSerialControl comm;
    TransferTestHost host;
    std::function<void()> onPump;
    QList<bool> portOpenDuringMessage;
    QList<qint64> messageAtMs;
};

// Marked rows 2 and 6 (0-based) go out as "003" and "007", each 76 characters then a CR, after
// "dl\r" and before the end line. The host's current row is at 0 for its one commit and ends at 2.
TEST_F(TransferOnLine, DownloadSendsTheMarkedRowsEachAwaitingEnqThenTheEndLine) {
    host.currentRowValue = 9;
    host.mark(2);
    host.mark(6);
    downloadToRadio(comm, host, kPort);

    const QByteArray row3 = "003 CHAN 3    146.5200RX 146.5200TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  ";
    // The length is checked first, so a changed layout fails here rather than in the long
    // comparison of the whole stream.
    ASSERT_EQ(row3.size(), 76);
    const QByteArray row7 = "007 CHAN 7    146.5200RX 146.5200TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  ";
    EXPECT_EQ(radio.received(), "dl\r" + row3 + "\r" + row7 + "\r" + kEndLine + "\r");
    EXPECT_EQ(messages(), QStringList{"Transfer Complete"});
    EXPECT_EQ(portOpenDuringMessage, QList<bool>{true}) << "the port closes after the message";
    EXPECT_FALSE(comm.portOpen());
    EXPECT_EQ(host.currentRowValue, 2);
    EXPECT_EQ(host.commits, 1);
    EXPECT_EQ(host.rowAtCommit, 0);
    EXPECT_EQ(host.linesBuilt, (QList<int>{2, 6}));
    // "dl" CR paced, then the lines without pauses.
    ASSERT_GE(services.clock.sleeps.size(), 3);
    // The three 350 ms pauses are for 'd', 'l' and CR. Each later pause, one per character of the
    // lines, is 0.
    EXPECT_EQ(services.clock.sleeps.mid(0, 3), (QList<int>{350, 350, 350}));
    for (int pause : services.clock.sleeps.mid(3)) EXPECT_EQ(pause, 0);
}

// With no row marked, "dl\r" still goes out before the message. The port is still open while the
// message shows, and the current row becomes 0.
TEST_F(TransferOnLine, DownloadWithNoMarkedRowStillSendsTheCommand) {
    host.currentRowValue = 5;
    downloadToRadio(comm, host, kPort);
    EXPECT_EQ(radio.received(), QByteArray("dl\r"));
    EXPECT_EQ(messages(), QStringList{"No channels selected for Download!"});
    EXPECT_EQ(portOpenDuringMessage, QList<bool>{true});
    EXPECT_FALSE(comm.portOpen());
    EXPECT_EQ(host.currentRowValue, 0);
}

// In band 1 the first digits of the two frequencies swap: RX 450.0000 and TX 512.0000 go out as
// 550.0000 and 412.0000.
TEST_F(TransferOnLine, DownloadFromBand1SendsTheRadioFormWithExchangedFirstDigits) {
    host.currentBandValue = 1;
    host.table.at(1, 0).rxFreq.assign("450.0000");
    host.table.at(1, 0).txFreq.assign("512.0000");
    host.mark(0);
    downloadToRadio(comm, host, kPort);
    const QList<QByteArray> lines = radio.receivedLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], "001 CHAN 1    550.0000RX 412.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  ");
    EXPECT_EQ(lines[2], kEndLine);
    EXPECT_EQ(messages(), QStringList{"Transfer Complete"});
}

// Only "dl" and the line of row 4 ("005") reach the radio, with no end line after them. The
// message comes after more than 5 and at most 6 virtual seconds.
TEST_F(TransferOnLine, SilentRadioTimesOutAfterFiveToSixSecondsWithoutTheEndLine) {
    radio.setBehaviour(SimulatedRadio::Behaviour().silent());
    host.mark(4);
    host.mark(8);
    downloadToRadio(comm, host, kPort);
    const QList<QByteArray> lines = radio.receivedLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith("005 "));
    EXPECT_EQ(messages(), QStringList{"Timeout Error"});
    EXPECT_FALSE(comm.portOpen());
    EXPECT_EQ(host.currentRowValue, 4);
    // Subtracting 3 * 350 removes the paced "dl\r". The line's own characters pause 0 ms, so what
    // remains is measured from when the line went out.
    const qint64 waited = messageAtMs.value(0) - 3 * 350;
    EXPECT_GT(waited, 5000);
    EXPECT_LE(waited, 6000);
}

// Held answers are released at a set time after the line. A release at 5.5 s still completes,
// while one at 6.5 s times out, which shows the limit counts whole seconds.
TEST_F(TransferOnLine, AnAnswerCountsUntilTheWholeSecondLimitPasses) {
    struct Case {
        qint64 answerAfterMs; // after the line went out
        const char* message;
    };
    for (const Case c :
         {Case{4000, "Transfer Complete"}, Case{5500, "Transfer Complete"}, Case{6500, "Timeout Error"}}) {
        SCOPED_TRACE(c.answerAfterMs);
        services.messages.shown.clear();
        // The virtual clock restarts for each case, so releaseAt is measured from the same zero
        // every time.
        services.clock.elapsedMs = 0;
        radio.setBehaviour(SimulatedRadio::Behaviour().holding());
        const qint64 releaseAt = 3 * 350 + c.answerAfterMs;
        onPump = [&] {
            if (services.clock.elapsedMs >= releaseAt) radio.releaseAnswers();
        };
        TransferTestHost fresh;
        fresh.mark(0);
        downloadToRadio(comm, fresh, kPort);
        EXPECT_EQ(messages(), QStringList{c.message});
        // Clears the holding behaviour and releases any leftover answer, so the next case starts
        // against a radio that answers at once.
        radio.setBehaviour({});
        radio.releaseAnswers();
    }
}

// Chatter that includes CR LF and a 0xff byte arrives around each ENQ, and noise is already
// waiting before the transfer starts. The four received lines are "dl", two rows and the end line.
TEST_F(TransferOnLine, ChatterAroundTheEnqIsIgnored) {
    radio.setBehaviour(SimulatedRadio::Behaviour().chattering("garbage\r\n\xff"));
    radio.send("noise before");
    host.mark(0);
    host.mark(1);
    downloadToRadio(comm, host, kPort);
    EXPECT_EQ(messages(), QStringList{"Transfer Complete"});
    EXPECT_EQ(radio.receivedLines().size(), 4);
}

// The 4 characters of the radio-type command go out before "dl", each paced like the command's 3,
// giving 7 pauses of 350 ms.
TEST_F(TransferOnLine, RadioTypeCommandGoesFirstAndIsPaced) {
    host.radioType = "rt\r4\r";
    host.mark(0);
    downloadToRadio(comm, host, kPort);
    EXPECT_TRUE(radio.received().startsWith("rt\r4\rdl\r001 "));
    EXPECT_EQ(services.clock.sleeps.mid(0, 7), QList<int>(7, 350));
}

// The upload starts on the same control while the download waits for a held ENQ. Its refusal
// message appears before the download's result, and "ul" never reaches the radio. Releasing
// answers on every pump lets the download finish.
TEST_F(TransferOnLine, ASecondTransferWhileOneWaitsIsRefusedAndTheFirstGoesOn) {
    radio.setBehaviour(SimulatedRadio::Behaviour().holding());
    bool started = false;
    TransferTestHost other;
    onPump = [&] {
        if (!started) {
            started = true;
            uploadFromRadio(comm, other, kPort);
        }
        radio.releaseAnswers();
    };
    host.mark(1);
    downloadToRadio(comm, host, kPort);
    EXPECT_EQ(messages(), (QStringList{"Upload:\r\nOpening COM port Error", "Transfer Complete"}));
    EXPECT_FALSE(radio.received().contains("ul"));
    EXPECT_FALSE(comm.portOpen());
}

// The banner line before "001" is dropped, and all 202 rows are stored in band 0. The current row
// ends at 201 (GD2). Message 0 is the prompt and message 1 is the result.
TEST_F(TransferOnLine, UploadDropsTheBannerAndCompletesAfterTheLastGuardRow) {
    radio.setBehaviour(SimulatedRadio::Behaviour().uploading("KLX-644 V2.1 READY\r\n" + wholeBand0()));
    host.currentRowValue = 7;
    qint64 lastLineAt = -1;
    host.onStore = [&](const QByteArray&) { lastLineAt = services.clock.elapsedMs; };
    uploadFromRadio(comm, host, kPort, klx644::klx644Profile().transfer);
    EXPECT_EQ(radio.received(), QByteArray("ul\r"));
    EXPECT_EQ(messages(), (QStringList{"Press ENTER on KLX-644\rto start Upload", "Transfer Complete"}));
    ASSERT_EQ(host.received.size(), 202);
    EXPECT_TRUE(host.received.first().startsWith("001 RADIO 1 "));
    EXPECT_TRUE(host.received.first().endsWith("\r")) << "a CR before the LF stays part of the line";
    EXPECT_EQ(host.table.at(0, 150).description.trimmed(), QByteArray("RADIO 151"));
    EXPECT_EQ(host.table.at(0, 201).txFreq.trimmed(), QByteArray("147.6000"));
    EXPECT_EQ(host.currentRowValue, 201);
    EXPECT_EQ(host.currentBandValue, 0);
    EXPECT_FALSE(comm.portOpen());
    EXPECT_EQ(portOpenDuringMessage.value(1), true);
    // Silence after the last line: the end comes 5 to 6 seconds later.
    const qint64 silence = messageAtMs.value(1) - lastLineAt;
    EXPECT_GT(silence, 5000);
    EXPECT_LE(silence, 6100);
}

TEST_F(TransferOnLine, ControlBytesOfAnUploadedLineAreStoredAsBlanks) {
    // Only the LF ends a line the radio sends: a CR, TAB, ESC or BEL inside
    // one reaches no record, so none goes back to the radio or into a file.
    QByteArray text = wholeBand0();
    // Puts CR, TAB, ESC and BEL inside row 4's description. Each becomes one blank in the stored
    // field, and the RX frequency still reads 147.0000, so the columns after it do not shift.
    text.replace(radioLine(4), testsupport::channelLine(radioLine(4), "005", "AB\rCD\t\033\aE"));
    radio.setBehaviour(SimulatedRadio::Behaviour().uploading(text));
    uploadFromRadio(comm, host, kPort);
    EXPECT_EQ(messages().value(1), QStringLiteral("Transfer Complete"));
    EXPECT_EQ(host.table.at(0, 4).description.bytes(), QByteArray("AB CD   E "));
    EXPECT_EQ(host.table.at(0, 4).rxFreq.trimmed(), QByteArray("147.0000"));
}

// The empty line after GD2 is received too, making 203 entries. The rows are still read into the
// table, and the current row ends at 0.
TEST_F(TransferOnLine, UploadEndingWithAnEmptyLineAfterTheLastRowCompletes) {
    radio.setBehaviour(SimulatedRadio::Behaviour().uploading(wholeBand0() + "\r\n"));
    uploadFromRadio(comm, host, kPort);
    EXPECT_EQ(messages().value(1), QStringLiteral("Transfer Complete"));
    EXPECT_EQ(host.received.size(), 203);
    EXPECT_EQ(host.currentRowValue, 0);
    EXPECT_EQ(host.table.at(0, 99).description.trimmed(), QByteArray("RADIO 100"));
    EXPECT_FALSE(comm.portOpen());
}

// Rows 0-199 and then rows 0-11 again make 212 lines, and the 212th ends the upload with an error
// after 211 were received. The 211th is row 210 % 200 = 10, which is "011".
TEST_F(TransferOnLine, UploadOfMoreThan211LinesFailsAtThe212th) {
    QByteArray text;
    for (int row = 0; row < 212; ++row) text += radioLine(row % 200) + "\r\n";
    radio.setBehaviour(SimulatedRadio::Behaviour().uploading(text));
    uploadFromRadio(comm, host, kPort);
    EXPECT_EQ(messages().value(1), QStringLiteral("Communication Error"));
    EXPECT_EQ(host.received.size(), 211);
    EXPECT_EQ(host.currentRowValue, 10) << "the 211th line named row 11";
    EXPECT_FALSE(comm.portOpen());
}

// The radio never sends "001", so nothing is stored. A line comes every 100 ms of virtual time, so
// the upload ends on its line count rather than on silence.
TEST_F(TransferOnLine, UploadFromARadioThatTalksWithoutEverSending001Ends) {
    // A line every 100 ms for as long as anybody listens (here at most 500).
    int linesSent = 0;
    onPump = [&] {
        // One message shown means the prompt is up and no result has come yet. The cap of 500
        // stops the hook if the upload never ends.
        if (messages().size() == 1 && linesSent < 500 && radio.idle()) {
            radio.send("MENU 2 OF 7\r\n");
            ++linesSent;
            services.clock.tick(100);
        }
    };
    uploadFromRadio(comm, host, kPort);
    EXPECT_EQ(messages().value(1), QStringLiteral("Communication Error"));
    // The 212th line ends it (one or two more may be on their way by then).
    EXPECT_GE(linesSent, 212);
    EXPECT_LE(linesSent, 215);
    EXPECT_TRUE(host.received.isEmpty());
    EXPECT_EQ(portOpenDuringMessage.value(1), true);
    EXPECT_FALSE(comm.portOpen());
}

// The lines belong to band 0 although band 1 is shown, so the host switches once to band 0.
TEST_F(TransferOnLine, UploadGoesIntoTheBandOfItsLinesWhicheverIsShown) {
    host.currentBandValue = 1;
    radio.setBehaviour(SimulatedRadio::Behaviour().uploading(wholeBand0()));
    uploadFromRadio(comm, host, kPort);
    EXPECT_EQ(host.switchedTo, QList<int>{0});
    EXPECT_EQ(host.currentBandValue, 0);
    EXPECT_EQ(messages().value(1), QStringLiteral("Transfer Complete"));
}

// When nothing arrives, the band is set to -1 during the wait and afterwards back to 1. If no band
// was shown (-1), band 0 is chosen.
TEST_F(TransferOnLine, UploadReceivingNothingRestoresTheBandOrChoosesBand0) {
    host.currentBandValue = 1;
    uploadFromRadio(comm, host, kPort);
    EXPECT_EQ(messages().value(1), QStringLiteral("Timeout Error"));
    EXPECT_EQ(host.currentBandValue, 1);
    EXPECT_EQ(host.bandSets, (QList<int>{-1, 1}));

    host.currentBandValue = -1;
    uploadFromRadio(comm, host, kPort);
    EXPECT_EQ(host.currentBandValue, 0);
}

TEST_F(TransferOnLine, ReadingFailsWhenTheRadioHangsUp) {
    radio.setBehaviour(SimulatedRadio::Behaviour().holding());
    // Hanging up at the first pump, while the radio holds its ENQ, makes the read fail instead of
    // timing out.
    onPump = [&] { radio.hangUp(); };
    host.mark(0);
    downloadToRadio(comm, host, kPort);
    EXPECT_EQ(messages(), QStringList{"Communication Error"});
    EXPECT_FALSE(comm.portOpen());
}

// The clock moves at every pump of the wait, the line busy or not, with no
// test hook to let it pass (the wall clock's run of this is Mqb744Transfer's).
TEST(TransferOnAClockEveryPumpMoves, SilentRadioTimesOutAfterAtLeastFiveSeconds) {
    ScopedFakeServices services;
    // Each pump moves the clock 100 ms whether or not the line is busy. So only a lower bound on
    // the wait is checked.
    services.clock.msPerPump = 100;
    SimulatedRadio radio;
    ASSERT_TRUE(radio.isValid());
    radio.mapTo(kPort);
    radio.setBehaviour(SimulatedRadio::Behaviour().silent());
    platform::QtSerialControl comm;
    TransferTestHost host;
    host.mark(0);
    qint64 lineSentAt = -1;
    host.linesBuilt.clear();
    services.messages.onShow = [&](const QString&) {};
    downloadToRadio(comm, host, kPort);
    // Only the three paced characters of "dl\r" take time before the line goes out, so the line
    // left at 1050 ms.
    lineSentAt = 3 * 350;
    EXPECT_EQ(services.messages.shown, QStringList{"Timeout Error"});
    EXPECT_GE(services.clock.elapsedMs - lineSentAt, 5000);
    // Only "dl" and the single marked row arrive, with no end line.
    EXPECT_EQ(radio.receivedLines().size(), 2);
}

// ---- failures a real line cannot produce on demand ---------------------------

class TransferOnFake : public ::testing::Test {
protected:
    void SetUp() override {
        // Only kPort can be opened on the in-memory control.
        comm.openablePorts = {kPort};
        // The radio: ENQ for every line that ends with CR after "dl".
        comm.onOutput = [this](const QByteArray& data) {
            sent += data;
            // Acts as the radio. Each CR, written alone, after the first (the CR of "dl") gets an
            // ENQ while answer is true, except the CR that ends the end line.
            if (data == "\r" && answer && sent.count('\r') > 1 && !sent.endsWith(kEndLine + "\r"))
                comm.incoming += '\x05';
        };
        // Each pump moves the clock 100 ms, so waits end without a real line.
        services.clock.msPerPump = 100;
        services.messages.onShow = [this](const QString&) { openDuringMessage << comm.portOpen(); };
    }
    QStringList messages() const { return services.messages.shown; }

    ScopedFakeServices services;
    FakeSerialControl comm;
    TransferTestHost host;
    QByteArray sent;
    bool answer = true;
    QList<bool> openDuringMessage;
};

// The port is already open, as if another transfer held it. The download is refused without
// writing anything and leaves that port open, but its current row is at 0. The upload leaves both
// row 6 and band -1 as they were.
TEST_F(TransferOnFake, PortNumberRefusedWhileAnotherTransferHoldsThePort) {
    ASSERT_TRUE(comm.setCommPort(kPort));
    ASSERT_TRUE(comm.setPortOpen(true));
    host.currentRowValue = 6;
    host.mark(3);
    downloadToRadio(comm, host, kPort);
    EXPECT_EQ(messages(), QStringList{"Download:\r\nOpening COM port Error"});
    EXPECT_EQ(host.currentRowValue, 0) << "as the commit of row 1 left it";
    EXPECT_TRUE(comm.written.isEmpty());
    EXPECT_TRUE(comm.portOpen()) << "the other transfer's port is left alone";

    host.currentRowValue = 6;
    host.currentBandValue = -1;
    uploadFromRadio(comm, host, kPort);
    EXPECT_EQ(messages().value(1), QStringLiteral("Upload:\r\nOpening COM port Error"));
    EXPECT_EQ(host.currentRowValue, 6);
    EXPECT_EQ(host.currentBandValue, -1);
}

// Port 9 is not in openablePorts, so the transfer ends with no open counted and nothing written.
// The upload ends there too.
TEST_F(TransferOnFake, PortThatCannotBeOpenedGivesInvalidComPort) {
    host.currentRowValue = 6;
    host.mark(3);
    downloadToRadio(comm, host, 9);
    EXPECT_EQ(messages(), QStringList{"Invalid COM Port"});
    EXPECT_EQ(host.currentRowValue, 0);
    EXPECT_EQ(comm.opens, 0);
    EXPECT_TRUE(comm.written.isEmpty());

    host.currentBandValue = -1;
    uploadFromRadio(comm, host, 9);
    EXPECT_EQ(messages().value(1), QStringLiteral("Invalid COM Port"));
    EXPECT_EQ(host.currentBandValue, -1) << "the upload ends before the band is touched";
}

// Failing to discard input makes both transfers close the port again after opening it. The message
// shows while the port is still open, and closes counts 1, then 2.
TEST_F(TransferOnFake, PortWhoseInputCannotBeDiscardedIsClosedAgain) {
    comm.failDiscard = true;
    host.mark(3);
    downloadToRadio(comm, host, kPort);
    EXPECT_EQ(messages(), QStringList{"Invalid COM Port"});
    EXPECT_EQ(openDuringMessage, QList<bool>{true});
    EXPECT_FALSE(comm.portOpen());
    EXPECT_EQ(comm.closes, 1);
    EXPECT_TRUE(comm.written.isEmpty());

    uploadFromRadio(comm, host, kPort);
    EXPECT_FALSE(comm.portOpen());
    EXPECT_EQ(comm.closes, 2);
}

// Each case breaks one step of a download of rows 2 and 6, and rowAfter is where the current row
// stops. 3 + 77 counts the writes of "dl\r" and of the first 76-character line with its CR, so the
// write failure lands in the second line. A bad mark at row 5 fails after row 2 went out. A bad
// mark at row 1 fails before any line.
TEST_F(TransferOnFake, FailuresAfterOpeningGiveCommunicationErrorAndClose) {
    struct Case {
        const char* name;
        std::function<void(FakeSerialControl&, TransferTestHost&)> arrange;
        int rowAfter;
    };
    const Case cases[] = {
        {"write of dl fails", [](FakeSerialControl& c, TransferTestHost&) { c.failOutputAfter = 1; }, 0},
        {"write of the second line fails",
         [](FakeSerialControl& c, TransferTestHost&) { c.failOutputAfter = 3 + 77 + 1; }, 2},
        {"reading the port fails", [](FakeSerialControl& c, TransferTestHost&) { c.failInput = true; }, 2},
        {"a mark that is no number", [](FakeSerialControl&, TransferTestHost& h) { h.marks[0][5] = "x"; }, 2},
        {"a mark before the first that is no number",
         [](FakeSerialControl&, TransferTestHost& h) { h.marks[0][1] = " "; }, 0},
        {"the line cannot be built", [](FakeSerialControl&, TransferTestHost& h) { h.failLines = true; }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransferTestHost fresh;
        fresh.mark(2);
        fresh.mark(6);
        // The fixture's control is shared by the cases, so its failure settings and write count
        // are reset before each case arranges its own.
        comm.failOutputAfter = -1;
        comm.failInput = false;
        comm.writes = 0;
        services.messages.shown.clear();
        c.arrange(comm, fresh);
        downloadToRadio(comm, fresh, kPort);
        EXPECT_EQ(messages(), QStringList{"Communication Error"});
        EXPECT_FALSE(comm.portOpen());
        EXPECT_EQ(fresh.currentRowValue, c.rowAfter);
    }
}

TEST_F(TransferOnFake, AnswerInThePollWhereTimeRunsOut) {
    // The ENQ reaches the port only in the poll in which the limit passes.
    answer = false;
    qint64 lineSentSecond = -1;
    comm.onOutput = [&](const QByteArray& data) {
        sent += data;
        if (data == "\r" && sent.count('\r') == 2) lineSentSecond = services.clock.nowSeconds();
    };
    services.clock.onPump = [&] {
        if (lineSentSecond >= 0 && services.clock.nowSeconds() - lineSentSecond > 5 && !comm.incoming.contains('\x05'))
            comm.incoming += '\x05';
    };
    host.mark(0);
    downloadToRadio(comm, host, kPort);
    EXPECT_EQ(messages(), QStringList{"Transfer Complete"}) << "the answer read in that poll wins";

    TransferStyle strict;
    strict.lateAnswerIsTimeout = true;
    // Clearing these lets the hook wait again for the second CR of the new run.
    sent.clear();
    lineSentSecond = -1;
    services.messages.shown.clear();
    downloadToRadio(comm, host, kPort, strict);
    EXPECT_EQ(messages(), QStringList{"Timeout Error"});
}

// The radio never answers. Each wait on the port lasts kTransferPollMs, and there is one more pump
// than waits.
TEST_F(TransferOnFake, TheWaitBlocksOnThePortBetweenPolls) {
    answer = false;
    host.mark(0);
    downloadToRadio(comm, host, kPort);
    ASSERT_FALSE(comm.waits.isEmpty());
    for (int ms : comm.waits) EXPECT_EQ(ms, pattern::kTransferPollMs);
    EXPECT_EQ(comm.waits.size() + 1, services.clock.pumps);
}

TEST_F(TransferOnFake, UploadDropsEverythingBeforeA001ThatArrivesWhole) {
    // The wait ends on the banner's LF while "001" has only begun to arrive:
    // the whole buffer is dropped, so the line is never read.
    QList<QByteArray> chunks{"banner\r\n00", "1 CHAN 1    146.0000RX 146.0000TX\r\n"};
    services.clock.onPump = [&] {
        // Each pump adds the next chunk, so the banner's LF and the start of "001" arrive
        // together.
        if (!chunks.isEmpty()) comm.incoming += chunks.takeFirst();
    };
    uploadFromRadio(comm, host, kPort);
    EXPECT_TRUE(host.received.isEmpty());
    EXPECT_EQ(messages().value(1), QStringLiteral("Timeout Error"));
}

TEST_F(TransferOnFake, BlankLinesTakeATableEntryButAreNotStored) {
    // "001", two blank lines (blanks alone, then nothing), then 209 more lines:
    // the blank ones are not read into the table but count among the 211.
    QByteArray text = radioLine(0) + "\r\n" + "     \n" + "\n";
    for (int row = 1; row <= 209; ++row) text += radioLine(row) + "\r\n";
    bool sent = false;
    services.clock.onPump = [&] {
        if (!sent) comm.incoming += text;
        sent = true;
    };
    uploadFromRadio(comm, host, kPort);
    EXPECT_EQ(messages().value(1), QStringLiteral("Communication Error"));
    // 212 lines arrive in all, so the 212th is "210". What is stored is "001" plus "002" to "209",
    // which is 209 lines, while the two blank lines are counted but not stored.
    ASSERT_EQ(host.received.size(), 209);
    EXPECT_TRUE(host.received.first().startsWith("001 "));
    EXPECT_TRUE(host.received.last().startsWith("209 ")) << "line 210 is the 212th";
}

TEST_F(TransferOnFake, LinesDroppedBeforeThe001HaveABoundOfTheirOwn) {
    // 211 lines of noise time out and 212 fail, while 211 followed by a whole band still
    // completes. So lines before "001" are counted apart from the 211 lines allowed from "001" on.
    // "READY" with no LF before the first row still lets all 202 rows be stored.
    const auto noise = [](int lines) {
        QByteArray text;
        for (int i = 0; i < lines; ++i) text += "KLX-644 READY\r\n";
        return text;
    };
    const auto firstRows = [](int rows) {
        QByteArray text;
        for (int row = 0; row < rows; ++row) text += radioLine(row) + "\r\n";
        return text;
    };
    struct Case {
        const char* name;
        QByteArray text;
        const char* message;
        qsizetype stored;
    };
    const Case cases[] = {
        {"211 lines without 001", noise(211), "Timeout Error", 0},
        {"212 lines without 001", noise(212), "Communication Error", 0},
        {"15 lines, then a whole band", noise(15) + wholeBand0(), "Transfer Complete", 202},
        {"211 lines, then a whole band", noise(211) + wholeBand0(), "Transfer Complete", 202},
        {"212 lines, then a whole band", noise(212) + wholeBand0(), "Communication Error", 0},
        {"15 lines, then 212 from 001 on", noise(15) + wholeBand0() + firstRows(10), "Communication Error", 211},
        {"a 001 line after text without LF", "READY" + wholeBand0(), "Transfer Complete", 202},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.messages.shown.clear();
        TransferTestHost fresh;
        bool sent = false;
        services.clock.onPump = [&] {
            // Each case's whole text arrives in the first pump, so only the line counts decide the
            // result.
            if (!sent) comm.incoming += c.text;
            sent = true;
        };
        uploadFromRadio(comm, fresh, kPort);
        EXPECT_EQ(messages().value(1), QString::fromLatin1(c.message));
        EXPECT_EQ(fresh.received.size(), c.stored);
        EXPECT_FALSE(comm.portOpen());
    }
}

// The upload completes once the radio sent the band's last row, stored or
// counted as not valid, whatever lines follow it; those are counted.  A band
// without guard rows ends on its row 200, and a radio that sends guard lines
// "201" and "202" after it still completes.
TEST_F(TransferOnFake, AnUploadCompletesOnceTheBandsLastRowCameWhateverFollows) {
    const pattern::EditorProfile& k644 = klx644::klx644Profile();
    const pattern::EditorProfile& k664 = klx664::klx664Profile();
    const auto numbered = [](int row, const QByteArray& number) {
        return testsupport::channelLine(radioLine(row), number, "RADIO " + number) + "\r\n";
    };
    const auto rowsOf = [](int rows) {
        QByteArray text;
        for (int row = 0; row < rows; ++row) text += radioLine(row) + "\r\n";
        return text;
    };
    const QByteArray guardLines = numbered(200, "201") + numbered(201, "202");
    QByteArray refusedGd2 = wholeBand0();
    // lastIndexOf finds the TX tone of GD2, the last guard line. +7 skips "CTCSS: ", and putting
    // "99" there makes that row refused.
    refusedGd2.replace(refusedGd2.lastIndexOf("CTCSS: 64TX") + 7, 2, "99");
    struct Case {
        const char* what;
        const pattern::EditorProfile& profile;
        QByteArray text;
        const char* message;
        int refused;
        int noSuchRow;
    };
    const Case cases[] = {
        {"a whole band", k644, wholeBand0(), "Transfer Complete", 0, 0},
        {"a whole band and a row 203", k644, wholeBand0() + numbered(5, "203"), "Transfer Complete", 0, 1},
        {"a whole band and a CR alone", k644, wholeBand0() + "\r\n", "Transfer Complete", 0, 0},
        {"a whole band and the end line", k644, wholeBand0() + kEndLine + "\r\n", "Transfer Complete", 0, 0},
        {"a whole band whose GD2 is not valid", k644, refusedGd2, "Transfer Complete", 1, 0},
        {"up to GD1 and a row 203", k644, rowsOf(201) + numbered(5, "203"), "Timeout Error", 0, 1},
        {"200 rows and the guard lines, no guard rows", k664, rowsOf(200) + guardLines, "Transfer Complete", 0, 2},
        {"199 rows and the guard lines, no guard rows", k664, rowsOf(199) + guardLines, "Timeout Error", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        services.messages.shown.clear();
        // The host uses the case's profile, and the upload uses that profile's transfer style. The
        // KLX-664 band has no guard rows and ends on row 200.
        TransferTestHost fresh(c.profile);
        bool sent = false;
        services.clock.onPump = [&] {
            if (!sent) comm.incoming += c.text;
            sent = true;
        };
        uploadFromRadio(comm, fresh, kPort, c.profile.transfer);
        EXPECT_EQ(messages().value(1), QString::fromLatin1(c.message));
        // In every case, including the timeouts, the lines go into band 0 and row 150 has been
        // read.
        EXPECT_EQ(fresh.currentBandValue, 0);
        EXPECT_EQ(fresh.table.at(0, 150).description.trimmed(), QByteArray("RADIO 151"));
        EXPECT_EQ(fresh.notRead.refused, c.refused);
        EXPECT_EQ(fresh.notRead.noSuchRow, c.noSuchRow);
    }
}

// The radio-type command is written before the first message appears, for download and for upload.
// Progress shows 2 for the two marked rows, takes 2 steps and then hides. The upload writes its
// command "ul\r " after the prompt and shows progress of 202.
TEST_F(TransferOnFake, OtherEditorsPromptsCommandsAndProgress) {
    TransferStyle style;
    style.downloadPrompt = "Press Func 9 on KLX-780\r\nto start Download";
    style.uploadPrompt = "Press Func 9 on KLX-780\r\nto start Upload";
    style.uploadPromptBeforeCommand = true;
    style.uploadCommand = "ul\r ";
    host.radioType = "rt\r4\r";
    QList<QByteArray> sentAtMessage;
    services.messages.onShow = [&](const QString&) { sentAtMessage << sent; };
    host.mark(0);
    host.mark(3);
    downloadToRadio(comm, host, kPort, style);
    EXPECT_EQ(sentAtMessage.value(0), QByteArray("rt\r4\r"));
    EXPECT_EQ(messages().value(1), QStringLiteral("Transfer Complete"));
    EXPECT_EQ(host.progress, (QStringList{"show 2", "hide"}));
    EXPECT_EQ(host.progressSteps, 2);

    sent.clear();
    sentAtMessage.clear();
    host.progress.clear();
    uploadFromRadio(comm, host, kPort, style);
    EXPECT_EQ(sentAtMessage.value(0), QByteArray("rt\r4\r"));
    EXPECT_EQ(sent, QByteArray("rt\r4\rul\r "));
    EXPECT_EQ(host.progress.value(0), QStringLiteral("show 202"));
}

} // namespace

// One marked row is below minMarkedRows of 2, so the given message ends the download before
// anything is written or opened. With a second mark the download completes, and with no prompt in
// this style its result is message 0.
TEST_F(TransferOnFake, TooFewMarkedRowsEndTheDownloadBeforeThePortIsTouched) {
    TransferStyle style;
    style.minMarkedRows = 2;
    style.tooFewMarkedRows = "Select at least two channels";
    host.mark(4);
    downloadToRadio(comm, host, kPort, style);
    EXPECT_EQ(messages(), QStringList{"Select at least two channels"});
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_FALSE(comm.portOpen());

    services.messages.shown.clear();
    host.mark(7);
    downloadToRadio(comm, host, kPort, style);
    EXPECT_EQ(messages().value(0), QStringLiteral("Transfer Complete"));
}
