// The airband dialogue over the real serial control, on a pseudo-terminal with
// the simulated radio menu at its other end.  Time is virtual (moved on only
// once the radio has answered everything), except in the one real-time test.

#include "DialogueFakes.h"
#include "PtyHarness.h"
#include "editors/hvn54/dialogue/AirbandDialogue.h"
#include "platform/QtServices.h"
#include "platform/serial/QtSerialControl.h"
#include "support/FakeServices.h"
#include "support/radiomenu/PtyRadioMenu.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using hvn54::AirbandDialogue;
using hvn54::TransferOutcome;
using radiomenu::Behaviour;
using radiomenu::RadioMenuModel;

// The settings entries written below are keyed COM4, so this number and those keys have to stay in
// step for the dialogue to reach the pseudo-terminal.
constexpr int kPort = 4;

// Each test builds a real QtSerialControl on the pseudo-terminal and routes the host's
// serialPort() to it. The radio menu, the services clock and the stepper all share one
// VirtualClock.
class PtyDialogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Checked first because the device path written into the settings below comes from the
        // pseudo-terminal radio.
        ASSERT_TRUE(radio.ok());
        // Installing the virtual clock in the services means the dialogue's timers,
        // FakeHost::now() and the radio's byte stamps all read the same time.
        platform::services().clock = &clock;
        fakes.settings.values.insert(QStringLiteral("vrk_mqb_global2/comports/COM4"), radio.devicePath());
        // 9600 baud, no parity, 8 data bits, 1 stop bit; the test stops here if the control
        // rejects the string.
        ASSERT_TRUE(serial.setSettings(QStringLiteral("9600,N,8,1")));
        // With realPort set, FakeHost::serialPort() returns this control instead of its in-memory
        // FakePort, so bytes really cross the pseudo-terminal.
        host.realPort = &serial;
        host.portNo = kPort;
        // With auto-polling off, poll() is called only by the stepper, after each virtual-time
        // step.
        dialogue.setAutoPoll(false);
        // withModel runs the lambda on the model the pseudo-terminal menu serves; every test
        // starts with a 3000 ms memory write time.
        radio.withModel([](RadioMenuModel& m) { m.memoryWriteMs = 3000; });
    }

    // The stepper returns false if the transfer never ends, and that fails the test here.
    void run(const std::function<void()>& eachPoll = {}) { ASSERT_TRUE(stepper.run(eachPoll)); }

    // Returns the model's record of every byte that arrived, each with its virtual arrival time,
    // used for both content and pacing checks.
    QList<radiomenu::ReceivedByte> received() {
        return radio.withModel([](RadioMenuModel& m) { return m.received; });
    }

    // Members are built in declaration order. The clock comes before the radio, whose time lambda
    // captures this and reads it. The dialogue comes after the host it is given, and the stepper
    // comes last because it refers to four of the others.
    testsupport::ScopedFakeServices fakes;
    radiomenu::VirtualClock clock;
    radiomenu::PtyRadioMenu radio{[this] { return clock.nowMs(); }};
    platform::QtSerialControl serial;
    hvn54test::FakeHost host;
    AirbandDialogue dialogue{host};
    hvn54test::PtyStepper stepper{radio, serial, dialogue, clock};
};

// In single-channel mode only row 1 is typed, yet six channels go out. That is 3 opening bytes + 6
// × 5 digits + "S" and CR = 35.
TEST_F(PtyDialogueTest, OneChannelDownloadSendsThirtyFiveBytesPacedAndEndsClean) {
    host.single = true;
    host.rows[0] = QStringLiteral("136.975");
    QList<qint64> selectionTimes;
    dialogue.startDownload();
    int lastSelected = -1;
    run([&] {
        // Records the clock time each time the host moves to a new row; 0 after endRowSelection is
        // ignored.
        if (host.selected != lastSelected && host.selected > 0) selectionTimes << clock.nowMs();
        lastSelected = host.selected;
    });

    EXPECT_EQ(dialogue.lastOutcome(), TransferOutcome::Completed);
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join('|').toStdString();
    const QList<radiomenu::ReceivedByte> bytes = received();
    QByteArray text;
    for (const auto& b : bytes) text += b.byte;
    // "136.975" is sent as its digits at positions 1–2 and 4–6, "36975", repeated once per
    // channel.
    EXPECT_EQ(text, QByteArray("\r6Y") + QByteArray("36975").repeated(6) + QByteArray("S\r"));
    ASSERT_EQ(bytes.size(), 35);
    // Every byte must lag the previous one by at least the dialogue's pacing interval, measured on
    // the radio's side.
    for (int i = 1; i < bytes.size(); ++i)
        EXPECT_GE(bytes[i].atMs - bytes[i - 1].atMs, AirbandDialogue::kPaceMs) << "byte " << i;
    // Bytes 3 and 4 are the first two digits, "3" and "6". Between digits of one channel the gap
    // is exactly one pacing interval, with no extra wait.
    EXPECT_EQ(bytes[4].atMs - bytes[3].atMs, AirbandDialogue::kPaceMs);
    EXPECT_EQ(radio.withModel([](RadioMenuModel& m) { return m.channels; }), QStringList(6, QStringLiteral("136.975")));
    // Even in single-channel mode every row is selected in turn; the trailing 0 comes from
    // endRowSelection.
    EXPECT_EQ(host.selections, (QList<int>{1, 2, 3, 4, 5, 6, 0}));

    const qsizetype done = host.captions.indexOf(QStringLiteral("Download Completed. Power Radio OFF / ON."));
    ASSERT_GE(done, 0);
    // The last re-enable of the commands must come at least kStatusTextMs after the completion
    // caption first appeared, so the caption stays readable before the window is usable again.
    EXPECT_GE(host.enableTimes.last() - host.captionTimes[done], AirbandDialogue::kStatusTextMs);
    EXPECT_FALSE(serial.portOpen());
    EXPECT_TRUE(host.commandsEnabled);
    EXPECT_FALSE(host.busy);
}

TEST_F(PtyDialogueTest, SixChannelDownloadProgramsEveryChannel) {
    // Row four is typed with a sign and two decimals; the expected store below shows it reaching
    // the radio as 130.000.
    host.rows = {"118.000", "136.975", "121.505", "+130.00", "124.850", "137.990"};
    dialogue.startDownload();
    run();
    EXPECT_EQ(dialogue.lastOutcome(), TransferOutcome::Completed);
    EXPECT_EQ(radio.withModel([](RadioMenuModel& m) { return m.channels; }),
              (QStringList{"118.000", "136.975", "121.505", "130.000", "124.850", "137.990"}));
    EXPECT_FALSE(serial.portOpen());
}

TEST_F(PtyDialogueTest, UnconfirmedDownloadIsATimeoutNotACompletion) {
    // The radio takes every key, including "S", but never confirms the save. The dialogue has to
    // time out rather than report success.
    radio.withModel([](RadioMenuModel& m) { m.behaviour = Behaviour::NeverConfirm; });
    dialogue.startDownload();
    run();
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("Serial portTimeout Error")});
    EXPECT_FALSE(host.captions.contains(QStringLiteral("Download Completed. Power Radio OFF / ON.")));
    const QList<radiomenu::ReceivedByte> bytes = received();
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(bytes.last().byte, 'S');
    EXPECT_FALSE(serial.portOpen());
}

// One failing radio: which transfer to start, how the radio misbehaves, and the single message the
// host must show.
struct FailureCase {
    const char* name;
    bool upload;
    Behaviour behaviour;
    QString message;
};

class PtyDialogueFailures : public PtyDialogueTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PtyDialogueFailures, EndWithTheirMessageAndTheLineClosed) {
    const FailureCase& c = GetParam();
    radio.withModel([&](RadioMenuModel& m) { m.behaviour = c.behaviour; });
    c.upload ? dialogue.startUpload() : dialogue.startDownload();
    run();
    EXPECT_EQ(host.messages, QStringList{c.message});
    QByteArray text;
    for (const auto& b : received()) text += b.byte;
    // For both downloads and uploads the dialogue stops after CR and "6". The Y or N answer is
    // never sent when the menu's reply is missing or wrong.
    EXPECT_EQ(text, QByteArray("\r6"));
    EXPECT_FALSE(serial.portOpen());
    EXPECT_TRUE(host.commandsEnabled);
    EXPECT_FALSE(host.busy);
}

// The last argument makes each case's name the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(
    Radios, PtyDialogueFailures,
    ::testing::Values(FailureCase{"download_silent", false, Behaviour::Silent, "Serial portTimeout Error"},
                      FailureCase{"upload_silent", true, Behaviour::Silent, "Serial portTimeout Error"},
                      FailureCase{"download_wrong_reply", false, Behaviour::WrongReply, "Communication Error"},
                      FailureCase{"upload_wrong_reply", true, Behaviour::WrongReply, "Communication Error"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// A download over the line: "S" only after every channel's echo, and a slow
// radio programmed all the same.
struct PtyDownloadCase {
    const char* name;
    // Configures both the menu model and the line that paces or pauses what the radio sends.
    std::function<void(RadioMenuModel&, radiomenu::RadioLine&)> setup;
    bool completes;
    // The refused channel's five digits: the dialogue must stop right after them, without going on
    // to the next channel or to "S".
    QByteArray lastKeys = {}; // of a failure: what the radio received last
};

class PtyDownloads : public PtyDialogueTest, public ::testing::WithParamInterface<PtyDownloadCase> {};

TEST_P(PtyDownloads, SaveOnlyWhatTheRadioTook) {
    const PtyDownloadCase& c = GetParam();
    const QStringList rows = {"118.000", "136.975", "121.505", "124.850", "130.025", "137.990"};
    host.rows = rows;
    // Passes the model and its RadioLine to the case's setup together.
    radio.withModelAndLine(c.setup);
    dialogue.startDownload();
    run();
    // The keys the radio received, as plain bytes without their arrival times.
    const QByteArray keys = radio.withModel([](RadioMenuModel& m) { return m.receivedBytes(); });
    const QStringList stored = radio.withModel([](RadioMenuModel& m) { return m.channels; });
    if (c.completes) {
        EXPECT_EQ(dialogue.lastOutcome(), TransferOutcome::Completed) << host.messages.join('|').toStdString();
        EXPECT_EQ(stored, rows);
    } else {
        EXPECT_EQ(host.messages, QStringList{QStringLiteral("Communication Error")});
        // Sending no "S" leaves the radio's six channels at their starting value of 118.000, which
        // the store check below relies on.
        EXPECT_FALSE(keys.contains('S')) << keys.constData();
        EXPECT_TRUE(keys.endsWith(c.lastKeys)) << keys.constData();
        EXPECT_EQ(stored, QStringList(6, QStringLiteral("118.000")));
    }
    EXPECT_FALSE(serial.portOpen());
}

// A prompt wording that itself contains two frequencies and ends in ": 1"; the pausing case stops
// the line just before that ": 1".
const QByteArray kPtyLongPrompt = " - new frequency, 118.000 to 137.995 MHz. Go: 1";

INSTANTIATE_TEST_SUITE_P(Radios, PtyDownloads,
                         ::testing::Values(PtyDownloadCase{"channel_three_refused_on_the_next_prompts_line",
                                                           [](RadioMenuModel& m, auto&) {
                                                               // Channel three is "121.505", so the last keys
                                                               // expected are "21505".
                                                               m.refusedChannels = {3};
                                                               m.refusal = radiomenu::Refusal::PromptLine;
                                                           },
                                                           false, "21505"},
                                           PtyDownloadCase{"channel_six_refused_with_another_save_question",
                                                           [](RadioMenuModel& m, auto&) {
                                                               m.refusedChannels = {6};
                                                               // The refusal here is a second save question
                                                               // arriving after channel six's digits instead of the
                                                               // confirmation.
                                                               m.saveQuestion = "\r\nSave the new channels? (S/R): ";
                                                           },
                                                           false, "37990"},
                                           PtyDownloadCase{"channel_six_prompted_again",
                                                           [](RadioMenuModel& m, auto&) {
                                                               m.refusedChannels = {6};
                                                               // Channel six is asked for again; its digits "37990"
                                                               // must be the last the radio receives.
                                                               m.refusal = radiomenu::Refusal::Reprompt;
                                                           },
                                                           false, "37990"},
                                           PtyDownloadCase{"15ms_per_character",
                                                           [](RadioMenuModel& m, radiomenu::RadioLine& l) {
                                                               m.promptWording = kPtyLongPrompt;
                                                               l.msPerChar = 15;
                                                           },
                                                           true},
                                           PtyDownloadCase{"50ms_per_character_pausing",
                                                           [](RadioMenuModel& m, radiomenu::RadioLine& l) {
                                                               m.promptWording = kPtyLongPrompt;
                                                               l.msPerChar = 50;
                                                               l.pauseBefore = ": 1";
                                                               // The radio pauses 2.5 s in the middle of each
                                                               // prompt; the dialogue must wait instead of typing
                                                               // early or timing out.
                                                               l.pauseMs = 2500;
                                                           },
                                                           true},
                                           // Fill, flow control and escape sequences: blanks to the dialogue.
                                           PtyDownloadCase{"two_nuls_after_each_line_feed_15ms_per_character",
                                                           [](RadioMenuModel& m, radiomenu::RadioLine& l) {
                                                               m.afterLineFeed = QByteArray(2, '\0');
                                                               l.msPerChar = 15;
                                                           },
                                                           true},
                                           PtyDownloadCase{"xon_xoff_15ms_per_character",
                                                           [](RadioMenuModel& m, radiomenu::RadioLine& l) {
                                                               m.afterLineFeed = "\x11";
                                                               // XON after each line feed, and an XOFF/XON pair
                                                               // after each colon, within the prompt text the
                                                               // dialogue reads.
                                                               m.afterColon = "\x13\x11";
                                                               l.msPerChar = 15;
                                                           },
                                                           true},
                                           PtyDownloadCase{"erase_line_at_each_line_start_15ms_per_character",
                                                           [](RadioMenuModel& m, radiomenu::RadioLine& l) {
                                                               m.afterLineFeed = "\x1b[K";
                                                               l.msPerChar = 15;
                                                           },
                                                           true},
                                           // Inside labels and between the echoed digits: no room.
                                           PtyDownloadCase{"xoff_xon_every_16th_character_colour_before_every_echo",
                                                           [](RadioMenuModel& m, radiomenu::RadioLine& l) {
                                                               m.fill = "\x13\x11";
                                                               // Every 16th character the pair is inserted, which
                                                               // can split a label, and a colour sequence comes
                                                               // before every echoed digit.
                                                               m.fillEvery = 16;
                                                               m.beforeEcho = "\x1b[32m";
                                                               l.msPerChar = 15;
                                                           },
                                                           true}),
                         [](const ::testing::TestParamInfo<PtyDownloadCase>& info) {
                             // Names each instance after its case, for example
                             // "15ms_per_character".
                             return std::string(info.param.name);
                         });

// An upload over the line: the radio's layout read whatever its labels, and
// a channel that cannot be taken reported with its row left alone.
struct PtyUploadCase {
    const char* name;
    std::function<void(RadioMenuModel&)> setup;
    // The host's rows expected after the upload.
    QStringList rows;
    // The messages expected, exactly and in order; empty means none may be shown.
    QStringList messages = {};
};

class PtyUploads : public PtyDialogueTest, public ::testing::WithParamInterface<PtyUploadCase> {};

// Each of these differs from the radio's channel in the same row, so any row the upload writes or
// skips shows in the result.
const QStringList kPtyUserRows = {"120.000", "121.000", "122.000", "123.000", "124.000", "125.000"};
const QStringList kPtyRadioChannels = {"119.000", "120.005", "121.000", "122.000", "123.000", "136.975"};

TEST_P(PtyUploads, FillTheRowsTheRadioListed) {
    const PtyUploadCase& c = GetParam();
    host.rows = kPtyUserRows;
    radio.withModel([&](RadioMenuModel& m) {
        m.channels = kPtyRadioChannels;
        c.setup(m);
    });
    dialogue.startUpload();
    run();
    EXPECT_EQ(dialogue.lastOutcome(), TransferOutcome::Completed);
    EXPECT_EQ(host.messages, c.messages);
    EXPECT_TRUE(host.captions.contains(QStringLiteral("Upload Completed")));
    EXPECT_EQ(host.rows, c.rows);
    EXPECT_FALSE(serial.portOpen());
}

std::function<void(RadioMenuModel&)> relabelled(const QByteArray& from, const QByteArray& to) {
    // Takes the listing the model would print, replaces every occurrence of one label, and makes
    // the model send that text instead.
    return [=](RadioMenuModel& m) { m.listingOverride = m.listing().replace(from, to); };
}

std::function<void(RadioMenuModel&)> channelThreeListedAs(const QString& text) {
    // Index 2 is channel three.
    return [=](RadioMenuModel& m) { m.channels[2] = text; };
}

QStringList radioRowsKeepingThree() {
    QStringList rows = kPtyRadioChannels;
    // The expected rows are the radio's channels, except row three, which keeps the user's 122.000
    // because channel three cannot be taken.
    rows[2] = kPtyUserRows[2];
    return rows;
}

const QString kPtyOneNotTaken = "1 channel from the radio was not taken: its frequency is not a valid airband "
                                "frequency. That row is left as it was.";

INSTANTIATE_TEST_SUITE_P(
    Radios, PtyUploads,
    ::testing::Values(
        PtyUploadCase{"capital_labels", relabelled("Channel", "CHANNEL"), kPtyRadioChannels},
        PtyUploadCase{"a_colon_after_the_number",
                      [](RadioMenuModel& m) {
                          QByteArray text = m.listing();
                          // "Channel 1 " becomes "Channel 1:" and likewise up to channel six, so
                          // the number is followed by a colon instead of a space.
                          for (char k = '1'; k <= '6'; ++k)
                              text.replace(QByteArray("Channel ") + k + ' ', QByteArray("Channel ") + k + ':');
                          m.listingOverride = text;
                      },
                      kPtyRadioChannels},
        PtyUploadCase{
            "garbled_channel_three", channelThreeListedAs("13#.000"), radioRowsKeepingThree(), {kPtyOneNotTaken}},
        PtyUploadCase{
            "channel_three_out_of_range", channelThreeListedAs("999.999"), radioRowsKeepingThree(), {kPtyOneNotTaken}},
        PtyUploadCase{"no_way_back_to_the_menu",
                      [](RadioMenuModel& m) { m.backToMenu = "\r\n(Press ENTER to return.)"; }, kPtyRadioChannels}),
    [](const ::testing::TestParamInfo<PtyUploadCase>& info) { return std::string(info.param.name); });

TEST_F(PtyDialogueTest, AnUnopenablePortIsAnInvalidComPort) {
    // The path cannot be opened, so the transfer ends before any byte is written, which the empty
    // received list confirms.
    fakes.settings.values.insert(QStringLiteral("vrk_mqb_global2/comports/COM4"),
                                 QStringLiteral("/nonexistent/tty-hvn54"));
    dialogue.startDownload();
    run();
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("Invalid COM Port")});
    EXPECT_TRUE(received().isEmpty());
    EXPECT_FALSE(serial.portOpen());
    EXPECT_TRUE(host.commandsEnabled);
}

TEST_F(PtyDialogueTest, UploadsInBothModes) {
    radio.withModel(
        [](RadioMenuModel& m) { m.channels = {"119.000", "120.005", "121.000", "122.000", "123.000", "136.975"}; });
    dialogue.startUpload();
    run();
    EXPECT_EQ(dialogue.lastOutcome(), TransferOutcome::Completed);
    EXPECT_EQ(host.rows, (QStringList{"119.000", "120.005", "121.000", "122.000", "123.000", "136.975"}));
    // Row two, 120.005, is written with the wide flag off, and FakeHost records that as "N".
    EXPECT_EQ(host.bands.value(1), QStringLiteral("N"));

    // Second run in single-channel mode: the rows are reset and the write record cleared, so only
    // this run's writes are counted.
    host.single = true;
    host.rows = QStringList(6, QStringLiteral("118.000"));
    host.rowWrites.clear();
    dialogue.startUpload();
    run();
    EXPECT_EQ(dialogue.lastOutcome(), TransferOutcome::Completed);
    // In single-channel mode row 1 receives the radio's sixth channel, 136.975, and no other row
    // is written.
    EXPECT_EQ(host.rows.value(0), QStringLiteral("136.975"));
    EXPECT_EQ(host.rowWrites, QList<int>{1});
    EXPECT_FALSE(serial.portOpen());
}

// The same upload on the wall clock, driven by the dialogue's own poll timer.
TEST(PtyDialogueRealTime, UploadOnTheWallClock) {
    // The fake services stay for the settings, but the clock is the Qt wall clock. Auto-poll is
    // left on here, so the dialogue's own timer drives it.
    testsupport::ScopedFakeServices fakes;
    const platform::Services qt = platform::qtServices();
    platform::services().clock = qt.clock;
    // The radio stamps bytes with real milliseconds, consistent with the Qt clock installed above.
    radiomenu::PtyRadioMenu radio([] { return QDateTime::currentMSecsSinceEpoch(); });
    ASSERT_TRUE(radio.ok());
    radio.withModel([](RadioMenuModel& m) { m.channels[5] = QStringLiteral("136.975"); });
    fakes.settings.values.insert(QStringLiteral("vrk_mqb_global2/comports/COM4"), radio.devicePath());
    platform::QtSerialControl serial;
    hvn54test::FakeHost host;
    host.realPort = &serial;
    host.portNo = kPort;
    AirbandDialogue dialogue(host);

    dialogue.startUpload();
    // qWaitFor runs the Qt event loop, so the poll timer fires, and it gives up after 30 s.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialogue.running(); }, 30000));

    EXPECT_EQ(dialogue.lastOutcome(), TransferOutcome::Completed);
    EXPECT_EQ(host.rows.value(5), QStringLiteral("136.975"));
    EXPECT_TRUE(host.captions.contains(QStringLiteral("Upload Completed")));
    // An upload sends only CR, "6", "N" and CR; no channel digits go to the radio.
    EXPECT_EQ(radio.withModel([](RadioMenuModel& m) { return m.receivedBytes(); }), QByteArray("\r6N\r"));
    EXPECT_FALSE(serial.portOpen());
}

} // namespace
