// Transfers through the editor window: its menus and toolbar, its port on a
// pseudo-terminal with the simulated radio menu at the other end, in virtual
// time; and Chanmira started for the recorded model "4".

#include "DialogueFakes.h"
#include "PtyHarness.h"
#include "RegisterEditors.h"
#include "editors/hvn54/AirbandEditor.h"
#include "shell/Startup.h"
#include "support/FakeServices.h"
#include "support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextDocument>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

using hvn54::AirbandDialogue;
using hvn54::AirbandEditor;
using radiomenu::RadioMenuModel;

const QString kDownloadDone = QStringLiteral("Download Completed. Power Radio OFF / ON.");

class WindowTransfer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(radio.ok());
        platform::services().clock = &clock;
        // COM1 is the radio's line; the Com Port menu's first item is COM1.
        fakes.settings.values.insert(QStringLiteral("vrk_mqb_global2/comports/COM1"), radio.devicePath());
        radio.withModel([](RadioMenuModel& m) { m.memoryWriteMs = 3000; });
        // While the window waits in a loop of its own (the About panel, the busy
        // notice), the dialogue keeps running.
        clock.onPump = [this] {
            if (dialogue && dialogue->running()) {
                dialogue->poll();
                stepper->settle();
            }
        };
    }
    void TearDown() override { clock.onPump = nullptr; }

    void open(std::unique_ptr<AirbandEditor> w) {
        window = std::move(w);
        window->show();
        QCoreApplication::processEvents();
        attach(*window);
    }
    void openWindow() { open(std::make_unique<AirbandEditor>(std::make_unique<platform::QtSerialControl>())); }
    void attach(AirbandEditor& w) {
        dialogue = &w.transfers().dialogue();
        dialogue->setAutoPoll(false);
        stepper = std::make_unique<hvn54test::PtyStepper>(radio, w.serialPort(), *dialogue, clock);
    }

    QAction* item(const char* name) { return window->menuItem(QString::fromLatin1(name)); }
    QByteArray received() {
        return radio.withModel([](RadioMenuModel& m) { return m.receivedBytes(); });
    }
    void run(const std::function<void()>& each = {}) { ASSERT_TRUE(stepper->run(each)); }
    // Steps until `done` holds (or the transfer ends).
    void runUntil(const std::function<bool()>& done) {
        for (int guard = 0; !done() && dialogue->running() && guard < 100000; ++guard) stepper->step();
    }

    testsupport::ScopedCurrentDir dir;
    testsupport::ScopedFakeServices fakes;
    radiomenu::VirtualClock clock;
    radiomenu::PtyRadioMenu radio{[this] { return clock.nowMs(); }};
    std::unique_ptr<AirbandEditor> window;
    AirbandDialogue* dialogue = nullptr;
    std::unique_ptr<hvn54test::PtyStepper> stepper;
};

TEST_F(WindowTransfer, OneChannelDownloadFromTheDataMenu) {
    openWindow();
    ASSERT_TRUE(window->channels().singleChannel());
    window->channels().setRow(1, QStringLiteral("136.975"), true);

    item("mdownload")->trigger();
    EXPECT_TRUE(window->busy().any());
    EXPECT_FALSE(item("mdownload")->isEnabled());
    EXPECT_FALSE(item("mupload")->isEnabled());
    EXPECT_FALSE(window->widgets().toolbarButton(QStringLiteral("download"))->isEnabled());
    EXPECT_FALSE(window->widgets().toolbarButton(QStringLiteral("print"))->isEnabled());
    EXPECT_TRUE(item("msave")->isEnabled());

    QList<int> selected;
    qint64 doneShownAt = -1;
    qint64 doneGoneAt = -1;
    run([&] {
        const int row = window->channels().selectedRow();
        if (row > 0 && (selected.isEmpty() || selected.last() != row)) selected << row;
        const QLabel* status = window->widgets().statusLine;
        const bool showing = status->isVisible() && status->text() == kDownloadDone;
        if (showing && doneShownAt < 0) doneShownAt = clock.nowMs();
        if (!showing && doneShownAt >= 0 && doneGoneAt < 0) {
            doneGoneAt = clock.nowMs();
            EXPECT_TRUE(item("mdownload")->isEnabled());
        }
        if (showing) {
            EXPECT_FALSE(item("mdownload")->isEnabled());
        }
    });

    EXPECT_TRUE(fakes.messages.shown.isEmpty()) << fakes.messages.shown.join('|').toStdString();
    EXPECT_EQ(received(), QByteArray("\r6Y") + QByteArray("36975").repeated(6) + QByteArray("S\r"));
    EXPECT_EQ(selected, (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(window->channels().selectedRow(), 0);
    ASSERT_GE(doneShownAt, 0);
    EXPECT_GE(doneGoneAt - doneShownAt, AirbandDialogue::kStatusTextMs - 50);
    EXPECT_FALSE(window->serialPort().portOpen());
    EXPECT_FALSE(window->busy().any());
    EXPECT_TRUE(item("mdownload")->isEnabled());
    EXPECT_TRUE(window->widgets().toolbarButton(QStringLiteral("print"))->isEnabled());
    EXPECT_FALSE(window->widgets().statusLine->isVisible());
    EXPECT_TRUE(window->widgets().heading->isVisible());
    EXPECT_EQ(window->channels().rowText(1), QStringLiteral("136.975"));
}

TEST_F(WindowTransfer, SixChannelUploadFromTheToolbar) {
    openWindow();
    window->widgets().channelCountBox->setCurrentIndex(1);
    ASSERT_FALSE(window->channels().singleChannel());
    radio.withModel(
        [](RadioMenuModel& m) { m.channels = {"119.000", "120.005", "121.000", "122.000", "123.000", "136.975"}; });
    window->widgets().toolbarButton(QStringLiteral("upload"))->trigger();
    bool sawDots = false;
    run([&] { sawDots = sawDots || window->widgets().statusLine->text().startsWith(QStringLiteral("UPLOADING")); });
    EXPECT_TRUE(sawDots);
    EXPECT_EQ(received(), QByteArray("\r6N\r"));
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(window->channels().rowText(row),
                  radio.withModel([row](RadioMenuModel& m) { return m.channels[row - 1]; }));
    EXPECT_EQ(window->channels().rowBand(2), QStringLiteral("N"));
    EXPECT_EQ(window->channels().rowBand(6), QStringLiteral("W"));
    EXPECT_FALSE(window->serialPort().portOpen());
}

TEST_F(WindowTransfer, TheLogOfASlowRadioReadsAsItsWholeText) {
    openWindow();
    radio.withModelAndLine([](RadioMenuModel&, radiomenu::RadioLine& line) { line.msPerChar = 15; });
    item("mupload")->trigger();
    run();
    ASSERT_EQ(dialogue->lastOutcome(), hvn54::TransferOutcome::Completed);
    // The upload's last wait shows all the radio said, CR LF pairs split
    // between polls included.
    QPlainTextEdit whole;
    whole.setPlainText(QString::fromLatin1(dialogue->receiveBuffer()));
    EXPECT_EQ(window->widgets().terminalLog->toPlainText(), whole.toPlainText());
}

TEST_F(WindowTransfer, ASilentRadioIsATimeoutInABox) {
    openWindow();
    radio.withModel([](RadioMenuModel& m) { m.behaviour = radiomenu::Behaviour::Silent; });
    item("mupload")->trigger();
    run();
    EXPECT_EQ(fakes.messages.shown, QStringList{QStringLiteral("Serial portTimeout Error")});
    EXPECT_FALSE(window->serialPort().portOpen());
    EXPECT_FALSE(window->busy().any());
}

TEST_F(WindowTransfer, ExitAndTheCloseBoxDuringATransferLeaveItRunning) {
    openWindow();
    item("mdownload")->trigger();
    runUntil([&] { return received().size() >= 3; });
    ASSERT_TRUE(dialogue->running());

    item("mexit")->trigger(); // the busy notice for 1.5 s, the transfer going on meanwhile
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(dialogue->running());

    run();
    EXPECT_EQ(dialogue->lastOutcome(), hvn54::TransferOutcome::Completed);
    EXPECT_EQ(received().size(), 35);
    EXPECT_TRUE(window->close());
}

TEST_F(WindowTransfer, TheAboutPanelDuringATransferDoesNotLetTheWindowClose) {
    openWindow();
    item("mdownload")->trigger();
    runUntil([&] { return received().size() >= 3; });
    item("mabout")->trigger(); // 4 s panel; it clears only its own reason of busy
    EXPECT_FALSE(window->widgets().aboutPanel->isVisible());
    ASSERT_TRUE(dialogue->running());
    EXPECT_TRUE(window->busy().any());
    EXPECT_FALSE(window->close());
    run();
    EXPECT_FALSE(window->busy().any());
    EXPECT_TRUE(window->close());
}

TEST_F(WindowTransfer, RowsOpenAndTheChannelCountAreRefusedDuringATransfer) {
    QFile file(dir.file("plane.54"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("130.000\r\n");
    file.close();
    openWindow();
    window->channels().setRow(1, QStringLiteral("121.500"), true);
    item("mdownload")->trigger();
    runUntil([&] { return received().size() >= 3; });
    ASSERT_TRUE(dialogue->running());

    // Open: no dialog, no change.
    fakes.fileDialogs.openAnswers.push_back(dir.file("plane.54"));
    item("mopen")->trigger();
    EXPECT_TRUE(fakes.fileDialogs.openRequests.isEmpty());
    EXPECT_EQ(window->channels().rowText(1), QStringLiteral("121.500"));

    // A row edit does not open.
    QTreeWidget* list = window->widgets().frequencyList;
    list->setCurrentItem(list->topLevelItem(0));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F2);
    EXPECT_EQ(list->findChild<QLineEdit*>(), nullptr);

    // The channel count stays as the transfer took it.
    window->widgets().channelCountBox->setCurrentIndex(1);
    EXPECT_EQ(window->widgets().channelCountBox->currentIndex(), 0);
    EXPECT_TRUE(window->channels().singleChannel());
    EXPECT_TRUE(window->widgets().rowsCover->isVisibleTo(window.get()));

    run();
    EXPECT_EQ(radio.withModel([](RadioMenuModel& m) { return m.channels; }), QStringList(6, QStringLiteral("121.500")));

    // Afterwards all three work again.
    window->widgets().channelCountBox->setCurrentIndex(1);
    EXPECT_FALSE(window->channels().singleChannel());
    item("mopen")->trigger();
    EXPECT_EQ(window->channels().rowText(1), QStringLiteral("130.000"));
}

// A radio that floods the line with megabytes faster than any line runs, and
// no line end among them: the log keeps the tail of it in lines a window can
// lay out, and the transfer ends with its message at once.  Whether the
// flood comes in one read or in reads each more than the log holds (the log
// set from the buffer, or a read added to it), the log never lays out more
// than the lines it keeps, and the one its tail begins in.
TEST(WindowTransferFlood, TheLogKeepsABoundedTailInShortLinesAndTheTransferEnds) {
    using hvn54::DialogueHost;
    const QByteArray flood = QByteArrayLiteral("Channel ").repeated(1 << 19);
    for (const qsizetype mostPerRead : {qsizetype(-1), qsizetype(1) << 20}) {
        SCOPED_TRACE(mostPerRead);
        testsupport::ScopedCurrentDir dir;
        testsupport::ScopedFakeServices fakes;
        auto port = std::make_unique<hvn54test::FakePort>();
        hvn54test::FakePort& line = *port;
        line.mostPerRead = mostPerRead;
        line.onOutput = [&](const QByteArray& sent) {
            if (sent == "6") line.incoming += flood; // the answer to the listing's key
        };
        AirbandEditor window(std::move(port));
        window.show();
        QCoreApplication::processEvents();
        AirbandDialogue& dialogue = window.transfers().dialogue();
        dialogue.setAutoPoll(false);
        QPlainTextEdit* log = window.widgets().terminalLog;
        int mostLaidOut = 0;
        QObject::connect(log->document(), &QTextDocument::contentsChange,
                         [&](int, int, int added) { mostLaidOut = std::max(mostLaidOut, added); });

        const auto began = std::chrono::steady_clock::now();
        window.menuItem(QStringLiteral("mupload"))->trigger();
        for (int guard = 0; dialogue.running() && guard < 10000; ++guard) {
            fakes.clock.tick(AirbandDialogue::kPollMs);
            dialogue.poll();
            QCoreApplication::processEvents();
        }
        log->grab(); // laid out and painted as the window would
        const auto took = std::chrono::steady_clock::now() - began;

        ASSERT_FALSE(dialogue.running());
        EXPECT_TRUE(line.incoming.isEmpty());
        EXPECT_EQ(fakes.messages.shown, QStringList{QStringLiteral("Communication Error")})
            << QString::number(log->toPlainText().size()).toStdString();
        const QString shown = log->toPlainText();
        EXPECT_GT(shown.size(), DialogueHost::kLogLineCharacters);
        EXPECT_LE(shown.size(), DialogueHost::kLogMostCharacters);
        for (const QStringView shownLine : QStringView(shown).split(u'\n'))
            ASSERT_LE(shownLine.size(), DialogueHost::kLogLineCharacters);
        EXPECT_LE(mostLaidOut, (DialogueHost::kLogLines + 1) * (DialogueHost::kLogLineCharacters + 1));
        // The buffer the log is set from keeps no more than the tail it needs.
        EXPECT_LE(dialogue.receiveBuffer().size(), 2 * DialogueHost::kLogMostCharacters);
        EXPECT_LT(took, std::chrono::seconds(20)); // a hang, not a loaded machine
    }
}

// Chanmira with "4" recorded opens the HVN-54 editor; the list goes to the
// radio from the Data menu and comes back from the toolbar.
TEST_F(WindowTransfer, ChanmiraForModelFourDownloadsAndUploadsBack) {
    fakes.settings.values.insert(QStringLiteral("vrk_mqb_global2/radiotype/radio"), QStringLiteral("4"));
    chanmira::registerEditors();
    ASSERT_TRUE(shell::openStoredRadio());
    // AirbandEditor has no meta-object of its own: find it by its object name.
    QPointer<AirbandEditor> editor;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("VRK54A")) editor = static_cast<AirbandEditor*>(w);
    ASSERT_TRUE(editor);
    ASSERT_TRUE(editor->isVisible());
    attach(*editor);

    editor->widgets().channelCountBox->setCurrentIndex(1);
    const QStringList list = {"118.000", "136.975", "121.505", "124.850", "130.000", "137.990"};
    for (int row = 1; row <= 6; ++row) editor->channels().setRow(row, list[row - 1], true);
    editor->menuItem(QStringLiteral("mdownload"))->trigger();
    run();
    EXPECT_EQ(radio.withModel([](RadioMenuModel& m) { return m.channels; }), list);

    for (int row = 1; row <= 6; ++row) editor->channels().setRow(row, QStringLiteral("118.000"), true);
    editor->widgets().toolbarButton(QStringLiteral("upload"))->trigger();
    run();
    for (int row = 1; row <= 6; ++row) EXPECT_EQ(editor->channels().rowText(row), list[row - 1]);
    EXPECT_TRUE(fakes.messages.shown.isEmpty()) << fakes.messages.shown.join('|').toStdString();

    EXPECT_TRUE(editor->close());
    QCoreApplication::processEvents();
}

} // namespace
