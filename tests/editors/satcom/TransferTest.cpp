// The transfers with the satellite unit against a simulated unit on a real
// pseudo-terminal (the real serial control runs), the clock and Sleep
// injected: virtual time passes only while the line is quiet, so the 5-second
// limits run in milliseconds.  Failures a real line cannot give on demand run
// against the in-memory control, and so do the silent unit's waits each way.
#include "editors/satcom/SatcomFile.h"
#include "editors/satcom/SatcomRecord.h"
#include "editors/satcom/SatcomText.h"
#include "editors/satcom/SatcomTransfer.h"
#include "platform/serial/QtSerialControl.h"
#include "support/FakeServices.h"
#include "support/radio/FakeSerialControl.h"
#include "support/radio/RadioText.h"
#include "support/radio/SimulatedSatcomUnit.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>

using namespace satcom;
using testsupport::ScopedFakeServices;
using testsupport::SimulatedSatcomUnit;
using Answer = SimulatedSatcomUnit::Answer;

namespace {

// Port number that the simulated unit is mapped to and that every transfer in this file opens.
constexpr int kPort = 6;
// Frame that starts every download: a download of empty lists sends this and kO and nothing else.
const QByteArray kD = QByteArray::fromHex("C844C9");
// Frame that ends a download. When the unit sends it, it completes an upload.
const QByteArray kO = QByteArray::fromHex("C84FC9");
// Frame that an upload writes to the unit once the user has closed the prompt, and the only bytes
// an upload writes.
const QByteArray kU = QByteArray::fromHex("C855C9");

// Host that records what the transfer code reports instead of showing it: warnings in order, the
// log text, and how many times received lists were taken. lists() hands out data, so transfers
// read from and write to it directly.
class TestHost : public SatcomHost {
public:
    SatcomLists& lists() override { return data; }
    void showWarning(const QString& text) override {
        warnings << text;
        // The hook runs after the text is recorded, so a fixture can note the virtual time and
        // port state at the moment each warning appears.
        if (onWarning) onWarning();
    }
    // Counts each hand-over and still runs the base behaviour. A failed upload must leave takes at
    // 0, which shows that no rows were handed over at all.
    void takeReceivedLists(const SatcomLists& received) override {
        ++takes;
        SatcomHost::takeReceivedLists(received);
    }
    void clearLog() override { log.clear(); }
    // Entries are appended as given. Tests compare the whole text: numbered records, their bytes
    // as text, a 24-dash rule and a blank line.
    void appendLog(const QString& entry) override { log += entry; }

    SatcomLists data;
    QStringList warnings;
    QString log;
    int takes = 0;
    std::function<void()> onWarning;
};

// A known content: one row in every list, and rows the send rules shape.
SatcomLists knownContent() {
    SatcomLists lists;
    // Row numbers in frames are one more than the index, so phoneNumbers[3] below goes out as row
    // 4.
    lists.phoneNumbers[0] = "123";
    // The leading space survives: the frame carries " 555".
    lists.phoneNumbers[3] = " 555";
    // Sent trimmed, as "abc".
    lists.descriptions[0] = "  abc  ";
    // A row of spaces only sends no frame, just as an empty row sends none.
    lists.descriptions[1] = "   ";
    // The line break is sent as a single space, giving "Hello world".
    lists.storeMessage(2, "Hello\r\nworld");
    // 61 'a', two spaces and 7 'c': the frame for row 6 carries only the 61 'a'.
    lists.storeMessage(5, QString(61, u'a') + "  " + QString(7, u'c'));
    // The only address row. It goes out as the hex-written frame just before kO.
    lists.addresses[2] = AddressRow{"a@b.c", 41};
    return lists;
}

// What a download of knownContent() sends, frame by frame.
QByteArray knownContentFrames() {
    // Frames go list by list (phones, descriptions, messages, addresses) in row order. Rows that
    // send nothing leave no frame, and kO closes the download.
    return kD +
           QByteArray("\xC8P\x01"
                      "123\xC9") +
           QByteArray("\xC8P\x04"
                      " 555\xC9") +
           QByteArray("\xC8N\x01"
                      "abc\xC9") +
           QByteArray("\xC8M\x02"
                      "Hello world\xC9") +
           QByteArray("\xC8M\x05") + QByteArray(61, 'a') + QByteArray("\xC9") +
           QByteArray::fromHex("C84103296140622E63C9") + kO;
}

class SatcomOnLine : public ::testing::Test {
protected:
    void SetUp() override {
        // The pseudo-terminal must exist, or every test below would only see port errors.
        ASSERT_TRUE(unit.isValid());
        // Opening port kPort now reaches the simulated unit through the real serial control.
        unit.mapTo(kPort);
        services.clock.processQtEvents = false;
        // Starting from other settings lets tests show that the transfer switches to 19200 while
        // open and leaves 19200 behind.
        comm.setSettings(QStringLiteral("9600,N,8,1")); // as another editor left it
        // Each pump records the settings in force while the port is open, runs the test's own
        // hook, and then moves virtual time on by 100 ms only if the unit has nothing in flight.
        services.clock.onPump = [this] {
            if (comm.portOpen()) settingsWhileOpen = comm.settings();
            if (onPump) onPump();
            if (unit.idle()) services.clock.tick(100);
        };
        // DownloadSendsTheKnownContentByteForByte expects the port already closed here, so the
        // warning comes after the port is given back.
        host.onWarning = [this] {
            warningAtMs << services.clock.elapsedMs;
            portOpenAtWarning << comm.portOpen();
        };
    }
    // The unit speaks in the very poll in which the clock reaches second 6 (a
    // wait that began in second 0 passes its limit there): `speak` runs, and
    // the poll reads what it sent.
    void atTheLimit(std::function<void()> speak) {
        // The shared flag makes the hook fire once, although the lambda is copied into onPump.
        auto done = std::make_shared<bool>(false);
        onPump = [this, speak, done] {
            // From 5900 ms, the single 100 ms tick below brings the clock to exactly 6000, the
            // poll in which a wait begun in second 0 passes its limit.
            if (*done || services.clock.elapsedMs < 5900) return;
            *done = true;
            services.clock.tick(100);
            speak();
            // Blocks until the bytes reach the port, so that same poll reads them rather than
            // finding the line quiet and timing out.
            testsupport::waitUntilReadable(unit);
        };
    }
    // Checks that the transfer left the port closed at 19200. Opening it again proves that the
    // port was released, and closing it afterwards frees it for the next step.
    void expectPortClosedAndReusable() {
        EXPECT_FALSE(comm.portOpen());
        EXPECT_EQ(comm.settings(), "19200,N,8,1");
        EXPECT_TRUE(openSatcomPort(comm, kPort)) << "the port was given back";
        closeSatcomPort(comm, kPort);
    }

    ScopedFakeServices services;
    SimulatedSatcomUnit unit;
    platform::QtSerialControl comm;
    TestHost host;
    std::function<void()> onPump;
    QString settingsWhileOpen;
    QList<qint64> warningAtMs;
    QList<bool> portOpenAtWarning;
};

TEST_F(SatcomOnLine, DownloadSendsTheKnownContentByteForByte) {
    host.data = knownContent();
    // Copy kept to prove that sending leaves the lists untouched.
    const SatcomLists before = host.data;
    downloadToRadio(comm, host, kPort);
    // Comparing hex strings makes a failure print readable byte sequences.
    EXPECT_EQ(unit.received().toHex(' ').toStdString(), knownContentFrames().toHex(' ').toStdString());
    EXPECT_EQ(settingsWhileOpen, "19200,N,8,1");
    EXPECT_EQ(host.warnings, QStringList{"Transfer Complete"});
    EXPECT_EQ(portOpenAtWarning, QList<bool>{false});
    EXPECT_EQ(host.data, before) << "a download never changes the lists";
    // 20 ms after the "D" frame, 10 ms after each of the six data frames.
    EXPECT_EQ(services.clock.sleeps, (QList<int>{20, 10, 10, 10, 10, 10, 10}));
    // Each transfer must give the port back whatever its result.
    expectPortClosedAndReusable();
}

TEST_F(SatcomOnLine, EmptyListsSendOnlyTheDownloadAndEndFrames) {
    downloadToRadio(comm, host, kPort);
    EXPECT_EQ(unit.received().toHex(' '), (kD + kO).toHex(' '));
    // No data frames, so only the 20 ms pause after the download frame and none of the 10 ms ones.
    EXPECT_EQ(services.clock.sleeps, QList<int>{20});
    EXPECT_EQ(host.warnings, QStringList{"Transfer Complete"});
    expectPortClosedAndReusable();
}

TEST_F(SatcomOnLine, AFrameByteReadFromAFileStaysOutOfTheFrameSent) {
    // A file may hold 0xC8 ("È") inside a text, which typing refuses.
    readSatcomImage(host.data, QByteArray("\xC8N\x01"
                                          "a\xC8"
                                          "b\xC9"
                                          "\xC8N\x02\xC8\xC9"));
    // The rows as read, kept to show that the download does not rewrite them.
    const SatcomLists read = host.data;
    ASSERT_EQ(read.descriptions[0], QString::fromUtf8("aÈb"));
    ASSERT_EQ(read.descriptions[1], QString::fromUtf8("È"));
    // Row 1 goes out as "ab" with the frame byte dropped. Row 2, which held only that byte,
    // becomes empty and sends no frame.
    downloadToRadio(comm, host, kPort);
    EXPECT_EQ(unit.received().toHex(' '), (kD +
                                           QByteArray("\xC8N\x01"
                                                      "ab\xC9") +
                                           kO)
                                              .toHex(' '));
    EXPECT_EQ(host.warnings, QStringList{"Transfer Complete"});
    EXPECT_EQ(host.data, read) << "the rows keep what the file gave them";
}

TEST_F(SatcomOnLine, ARefusedFrameStopsTheDownloadWithoutTheEndFrame) {
    // The unit refuses the first data frame it gets, so the download stops there: no later frames
    // and no kO.
    unit.setAnswer(Answer::Refuse);
    host.data = knownContent();
    downloadToRadio(comm, host, kPort);
    EXPECT_EQ(unit.received().toHex(' '), (kD + QByteArray("\xC8P\x01"
                                                           "123\xC9"))
                                              .toHex(' '));
    EXPECT_EQ(unit.framesSeen(), 1);
    EXPECT_EQ(host.warnings, QStringList{"Communication Error"});
    expectPortClosedAndReusable();
}

TEST_F(SatcomOnLine, ASilentUnitStopsTheDownloadAfterMoreThanFiveSeconds) {
    unit.setAnswer(Answer::Silent);
    host.data = knownContent();
    // -1 means the start of the wait is not recorded yet.
    qint64 waitStartMs = -1;
    onPump = [&] {
        // The first pump of the wait, after the 20 ms and 10 ms pauses.
        if (waitStartMs < 0 && services.clock.sleeps.size() == 2) waitStartMs = services.clock.elapsedMs;
    };
    downloadToRadio(comm, host, kPort);
    EXPECT_EQ(unit.received().toHex(' '), (kD + QByteArray("\xC8P\x01"
                                                           "123\xC9"))
                                              .toHex(' '));
    EXPECT_EQ(host.warnings, QStringList{"Timeout Error"});
    ASSERT_EQ(warningAtMs.size(), 1);
    // More than 5 s of silence, and at most a second more, must pass before the timeout.
    EXPECT_GT(warningAtMs[0] - waitStartMs, 5000);
    EXPECT_LE(warningAtMs[0] - waitStartMs, 6000);
    expectPortClosedAndReusable();
}

TEST_F(SatcomOnLine, AnAnswerAfterSevenSecondsIsTooLate) {
    // The unit keeps its answers back until released. Releasing them at 7000 ms is past the limit,
    // so the download must already have timed out.
    unit.setAnswer(Answer::Hold);
    host.data.phoneNumbers[0] = "1";
    onPump = [&] {
        if (services.clock.elapsedMs >= 7000) unit.releaseAnswers();
    };
    downloadToRadio(comm, host, kPort);
    EXPECT_EQ(host.warnings, QStringList{"Timeout Error"});
    unit.releaseAnswers();
    // Only the download frame and the first phone frame were sent: no kO follows an answer that
    // came too late.
    EXPECT_EQ(unit.received().toHex(' '), (kD + QByteArray("\xC8P\x01"
                                                           "1\xC9"))
                                              .toHex(' '));
}

TEST_F(SatcomOnLine, AnAnswerReadInThePollThatPassesTheLimitIsStillJudged) {
    // Here the held answer is released in the very poll that passes the limit. It is still judged,
    // the download goes on to kO, and it completes.
    unit.setAnswer(Answer::Hold);
    host.data.phoneNumbers[0] = "1";
    bool released = false;
    atTheLimit([&] {
        released = true;
        unit.releaseAnswers();
    });
    downloadToRadio(comm, host, kPort);
    EXPECT_TRUE(released);
    EXPECT_EQ(host.warnings, QStringList{"Transfer Complete"});
    EXPECT_EQ(unit.received().toHex(' '), (kD +
                                           QByteArray("\xC8P\x01"
                                                      "1\xC9") +
                                           kO)
                                              .toHex(' '));
}

TEST_F(SatcomOnLine, UploadSendsTheUploadFrameOnlyAfterThePromptIsClosed) {
    QByteArray receivedAtPrompt = "<no prompt>";
    // Whatever the unit holds when the prompt shows is captured. It must be empty, so nothing is
    // written before the user closes the prompt.
    services.messages.onShow = [&](const QString&) { receivedAtPrompt = unit.received(); };
    // The unit answers the upload with the end frame alone, which completes an upload of no rows.
    unit.setUploadBytes(kO);
    uploadFromRadio(comm, host, kPort);
    EXPECT_EQ(services.messages.shown, QStringList{"Select FUNC/Satcom/PRG \rto start Upload"});
    EXPECT_EQ(receivedAtPrompt, QByteArray());
    EXPECT_EQ(unit.received(), kU);
    EXPECT_EQ(host.warnings, QStringList{"Transfer Complete"});
    expectPortClosedAndReusable();
}

TEST_F(SatcomOnLine, ThreeFramesAndTheEndInOneBurst) {
    host.data = knownContent();
    const QByteArray p = "\xC8P\x02"
                         "777\xC9";
    const QByteArray n = "\xC8N\x02"
                         "Ann\xC9";
    const QByteArray a = "\xC8"
                         "A\x01\x25"
                         "x@y.z\xC9";
    // Three frames and the end frame in one burst, with a stray line break before the address
    // frame. The reader must still split them into three records.
    unit.setUploadBytes(p + n + "\r\n" + a + kO);
    uploadFromRadio(comm, host, kPort);

    // The received rows replace knownContent whole: every row the unit did not send ends up empty.
    SatcomLists expected;
    expected.phoneNumbers[1] = "777";
    expected.descriptions[1] = "Ann";
    // The flags byte \x25 arrives as 37. Row 1 of the frame lands at index 0.
    expected.addresses[0] = AddressRow{"x@y.z", 37};
    EXPECT_EQ(host.data, expected);
    EXPECT_EQ(host.warnings, QStringList{"Transfer Complete"});
    const QString rule = QString(24, u'-');
    // The line break before the address frame belongs to record 3's text.
    EXPECT_EQ(host.log, "1\r\n" + textFromBytes(p) + "\r\n" + rule + "\r\n\r\n" + //
                            "2\r\n" + textFromBytes(n) + "\r\n" + rule + "\r\n\r\n" + "3\r\n" +
                            textFromBytes("\r\n" + a) + "\r\n" + rule + "\r\n\r\n");
    expectPortClosedAndReusable();
}

// The received rows take the lists' place only when the unit's "O" frame
// completes the upload: a unit that fails part-way leaves the lists whole.
TEST_F(SatcomOnLine, AnUploadThatFailsPartWayLeavesTheListsAsTheyWere) {
    const QByteArray one = "\xC8M\x01"
                           "one\xC9";
    const QByteArray two = "\xC8P\x02"
                           "222\xC9";
    struct Case {
        const char* what;
        QByteArray sent;
        bool hangUpAfterTwo;
        QString result;
    };
    const Case cases[] = {
        {"the line dropped after two frames", one + two, true, "Communication Error"},
        {"garbage after one frame", one + "garbage\xC9" + two + kO, false, "Communication Error"},
        {"an unknown letter after two frames", one + two + "\xC8X\x01x\xC9" + kO, false, "Communication Error"},
        {"no \"O\" frame", one + two, false, "Timeout Error"},
        {"an \"O\" frame cut short", one + two + "\xC8O", false, "Timeout Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh unit for each case, so that no bytes are left over from the previous case.
        SimulatedSatcomUnit failing;
        ASSERT_TRUE(failing.isValid());
        failing.mapTo(kPort);
        failing.setUploadBytes(c.sent);
        // Replaces the fixture's pump. It hangs up once two records are logged, counted by their
        // rules, and moves time only while this unit is idle.
        services.clock.onPump = [&] {
            if (c.hangUpAfterTwo && host.log.count(QString(24, u'-')) == 2) failing.hangUp();
            if (failing.idle()) services.clock.tick(100);
        };
        host.warnings.clear();
        host.data = knownContent();
        uploadFromRadio(comm, host, kPort);
        EXPECT_EQ(host.warnings, QStringList{c.result});
        EXPECT_EQ(host.data, knownContent());
        // Zero hand-overs show that the failed uploads never offered their partial rows.
        EXPECT_EQ(host.takes, 0);
        EXPECT_FALSE(comm.portOpen());
    }
}

TEST_F(SatcomOnLine, AFrameOutsideItsListIsLoggedAndTheUploadGoesOn) {
    // A phone frame for row 12. It is logged as record 1 and then skipped, and the upload goes on
    // to store the next frame.
    const QByteArray p12 = "\xC8P\x0C"
                           "12\xC9";
    unit.setUploadBytes(p12 +
                        "\xC8P\x01"
                        "1\xC9" +
                        kO);
    uploadFromRadio(comm, host, kPort);
    SatcomLists expected;
    expected.phoneNumbers[0] = "1";
    EXPECT_EQ(host.data, expected);
    EXPECT_TRUE(host.log.startsWith("1\r\n" + textFromBytes(p12) + "\r\n")) << host.log.toStdString();
    EXPECT_TRUE(host.log.contains("2\r\n")) << host.log.toStdString();
    EXPECT_EQ(host.warnings, QStringList{"Transfer Complete"});
}

TEST_F(SatcomOnLine, ASilentUnitTimesOutAndLeavesTheListsAsTheyWere) {
    host.data = knownContent();
    const SatcomLists before = host.data;
    // The unit has nothing to send, so the wait from the start of the upload ends in a timeout
    // between 5 and 6 s of virtual time.
    uploadFromRadio(comm, host, kPort);
    EXPECT_EQ(host.warnings, QStringList{"Timeout Error"});
    EXPECT_EQ(host.data, before);
    EXPECT_EQ(host.takes, 0);
    ASSERT_EQ(warningAtMs.size(), 1);
    EXPECT_GT(warningAtMs[0], 5000);
    EXPECT_LE(warningAtMs[0], 6000);
    expectPortClosedAndReusable();
}

TEST_F(SatcomOnLine, AFirstRecordThatIsNoFrameLeavesTheListsAsTheyWere) {
    host.data = knownContent();
    const SatcomLists before = host.data;
    // The first record is not a frame, which gives an immediate Communication Error and no change
    // to the lists.
    unit.setUploadBytes("garbage\xC9");
    uploadFromRadio(comm, host, kPort);
    EXPECT_EQ(host.warnings, QStringList{"Communication Error"});
    EXPECT_EQ(host.data, before);
}

// Every frame restarts the time limit: only the count of records ends a unit
// that repeats a frame without end.
TEST_F(SatcomOnLine, AUnitThatSendsFramesWithoutEndIsCutOffAtTheBound) {
    host.data = knownContent();
    const QByteArray repeated = "\xC8P\x01"
                                "123\xC9";
    unit.setUploadBytes("\xC8N\x02"
                        "Ann\xC9");
    // After one description frame, the unit repeats this phone frame without end. Each frame
    // restarts the time limit, so only kUploadRecordLimit stops it.
    unit.setEndlessFrame(repeated);
    QElapsedTimer wall;
    wall.start();
    uploadFromRadio(comm, host, kPort);
    const qint64 wallMs = wall.elapsed();

    EXPECT_EQ(host.warnings, QStringList{"Communication Error"});
    EXPECT_EQ(host.data, knownContent()) << "the rows received before the bound do not replace the lists";
    // Exactly kUploadRecordLimit records are logged, and the last one is the repeated frame.
    EXPECT_EQ(host.log.count(QString(24, u'-')), kUploadRecordLimit);
    EXPECT_TRUE(host.log.endsWith(QString::number(kUploadRecordLimit) + "\r\n" + textFromBytes(repeated) + "\r\n" +
                                  QString(24, u'-') + "\r\n\r\n"));
    // Virtual time stays under 5 s, which proves that the record bound ended the upload and not
    // the limit.
    EXPECT_LT(services.clock.elapsedMs, 5000) << "no time limit ended it";
    // The wall clock is checked too, since the cut-off must also be quick on a real
    // pseudo-terminal.
    EXPECT_LT(wallMs, 3000);
    std::printf("an endless unit cut off after %d records in %lld ms\n", kUploadRecordLimit,
                static_cast<long long>(wallMs));
    expectPortClosedAndReusable();
}

TEST_F(SatcomOnLine, AnEndFrameRightAfterTheBoundStillCompletes) {
    QByteArray frames;
    // Exactly kUploadRecordLimit data frames followed by kO: the bound does not refuse the end
    // frame that follows them.
    for (int i = 0; i < kUploadRecordLimit; ++i)
        frames += "\xC8P\x01"
                  "1\xC9";
    unit.setUploadBytes(frames + kO);
    uploadFromRadio(comm, host, kPort);
    EXPECT_EQ(host.warnings, QStringList{"Transfer Complete"});
    EXPECT_EQ(host.data.phoneNumbers[0], "1");
}

// The unit may send an address whose flags byte is 0: the row is stored with
// it, a file holds 33 in its place (a zero byte would end the file's
// reading), and a download sends the 0 back.  A zero byte in a text is still
// refused, since no file can carry it.
TEST_F(SatcomOnLine, AnAddressWithFlagsZeroIsStoredSavedAs33AndSentAsItCame) {
    const QByteArray zero(1, '\0');
    const QByteArray flagsZero = "\xC8"
                                 "A\x02" +
                                 zero + "z@y.x\xC9";
    // After flagsZero, three records that each carry a zero byte inside a text: an address with
    // flags 0x21, an address with flags 0, and a phone. All three are refused, and only row 2's
    // address from flagsZero is stored.
    unit.setUploadBytes(flagsZero +
                        "\xC8"
                        "A\x03\x21"
                        "a" +
                        zero + "b\xC9" +
                        "\xC8"
                        "A\x04" +
                        zero + "c" + zero + "\xC9" +
                        "\xC8P\x01"
                        "1" +
                        zero + "2\xC9" + kO);
    uploadFromRadio(comm, host, kPort);
    EXPECT_EQ(host.warnings, QStringList{"Transfer Complete"});
    SatcomLists expected;
    expected.addresses[1] = AddressRow{"z@y.x", 0};
    EXPECT_EQ(host.data, expected);

    // The file image writes 33 where the flags are 0.
    EXPECT_EQ(buildSatcomImage(host.data).toHex(' '), QByteArray("\xC8"
                                                                 "A\x02\x21"
                                                                 "z@y.x\xC9")
                                                          .toHex(' '));
    downloadToRadio(comm, host, kPort);
    // The same unit took kU from the upload first. The download then sends flagsZero with its 0
    // byte unchanged.
    EXPECT_EQ(unit.received().toHex(' ').toStdString(), (kU + kD + flagsZero + kO).toHex(' ').toStdString());
    EXPECT_EQ(host.warnings, (QStringList{"Transfer Complete", "Transfer Complete"}));
}

TEST_F(SatcomOnLine, ARecordCompletedInThePollThatPassesTheLimitIsNotStored) {
    struct Case {
        QByteArray lateBytes;
        QString result;
        // The late case keeps "kept". The completed case empties it.
        QString sixthPhone; // a completed upload empties the rows the unit did not send
    };
    const Case cases[] = {
        {"\xC8P\x01"
         "1\xC9",
         "Timeout Error", "kept"},
        {kO, "Transfer Complete", ""},
    };
    for (const Case& c : cases) {
        host.warnings.clear();
        // Each case starts from empty lists except a marker in the sixth phone row.
        host.data = SatcomLists{};
        host.data.phoneNumbers[5] = "kept";
        // Each call installs a fresh hook with its own flag, so the late bytes arrive once per
        // case.
        atTheLimit([&] { unit.send(c.lateBytes); });
        // Resets virtual time so the 5900 ms threshold lines up with this case's upload.
        services.clock.elapsedMs = 0;
        uploadFromRadio(comm, host, kPort);
        EXPECT_EQ(host.warnings, QStringList{c.result});
        EXPECT_EQ(host.data.phoneNumbers[0], "");
        EXPECT_EQ(host.data.phoneNumbers[5], c.sixthPhone);
    }
}

TEST_F(SatcomOnLine, APortHeldByAnotherProgramGivesCommunicationError) {
    // A second control holds the port open, so this fixture's control cannot open it.
    platform::QtSerialControl other;
    ASSERT_TRUE(openSatcomPort(other, kPort));
    host.data = knownContent();
    const SatcomLists before = host.data;
    downloadToRadio(comm, host, kPort);
    uploadFromRadio(comm, host, kPort);
    EXPECT_EQ(host.warnings, (QStringList{"Communication Error", "Communication Error"}));
    // The upload fails on opening the port, before any prompt.
    EXPECT_TRUE(services.messages.shown.isEmpty()) << "no prompt before a port that did not open";
    EXPECT_EQ(host.data, before);
    closeSatcomPort(other, kPort);
    // Neither transfer reached the unit.
    EXPECT_EQ(unit.received(), QByteArray());
}

// ---- on the in-memory control ----------------------------------------------

TEST(SatcomOnFakeLine, AWriteFailureDuringADownloadIsACommunicationError) {
    ScopedFakeServices services;
    testsupport::FakeSerialControl comm;
    comm.openablePorts = {kPort};
    // Output fails once 5 bytes are written.
    comm.failOutputAfter = 5; // the "D" frame and two header bytes
    TestHost host;
    host.data.phoneNumbers[0] = "1";
    downloadToRadio(comm, host, kPort);
    EXPECT_EQ(host.warnings, QStringList{"Communication Error"});
    // Even after a write failure, the port is closed and left at 19200.
    EXPECT_FALSE(comm.portOpen());
    EXPECT_EQ(comm.settings(), "19200,N,8,1");
}

TEST(SatcomOnFakeLine, WaitsBlockOnThePortBetweenPolls) {
    ScopedFakeServices services;
    // Virtual time passes only through pumps, 100 ms each, so a silent unit produces a run of
    // polls.
    services.clock.msPerPump = 100;
    testsupport::FakeSerialControl comm;
    comm.openablePorts = {kPort};
    TestHost host;
    uploadFromRadio(comm, host, kPort);
    EXPECT_EQ(host.warnings, QStringList{"Timeout Error"});
    ASSERT_FALSE(comm.waits.isEmpty());
    // Every blocking wait lasts exactly one poll, which shows that the wait sleeps on the port
    // rather than spinning.
    for (int wait : comm.waits) EXPECT_EQ(wait, kPollMs);
}

// ---- a silent unit, on the virtual clock ---------------------------------------

// The clock moves 100 ms at every pump.  A wait for a silent unit ends with
// "Timeout Error" after more than 5 s, blocking on the port between polls
// (each wait the control records is a whole poll's): a spinning wait would
// take a whole core.  The wall clock's run of such a wait, through the real
// serial control, is Mqb744Transfer's.
class SatcomSilentUnit : public ::testing::Test {
protected:
    void SetUp() override {
        services.clock.msPerPump = 100;
        // Only kPort opens. The fake control never answers, which makes it the silent unit.
        comm.openablePorts = {kPort};
    }
    // Runs one transfer and measures the virtual time it took. It checks for a single timeout
    // after more than 5 s and at most 6.5 s, and that every recorded wait lasts one poll.
    void expectSilentWait(const char* what, const std::function<void()>& run) {
        const qint64 startMs = services.clock.elapsedMs;
        run();
        const qint64 waitedMs = services.clock.elapsedMs - startMs;
        EXPECT_EQ(host.warnings, QStringList{"Timeout Error"}) << what;
        EXPECT_GT(waitedMs, 5000) << what;
        EXPECT_LE(waitedMs, 6500) << what;
        ASSERT_FALSE(comm.waits.isEmpty()) << what;
        for (int wait : comm.waits) EXPECT_EQ(wait, kPollMs) << what;
    }
    ScopedFakeServices services;
    testsupport::FakeSerialControl comm;
    TestHost host;
};

TEST_F(SatcomSilentUnit, ASilentUnitStopsTheDownloadAfterFiveToSixSeconds) {
    // One phone row, so the download sends a data frame and then waits for an answer that never
    // comes.
    host.data.phoneNumbers[0] = "1";
    expectSilentWait("download", [&] { downloadToRadio(comm, host, kPort); });
}

TEST_F(SatcomSilentUnit, ASilentUnitEndsTheUploadAfterFiveToSixSeconds) {
    // Upload against the silent control: the wait for the first record times out.
    expectSilentWait("upload", [&] { uploadFromRadio(comm, host, kPort); });
}

} // namespace
