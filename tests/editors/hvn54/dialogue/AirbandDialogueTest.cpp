// The airband dialogue as a state machine: a fake port wired to the simulated
// radio menu, a virtual clock, and the window replaced by a recording stand-in.

#include "editors/hvn54/dialogue/AirbandDialogue.h"

#include "DialogueFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace hvn54test::fixture;

// ---- texts ------------------------------------------------------------------------

TEST(DialogueText, TheMessageForChannelsNotTakenCountsThem) {
    // The count chooses the wording: 1 gives the singular sentence with "its" and "That row", 2
    // the plural one with "their" and "Those rows".
    EXPECT_EQ(hvn54::DialogueTexts::channelsNotTaken(1),
              "1 channel from the radio was not taken: its frequency is not a valid airband frequency. That row is "
              "left as it was.");
    EXPECT_EQ(hvn54::DialogueTexts::channelsNotTaken(2),
              "2 channels from the radio were not taken: their frequencies are not valid airband frequencies. Those "
              "rows are left as they were.");
}

// ---- complete transfers -----------------------------------------------------------

TEST_F(DialogueTest, SixChannelDownloadTypesEveryRowAndEndsWithTheCompletionText) {
    // Rows 3 to 5 write 118 MHz with a plus sign, a leading blank and a leading zero, yet the
    // typed list expects each as "118.000", so what reaches the radio comes from the checked value
    // and not from the row's own text.
    host.rows = {"118.000", "136.975", "+118.00", " 118.000", "0118.00", "121.505"};
    const QStringList typed = {"118.000", "136.975", "118.000", "118.000", "118.000", "121.505"};
    dialogue.startDownload();
    // Busy is set and the commands are disabled by startDownload itself, before any poll has run.
    EXPECT_TRUE(host.busy);
    EXPECT_FALSE(host.commandsEnabled);
    run();

    EXPECT_EQ(dialogue.lastOutcome(), TransferOutcome::Completed);
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join('|').toStdString();
    EXPECT_EQ(radio.typed, typed);
    EXPECT_EQ(radio.channels, typed);
    // The written bytes must be exactly what downloadBytes makes of the typed list, so nothing
    // extra goes out between rows.
    EXPECT_EQ(host.port.written, downloadBytes(typed));
    // 35 bytes: "\r6Y" makes 3, each of the six rows sends five digits with no point (for 118.000
    // the "18" then the "000", as the lastBytes "Y18000" of the wait-4 case also shows), 30 in
    // all, and "S\r" makes the last 2.
    EXPECT_EQ(host.port.written.size(), 35);
    // Every byte is paced: no two successive writes come less than kPaceMs apart, whatever the
    // radio answered in between.
    for (int i = 1; i < host.port.writeTimes.size(); ++i)
        EXPECT_GE(writeTime(i) - writeTime(i - 1), AirbandDialogue::kPaceMs) << "byte " << i;
    // The digits of one send follow each other by exactly the pause.
    EXPECT_EQ(writeTime(4) - writeTime(3), AirbandDialogue::kPaceMs);
    // Rows 1 to 6 are selected one by one as they are typed, and the selection goes back to 0 at
    // the end.
    EXPECT_EQ(host.selections, (QList<int>{1, 2, 3, 4, 5, 6, 0}));
    // The one-channel choice is read once per transfer.
    EXPECT_EQ(host.singleChannelReads, 1);
    EXPECT_EQ(host.rowWrites, QList<int>{}); // a download changes no row

    // The completion text stands 4 s while the commands stay disabled.
    const qsizetype shown = host.captions.indexOf(kDownloadDone);
    ASSERT_GE(shown, 0);
    // The commands are disabled once at the start and enabled twice afterwards; the second enable
    // follows the completion text, and the next two checks time that gap.
    EXPECT_EQ(host.enables, (QList<bool>{false, true, true}));
    // On the virtual clock the gap from the caption to the enable must be at least kStatusTextMs
    // and under 20 ms more, so the completion text stands its full time and not much longer.
    EXPECT_GE(host.enableTimes[1] - host.captionTimes[shown], AirbandDialogue::kStatusTextMs);
    EXPECT_LT(host.enableTimes[1] - host.captionTimes[shown], AirbandDialogue::kStatusTextMs + 20);
    EXPECT_FALSE(host.highlight);
    // One transfer opens the port once and closes it once, even with the completion text shown in
    // between.
    EXPECT_EQ(host.port.opens, 1);
    EXPECT_EQ(host.port.closes, 1);
    expectIdleAfterTransfer();
}

TEST_F(DialogueTest, OneChannelDownloadTypesRowOneToAllSixChannelsTakingTheCountOnce) {
    // With single set, row 1's frequency is typed to all six channels; the choice is taken once,
    // which is why clearing host.single at the next step changes nothing.
    host.single = true;
    host.rows = {"136.975", "120.000", "121.000", "122.000", "123.000", "124.000"};
    dialogue.startDownload();
    host.single = false; // a change of the choice during the transfer changes nothing
    run();

    EXPECT_EQ(dialogue.lastOutcome(), TransferOutcome::Completed);
    EXPECT_EQ(radio.typed, QStringList(6, QStringLiteral("136.975")));
    EXPECT_EQ(host.port.written, downloadBytes(QStringList(6, QStringLiteral("136.975"))));
    EXPECT_EQ(host.selections, (QList<int>{1, 2, 3, 4, 5, 6, 0}));
    EXPECT_EQ(host.singleChannelReads, 1);
    expectIdleAfterTransfer();
}

TEST_F(DialogueTest, DownloadReadsEachRowWhenItIsTyped) {
    host.rows = QStringList(6, QStringLiteral("118.000"));
    dialogue.startDownload();
    // Row 5 is changed while row 1 is selected, after the transfer has begun; the radio getting
    // 130.000 for channel 5 shows each row is read when it is typed, not copied at the start.
    run([&] {
        if (host.selected == 1) host.rows[4] = QStringLiteral("130.000");
    });
    EXPECT_EQ(radio.typed.value(4), QStringLiteral("130.000"));
}

TEST_F(DialogueTest, SixChannelUploadWritesTheRowsThatPassTheCheck) {
    radio.channels = {"118.000", "136.975", "121.505", "118.020", "130.000", "137.990"};
    dialogue.startUpload();
    run();

    EXPECT_EQ(dialogue.lastOutcome(), TransferOutcome::Completed);
    // An upload sends only the carriage return, the menu key "6", "N" and a closing carriage
    // return; the channels come from the radio's listing.
    EXPECT_EQ(host.port.written, QByteArray("\r6N\r"));
    // Row 4 shows 118.000 rather than the radio's 118.020: 118.020 fails the airband check, as the
    // next test also relies on, so that row is left as it was.
    EXPECT_EQ(host.rows, (QStringList{"118.000", "136.975", "121.505", "118.000", "130.000", "137.990"}));
    EXPECT_EQ(host.bands, (QStringList{"W", "W", "N", "W", "W", "N"}));
    EXPECT_TRUE(host.captions.contains(QStringLiteral("Upload Completed")));
    EXPECT_TRUE(host.captions.contains(QStringLiteral("UPLOADING")));
    expectIdleAfterTransfer();
}

TEST_F(DialogueTest, UploadWithOnlyLineThreeValidChangesRowThreeAlone) {
    radio.channels = {"118.020", "117.000", "136.975", "1x8.000", "118.012", "140.000"};
    host.rows = {"120.000", "121.000", "122.000", "123.000", "124.000", "125.000"};
    dialogue.startUpload();
    run();
    EXPECT_EQ(dialogue.lastOutcome(), TransferOutcome::Completed);
    EXPECT_EQ(host.rows, (QStringList{"120.000", "121.000", "136.975", "123.000", "124.000", "125.000"}));
}

TEST_F(DialogueTest, OneChannelUploadTakesLineSixAndStillWaitsForTheWholeListing) {
    host.single = true;
    radio.channels = {"119.000", "120.000", "121.000", "122.000", "123.000", "136.975"};
    dialogue.startUpload();
    run();
    EXPECT_EQ(dialogue.lastOutcome(), TransferOutcome::Completed);
    EXPECT_EQ(host.rows.value(0), QStringLiteral("136.975"));
    EXPECT_EQ(host.rowWrites, QList<int>{1});

    // A listing of 149 characters from its "C" never ends the first wait.
    RadioMenuModel shortRadio;
    // The override makes the listing plus the edit question 149 characters counted from its "C";
    // that is not enough to end the first wait, so the wait runs to its limit and the transfer
    // ends in a time-out.
    shortRadio.listingOverride = radio.listing().left(149 - RadioMenuModel::kEditQuestion.size());
    host.port.radio = &shortRadio;
    host.ended = 0;
    dialogue.startUpload();
    run();
    EXPECT_EQ(dialogue.lastOutcome(), TransferOutcome::Timeout);
}

// ---- time limits -------------------------------------------------------------------

struct LimitCase {
    // name becomes the parameterised test's suffix through the name generator at the end of the
    // instantiation, so each must be a distinct, valid test-name part.
    const char* name;
    bool upload;
    // setup changes the simulated radio or the fake port before the transfer starts; a port filter
    // rewrites the radio's output before the dialogue sees it.
    std::function<void(RadioMenuModel&, hvn54test::FakePort&)> setup;
    TransferOutcome outcome;
    QByteArray lastBytes; // what the radio received last
};

class DialogueLimits : public DialogueTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(DialogueLimits, EachWaitEndsAtItsLimitAsTheScriptSays) {
    const LimitCase& c = GetParam();
    c.setup(radio, host.port);
    c.upload ? dialogue.startUpload() : dialogue.startDownload();
    run();
    EXPECT_EQ(dialogue.lastOutcome(), c.outcome);
    // Each outcome maps to exactly one message: a time-out shows kTimeout alone, a communication
    // error kCommError alone, and a completed transfer no message at all.
    if (c.outcome == TransferOutcome::Timeout)
        EXPECT_EQ(host.messages, QStringList{kTimeout});
    else if (c.outcome == TransferOutcome::CommunicationError)
        EXPECT_EQ(host.messages, QStringList{kCommError});
    else
        EXPECT_TRUE(host.messages.isEmpty());
    // Only the tail of what was written is compared, which pins down how far the script got before
    // the wait ended.
    EXPECT_TRUE(host.port.written.endsWith(c.lastBytes)) << host.port.written.toStdString();
    expectIdleAfterTransfer();
}

// text is taken by value, so the replacement works on a copy and the result can be returned from a
// filter in one expression.
QByteArray replaced(QByteArray text, const QByteArray& from, const QByteArray& to) { return text.replace(from, to); }

// Cases whose names end in goes_on alter or remove a marker the dialogue waits for; that wait ends
// at its limit and the script carries on, so they still complete with "S\r" or "\r6N\r" sent last.
// The others stop at the wait their name gives.
INSTANTIATE_TEST_SUITE_P(
    Waits, DialogueLimits,
    ::testing::Values(
        LimitCase{"download_wait1_silent", false, [](RadioMenuModel& r, auto&) { r.behaviour = Behaviour::Silent; },
                  TransferOutcome::Timeout, "\r6"},
        LimitCase{"download_wait2_short_question_goes_on", false,
                  [](RadioMenuModel&, hvn54test::FakePort& p) {
                      p.filter = [](QByteArray b) { return replaced(b, RadioMenuModel::kEditQuestion, "Edit? "); };
                  },
                  TransferOutcome::Completed, "S\r"},
        LimitCase{"download_wait3_no_prompt", false,
                  [](RadioMenuModel& r, auto&) { r.behaviour = Behaviour::NoChannelPrompt; }, TransferOutcome::Timeout,
                  "\r6Y"},
        LimitCase{"download_wait4_no_point_goes_on_to_a_wrong_echo", false,
                  [](RadioMenuModel&, hvn54test::FakePort& p) {
                      // A piece of the radio's output that is two bytes with a point second is cut
                      // to its first byte, so the point never arrives; after the first row's
                      // "Y18000" the echo is judged wrong and the download ends with a
                      // communication error.
                      p.filter = [](QByteArray b) { return b.size() == 2 && b[1] == '.' ? b.left(1) : b; };
                  },
                  TransferOutcome::CommunicationError, "Y18000"},
        LimitCase{"download_wait5_no_question_goes_on", false, [](RadioMenuModel& r, auto&) { r.saveQuestion.clear(); },
                  TransferOutcome::Completed, "S\r"},
        LimitCase{"download_wait6_never_confirmed", false,
                  [](RadioMenuModel& r, auto&) { r.behaviour = Behaviour::NeverConfirm; }, TransferOutcome::Timeout,
                  "000S"},
        LimitCase{"download_wait7_no_menu_goes_on", false,
                  [](RadioMenuModel&, hvn54test::FakePort& p) {
                      // Changing "menu.)" to "menu)" removes the marker of that wait, and the
                      // download still completes.
                      p.filter = [](QByteArray b) { return replaced(b, "menu.)", "menu)"); };
                  },
                  TransferOutcome::Completed, "S\r"},
        LimitCase{"upload_wait1_silent", true, [](RadioMenuModel& r, auto&) { r.behaviour = Behaviour::Silent; },
                  TransferOutcome::Timeout, "\r6"},
        LimitCase{"upload_wait2_no_menu_goes_on", true,
                  [](RadioMenuModel&, hvn54test::FakePort& p) {
                      p.filter = [](QByteArray b) { return replaced(b, "menu.)", "menu)"); };
                  },
                  TransferOutcome::Completed, "\r6N\r"}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST_F(DialogueTest, ASilentThreeSecondWaitEndsAfterMoreThanThreeWholeSeconds) {
    radio.behaviour = Behaviour::Silent;
    dialogue.startDownload();
    run();
    ASSERT_EQ(host.messageTimes.size(), 1);
    // The wait began when the pause after "6" was over.
    const qint64 waitStart = writeTime(1) + AirbandDialogue::kPaceMs;
    const qint64 waited = host.messageTimes[0] - waitStart;
    // The three-second wait is judged in whole seconds, so it ends after more than 3000 ms and no
    // later than 4000 ms, with nothing sent after "\r6".
    EXPECT_GT(waited, 3000);
    EXPECT_LE(waited, 4000);
    EXPECT_EQ(host.port.written, QByteArray("\r6"));
}

TEST_F(DialogueTest, UnconfirmedDownloadCountsToThirtyAndEndsWithATimeout) {
    radio.behaviour = Behaviour::NeverConfirm;
    dialogue.startDownload();
    QStringList counts;
    run([&] {
        // Each new text of the EEPROM counter is recorded once, so counts lists the distinct
        // values in the order they were shown.
        if (!host.eepromText.isEmpty() && (counts.isEmpty() || counts.last() != host.eepromText))
            counts << host.eepromText;
    });
    // The 30th tick stops the count at once: it shows 1 to 29.
    QStringList oneToTwentyNine;
    for (int n = 1; n <= 29; ++n) oneToTwentyNine << QString::number(n);
    EXPECT_EQ(counts, oneToTwentyNine);
    EXPECT_TRUE(host.captions.contains(QStringLiteral("WRITING EEPROM... 29 sec")));
    EXPECT_EQ(host.messages, QStringList{kTimeout});
    EXPECT_FALSE(host.captions.contains(kDownloadDone));
    EXPECT_EQ(host.port.written.right(1), QByteArray("S")); // nothing after "S"
    const qint64 sentS = host.port.writeTimes.last();
    // The time-out message comes more than 30 s after "S", the last byte written.
    EXPECT_GT(host.messageTimes[0] - sentS, 30000);
    // After the time-out the counter text is cleared and the count is back at 0.
    EXPECT_EQ(host.eepromText, QString());
    EXPECT_EQ(dialogue.status().eepromSeconds(), 0);
    expectIdleAfterTransfer();
}

TEST_F(DialogueTest, TheRadiosConfirmationEndsTheEepromCountAtOnce) {
    // The simulated radio confirms the memory write after 4500 ms, between the fourth and the
    // fifth one-second tick.
    radio.memoryWriteMs = 4500;
    dialogue.startDownload();
    run();
    EXPECT_TRUE(host.captions.contains(QStringLiteral("WRITING EEPROM... 4 sec")));
    EXPECT_FALSE(host.captions.contains(QStringLiteral("WRITING EEPROM... 5 sec")));
    const qsizetype four = host.captions.indexOf(QStringLiteral("WRITING EEPROM... 4 sec"));
    // Stopping the count puts "Wrong Frequency!" in the caption, as
    // EepromTickShowsTheCountAndHidesTheHeading checks, and the completion text follows straight
    // after.
    EXPECT_EQ(host.captions.value(four + 1), QStringLiteral("Wrong Frequency!"));
    EXPECT_EQ(host.captions.value(four + 2), kDownloadDone);
    EXPECT_TRUE(host.headingVisible);
    EXPECT_EQ(dialogue.status().eepromSeconds(), 0);
    // The limit of the EEPROM wait stays at 30 s while the running count is reset to 0.
    EXPECT_EQ(dialogue.status().eepromWaitSeconds(), 30);
}

// ---- errors -------------------------------------------------------------------------

struct ErrorCase {
    const char* name;
    bool upload;
    std::function<void(RadioMenuModel&, FakeHost&)> setup;
    QString message;
    // written is all the radio received, and closes is how often the port was closed: 0 where it
    // never opened, 1 once it had.
    QByteArray written;
    int closes;
};

class DialogueErrors : public DialogueTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(DialogueErrors, AFailureStopsTheTransferWithItsMessage) {
    const ErrorCase& c = GetParam();
    c.setup(radio, host);
    c.upload ? dialogue.startUpload() : dialogue.startDownload();
    run();
    EXPECT_EQ(host.messages, QStringList{c.message});
    EXPECT_EQ(host.port.written, c.written);
    EXPECT_EQ(host.port.closes, c.closes);
    // Commands are disabled once and enabled once, unlike a completed download, which enables them
    // twice.
    EXPECT_EQ(host.enables, (QList<bool>{false, true}));
    // No row changes on any failure.
    EXPECT_TRUE(host.rowWrites.isEmpty());
    expectIdleAfterTransfer();
}

// failOutputAt counts writes from 0: at 1 it fails the "6", so only "\r" is recorded. With port
// number 0 or no openable port nothing is written or closed; a failed discard comes after opening,
// so that port is closed once. A row that fails the check stops the download after "\r6Y", before
// any digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogueErrors,
    ::testing::Values(
        ErrorCase{"download_wrong_first_reply", false,
                  [](RadioMenuModel& r, FakeHost&) { r.behaviour = Behaviour::WrongReply; }, kCommError, "\r6", 1},
        ErrorCase{"upload_wrong_first_reply", true,
                  [](RadioMenuModel& r, FakeHost&) { r.behaviour = Behaviour::WrongReply; }, kCommError, "\r6", 1},
        ErrorCase{"port_does_not_open", false, [](RadioMenuModel&, FakeHost& h) { h.port.openablePorts.clear(); },
                  kInvalidPort, "", 0},
        ErrorCase{"port_opens_but_input_cannot_be_discarded", true,
                  [](RadioMenuModel&, FakeHost& h) { h.port.failDiscard = true; }, kInvalidPort, "", 1},
        ErrorCase{"port_refuses_the_port_number", false, [](RadioMenuModel&, FakeHost& h) { h.portNo = 0; },
                  kInvalidPort, "", 0},
        ErrorCase{"reading_fails", true, [](RadioMenuModel&, FakeHost& h) { h.port.failInput = true; }, kCommError,
                  "\r6", 1},
        ErrorCase{"sending_the_menu_choice_fails", false, [](RadioMenuModel&, FakeHost& h) { h.port.failOutputAt = 1; },
                  kCommError, "\r", 1},
        ErrorCase{"a_row_that_fails_the_check", false,
                  [](RadioMenuModel&, FakeHost& h) { h.rows[0] = QStringLiteral("118.020"); }, kCommError, "\r6Y", 1}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST_F(DialogueTest, TheFirstCarriageReturnMayFailWithoutStoppingTheDialogue) {
    // failOutputAt 0 makes the first write, the leading "\r", fail; the upload goes on from "6"
    // and completes, and the failed byte is not recorded.
    host.port.failOutputAt = 0;
    dialogue.startUpload();
    run();
    EXPECT_EQ(dialogue.lastOutcome(), TransferOutcome::Completed);
    EXPECT_EQ(host.port.written, QByteArray("6N\r"));
}

TEST_F(DialogueTest, ASecondClickWhileATransferRunsDoesNothing) {
    dialogue.startDownload();
    // After 100 ms and one poll the download is under way; startUpload then leaves the transfer
    // kind and the port's open count as they were.
    fakes.clock.tick(100);
    dialogue.poll();
    dialogue.startUpload();
    EXPECT_EQ(dialogue.transferKind(), TransferKind::Download);
    run();
    EXPECT_EQ(dialogue.lastOutcome(), TransferOutcome::Completed);
    EXPECT_EQ(host.port.opens, 1);
}

// ---- status line ---------------------------------------------------------------------

TEST_F(DialogueTest, DotsRunThroughSevenPhases) {
    struct Case {
        TransferKind kind;
        QString base;
    };
    for (const Case& c : {Case{TransferKind::Upload, "UPLOADING"}, Case{TransferKind::Download, "DOWNLOADING"}}) {
        host.captions.clear();
        dialogue.status().setTransferKind(c.kind);
        QStringList seen;
        for (int tick = 0; tick < 8; ++tick) {
            dialogue.status().tickDots();
            seen << host.caption;
        }
        // The first seven ticks show base, one, two and three dots, three dots twice more, then
        // base; the eighth starts the cycle again. The loop below steps back to phase 0 so the
        // second kind starts from the first phase.
        const QString b = c.base;
        EXPECT_EQ(seen, (QStringList{b, b + ".", b + "..", b + "...", b + "...", b + "...", b, b}));
        EXPECT_TRUE(host.statusVisible);
        while (dialogue.status().dotStep() != 0) dialogue.status().tickDots();
    }
    // With no transfer kind a tick leaves the caption alone.
    dialogue.status().setTransferKind(TransferKind::None);
    host.caption = QStringLiteral("unchanged");
    dialogue.status().tickDots();
    EXPECT_EQ(host.caption, QStringLiteral("unchanged"));
}

TEST_F(DialogueTest, DotsAnimateEvery444MsFromTheFirstReply) {
    dialogue.startDownload();
    QList<qint64> ticks;
    QString last;
    // Stepping the clock by 1 ms lets each caption change be seen at the tick it happens.
    run(
        [&] {
            if (host.caption.startsWith(QStringLiteral("DOWNLOADING")) && host.caption != last) ticks << now();
            last = host.caption;
        },
        /*stepMs=*/1);
    // At least ten changes are needed for the gaps to be a real check; each gap must be a whole
    // multiple of kDotsIntervalMs, since no change shows between phases 3 and 5.
    ASSERT_GE(ticks.size(), 10);
    for (int i = 1; i < ticks.size(); ++i) // phases 3 to 5 show the same text
        EXPECT_EQ((ticks[i] - ticks[i - 1]) % DialogueStatus::kDotsIntervalMs, 0) << i;
}

TEST_F(DialogueTest, EepromTickShowsTheCountAndHidesTheHeading) {
    // One tick from 0 shows 1 second in the caption and the counter and hides the heading;
    // stopping puts the heading back, hides the status and clears the counter.
    dialogue.status().tickEepromCount();
    EXPECT_EQ(host.caption, QStringLiteral("WRITING EEPROM... 1 sec"));
    EXPECT_EQ(host.eepromText, QStringLiteral("1"));
    EXPECT_TRUE(host.statusVisible);
    EXPECT_FALSE(host.headingVisible);
    dialogue.status().stopEepromCount();
    EXPECT_EQ(host.caption, QStringLiteral("Wrong Frequency!"));
    EXPECT_EQ(host.eepromText, QString());
    EXPECT_FALSE(host.statusVisible);
    EXPECT_TRUE(host.headingVisible);
    EXPECT_EQ(dialogue.status().eepromSeconds(), 0);
}

TEST_F(DialogueTest, TheLogTakesWhatArrivedNotTheWholeBufferAtEveryPoll) {
    for (const bool upload : {false, true}) {
        host.port.line.msPerChar = 15; // the text comes over many polls
        host.logCharacters = 0;
        host.port.delivered = 0;
        host.ended = 0;
        upload ? dialogue.startUpload() : dialogue.startDownload();
        run();
        ASSERT_EQ(dialogue.lastOutcome(), TransferOutcome::Completed) << upload;
        // The log must grow by less than twice what the port delivered; adding the whole receive
        // buffer at each of the many polls would add the early text again and again.
        EXPECT_LT(host.logCharacters, 2 * host.port.delivered) << upload;
    }
}

// A radio that floods the line with megabytes in small reads, a few bytes at
// a time at first: each wait looks at what came since its last look (and the
// few characters before it that a marker split between reads needs), the
// text kept for the readers stops at its bound and the log's buffer keeps
// its tail, so each byte costs a bounded amount of work.  Each transfer still
// ends with its message once the flood is over.
TEST_F(DialogueTest, AFloodInSmallReadsCostsEachOfItsBytesABoundedWork) {
    const QByteArray flood = QByteArrayLiteral("Channel ").repeated(1 << 19); // 4 MiB
    // The first 2048 bytes of the flood come 3 at a time, to split markers across reads, and after
    // that 4096 bytes a read.
    constexpr qsizetype kFewBytesFor = 2048;
    bool flooding = false;
    // delivered is the flood's size less what the fake port still holds, and 0 before the "6" has
    // started the flood.
    auto delivered = [&] { return flooding ? flood.size() - host.port.incoming.size() : 0; };
    // With no simulated radio the flood is the only input, and each transfer must end with
    // kCommError once it is over.
    host.port.radio = nullptr;
    host.port.onOutput = [&](const QByteArray& sent) {
        if (sent != "6") return; // the listing's key
        host.port.incoming = flood;
        flooding = true;
    };
    for (const bool upload : {true, false}) {
        host.messages.clear();
        host.ended = 0;
        flooding = false;
        // charactersJudged keeps counting across transfers, so each pass measures from its own
        // starting value.
        const qint64 judgedBefore = dialogue.charactersJudged();
        qsizetype mostBuffered = 0;
        qsizetype mostKept = 0;
        host.port.mostPerRead = 3;
        upload ? dialogue.startUpload() : dialogue.startDownload();
        run([&] {
            // The read size is chosen again at every step, from how much of the flood has been
            // delivered so far.
            host.port.mostPerRead = delivered() < kFewBytesFor ? 3 : 4096;
            mostBuffered = std::max(mostBuffered, dialogue.receiveBuffer().size());
            mostKept = std::max(mostKept, dialogue.receivedText().bytes().size());
        });

        EXPECT_EQ(host.messages, QStringList{kCommError}) << upload;
        EXPECT_TRUE(host.rowWrites.isEmpty()) << upload;
        EXPECT_EQ(delivered(), flood.size()) << upload;
        // Each character looked at about once: the quadratic cost of judging
        // the whole text at every read would be hundreds of times more.
        EXPECT_LE(dialogue.charactersJudged() - judgedBefore, 2 * flood.size()) << upload;
        // At no poll may the text kept for the readers pass kMostKept, or the receive buffer hold
        // more than twice the log's bound.
        EXPECT_LE(mostKept, hvn54::RadioText::kMostKept) << upload;
        EXPECT_LE(mostBuffered, 2 * hvn54::DialogueHost::kLogMostCharacters) << upload;
    }
}

TEST_F(DialogueTest, TheTerminalLogHoldsTheRadiosTextAsTheScriptPutsIt) {
    dialogue.startDownload();
    run();
    // The last steps put the memory write's text, then CR LF CR LF, into the log.
    EXPECT_TRUE(host.log.startsWith(QString::fromLatin1("S" + RadioMenuModel::kWriting)));
    EXPECT_TRUE(host.log.endsWith(QStringLiteral("\r\n\r\n")));
    // Both scroll positions must have been requested at some point during the download.
    EXPECT_TRUE(host.scrolls.contains(40000));
    EXPECT_TRUE(host.scrolls.contains(10000));
}

} // namespace
