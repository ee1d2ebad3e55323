// The guard rows GD1 and GD2 at the end of the KLX-684RNQ's VLO band, driven
// with real key and mouse events: their download marks tie to channel 200,
// their receive side stays blank in the grid, they take scan lists like any
// row, the side panel follows them, and the copy command leaves them their own
// channel.  The VHF band's rows 199 and 200 are ordinary channels.

#include "Klx684RnqFixture.h"
#include "editors/pattern/data/ChannelFile.h"

#include <QCheckBox>
#include <QComboBox>

using klx684rnqtest::kVhf;
using klx684rnqtest::kVlo;

namespace {

using Klx684RnqGuardRows = klx684rnqtest::Klx684RnqFixture;

TEST_F(Klx684RnqGuardRows, MarksOfGuardRowsTieToChannelTwoHundred) {
    openEditor();
    switchBand(kVlo);
    struct Step {
        int row;           // the mark clicked
        const char* marks; // rows 199 to 202 afterwards
    };
    const Step steps[] = {
        {201, "0111"},                // GD1 ticked: channel 200, GD1 and GD2
        {202, "0100"},                // GD2 unticked: both guard rows, channel 200 stays
        {202, "0111"}, {200, "0000"}, // channel 200 unticked clears both guard rows
        {200, "0100"},                // channel 200 alone stays alone
    };
    for (const Step& s : steps) {
        toggleMark(kVlo, s.row);
        EXPECT_EQ(marks(kVlo, 199, 202), QLatin1String(s.marks)) << "after row " << s.row;
    }
    trigger("mnuClearAll");
    EXPECT_EQ(marks(kVlo, 1, 202), QString(202, QLatin1Char('0')));
    trigger("mnuSelAll");
    EXPECT_EQ(marks(kVlo, 1, 202), QString(202, QLatin1Char('1')));
}

TEST_F(Klx684RnqGuardRows, ReceiveToneOnGd2IsEmptiedAndMarksGd2Alone) {
    openEditor();
    switchBand(kVlo);
    grid(kVlo).pickListEntry(202, 7, 5);
    EXPECT_EQ(cell(kVlo, 202, 7), QString());
    EXPECT_EQ(marks(kVlo, 200, 202), QStringLiteral("001"));
}

TEST_F(Klx684RnqGuardRows, ReceiveCodeKeyOnGd1HidesTheCellEditor) {
    openEditor();
    switchBand(kVlo);
    goTo(201, 8);
    ASSERT_TRUE(marker().isVisible());
    const QString before = cell(kVlo, 201, 8);
    type(&marker(), QStringLiteral("1"));
    EXPECT_FALSE(marker().isVisible());
    EXPECT_EQ(cell(kVlo, 201, 8), before);
    EXPECT_EQ(record(kVlo, 201).rxCode, 0);
    // The transmit code of a guard row is typed as on any row.
    goTo(201, 11);
    marker().selectAll();
    type(&marker(), QStringLiteral("023"));
    EXPECT_EQ(cell(kVlo, 201, 11).trimmed(), QStringLiteral("023"));
}

TEST_F(Klx684RnqGuardRows, SidePanelFollowsTheReceiveSideOfAGuardRow) {
    openEditor();
    switchBand(kVlo);
    record(kVlo, 201).rxCode = 023;
    goTo(5, 7);
    grid(kVlo).pickListEntry(5, 7, 5);
    goTo(5, 4);
    ASSERT_EQ(panel().boxes().rxToneList->currentIndex(), 5);

    goTo(201, 4);
    // The panel shows the guard record's receive tone and code, not channel 5's.
    EXPECT_EQ(panel().boxes().rxToneList->currentIndex(), 63);
    EXPECT_EQ(panel().boxes().rxCodeBox->text(), QStringLiteral("023"));
    EXPECT_EQ(panel().boxes().channelBox->text(), QStringLiteral("GD1"));

    // Leaving it stores the guard row, which shows its blank receive side again
    // and keeps what the panel showed; channel 5 keeps its own tone.
    goTo(5, 4);
    EXPECT_EQ(cell(kVlo, 201, 7), QString());
    EXPECT_EQ(cell(kVlo, 201, 8), QString(10, QLatin1Char(' ')));
    EXPECT_EQ(record(kVlo, 201).rxTone, 63);
    EXPECT_EQ(record(kVlo, 201).rxCode, 023);
    EXPECT_EQ(cell(kVlo, 5, 7).trimmed(), QStringLiteral("82.5"));
    EXPECT_EQ(record(kVlo, 5).rxTone, 5);
    EXPECT_EQ(panel().boxes().rxToneList->currentIndex(), 5);
}

TEST_F(Klx684RnqGuardRows, ScanListsOnGuardRowsAreStoredSavedAndOpenedAgain) {
    openEditor();
    switchBand(kVlo);
    goTo(201, 3);
    type(&marker(), QStringLiteral("13"));
    EXPECT_EQ(cell(kVlo, 201, 3).trimmed(), QStringLiteral("1_3__"));
    EXPECT_EQ(record(kVlo, 201).scanBits, 0b00101);

    goTo(202, 4);
    QTest::mouseClick(panel().boxes().scanBoxes[1], Qt::LeftButton);
    QTest::mouseClick(panel().boxes().scanBoxes[3], Qt::LeftButton);
    EXPECT_EQ(record(kVlo, 202).scanBits, 0b01010);
    EXPECT_EQ(cell(kVlo, 202, 3).trimmed(), QStringLiteral("_2_4_"));
    goTo(3, 4);
    EXPECT_EQ(cell(kVlo, 202, 3), QStringLiteral("_2_4_ "));
    EXPECT_EQ(record(kVlo, 201).scanBits, 0b00101);
    EXPECT_EQ(record(kVlo, 202).scanBits, 0b01010);

    services.fileDialogs.saveAnswers.push_back(dir.file("guards.68m"));
    trigger("mnuSave");
    const QList<QByteArray> lines = pattern::ChannelFile::splitLines(readFile("guards.68m"));
    ASSERT_EQ(lines.size(), 202);
    EXPECT_EQ(lines[200], "201 CHAN 201   41.0000RX  41.0000TX CTCSS: 64TX DPL: 000TX 1_3__  \r\n");
    EXPECT_EQ(lines[201], "202 CHAN 202   41.0000RX  41.0000TX CTCSS: 64TX DPL: 000TX _2_4_  \r\n");

    // A new window opens the file back with the guard rows' scan lists.
    editor->sheet().dataSaved = true;
    editor->close();
    editor.reset();
    openEditor();
    services.fileDialogs.openAnswers.push_back(dir.file("guards.68m"));
    trigger("mnuOpen");
    EXPECT_EQ(editor->currentBand(), kVlo);
    EXPECT_EQ(cell(kVlo, 201, 3), QStringLiteral("1_3__ "));
    EXPECT_EQ(cell(kVlo, 202, 3), QStringLiteral("_2_4_ "));
    EXPECT_EQ(record(kVlo, 201).scanBits, 0b00101);
    EXPECT_EQ(record(kVlo, 202).scanBits, 0b01010);
    goTo(202, 4);
    EXPECT_TRUE(panel().boxes().scanBoxes[1]->isChecked());
    EXPECT_TRUE(panel().boxes().scanBoxes[3]->isChecked());
    EXPECT_FALSE(panel().boxes().scanBoxes[0]->isChecked());
}

TEST_F(Klx684RnqGuardRows, VhfRowsOneNinetyNineAndTwoHundredAreOrdinaryChannels) {
    openEditor();
    toggleMark(kVhf, 200);
    EXPECT_EQ(marks(kVhf, 198, 200), QStringLiteral("001"));
    toggleMark(kVhf, 199);
    toggleMark(kVhf, 200);
    EXPECT_EQ(marks(kVhf, 198, 200), QStringLiteral("010"));

    grid(kVhf).pickListEntry(200, 7, 5);
    EXPECT_EQ(cell(kVhf, 200, 7).trimmed(), QStringLiteral("82.5"));
    goTo(199, 8);
    marker().selectAll();
    type(&marker(), QStringLiteral("023"));
    EXPECT_TRUE(marker().isVisible());
    EXPECT_EQ(cell(kVhf, 199, 8).trimmed(), QStringLiteral("023"));
    goTo(200, 4);
    EXPECT_EQ(panel().boxes().channelBox->text(), QStringLiteral("200"));
    EXPECT_EQ(cell(kVhf, 200, 2), QStringLiteral("200 "));
    EXPECT_EQ(record(kVhf, 199).rxCode, 023);
}

TEST_F(Klx684RnqGuardRows, CopyNumbersTheDescriptionsAndLeavesGuardRowsTheirChannel) {
    openEditor();
    switchBand(kVlo);
    struct Case {
        const char* first; // channel 1's description
        const char* row2;
        const char* gd1;
        const char* gd2;
    };
    const Case cases[] = {
        {"CHAN 1", "CHAN 2", "CHAN 201", "CHAN 202"},
        {"CHAN 01", "CHAN 2", "CHAN 201", "CHAN 202"},
        {"AB  12", "AB  13", "AB  212", "AB  213"},
        {"123", "124", "323", "324"},
        {"A B", "A B", "323", "324"}, // no number: the guard rows keep theirs
        {"12 AB", "12 AB", "323", "324"},
        {"ABCDE 999", "ABCDE 100", "ABCDE 119", "ABCDE 120"}, // nine characters, as in a channel line
    };
    for (const Case& c : cases) {
        goTo(1, 4);
        marker().selectAll();
        type(&marker(), QLatin1String(c.first));
        ASSERT_EQ(cell(kVlo, 1, 4), QLatin1String(c.first));
        trigger("tb_copy");
        EXPECT_EQ(cell(kVlo, 2, 4), QLatin1String(c.row2)) << c.first;
        EXPECT_EQ(record(kVlo, 2).description.trimmed(), QByteArray(c.row2)) << c.first;
        EXPECT_EQ(cell(kVlo, 201, 4), QLatin1String(c.gd1)) << c.first;
        EXPECT_EQ(cell(kVlo, 202, 4), QLatin1String(c.gd2)) << c.first;
        EXPECT_EQ(record(kVlo, 202).description.trimmed(), QByteArray(c.gd2)) << c.first;
    }

    // Channel 1 on other values: the guard rows keep their own channel in grid
    // and record, and the file holds for them what the grid shows.
    goTo(1, 3);
    type(&marker(), QStringLiteral("2"));
    grid(kVlo).pickListEntry(1, 5, 1);
    goTo(1, 4);
    marker().selectAll();
    type(&marker(), QStringLiteral("CHAN 1"));
    trigger("tb_copy");
    EXPECT_EQ(cell(kVlo, 200, 3), QStringLiteral("_2___ "));
    EXPECT_EQ(cell(kVlo, 200, 5), QStringLiteral("n "));
    for (int row : {201, 202}) {
        EXPECT_EQ(cell(kVlo, row, 3), QStringLiteral("LOCK  ")) << row;
        EXPECT_EQ(cell(kVlo, row, 5), QStringLiteral("w ")) << row;
        EXPECT_EQ(record(kVlo, row).scanBits, 0) << row;
        EXPECT_EQ(record(kVlo, row).mode, 1) << row;
    }
    services.fileDialogs.saveAnswers.push_back(dir.file("copied.68m"));
    trigger("mnuSave");
    const QList<QByteArray> lines = pattern::ChannelFile::splitLines(readFile("copied.68m"));
    ASSERT_EQ(lines.size(), 202);
    EXPECT_EQ(lines[199], "200 CHAN 200   41.0000RX  41.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX _2___ N\r\n");
    EXPECT_EQ(lines[200], "201 CHAN 201   41.0000RX  41.0000TX CTCSS: 64TX DPL: 000TX LOCK  \r\n");
    EXPECT_EQ(lines[201], "202 CHAN 202   41.0000RX  41.0000TX CTCSS: 64TX DPL: 000TX LOCK  \r\n");
}

} // namespace
