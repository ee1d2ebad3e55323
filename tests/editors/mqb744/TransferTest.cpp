// MQB-744 transfers through the window against the simulated radio on a
// pseudo-terminal, with a virtual clock: every transfer opens with the
// radio-type command of the model shown, a download needs one channel besides
// the two guard rows, and an upload goes into the model its lines belong to.

#include "Mqb744Fixture.h"
#include "editors/pattern/window/LateAnswer.h"
#include "editors/pattern/window/RadioEditorFixture.h"
#include "platform/QtServices.h"
#include "support/radio/RadioText.h"

#include <QElapsedTimer>
#include <QProgressBar>

#include <cstdio>
#include <ctime>

using namespace mqb744test;
using testsupport::SimulatedRadio;

namespace {

// The port number through which the fixture reaches its simulated radio; the refused-port test
// opens this same number.
constexpr int kTransferPort = 3;
using testsupport::kEndLine;
// The download messages are padded to a fixed width; the upload's "Transfer Complete" uses other
// padding, which the upload tests spell out.
const QString kComplete = QStringLiteral("         Transfer Complete        ");
const QString kTimeout = QStringLiteral("          Timeout Error           ");

// E.g. prompt("KLX-84", "Download") gives "Press Func 9 on KLX-84\r\nto start Download".
QString prompt(const char* model, const char* direction) {
    return QStringLiteral("Press Func 9 on %1\r\nto start %2").arg(QLatin1String(model), QLatin1String(direction));
}

class Mqb744Transfer : public testsupport::RadioEditorFixture<mqb744::mqb744Editor, kTransferPort> {
protected:
    // Marks row `row` of the shown model and none of its other channels.
    void markOnly(int row) {
        // Clearing all marks leaves only the guard rows marked, so marking one row gives the
        // smallest download the editor accepts.
        trigger("mnuClearAll");
        setMark(editor->currentBand(), row);
    }
    // What the radio received from the position `from` on.
    QByteArray receivedSince(qsizetype from) { return radio.received().mid(from); }
};

// KLX-84 and KLX-11 share radio type 2. The bytes received at the moment the prompt shows must be
// exactly the radio-type command, so "dl" is sent only after the prompt is answered.
TEST_F(Mqb744Transfer, EveryModelSendsItsRadioTypeBeforeThePrompt) {
    struct Case {
        int model;
        const char* name;
        char digit;
    };
    const Case cases[] = {{kKlx780, "KLX-780", '4'},
                          {kKlx248, "KLX-248", '3'},
                          {kKlx84, "KLX-84", '2'},
                          {kKlx780B, "KLX-780B", '1'},
                          {kKlx11, "KLX-11", '2'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        switchBand(c.model);
        markOnly(3);
        // Only bytes received after this offset count, so each case sees only its own transfer.
        const qsizetype from = radio.received().size();
        QByteArray atPrompt;
        services.messages.onShow = [&](const QString& text) {
            if (text.startsWith(QLatin1String("Press"))) atPrompt = receivedSince(from);
        };
        services.messages.shown.clear();
        trigger("mnuDownload");
        EXPECT_EQ(atPrompt, QByteArray("rt\r") + c.digit + '\r');
        EXPECT_EQ(services.messages.shown, (QStringList{prompt(c.name, "Download"), kComplete}));
        EXPECT_TRUE(receivedSince(from).startsWith(QByteArray("rt\r") + c.digit + "\rdl\r"));
    }
}

TEST_F(Mqb744Transfer, DownloadOfOneMarkedChannelSendsItAndBothGuardLines) {
    switchBand(kKlx84);
    record(kKlx84, 5).rxFreq.assign(" 33.5250");
    editor->transfer().setCurrentRow(4);
    editor->channelGrid().showRecordInRow(0);
    markOnly(5);
    int barMaximum = -1;
    services.messages.onShow = [&](const QString& text) {
        if (text == kComplete) barMaximum = editor->progressBar()->maximum();
    };
    trigger("mnuDownload");
    const QList<QByteArray> lines = radio.receivedLines();
    // Seven lines go out: "rt", the type digit, "dl", the one marked channel, the two guard lines
    // and the end line.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], QByteArray("rt"));
    EXPECT_EQ(lines[1], QByteArray("2"));
    EXPECT_EQ(lines[2], QByteArray("dl"));
    // The stored tone 63 goes on the line as "64", which the line form reads as Off.
    EXPECT_EQ(lines[3], "005 CHAN 5     33.5250RX  41.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  ");
    // Guard lines carry only the transmit tone and code, and they keep the model's default
    // frequencies.
    EXPECT_EQ(lines[4], "121 CHAN 121   41.0000RX  41.0000TX CTCSS: 64TX DPL: 000TX  ");
    EXPECT_EQ(lines[5], "122 CHAN 122   41.0000RX  41.0000TX CTCSS: 64TX DPL: 000TX  ");
    EXPECT_EQ(lines[6], kEndLine);
    // The bar's maximum of 3 counts the channel lines sent: one marked row plus the two guard
    // rows.
    EXPECT_EQ(barMaximum, 3);
    EXPECT_FALSE(editor->progressBar()->isVisible());
    EXPECT_FALSE(editor->transfer().serialPort().portOpen());
}

TEST_F(Mqb744Transfer, TheRowBeingEditedIsStoredBeforeTheLinesAreBuilt) {
    switchBand(kKlx248);
    markOnly(4);
    goTo(4, 4);
    marker().selectAll();
    type(&marker(), QStringLiteral("EDITED"));
    trigger("mnuDownload");
    // Columns 5 to 13 of the channel line hold the description, so the uncommitted typing has
    // reached the record before the line was built.
    EXPECT_EQ(radio.receivedLines().value(3).mid(4, 9), QByteArray("EDITED   "));
    // currentRow is 0-based, so 3 is the edited row 4.
    EXPECT_EQ(editor->currentRow(), 3);
}

TEST_F(Mqb744Transfer, TwoMarkedRowsAreTooFewAndNothingIsOpened) {
    switchBand(kKlx248);
    // After Clear All only the two guard rows are marked, which is below the minimum of three.
    trigger("mnuClearAll");
    goTo(6, 4);
    services.fileDialogs.saveAnswers.push_back(dir.file("saved.744"));
    trigger("mnuSave");
    ASSERT_TRUE(editor->sheet().dataSaved);
    const pattern::ChannelRecord first = record(kKlx248, 1);
    trigger("mnuDownload");
    EXPECT_EQ(services.messages.shown, QStringList{"ERROR! \r\nAt least one channel must be selected."});
    EXPECT_TRUE(radio.received().isEmpty());
    EXPECT_FALSE(editor->transfer().serialPort().portOpen());
    // Refused before anything is stored: no row committed, nothing to save.
    EXPECT_TRUE(editor->sheet().dataSaved);
    EXPECT_EQ(record(kKlx248, 1), first);
    // Row 6 from goTo stays current (0-based 5); no edit was committed, so Exit asks nothing.
    EXPECT_EQ(editor->currentRow(), 5);
    trigger("mnuExit");
    EXPECT_TRUE(services.messages.asked.isEmpty());
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(Mqb744Transfer, ASilentRadioEndsTheDownloadWithoutTheEndLine) {
    switchBand(kKlx248);
    markOnly(2);
    radio.setBehaviour(SimulatedRadio::Behaviour().silent());
    trigger("mnuDownload");
    EXPECT_EQ(services.messages.shown.value(1), kTimeout);
    const QList<QByteArray> lines = radio.receivedLines();
    // The editor waits for an answer after each channel line. A silent radio therefore gets only
    // the first channel line, without the guard lines and without the end line.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[3].left(3), QByteArray("002"));
    EXPECT_FALSE(editor->progressBar()->isVisible());
    EXPECT_FALSE(editor->transfer().serialPort().portOpen());
}

TEST_F(Mqb744Transfer, AnEnqFirstReadInThePollThatPassesTheLimitIsATimeout) {
    switchBand(kKlx248);
    markOnly(2);
    // The helper has the radio answer with ENQ first only in the poll in which the time limit
    // passes; that answer still counts as a time-out.
    testsupport::enqInThePollThatPassesTheLimit(services.clock, radio);
    trigger("mnuDownload");
    EXPECT_EQ(services.messages.shown.value(1), kTimeout);
    EXPECT_EQ(radio.receivedLines().size(), 4);
}

TEST_F(Mqb744Transfer, ARefusedAndAnUnopenablePort) {
    switchBand(kKlx248);
    markOnly(2);
    goTo(9, 4);
    // A port held open elsewhere refuses a new port number.
    ASSERT_TRUE(editor->transfer().serialPort().setCommPort(kTransferPort));
    ASSERT_TRUE(editor->transfer().serialPort().setPortOpen(true));
    trigger("mnuDownload");
    EXPECT_EQ(services.messages.shown, QStringList{"Download:\r\nOpening COM port Error"});
    editor->transfer().serialPort().setPortOpen(false);
    EXPECT_EQ(editor->currentRow(), 8);

    // With the port mapped to nothing, Download and Upload each report an invalid port in its own
    // padding, and neither changes the current row.
    SimulatedRadio::mapToNothing(kTransferPort);
    services.messages.shown.clear();
    trigger("mnuDownload");
    EXPECT_EQ(services.messages.shown, QStringList{"        Invalid COM Port          "});
    services.messages.shown.clear();
    trigger("mnuUpload");
    EXPECT_EQ(services.messages.shown, QStringList{"Invalid COM Port"});
    EXPECT_FALSE(editor->transfer().serialPort().portOpen());
    EXPECT_EQ(editor->currentRow(), 8);
    EXPECT_TRUE(radio.received().isEmpty());
}

TEST_F(Mqb744Transfer, UploadOfAKlx11TableCompletesOnGd2) {
    switchBand(kKlx248);
    goTo(7, 4);
    editor->sheet().pendingFileName = QStringLiteral("last.744");
    // The radio sends a full KLX-11 table of 122 rows while KLX-248 is shown.
    radio.setBehaviour(SimulatedRadio::Behaviour().uploading(bandText(kKlx11, " 75.0000", 122)));
    int barMaximum = -1;
    services.messages.onShow = [&](const QString&) { barMaximum = editor->progressBar()->maximum(); };
    trigger("mnuUpload");
    // The upload opens with the radio type of the model shown (3 for KLX-248), then "ul" and one
    // blank.
    EXPECT_EQ(radio.received(), QByteArray("rt\r3\rul\r "));
    EXPECT_EQ(services.messages.shown, (QStringList{prompt("KLX-248", "Upload"), "   Transfer Complete    "}));
    // The bar's maximum is the row count of the model the lines belong to.
    EXPECT_EQ(barMaximum, 122);
    EXPECT_EQ(editor->currentBand(), kKlx11);
    EXPECT_TRUE(editor->bandOption(kKlx11)->isChecked());
    EXPECT_EQ(cell(kKlx11, 1, 4), QStringLiteral("UP 1"));
    EXPECT_EQ(cell(kKlx11, 122, 4), QStringLiteral("UP 122"));
    EXPECT_EQ(cell(kKlx11, 5, 6), QStringLiteral("75.0000"));
    EXPECT_EQ(record(kKlx11, 5).rxFreq.bytes(), QByteArray(" 75.0000  "));
    EXPECT_EQ(cell(kKlx11, 5, 3), QStringLiteral("__3__ "));
    EXPECT_EQ(cell(kKlx248, 1, 4), QStringLiteral("CHAN 1"));
    // The pending file name becomes KLX-11's, and the sheet is left marked as changed.
    EXPECT_EQ(editor->sheet().bandFileName.value(kKlx11), QStringLiteral("last.744"));
    EXPECT_FALSE(editor->sheet().dataSaved);
    EXPECT_TRUE(follows(kKlx11, 5));
    // The editor's currentRow is one less than the grid's, since the grid counts from 1.
    EXPECT_EQ(editor->currentRow(), grid(kKlx11).currentRow() - 1);
    EXPECT_FALSE(editor->progressBar()->isVisible());
}

TEST_F(Mqb744Transfer, AVhfUploadLandsInTheVhfModelChosenLast) {
    // Showing a VHF model and then KLX-248 leaves that VHF model as the one chosen last, which
    // decides where a 150 MHz table goes.
    for (int chosen : {kKlx780B, kKlx780}) {
        SCOPED_TRACE(chosen);
        switchBand(chosen);
        switchBand(kKlx248);
        radio.setBehaviour(
            SimulatedRadio::Behaviour().uploading(bandText(chosen, "150.0000", chosen == kKlx780 ? 102 : 122)));
        services.messages.shown.clear();
        trigger("mnuUpload");
        EXPECT_EQ(editor->currentBand(), chosen);
        EXPECT_EQ(services.messages.shown.value(1), QStringLiteral("   Transfer Complete    "));
        EXPECT_EQ(cell(chosen, 2, 6), QStringLiteral("150.0000 "));
    }
}

// A KLX-780B radio (120 channels) uploaded while the KLX-780 (100 channels)
// is the VHF model chosen: the KLX-780 lacks its channels 103 to 120 and has
// guard rows where it sends channels 101 and 102, so every line goes into
// the KLX-780B, without a word.
TEST_F(Mqb744Transfer, AKlx780BUploadedOnTheKlx780GoesIntoTheKlx780B) {
    switchBand(kKlx780);
    switchBand(kKlx248);
    radio.setBehaviour(SimulatedRadio::Behaviour().uploading(bandText(kKlx780B, "150.0000", 122)));
    services.messages.shown.clear();
    trigger("mnuUpload");
    EXPECT_EQ(editor->currentBand(), kKlx780B);
    EXPECT_EQ(services.messages.shown, (QStringList{prompt("KLX-248", "Upload"), "   Transfer Complete    "}));
    EXPECT_EQ(cell(kKlx780B, 101, 4), QStringLiteral("UP 101"));
    EXPECT_EQ(cell(kKlx780B, 122, 4), QStringLiteral("UP 122"));
    // The KLX-780 grid is left untouched.
    EXPECT_EQ(cell(kKlx780, 101, 4), QStringLiteral("CHAN 101"));
}

// A KLX-780B radio whose every channel took a channel 1 above every model's
// range goes into the KLX-780B on show, not into the KLX-248 that the band
// rule gives such values and whose rows and form are the same.
TEST_F(Mqb744Transfer, ARadioOfValuesNoModelTakesGoesIntoTheModelOnShow) {
    switchBand(kKlx780B);
    // 175 MHz is above every model's range; the band rule would give KLX-248, but the lines go
    // into KLX-780B, which is on show.
    radio.setBehaviour(SimulatedRadio::Behaviour().uploading(bandText(kKlx780B, "175.0000", 122)));
    services.messages.shown.clear();
    trigger("mnuUpload");
    EXPECT_EQ(editor->currentBand(), kKlx780B);
    EXPECT_EQ(services.messages.shown, (QStringList{prompt("KLX-780B", "Upload"), "   Transfer Complete    "}));
    EXPECT_EQ(cell(kKlx780B, 122, 4), QStringLiteral("UP 122"));
    EXPECT_EQ(cell(kKlx248, 1, 4), QStringLiteral("CHAN 1"));
}

// An upload ends as a time-out unless the model's last row came; what follows
// that row (a line of a CR alone) does not matter.
TEST_F(Mqb744Transfer, UploadsTimeOutUnlessTheLastRowCame) {
    struct Case {
        const char* what;
        QByteArray text;
        const char* message;
        int band;
    };
    const QByteArray table = bandText(kKlx780, "150.0000", 102);
    // 106 repeats of two lines give 212 lines, which ends as a communication error rather than a
    // time-out.
    const QByteArray lines212 = [&] {
        QByteArray t;
        for (int i = 0; i < 106; ++i) t += bandText(kKlx780, "150.0000", 2).mid(13);
        return t;
    }();
    const Case cases[] = {
        {"ends on another row", bandText(kKlx780, "150.0000", 100), "Timeout Error", kKlx780},
        {"a CR-only line after the last row", table + "\r\n", "   Transfer Complete    ", kKlx780},
        {"212 lines", lines212, "Communication Error", kKlx780},
        {"nothing chose", "RADIO READY\r\n", "Timeout Error", kKlx248},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        switchBand(kKlx248);
        radio.setBehaviour(SimulatedRadio::Behaviour().uploading(c.text));
        services.messages.shown.clear();
        trigger("mnuUpload");
        EXPECT_EQ(services.messages.shown.value(1), QLatin1String(c.message));
        EXPECT_EQ(editor->currentBand(), c.band);
        EXPECT_TRUE(grid(c.band).isVisible());
        EXPECT_FALSE(editor->transfer().serialPort().portOpen());
        EXPECT_FALSE(editor->progressBar()->isVisible());
    }
}

TEST_F(Mqb744Transfer, CommandsAreRefusedWhileATransferWaits) {
    switchBand(kKlx248);
    markOnly(2);
    // The radio holds its answers, so the download stays waiting until they are released.
    radio.setBehaviour(SimulatedRadio::Behaviour().holding());
    bool tried = false;
    services.clock.onPump = [&] {
        // On the first pump with an answer held, the test tries save, a model switch and close
        // while the editor is busy; the expectations after the download show that all three were
        // refused.
        if (radio.heldAnswers() > 0 && !tried) {
            tried = true;
            EXPECT_TRUE(editor->busy());
            editor->commands().toolbarButtonClick(QStringLiteral("save"));
            switchBand(kKlx11);
            editor->close();
        }
        if (tried && radio.heldAnswers() > 0) radio.releaseAnswers();
        // The virtual clock moves 100 ms per pump only while the radio is idle, so time does not
        // run out while answers are held.
        if (radio.idle()) services.clock.tick(100);
    };
    trigger("mnuDownload");
    EXPECT_TRUE(tried);
    EXPECT_TRUE(services.fileDialogs.saveRequests.isEmpty());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->currentBand(), kKlx248);
    EXPECT_EQ(services.messages.shown.value(1), kComplete);
}

} // namespace

namespace {

// On the wall clock: the paced radio-type command and "dl" (8 characters at
// 350 ms), then a wait of 5 to 6 s for a radio that stays silent, blocking on
// the port between polls rather than spinning.
TEST_F(Mqb744Transfer, InRealTimeASilentRadioEndsTheDownloadAfterItsTimeLimit) {
    switchBand(kKlx248);
    markOnly(2);
    radio.setBehaviour(SimulatedRadio::Behaviour().silent());
    // The virtual clock is replaced by Qt's real clock, so the test waits on the wall clock.
    platform::services().clock = platform::qtServices().clock;
    QElapsedTimer wall;
    wall.start();
    const std::clock_t cpu = std::clock();
    trigger("mnuDownload");
    const qint64 wallMs = wall.elapsed();
    // CPU time over wall time as a percentage of one core, e.g. 1 s of CPU during 10 s gives 10 %.
    const double cpuPercent = 100.0 * double(std::clock() - cpu) / CLOCKS_PER_SEC / (double(wallMs) / 1000.0);
    EXPECT_EQ(services.messages.shown.value(1), kTimeout);
    // The paced command takes 8 × 350 = 2800 ms, so the wall time must exceed 7800 ms and stay at
    // or below 9800 ms.
    EXPECT_GT(wallMs, 8 * 350 + 5000);
    EXPECT_LE(wallMs, 8 * 350 + 6500 + 500);
    // Under 20 % of one core shows that the editor blocks on the port between polls rather than
    // spinning.
    EXPECT_LT(cpuPercent, 20.0);
    std::printf("download with a silent radio: %lld ms, %.2f %% of one core\n", static_cast<long long>(wallMs),
                cpuPercent);
}

} // namespace
