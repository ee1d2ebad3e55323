// A transfer is a success only when the radio did what it was asked: an upload
// reads the listing in the radio's layout or by its labels and says which
// channels it could not take, a download needs every channel's echo, and
// every wait runs its full time from the last character received, within an
// overall bound.

#include "DialogueFixture.h"

namespace {

using namespace hvn54test::fixture;

// The caption a completed upload shows; the listing tests look for it among the captions to tell a
// completion from a failure, which never shows it.
const QString kUploadDone = QStringLiteral("Upload Completed");
// The six frequencies the simulated radio holds. As a download types them, each loses its leading
// "1" and its point: "121.505" is typed as "21505", "137.990" as "37990", the last keys the
// refusal cases expect.
const QStringList kRadioChannels = {"118.000", "136.975", "121.505", "124.850", "130.025", "137.990"};
// The host's rows before a transfer, none equal to a radio channel, so any row the upload writes
// shows as a change.
const QStringList kUserRows = {"120.000", "121.000", "122.000", "123.000", "124.000", "125.000"};

// Takes the text by value because QByteArray::replace changes its object; the caller's listing
// stays as it was and the changed copy is returned.
QByteArray replacedAll(QByteArray text, const QByteArray& from, const QByteArray& to) { return text.replace(from, to); }

// A save question without the words the dialogue waits for.
const QByteArray kOtherSaveQuestion = "\r\nSave the new channels? (S/R): ";
// A prompt of 56 characters from its "Channel k".
const QByteArray kLongPromptWording = " - new frequency, 118.000 to 137.995 MHz. Go: 1";

// ---- upload: the listing -------------------------------------------------------------

struct ListingCase {
    // The test's name, as gtest prints it through the name generator of the instantiation.
    const char* name;
    // True for the one-channel upload, where only row one is meant to change.
    bool single;
    // Runs after the radio has its channels, so it may edit them or build its listing from them.
    std::function<void(RadioMenuModel&)> setup;
    QString message; // empty: the upload completes
    QStringList rows;
    QString notTaken = {}; // of a completed upload: its one message
};

// Gives each ListingCase its own fresh DialogueTest fixture, with its fake port, radio and host.
class UploadListing : public DialogueTest, public ::testing::WithParamInterface<ListingCase> {};

TEST_P(UploadListing, RowsChangeOnlyFromAListingThatGivesTheirChannels) {
    const ListingCase& c = GetParam();
    // The host and radio are set before the case's setup, so a setup that reads r.channels, such
    // as listing(), sees kRadioChannels and not an empty list.
    host.single = c.single;
    host.rows = kUserRows;
    radio.channels = kRadioChannels;
    c.setup(radio);
    dialogue.startUpload();
    // Drives the dialogue through the fixture until the transfer ends.
    run();

    if (c.message.isEmpty()) {
        EXPECT_EQ(dialogue.lastOutcome(), TransferOutcome::Completed);
        // A completed upload may still raise one box, naming the channels not taken; with none, no
        // box at all.
        EXPECT_EQ(host.messages, c.notTaken.isEmpty() ? QStringList() : QStringList{c.notTaken});
        EXPECT_TRUE(host.captions.contains(kUploadDone));
    } else {
        // A failed upload shows exactly its one message, with no completion caption and no row
        // written, so the rows check below finds kUserRows untouched.
        EXPECT_EQ(host.messages, QStringList{c.message});
        EXPECT_FALSE(host.captions.contains(kUploadDone));
        EXPECT_TRUE(host.rowWrites.isEmpty());
    }
    // Checked on both branches: a failure must leave every row, and a completion must change just
    // the rows whose channels were taken.
    EXPECT_EQ(host.rows, c.rows);
    expectIdleAfterTransfer();
}

// Builds the radio's listing from its channels, one RadioMenuModel::listingLine per channel,
// numbered from 1, so the edits below start from the radio's own layout.
QByteArray listingOf(const QStringList& channels) {
    QByteArray text;
    for (int k = 1; k <= channels.size(); ++k) text += RadioMenuModel::listingLine(k, channels[k - 1]);
    return text;
}

// The edit is applied when the setup runs, on the listing of the channels then held, and the
// result replaces what the radio would list.
std::function<void(RadioMenuModel&)> listing(const std::function<QByteArray(QByteArray)>& edit) {
    return [edit](RadioMenuModel& r) { r.listingOverride = edit(listingOf(r.channels)); };
}

// Channels are numbered from 1 as on the radio: {3, "13#.000"} changes r.channels[2].
std::function<void(RadioMenuModel&)> channelsListed(const QList<std::pair<int, QString>>& changes) {
    return [changes](RadioMenuModel& r) {
        for (const auto& [k, text] : changes) r.channels[k - 1] = text;
    };
}

// The radio's channels in the rows, but where the user's rows stay.
QStringList keepingRows(const QList<int>& kept) {
    // Starts from the channels the upload should bring in and puts the user's row back at each
    // channel listed: keepingRows({3}) gives 118.000, 136.975, 122.000, 124.850, 130.025, 137.990.
    QStringList rows = kRadioChannels;
    for (const int k : kept) rows[k - 1] = kUserRows[k - 1];
    return rows;
}

// The box after a completed upload when one channel's text is not a valid airband frequency; the
// case compares it whole, so its wording must match exactly.
const QString kOneNotTaken = "1 channel from the radio was not taken: its frequency is not a valid airband frequency. "
                             "That row is left as it was.";
const QString kTwoNotTaken = "2 channels from the radio were not taken: their frequencies are not valid airband "
                             "frequencies. Those rows are left as they were.";

// Expected rows of a one-channel upload: the user's rows with only row one replaced.
QStringList withRowOne(const QString& text) {
    QStringList rows = kUserRows;
    rows[0] = text;
    return rows;
}

// A long line whose characters print but do not form a listing; the 180 tildes make it long, and
// the DEL variant below replaces them with bytes that print nothing.
const QByteArray kGarbage = "Cq8#\x01 7Zk Chan nel 1 131.005 M Hz" + QByteArray(180, '~') + "\r\n";

// Each case names the way the radio lists and the verdict expected; the lambda uses the name field
// as the test's name.
INSTANTIATE_TEST_SUITE_P(
    Radios, UploadListing,
    ::testing::Values(
        // The way back to the menu never comes; the listing lacks the other channels.
        ListingCase{"endless_channel_one", false, [](RadioMenuModel& r) { r.behaviour = Behaviour::EndlessListing; },
                    kCommError, kUserRows},
        ListingCase{"endless_channel_one_one_channel", true,
                    [](RadioMenuModel& r) { r.behaviour = Behaviour::EndlessListing; }, kCommError, kUserRows},
        ListingCase{"garbled", false, [](RadioMenuModel& r) { r.listingOverride = kGarbage; }, kCommError, kUserRows},
        // DEL prints nothing: the radio never printed the listing's length.
        ListingCase{"garbled_padded_with_del", false,
                    [](RadioMenuModel& r) { r.listingOverride = QByteArray(kGarbage).replace('~', '\x7f'); }, kTimeout,
                    kUserRows},
        ListingCase{"channel_six_missing", false,
                    listing([](QByteArray l) { return l.left(5 * 26) + QByteArray(60, '-'); }), kCommError, kUserRows},
        ListingCase{"channel_six_missing_one_channel", true,
                    listing([](QByteArray l) { return l.left(5 * 26) + QByteArray(60, '-'); }), kCommError, kUserRows},
        ListingCase{"a_channel_given_twice_differently", false,
                    listing([](QByteArray l) { return l + RadioMenuModel::listingLine(3, "119.000"); }), kCommError,
                    kUserRows},
        ListingCase{"headed",
                    false,
                    listing([](QByteArray l) { return "Current channel settings\r\n" + l; }),
                    {},
                    kRadioChannels},
        ListingCase{"headed_one_channel",
                    true,
                    listing([](QByteArray l) { return "Current channel settings\r\n" + l; }),
                    {},
                    withRowOne("137.990")},
        ListingCase{
            "lf_only", false, listing([](QByteArray l) { return replacedAll(l, "\r\n", "\n"); }), {}, kRadioChannels},
        ListingCase{
            "cr_only", false, listing([](QByteArray l) { return replacedAll(l, "\r\n", "\r"); }), {}, kRadioChannels},
        ListingCase{"cr_only_one_channel",
                    true,
                    listing([](QByteArray l) { return replacedAll(l, "\r\n", "\r"); }),
                    {},
                    withRowOne("137.990")},
        ListingCase{"blank_lines_between",
                    false,
                    listing([](QByteArray l) { return replacedAll(l, "\r\n", "\r\n\r\n"); }),
                    {},
                    kRadioChannels},
        ListingCase{"three_spaces_after_the_number",
                    false,
                    listing([](QByteArray l) { return replacedAll(l, "    1", "   1"); }),
                    {},
                    kRadioChannels},
        ListingCase{"capital_labels",
                    false,
                    listing([](QByteArray l) { return replacedAll(l, "Channel", "CHANNEL"); }),
                    {},
                    kRadioChannels},
        ListingCase{"a_colon_after_the_number",
                    false,
                    listing([](QByteArray l) {
                        // Turns "Channel 1 " through "Channel 6 " into "Channel 1:" and so on,
                        // keeping the line's length, so only the separator after the number
                        // differs.
                        for (char k = '1'; k <= '6'; ++k)
                            l.replace(QByteArray("Channel ") + k + ' ', QByteArray("Channel ") + k + ':');
                        // The listing is changed in place and returned, as listing() needs a value
                        // back.
                        return l;
                    }),
                    {},
                    kRadioChannels},
        ListingCase{
            "garbled_channel_three", false, channelsListed({{3, "13#.000"}}), {}, keepingRows({3}), kOneNotTaken},
        ListingCase{
            "channel_three_out_of_range", false, channelsListed({{3, "999.999"}}), {}, keepingRows({3}), kOneNotTaken},
        ListingCase{
            "channel_three_not_a_channel", false, channelsListed({{3, "118.020"}}), {}, keepingRows({3}), kOneNotTaken},
        ListingCase{"two_channels_not_taken",
                    false,
                    channelsListed({{3, "13#.000"}, {5, "999.999"}}),
                    {},
                    keepingRows({3, 5}),
                    kTwoNotTaken},
        ListingCase{
            "garbled_channel_six_one_channel", true, channelsListed({{6, "13#.000"}}), {}, kUserRows, kOneNotTaken},
        ListingCase{
            "garbled_channel_three_one_channel", true, channelsListed({{3, "13#.000"}}), {}, withRowOne("137.990")},
        ListingCase{"no_way_back_to_the_menu",
                    false,
                    [](RadioMenuModel& r) { r.backToMenu = "\r\n(Press ENTER to return.)"; },
                    {},
                    kRadioChannels}),
    [](const ::testing::TestParamInfo<ListingCase>& info) { return std::string(info.param.name); });

// A box of channels not taken must not eat the time the completion text is shown: the message
// handler moves the clock 7 seconds, as a user slow to close it.
TEST_F(DialogueTest, TheCompletionTextStandsItsTimeAfterTheBoxOfChannelsNotTaken) {
    radio.channels = kRadioChannels;
    // Channel three's text is not a frequency, so exactly one channel is not taken and one box
    // opens.
    radio.channels[2] = QStringLiteral("13#.000");
    host.onMessage = [&] { fakes.clock.tick(7000); };
    dialogue.startUpload();
    run();
    ASSERT_EQ(host.messages, QStringList{kOneNotTaken});
    // The completion caption must come after the box.
    const qsizetype done = host.captions.indexOf(kUploadDone);
    ASSERT_GE(done, 0);
    // The caption is shown no earlier than the box plus the 7 seconds spent in it.
    EXPECT_GE(host.captionTimes[done], host.messageTimes[0] + 7000);
    // From the caption to the last enabling of the controls at least kStatusTextMs must pass, so
    // the text stands its full time after the box closes.
    EXPECT_GE(host.enableTimes.last() - host.captionTimes[done], AirbandDialogue::kStatusTextMs);
}

// ---- download: the echo --------------------------------------------------------------

struct EchoCase {
    // The test's name, as the name generator returns it.
    const char* name;
    // Gets both the radio and the port, so a case can change the radio's menu or rewrite its
    // answers through the port's filter.
    std::function<void(RadioMenuModel&, hvn54test::FakePort&)> setup;
    QString message;          // empty: the download completes
    QByteArray lastKeys = {}; // of a failure: the digits the radio received last
};

// Gives each EchoCase its own fresh DialogueTest fixture.
class DownloadEcho : public DialogueTest, public ::testing::WithParamInterface<EchoCase> {};

TEST_P(DownloadEcho, CompletesOnlyWhenEveryChannelEchoesWhatWasTyped) {
    const EchoCase& c = GetParam();
    host.rows = kRadioChannels;
    // The radio starts with 118.000 on every channel, so a completed download shows as
    // radio.channels equal to kRadioChannels.
    radio.channels = QStringList(6, QStringLiteral("118.000"));
    c.setup(radio, host.port);
    dialogue.startDownload();
    run();

    if (c.message.isEmpty()) {
        EXPECT_EQ(dialogue.lastOutcome(), TransferOutcome::Completed);
        EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join('|').toStdString();
        EXPECT_TRUE(host.captions.contains(kDownloadDone));
        // Each channel the dialogue typed reached the radio's memory.
        EXPECT_EQ(radio.channels, kRadioChannels);
    } else {
        EXPECT_EQ(host.messages, QStringList{c.message});
        EXPECT_FALSE(host.captions.contains(kDownloadDone));
        // Nothing is saved: the radio keeps what it held.
        EXPECT_FALSE(host.port.written.contains('S'));
        // The radio's memory is never written on failure, so it keeps what it held.
        EXPECT_EQ(radio.memoryWrites, 0);
        // The typing stops at the refused channel: with channel three refused, the written bytes
        // end with "21505", the keys of 121.505.
        EXPECT_TRUE(host.port.written.endsWith(c.lastKeys)) << host.port.written.toStdString();
    }
    expectIdleAfterTransfer();
}

// Rewrites one answer of the radio: the first whose text equals `from`.
std::function<QByteArray(QByteArray)> answerOnce(const QByteArray& from, const QByteArray& to) {
    // The flag is held through a shared_ptr because the lambda is not mutable and is copied into
    // std::function; every copy sees the same flag, so only the first matching answer is
    // rewritten.
    auto done = std::make_shared<bool>(false);
    // Answers are compared whole, so `from` must be the entire text of one answer, such as the
    // echo "5".
    return [=](QByteArray b) {
        if (*done || b != from) return b;
        *done = true;
        return to;
    };
}

// Cases where the radio refuses a frequency, asks another question, or echoes other text than what
// was typed; each name becomes the test's name.
INSTANTIATE_TEST_SUITE_P(
    Radios, DownloadEcho,
    ::testing::Values(
        EchoCase{"plain", [](RadioMenuModel&, auto&) {}, {}},
        EchoCase{"refused_frequency", [](RadioMenuModel& r, auto&) { r.refusedChannels = {3}; }, kCommError, "21505"},
        EchoCase{"refused_on_the_next_prompts_line",
                 [](RadioMenuModel& r, auto&) {
                     // The refusal comes on the line of the next prompt rather than on its own.
                     r.refusedChannels = {3};
                     r.refusal = radiomenu::Refusal::PromptLine;
                 },
                 kCommError, "21505"},
        EchoCase{"refused_and_prompted_again",
                 [](RadioMenuModel& r, auto&) {
                     // The radio refuses and then prompts the same channel again.
                     r.refusedChannels = {3};
                     r.refusal = radiomenu::Refusal::Reprompt;
                 },
                 kCommError, "21505"},
        EchoCase{"refused_last_frequency", [](RadioMenuModel& r, auto&) { r.refusedChannels = {6}; }, kCommError,
                 "37990"},
        EchoCase{"refused_last_with_another_save_question",
                 [](RadioMenuModel& r, auto&) {
                     // The sixth channel is refused and the save question that follows is worded
                     // without the words the dialogue waits for.
                     r.refusedChannels = {6};
                     r.saveQuestion = kOtherSaveQuestion;
                 },
                 kCommError, "37990"},
        EchoCase{"refused_last_and_prompted_again",
                 [](RadioMenuModel& r, auto&) {
                     r.refusedChannels = {6};
                     r.refusal = radiomenu::Refusal::Reprompt;
                 },
                 kCommError, "37990"},
        EchoCase{"another_save_question", [](RadioMenuModel& r, auto&) { r.saveQuestion = kOtherSaveQuestion; },
                 kCommError, "37990"},
        EchoCase{"no_save_question", [](RadioMenuModel& r, auto&) { r.saveQuestion.clear(); }, {}},
        EchoCase{"other_decimals_echoed",
                 [](RadioMenuModel&, hvn54test::FakePort& p) { p.filter = answerOnce("5", "0"); }, kCommError},
        EchoCase{"no_point", [](RadioMenuModel&, hvn54test::FakePort& p) { p.filter = answerOnce("6.", "6"); },
                 kCommError},
        EchoCase{"other_leading_digit",
                 [](RadioMenuModel&, hvn54test::FakePort& p) {
                     // Every prompt's closing "1", the leading digit the radio shows, is replaced
                     // by "7", so the echo no longer starts with the digit it should.
                     p.filter = [](QByteArray b) { return b.endsWith("MHz: 1") ? b.chopped(1) + "7" : b; };
                 },
                 kCommError},
        EchoCase{"blanks_and_line_ends_around_the_pieces",
                 [](RadioMenuModel&, hvn54test::FakePort& p) {
                     // Blanks and line ends around the echoed pieces must not count: the dialogue
                     // judges text trimmed of them, so this case completes.
                     p.filter = [](QByteArray b) {
                         // Appends a blank and CR LF after each prompt's closing "1".
                         if (b.endsWith("MHz: 1")) return b + " \r\n";
                         // Matches a two-byte echo whose second byte is the point, e.g. "6.", and
                         // sends "6 \r\n. " instead, splitting the digit from its point.
                         if (b.size() == 2 && b[1] == '.') return b.left(1) + " \r\n. ";
                         return b;
                     };
                 },
                 {}}),
    [](const ::testing::TestParamInfo<EchoCase>& info) { return std::string(info.param.name); });

// A sequence the radio began before input that is thrown away runs on through
// it, as on the terminal: the echo after it is read whole.
TEST_F(DialogueTest, ASequenceRunsOnThroughTheInputThrownAway) {
    // The radio holds the channels' frequencies in the host's rows; the download must put them in
    // the radio unchanged.
    host.rows = kRadioChannels;
    // Each prompt ends with a lone ESC, leaving a sequence open at the end of the answer.
    host.port.filter = [](QByteArray b) { return b.endsWith("MHz: 1") ? b + "\x1b" : b; };
    // The rest of the sequence, "[0m", arrives when the host selects a row, so it falls in input
    // the dialogue throws away; the sequence must still be taken as one and not print "[0m".
    host.onSelectRow = [&](int) { host.port.incoming += "[0m"; };
    dialogue.startDownload();
    run();
    // The outcome is Completed only if the echo after the thrown-away bytes was read whole.
    EXPECT_EQ(dialogue.lastOutcome(), TransferOutcome::Completed) << host.messages.join('|').toStdString();
    EXPECT_EQ(radio.channels, kRadioChannels);
}

// ---- fill bytes, flow control, the bell and escape sequences take no room ----------------

// What a radio puts among the characters of its text that a terminal does not
// show: inside labels, questions and between the digits it echoes.
struct Dressing {
    // Names the dressing in the combined test name.
    const char* name;
    // Bytes sent after each line feed.
    QByteArray afterLineFeed = {};
    // Bytes sent after each colon.
    QByteArray afterColon = {};
    // Bytes put among the characters; fillEvery says how often.
    QByteArray fill = {};
    // 1 puts the fill after every character, 16 after every sixteenth.
    int fillEvery = 1;
    // Bytes sent before each echo of a typed key.
    QByteArray beforeEcho = {};
};

// Built with a size: the literal "\0" read as a C string would give an empty array and no fill at
// all.
const QByteArray kNul(1, '\0');

// Between lines and words.
const Dressing kDressings[] = {
    {"two_nuls_after_each_line_feed", QByteArray(2, '\0')},
    {"xon_after_each_line_feed_xoff_xon_after_each_colon", "\x11", "\x13\x11"},
    {"erase_line_at_each_line_start", "\x1b[K"},
    {"bell_and_window_title_after_each_line_feed", "\x07\x1b]0;HVN-54\x07\x1b]2;Channels\x1b\\"},
    {"device_control_string_after_each_line_feed_and_colon", "\x1bP1$r0m\x1b\\", "\x1bP$q\"p\x1b\\"},
    {"eight_bit_controls_and_strings_after_each_line_feed", "\x85\x9d"
                                                            "0;HVN-54\x9c\x90"
                                                            "1$r\x9c\x8e"},
};

// Inside labels, questions and between the digits echoed.
const Dressing kDressingsAmongCharacters[] = {
    {.name = "nul_after_every_character", .fill = kNul},
    {.name = "xoff_xon_after_every_16th_character", .fill = "\x13\x11", .fillEvery = 16},
    {.name = "nul_after_every_23rd_character", .fill = kNul, .fillEvery = 23},
    {.name = "colour_before_every_echo", .beforeEcho = "\x1b[32m"},
    {.name = "esc_7_after_every_16th_character",
     .fill = "\x1b"
             "7",
     .fillEvery = 16},
    {.name = "esc_paren_b_before_every_echo", .beforeEcho = "\x1b(B"},
    {.name = "bell_after_every_7th_character", .fill = "\x07", .fillEvery = 7},
    {.name = "window_title_before_every_echo", .beforeEcho = "\x1b]0;x\x07"},
    {.name = "one_byte_csi_colour_after_every_23rd_character",
     .fill = "\x9b"
             "1;31m",
     .fillEvery = 23},
};

// The test's name, joined to the dressing's by dressedCaseName.
struct DressedCase {
    const char* name;
    bool upload;
    // True for a one-channel transfer.
    bool single = false;
    // The default leaves the radio as set, so a plain transfer needs no setup.
    std::function<void(RadioMenuModel&)> setup = [](RadioMenuModel&) {};
    // Empty means the transfer should complete.
    QByteArray lastKeys = {}; // of a refused download: the digits the radio received last
};

// Each test takes a dressing and a transfer case together, from the products built by the
// instantiations below.
class DressedRadio : public DialogueTest, public ::testing::WithParamInterface<std::tuple<Dressing, DressedCase>> {};

// The radio's text is dressed on the way out and sent at 15 ms a character; the dialogue must
// judge it as the bare text.
TEST_P(DressedRadio, IsReadAsItsTextAtFifteenMillisecondsACharacter) {
    const auto& [dressing, c] = GetParam();
    radio.afterLineFeed = dressing.afterLineFeed;
    radio.afterColon = dressing.afterColon;
    radio.fill = dressing.fill;
    radio.fillEvery = dressing.fillEvery;
    radio.beforeEcho = dressing.beforeEcho;
    // At 15 ms a character the dressing itself takes line time.
    host.port.line.msPerChar = 15;
    host.single = c.single;
    // Rows and channels are set so the transfer's direction shows: an upload fills the rows with
    // the radio's channels, a download the radio with the rows.
    host.rows = c.upload ? kUserRows : kRadioChannels;
    radio.channels = c.upload ? kRadioChannels : kUserRows;
    c.setup(radio);
    c.upload ? dialogue.startUpload() : dialogue.startDownload();
    run();

    if (c.lastKeys.isEmpty()) {
        EXPECT_EQ(dialogue.lastOutcome(), TransferOutcome::Completed) << host.messages.join('|').toStdString();
        EXPECT_TRUE(host.messages.isEmpty());
        if (c.upload)
            EXPECT_EQ(host.rows, c.single ? withRowOne("137.990") : kRadioChannels);
        else
            EXPECT_EQ(radio.channels, c.single ? QStringList(6, kRadioChannels[0]) : kRadioChannels);
    } else {
        EXPECT_EQ(host.messages, QStringList{kCommError});
        // A refusal under any dressing must still keep "S" from being sent and the memory
        // untouched.
        EXPECT_FALSE(host.port.written.contains('S'));
        EXPECT_EQ(radio.memoryWrites, 0);
        EXPECT_TRUE(host.port.written.endsWith(c.lastKeys)) << host.port.written.toStdString();
    }
    expectIdleAfterTransfer();
}

// Builds a setup that refuses the one channel given, in the given way of refusing.
std::function<void(RadioMenuModel&)> refusing(int channel, radiomenu::Refusal refusal) {
    return [=](RadioMenuModel& r) {
        r.refusedChannels = {channel};
        r.refusal = refusal;
    };
}

// Both directions, each with one channel, and each kind of refusal; the last two need the save
// question, whose wording is changed.
const DressedCase kDressedCases[] = {
    {"download", false},
    {"download_one_channel", false, true},
    {"upload", true},
    {"upload_one_channel", true, true},
    {"channel_three_refused", false, false, refusing(3, radiomenu::Refusal::OwnLine), "21505"},
    {"channel_three_refused_on_the_next_prompts_line", false, false, refusing(3, radiomenu::Refusal::PromptLine),
     "21505"},
    {"channel_three_prompted_again", false, false, refusing(3, radiomenu::Refusal::Reprompt), "21505"},
    {"channel_six_refused_with_another_save_question", false, false,
     [](RadioMenuModel& r) {
         r.refusedChannels = {6};
         r.saveQuestion = kOtherSaveQuestion;
     },
     "37990"},
    {"another_save_question", false, false, [](RadioMenuModel& r) { r.saveQuestion = kOtherSaveQuestion; }, "37990"},
};

// A transfer each way and a refusal of each kind: before the next prompt and
// before another question.
const DressedCase kDressedCasesAmongCharacters[] = {
    kDressedCases[0],
    kDressedCases[2],
    kDressedCases[5],
    kDressedCases[7],
};

// Joins the names, e.g. "nul_after_every_character_upload", since gtest names must be unique
// across the product.
std::string dressedCaseName(const ::testing::TestParamInfo<std::tuple<Dressing, DressedCase>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

// Every dressing with every case: 6 dressings by 9 cases, 54 tests.
INSTANTIATE_TEST_SUITE_P(Radios, DressedRadio,
                         ::testing::Combine(::testing::ValuesIn(kDressings), ::testing::ValuesIn(kDressedCases)),
                         dressedCaseName);
// Nine dressings among characters with four cases: download, upload, a refusal on the next
// prompt's line and a refusal before another save question, 36 tests.
INSTANTIATE_TEST_SUITE_P(FillAmongCharacters, DressedRadio,
                         ::testing::Combine(::testing::ValuesIn(kDressingsAmongCharacters),
                                            ::testing::ValuesIn(kDressedCasesAmongCharacters)),
                         dressedCaseName);

// ---- waits: from the last character, within an overall bound ---------------------------

struct PaceCase {
    // The test's name, as the name generator returns it.
    const char* name;
    bool upload;
    // Line time for each character the radio sends; 0 sends at once.
    qint64 msPerChar;
    // The text before which the line falls silent; empty means no pause.
    QByteArray pauseBefore;
    // The length of that silence.
    qint64 pauseMs = 500;
    // The prompt text after "Channel k", so a case can make each prompt longer.
    QByteArray promptWording = RadioMenuModel::kPromptWording;
};

// Gives each PaceCase its own fresh DialogueTest fixture.
class RadioPace : public DialogueTest, public ::testing::WithParamInterface<PaceCase> {};

// However slow the characters or long the pauses within the wait limit, the transfer must complete
// with the channels moved.
TEST_P(RadioPace, ASlowOrPausingRadioCompletesTheTransfer) {
    const PaceCase& c = GetParam();
    host.rows = c.upload ? kUserRows : kRadioChannels;
    radio.channels = c.upload ? kRadioChannels : QStringList(6, QStringLiteral("118.000"));
    radio.promptWording = c.promptWording;
    host.port.line.msPerChar = c.msPerChar;
    host.port.line.pauseBefore = c.pauseBefore;
    host.port.line.pauseMs = c.pauseMs;
    c.upload ? dialogue.startUpload() : dialogue.startDownload();
    run();
    EXPECT_EQ(dialogue.lastOutcome(), TransferOutcome::Completed) << host.messages.join('|').toStdString();
    EXPECT_EQ(c.upload ? host.rows : radio.channels, kRadioChannels);
}

// The long-prompt cases check that the prompt's own sending time counts as characters received and
// not silence; the 2500 ms pauses sit just before prompts or before their closing "1".
INSTANTIATE_TEST_SUITE_P(
    Radios, RadioPace,
    ::testing::Values(PaceCase{"download_pause_before_listing_and_prompts", false, 0, "Channel"},
                      PaceCase{"download_15ms_per_character", false, 15, {}},
                      PaceCase{"download_50ms_per_character", false, 50, {}},
                      PaceCase{"download_1ms_per_character_long_prompt", false, 1, {}, 0, kLongPromptWording},
                      PaceCase{"download_15ms_per_character_long_prompt", false, 15, {}, 0, kLongPromptWording},
                      PaceCase{"download_50ms_per_character_long_prompt", false, 50, {}, 0, kLongPromptWording},
                      PaceCase{"download_15ms_long_prompt_pausing_2500ms_before_prompts", false, 15, "Channel", 2500,
                               kLongPromptWording},
                      PaceCase{"download_long_prompt_pausing_2500ms_before_its_one", false, 0, ": 1", 2500,
                               kLongPromptWording},
                      PaceCase{"upload_pause_before_listing", true, 0, "Channel"},
                      PaceCase{"upload_50ms_per_character", true, 50, {}}),
    [](const ::testing::TestParamInfo<PaceCase>& info) { return std::string(info.param.name); });

// A pause of 2.5 s before the listing fits the wait limit; the second half shows a wrong reply
// ends the wait only after its limit.
TEST_F(DialogueTest, AWaitRunsItsLimitFromTheLastCharacter) {
    // Two and a half seconds of silence, then the listing: within the limit.
    host.port.line.pauseBefore = "Channel";
    // The silence lasts 2500 ms before the radio sends "Channel".
    host.port.line.pauseMs = 2500;
    dialogue.startDownload();
    run();
    EXPECT_EQ(dialogue.lastOutcome(), TransferOutcome::Completed) << host.messages.join('|').toStdString();

    // Text without the expected one ends the wait only after the limit's silence.
    RadioMenuModel wrong;
    wrong.behaviour = Behaviour::WrongReply;
    // The second download talks to a radio that replies with text other than expected.
    host.port.radio = &wrong;
    host.port.line.pauseBefore.clear();
    // Resets the fixture's count of ended transfers so run() waits for the second one.
    host.ended = 0;
    dialogue.startDownload();
    run();
    ASSERT_EQ(host.messages, QStringList{kCommError});
    const qint64 answered = host.port.writeTimes.last(); // "6", answered at once
    // The message comes more than the limit after the radio's last answer, and no more than one
    // second and 400 ms past it.
    EXPECT_GT(host.messageTimes.last() - answered, AirbandDialogue::kWaitLimitSeconds * 1000);
    EXPECT_LE(host.messageTimes.last() - answered, (AirbandDialogue::kWaitLimitSeconds + 1) * 1000 + 400);
}

// A radio that sends nothing but fill, flow control or escape sequences where
// a text should come is silent: the wait ends its limit after the last
// printed character, as for a radio that sends nothing at all.
struct FillInPlaceCase {
    // The test's name, as the name generator returns it.
    const char* name;
    bool upload;
    // The menu text the radio replaces with fill.
    radiomenu::MenuText leftOut;
    // The bytes sent in its place, over and over.
    QByteArray fill;
    TransferOutcome outcome;
    // An index into the port's writes: 0 is the first key, CR.
    int answeredKey; // the write the radio answered last with printed text
};

// Gives each FillInPlaceCase its own fresh DialogueTest fixture.
class FillInPlaceOfText : public DialogueTest, public ::testing::WithParamInterface<FillInPlaceCase> {};

TEST_P(FillInPlaceOfText, EndsTheWaitItsLimitAfterTheLastPrintedCharacter) {
    const FillInPlaceCase& c = GetParam();
    host.rows = c.upload ? kUserRows : kRadioChannels;
    radio.channels = c.upload ? kRadioChannels : kUserRows;
    // The radio sends `fill` endlessly where that menu text should be.
    radio.fillInPlaceOf = c.leftOut;
    radio.endlessLine = c.fill;
    c.upload ? dialogue.startUpload() : dialogue.startDownload();
    run();

    EXPECT_EQ(dialogue.lastOutcome(), c.outcome) << host.messages.join('|').toStdString();
    if (c.outcome == TransferOutcome::CommunicationError) {
        EXPECT_EQ(host.messages, QStringList{kCommError});
        // A failed download never reaches the save key.
        EXPECT_FALSE(host.port.written.contains('S'));
    }
    // The wait after the key ends with the next key or the message.
    const qint64 ended =
        host.port.writeTimes.size() > c.answeredKey + 1 ? writeTime(c.answeredKey + 1) : host.messageTimes.value(0);
    // The wait begins kPaceMs after the key is written, so that is taken off; the rest must exceed
    // the wait limit and stay within one second and 100 ms of it.
    const qint64 waited = ended - writeTime(c.answeredKey) - AirbandDialogue::kPaceMs;
    EXPECT_GT(waited, AirbandDialogue::kWaitLimitSeconds * 1000);
    EXPECT_LE(waited, (AirbandDialogue::kWaitLimitSeconds + 1) * 1000 + 100);
    expectIdleAfterTransfer();
}

// Keys of a download: CR, "6", "Y", five digits for each of six channels, "S".
constexpr int kSixthDecimalKey = 2 + 6 * 5;

// For a download CR is key 0, "6" key 1 and "Y" key 2, so key 1 is the last answered before the
// edit question; kSixthDecimalKey, 32, is channel six's last digit. For an upload key 2 is "N".
INSTANTIATE_TEST_SUITE_P(
    Radios, FillInPlaceOfText,
    ::testing::Values(
        // Without the question, the listing is text without its marker.
        FillInPlaceCase{"nul_for_the_edit_question", false, radiomenu::MenuText::EditQuestion, kNul,
                        TransferOutcome::CommunicationError, 1},
        FillInPlaceCase{"escape_sequences_for_the_edit_question", false, radiomenu::MenuText::EditQuestion,
                        "\x1b[K\x1b"
                        "7\x1b(B\x9b"
                        "2J",
                        TransferOutcome::CommunicationError, 1},
        // Without the save question, "S" goes to a radio that said nothing more.
        FillInPlaceCase{"xoff_xon_for_the_save_question", false, radiomenu::MenuText::SaveQuestion, "\x13\x11",
                        TransferOutcome::Completed, kSixthDecimalKey},
        FillInPlaceCase{"del_and_erase_line_for_the_way_back_to_the_menu", true, radiomenu::MenuText::BackToMenu,
                        "\x7f\x1b[K", TransferOutcome::Completed, 2}),
    [](const ::testing::TestParamInfo<FillInPlaceCase>& info) { return std::string(info.param.name); });

// A radio that never stops sending must not keep a wait open forever: each direction ends within
// kWaitOverallSeconds of the wait's start.
TEST_F(DialogueTest, ARadioThatNeverStopsSendingEndsWithinTheOverallBound) {
    for (const bool upload : {true, false}) {
        // A new endless radio for each direction, so the download does not start from the upload's
        // state.
        RadioMenuModel endless;
        endless.behaviour = Behaviour::EndlessListing;
        host.port.radio = &endless;
        // Clears what the upload left so the download's message and end are counted alone.
        host.messages.clear();
        host.ended = 0;
        host.rows = kUserRows;
        // Writes before this pass are skipped, so the indexes below count from this transfer's
        // first key.
        const qsizetype first = host.port.writeTimes.size();
        upload ? dialogue.startUpload() : dialogue.startDownload();
        run();
        ASSERT_EQ(host.messages.size(), 1) << upload;
        // Each wait ends at the latest its overall bound after it began: the
        // download's first, after "6", and the upload's second, after "N",
        // which goes on to the listing's verdict.
        const qint64 began = host.port.writeTimes.value(first + (upload ? 2 : 1)) + AirbandDialogue::kPaceMs;
        // The upload's wait ends when it writes its next key, going on to judge the listing; the
        // download's with its message.
        const qint64 ended = upload ? host.port.writeTimes.value(first + 3) : host.messageTimes.last();
        const qint64 waited = ended - began;
        EXPECT_GT(waited, AirbandDialogue::kWaitOverallSeconds * 1000) << upload;
        EXPECT_LE(waited, (AirbandDialogue::kWaitOverallSeconds + 1) * 1000 + 200) << upload;
        // The listing read from an endless radio is never taken, and the download never touches
        // the rows.
        EXPECT_EQ(host.rows, kUserRows);
        // The port is closed after the transfer either way.
        EXPECT_FALSE(host.port.portOpen());
    }
}

} // namespace
