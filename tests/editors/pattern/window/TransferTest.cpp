// Download and upload through the window's menu against the simulated radio
// on a pseudo-terminal; the clock is virtual, so pacing and time limits pass
// in a moment.

#include "EditorFixture.h"
#include "editors/klx644/Klx644Profile.h"
#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/data/DefaultsFile.h"
#include "editors/pattern/data/EditorProfile.h"
#include "support/radio/RadioText.h"
#include "support/radio/SimulatedRadio.h"

#include <QLineEdit>
#include <QRadioButton>

using testsupport::EditorFixture;
using testsupport::SimulatedRadio;

namespace {

// Tests of the pattern editor's download and upload through its window menu, run against a
// simulated radio mapped as the only COM port. SetUp maps the radio to port 5, hooks the virtual
// clock's pump, opens the editor and picks that port, so each test starts with the port chosen and
// stored. Tests then trigger a transfer and compare the bytes the radio received, the messages
// shown and the grid cells with fixed expected text.
constexpr int kTransferPort = 5;
using testsupport::kEndLine;

class TransferTest : public EditorFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(radio.isValid());
        radio.mapAsOnlyPort(kTransferPort);
        // The test's own hook runs first on each pump, so it can act while a transfer is under
        // way; the clock moves 100 only while the radio is idle, so paced waits finish without
        // real time passing.
        services.clock.onPump = [this] {
            if (onPump) onPump();
            if (radio.idle()) services.clock.tick(100);
        };
        openEditor();
        ASSERT_EQ(editor->transfer().comPortMenu().captions(), QStringList{"COM5"});
        trigger("mnuCOMList1");
        ASSERT_EQ(editor->transfer().comPortMenu().portNumber(), kTransferPort);
        // The chosen menu position is remembered in record 1 of the defaults file.
        const auto stored = pattern::DefaultsFile::read(dir.file("VRK644b"), 2);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ((*stored)[0].portMenuIndex, 1);
        EXPECT_TRUE(editor->action("mnuCOMList1")->isChecked());
    }

    // Types into a VHF cell as the user does: through the in-place editor.
    void typeIntoCell(int row, int col, const QString& text) {
        // Prefers the in-place editor "MarkerText1", selecting its text so the keys replace it; if
        // no such editor is visible after the click, the text is set straight into the grid cell.
        clickCell(0, row, col);
        auto* marker = editor->findChild<QLineEdit*>(QStringLiteral("MarkerText1"));
        if (marker && marker->isVisible()) {
            marker->selectAll();
            QTest::keyClicks(marker, text);
        } else {
            grid(0).setCellText(row, col, text);
        }
    }

    SimulatedRadio radio;
    // Empty by default; a test sets it to act in the middle of a transfer.
    std::function<void()> onPump;
};

TEST_F(TransferTest, DownloadSendsTheMarkedRowsAsTheGridShowsThem) {
    toggleMark(0, 3);
    toggleMark(0, 7);
    // Row 7 is being edited when the download starts: the radio gets the edit.
    typeIntoCell(7, 4, QStringLiteral("EDITED"));
    ASSERT_EQ(cell(0, 7, 4), QStringLiteral("EDITED"));

    bool refusedWhileBusy = false;
    // Closing, switching band and starting an upload are all tried while the download is busy; the
    // flag is true only if the window stayed open and band 0 stayed shown.
    onPump = [&] {
        if (!editor->busy()) return;
        editor->close();
        QTest::mouseClick(editor->bandOption(1), Qt::LeftButton);
        editor->action("mnuUpload")->trigger();
        refusedWhileBusy = editor->isVisible() && editor->currentBand() == 0;
    };
    trigger("mnuDownload");

    const QByteArray row3 = "003 CHAN 3    157.0000RX 157.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  ";
    const QByteArray row7 = "007 EDITED    157.0000RX 157.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  ";
    // The radio gets the "dl" command, then the marked rows in grid order, each ended by "\r",
    // then the end line.
    EXPECT_EQ(radio.received(), "dl\r" + row3 + "\r" + row7 + "\r" + kEndLine + "\r");
    EXPECT_EQ(services.messages.shown, QStringList{"Transfer Complete"});
    // The row being edited is the grid's current row again.
    EXPECT_EQ(editor->currentRow(), 6);
    EXPECT_TRUE(refusedWhileBusy);
    EXPECT_FALSE(editor->busy());
    EXPECT_TRUE(services.messages.asked.isEmpty());
    EXPECT_FALSE(editor->transfer().serialPort().portOpen());
}

TEST_F(TransferTest, DownloadWithoutMarksOnlySendsTheCommand) {
    // The toolbar's "down" button starts the same download; with no row marked, only the command
    // is sent.
    editor->commands().toolbarButtonClick(QStringLiteral("down"));
    EXPECT_EQ(radio.received(), QByteArray("dl\r"));
    EXPECT_EQ(services.messages.shown, QStringList{"No channels selected for Download!"});
}

TEST_F(TransferTest, UploadFillsTheShownBand) {
    QTest::mouseClick(editor->bandOption(1), Qt::LeftButton);
    const QByteArray channel = "001 UP 1      450.1250RX 455.1250TX CTCSS: 64RX 64TX DPL: 000RX 000TX _2___  ";
    QByteArray text = "BANNER\r\n";
    // A banner line, then 200 channel lines numbered from row 0 with descriptions "UP 1" to "UP
    // 200", each ending in CRLF.
    for (int row = 0; row < 200; ++row) {
        text +=
            testsupport::channelLine(channel, testsupport::channelNumber(row), "UP " + QByteArray::number(row + 1)) +
            "\r\n";
    }
    radio.setBehaviour(SimulatedRadio::Behaviour().uploading(text));
    trigger("mnuUpload");

    EXPECT_EQ(radio.received(), QByteArray("ul\r"));
    EXPECT_EQ(services.messages.shown, (QStringList{"Press ENTER on KLX-644\rto start Upload", "Transfer Complete"}));
    EXPECT_EQ(cell(1, 1, 4), QStringLiteral("UP 1"));
    EXPECT_EQ(cell(1, 200, 4), QStringLiteral("UP 200"));
    EXPECT_EQ(cell(1, 150, 3), QStringLiteral("_2___ "));
    EXPECT_EQ(cell(1, 150, 9), QStringLiteral("455.1250 "));
    // The table counts rows from 0, so index 99 is grid row 100; the stored frequency is padded to
    // ten bytes.
    EXPECT_EQ(editor->sheet().table.at(1, 99).rxFreq.bytes(), QByteArray("450.1250  "));
    EXPECT_EQ(editor->currentBand(), 1);
    // The editor's row is one less than the grid's current row, because the editor counts from 0
    // and the grid from 1.
    EXPECT_EQ(editor->currentRow(), grid(1).currentRow() - 1);
    EXPECT_EQ(cell(0, 1, 4), QStringLiteral("CHAN 1")); // the other band is untouched
}

} // namespace
