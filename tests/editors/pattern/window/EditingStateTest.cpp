// What the window's editing state holds after each command: the close box
// validates the focused box first, the grid's current row is the row being
// edited again after a file or a transfer, received rows follow their own
// transmit links and leave the data unsaved, Set Channels to Default commits
// channel 1 as channel 1, the line for the radio leaves the row being edited,
// a spare table slot keeps its line, and guard rows whose lines carry no scan
// field hold no scan lists.

#include "EditorFixture.h"
#include "editors/klx644/Klx644Profile.h"
#include "editors/klx684/Klx684Editor.h"
#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/data/DefaultsFile.h"
#include "support/radio/SimulatedRadio.h"

#include <QLineEdit>

#include <functional>

using platform::Answer;
using testsupport::EditorFixture;
using testsupport::SimulatedRadio;

namespace {

constexpr int kEditingStatePort = 3;

// ---- the close box, on the KLX-644 and the KLX-684 --------------------------------

template <class Fixture>
class CloseBoxTest : public Fixture {};

using CloseBoxEditors = ::testing::Types<EditorFixture, testsupport::PatternEditorFixture<klx684::klx684Editor>>;
TYPED_TEST_SUITE(CloseBoxTest, CloseBoxEditors);

TYPED_TEST(CloseBoxTest, ValidatesTheFocusedBoxBeforeAskingAboutUnsavedData) {
    this->openEditor();
    this->goTo(1, pattern::kColDescription); // leaves the data unsaved
    this->goTo(2, pattern::kColDescription);
    ASSERT_FALSE(this->editor->sheet().dataSaved);

    // "157.00" in the receive box: the close box formats it before the save.
    this->enter(this->panel().boxes().rxFreqBox);
    QTest::keyClicks(this->panel().boxes().rxFreqBox, QStringLiteral("157.00"));
    this->services.messages.answers.push_back(Answer::Yes);
    this->services.fileDialogs.saveAnswers.push_back(this->dir.file("closing.chn"));
    this->editor->close();
    const QList<QByteArray> lines = this->readFile("closing.chn").split('\n');
    ASSERT_GT(lines.size(), 2);
    EXPECT_EQ(lines[1], "002 CHAN 2    157.0000RX 157.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  \r");
    EXPECT_TRUE(this->editor->isVisible()) << "Yes saves and stays";

    // "13" typed into a frequency cell cannot be kept: the window stays open,
    // nothing is asked, and the focus stays in the in-place editor.
    this->goTo(3, pattern::kColRxFreq);
    QLineEdit& marker = this->marker();
    ASSERT_TRUE(marker.isVisible());
    marker.selectAll();
    QTest::keyClicks(&marker, QStringLiteral("13"));
    this->editor->sheet().dataSaved = false;
    const qsizetype asked = this->services.messages.asked.size();
    this->editor->close();
    EXPECT_TRUE(this->editor->isVisible());
    EXPECT_EQ(this->services.messages.asked.size(), asked);
    EXPECT_TRUE(this->focused(&marker));
    EXPECT_EQ(this->record(0, 3).rxFreq.trimmed(), QByteArray("157.0000"));
}

// ---- the KLX-644 window ------------------------------------------------------------

class EditingStateTest : public EditorFixture {
protected:
    void openWithRadio() {
        ASSERT_TRUE(radio.isValid());
        radio.mapAsOnlyPort(kEditingStatePort);
        services.clock.onPump = [this] {
            if (radio.idle()) services.clock.tick(100);
        };
        openEditor();
        trigger("mnuCOMList1");
    }
    SimulatedRadio radio;
};

TEST_F(EditingStateTest, AnEditOnTheShownRowReachesItsRecordWhenItsBandIsLeft) {
    openEditor();
    const QByteArray uhfFile = pattern::ChannelFile::compose(klx644::klx644Profile(), editor->sheet().table, 1);
    writeFile(QStringLiteral("uhf.644"), uhfFile);
    struct Case {
        const char* how;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"the other band chosen", [this] { switchBand(1); }},
        {"a file of the other band opened", [this] { open(QStringLiteral("uhf.644")); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        switchBand(0);
        goTo(5, pattern::kColDescription);
        marker().selectAll();
        const QString typed = QStringLiteral("EDIT%1").arg(++n);
        type(&marker(), typed);
        editor->sheet().dataSaved = true;
        c.leave();
        ASSERT_EQ(editor->currentBand(), 1);
        switchBand(0);
        EXPECT_EQ(record(0, 5).description.trimmed(), typed.toLatin1());
        EXPECT_EQ(cell(0, 5, pattern::kColDescription), typed);
        EXPECT_FALSE(editor->sheet().dataSaved);
    }
}

TEST_F(EditingStateTest, AfterOpenTheGridRowIsTheRowBeingEdited) {
    openEditor();
    goTo(4, pattern::kColDescription);
    saveAs(QStringLiteral("site1.644"));
    EXPECT_EQ(editor->currentRow(), 3) << "saving leaves the row being edited";
    open(QStringLiteral("site1.644"));
    EXPECT_EQ(editor->currentRow(), grid(0).currentRow() - 1);
    EXPECT_EQ(panel().boxes().descriptionBox->text(),
              cell(0, grid(0).currentRow(), pattern::kColDescription).trimmed());

    // Set Channels to Default right after the open numbers from channel 1's
    // own description.
    editor->commands().toolbarButtonClick(QStringLiteral("copy"));
    EXPECT_EQ(record(0, 1).description.trimmed(), QByteArray("CHAN 1"));
    EXPECT_EQ(record(0, 150).description.trimmed(), QByteArray("CHAN 150"));
    EXPECT_EQ(cell(0, 200, pattern::kColDescription), QStringLiteral("CHAN 200"));
}

TEST_F(EditingStateTest, UploadedRowsFollowTheirOwnLinksAndAreUnsaved) {
    openWithRadio();
    const pattern::EditorProfile& profile = klx644::klx644Profile();
    QByteArray text = "READY\r\n";
    // Part of the VHF band: its values choose it, and its last row never comes.
    for (int row = 0; row < 150; ++row) {
        pattern::ChannelRecord rec = editor->sheet().table.at(0, row);
        rec.txFreq.assign(row == 4 ? "158.0000" : "157.0000");
        text += pattern::buildChannelLine(profile, rec, 0, row, pattern::LineTarget::File) + "\r\n";
    }
    radio.setBehaviour(SimulatedRadio::Behaviour().uploading(text));
    ASSERT_TRUE(editor->sheet().dataSaved);
    trigger("mnuUpload");
    ASSERT_EQ(services.messages.shown.value(1), QStringLiteral("Timeout Error"));
    EXPECT_FALSE(editor->sheet().dataSaved) << "received rows are not in any file yet";
    EXPECT_FALSE(follows(0, 5));
    EXPECT_TRUE(follows(0, 6));

    // A receive edit on the split channel leaves its transmit side alone.
    goTo(5, pattern::kColDescription);
    enter(panel().boxes().rxFreqBox);
    QTest::keyClicks(panel().boxes().rxFreqBox, QStringLiteral("150.5"));
    leave(panel().boxes().rxFreqBox);
    EXPECT_EQ(panel().boxes().txFreqBox->text().trimmed(), QStringLiteral("158.0000"));
    goTo(6, pattern::kColDescription);
    EXPECT_EQ(record(0, 5).rxFreq.trimmed(), QByteArray("150.5000"));
    EXPECT_EQ(record(0, 5).txFreq.trimmed(), QByteArray("158.0000"));
}

TEST_F(EditingStateTest, DownloadReturnsToTheGridRow) {
    openWithRadio();
    trigger("mnuClearAll");
    setMark(0, 150);
    goTo(9, pattern::kColDescription);
    trigger("mnuDownload");
    ASSERT_EQ(services.messages.shown, QStringList{"Transfer Complete"});
    EXPECT_EQ(editor->currentRow(), 8);
    EXPECT_EQ(panel().boxes().channelBox->text(), QStringLiteral("009"));
}

TEST_F(EditingStateTest, TheLineForTheRadioLeavesTheRowBeingEdited) {
    openEditor(pattern::quietEditorParts());
    record(0, 3).description.assign("THIRD");
    editor->transfer().setCurrentRow(8);
    const std::optional<QByteArray> line = editor->transfer().channelLine(2);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(*line,
              pattern::buildChannelLine(klx644::klx644Profile(), record(0, 3), 0, 2, pattern::LineTarget::Radio));
    EXPECT_TRUE(line->startsWith("003 THIRD"));
    EXPECT_EQ(editor->currentRow(), 8);
    EXPECT_FALSE(editor->transfer().channelLine(editor->sheet().table.recordsPerBand()).has_value());
    EXPECT_EQ(editor->currentRow(), 8);
}

TEST_F(EditingStateTest, ALineForASpareSlotIsKeptWithoutAGridRow) {
    openEditor(pattern::quietEditorParts());
    pattern::ChannelRecord spare = editor->sheet().table.at(0, 0);
    spare.description.assign("SPARE");
    const QByteArray line =
        pattern::buildChannelLine(klx644::klx644Profile(), spare, 0, 202, pattern::LineTarget::File);
    ASSERT_TRUE(line.startsWith("203 "));
    // Channel 1 makes the lines VHF's.
    pattern::ChannelLineReader reader(klx644::klx644Profile(), editor->sheet().table,
                                      editor->channelGrid().lineReaderHooks());
    reader.read(pattern::buildChannelLine(klx644::klx644Profile(), record(0, 1), 0, 0, pattern::LineTarget::File));
    reader.read(line);
    reader.finish();
    EXPECT_EQ(editor->currentBand(), 0);
    EXPECT_EQ(editor->currentRow(), 202);
    EXPECT_EQ(editor->sheet().table.at(0, 202).description.trimmed(), QByteArray("SPARE"));
    EXPECT_TRUE(services.messages.shown.isEmpty());
}

TEST_F(EditingStateTest, SetChannelsToDefaultCommitsChannel1WithItsOwnLink) {
    openEditor(pattern::quietEditorParts());
    // Channel 1 is split, channel 5 (the row being edited) follows.
    record(0, 1).txFreq.assign("158.0000");
    editor->sheet().table.updateTxFollowsRx(0, 0);
    ASSERT_FALSE(follows(0, 1));
    ASSERT_TRUE(follows(0, 5));
    grid(0).setCellText(1, pattern::kColRxCode, QStringLiteral("023 "));
    clickCell(0, 5, pattern::kColDescription);
    editor->commands().toolbarButtonClick(QStringLiteral("copy"));
    EXPECT_EQ(record(0, 1).rxCode, 023);
    EXPECT_EQ(record(0, 1).txCode, 0) << "channel 1 does not follow: its transmit code stays";
    EXPECT_EQ(record(0, 77).txCode, 0);
    EXPECT_EQ(record(0, 77).rxCode, 023);
    EXPECT_EQ(editor->currentRow(), 4);

    // A refused frequency check on channel 1 copies nothing.
    grid(0).setCellText(1, pattern::kColDescription, QStringLiteral("NEW"));
    editor->sheet().freqCheckFailed = true;
    editor->commands().toolbarButtonClick(QStringLiteral("copy"));
    EXPECT_EQ(record(0, 2).description.trimmed(), QByteArray("CHAN 2"));
    EXPECT_EQ(cell(0, 2, pattern::kColDescription), QStringLiteral("CHAN 2"));
}

// A row the frequency check holds keeps its record, and once the cursor has
// left it the grid shows that record again: what the grid shows is saved.
TEST_F(EditingStateTest, ARowTheCheckHoldsShowsItsRecordAgainOnceLeft) {
    openEditor(pattern::quietEditorParts());
    clickCell(0, 20, pattern::kColDescription);
    grid(0).setCellText(20, pattern::kColDescription, QStringLiteral("HELD"));
    editor->sheet().freqCheckFailed = true;
    clickCell(0, 21, pattern::kColDescription);
    EXPECT_EQ(record(0, 20).description.trimmed(), QByteArray("CHAN 20"));
    EXPECT_EQ(cell(0, 20, pattern::kColDescription).trimmed(), QStringLiteral("CHAN 20"));
}

TEST_F(EditingStateTest, GuardRowsHoldNoScanListsTheirLinesCannotCarry) {
    std::vector<pattern::ChannelRecord> defaults = pattern::DefaultsFile::createdRecords(klx644::klx644Profile());
    defaults[0].scanBits = 0b101;
    ASSERT_TRUE(pattern::DefaultsFile::writeRecords(dir.file("VRK644b"), 1, defaults));
    openEditor(pattern::quietEditorParts());
    EXPECT_EQ(record(0, 200).scanBits, 0b101);
    EXPECT_EQ(cell(0, 200, pattern::kColScan), QStringLiteral("1_3__ "));
    for (int row : {201, 202}) {
        EXPECT_EQ(record(0, row).scanBits, 0) << row;
        EXPECT_EQ(cell(0, row, pattern::kColScan), QStringLiteral("LOCK  ")) << row;
    }
}

} // namespace
