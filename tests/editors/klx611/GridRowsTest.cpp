// The KLX-611 grids: guard rows GD1 and GD2 at the end of the VHF band (no
// scan lists, no receive tone, marks tied to channel 200), ordinary last rows
// on the VLO band, and the copy command with its numbering.

#include "Klx611Fixture.h"
#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/data/GridRules.h"

using klx611test::kVhf;
using klx611test::kVlo;

namespace {

// The fixture opens a fresh editor before every test. On the VHF band, grid rows 201 and 202 are
// the guard rows, shown as GD1 and GD2 in column 2.
class Klx611GridRows : public klx611test::Klx611Fixture {
protected:
    void SetUp() override { openEditor(); }
};

TEST_F(Klx611GridRows, GuardRowsTakeNoScanListFromTheScanColumnOrTheCheckBoxes) {
    // Column 3 holds the scan lists, entered through the marker. On an ordinary row, keys 2, 1 and
    // 5 would each set a list bit. On a guard row the marker keeps "LOCK " and scanBits stays 0
    // after every key.
    for (int row : {201, 202}) {
        SCOPED_TRACE(row);
        goTo(row, 3);
        ASSERT_TRUE(marker().isVisible());
        for (Qt::Key k : {Qt::Key_2, Qt::Key_1, Qt::Key_5}) {
            key(&marker(), k);
            EXPECT_EQ(marker().text(), QStringLiteral("LOCK "));
            EXPECT_EQ(record(kVhf, row).scanBits, 0);
        }
        // The side panel's check boxes are the second way to set lists. After clicks on boxes 1
        // and 3, none of them is checked and the cell still reads "LOCK  " with two blanks.
        QTest::mouseClick(panel().boxes().scanBoxes[1], Qt::LeftButton);
        QTest::mouseClick(panel().boxes().scanBoxes[3], Qt::LeftButton);
        for (QCheckBox* sm : panel().boxes().scanBoxes) EXPECT_FALSE(sm->isChecked());
        EXPECT_EQ(record(kVhf, row).scanBits, 0);
        EXPECT_EQ(cell(kVhf, row, 3), QStringLiteral("LOCK  "));
    }
    // Channel 200 takes them.
    goTo(200, 3);
    // Key k sets bit k-1, so key 2 gives 0b10. Check box i sets bit i, so box 3 adds 0b1000,
    // giving 0b1010.
    key(&marker(), Qt::Key_2);
    EXPECT_EQ(record(kVhf, 200).scanBits, 0b10);
    QTest::mouseClick(panel().boxes().scanBoxes[3], Qt::LeftButton);
    EXPECT_EQ(record(kVhf, 200).scanBits, 0b1010);
}

TEST_F(Klx611GridRows, ReceiveToneOfAGuardRowIsEmptiedAndItsCodeCannotBeTyped) {
    goTo(200, 2);
    // Index 11 gives the panel's receive-tone list a value other than its default ("100.0"). This
    // shows that emptying the guard row's tone later does not reset the list.
    panel().boxes().rxToneList->setCurrentIndex(11);
    grid(kVhf).pickListEntry(201, 7, 5);
    EXPECT_EQ(cell(kVhf, 201, 7), QString());
    goTo(201, 2);
    EXPECT_EQ(panel().boxes().channelBox->text(), QStringLiteral("GD1"));
    EXPECT_EQ(panel().boxes().rxToneList->currentText(), QStringLiteral("100.0")) << "the list is left alone";
    // Column 8 is the receive code. Typing "1" closes the marker and leaves the cell blank and
    // rxCode at 0.
    goTo(201, 8);
    ASSERT_TRUE(marker().isVisible());
    type(&marker(), QStringLiteral("1"));
    EXPECT_FALSE(marker().isVisible());
    EXPECT_EQ(cell(kVhf, 201, 8).trimmed(), QString());
    EXPECT_EQ(record(kVhf, 201).rxCode, 0);
}

TEST_F(Klx611GridRows, MarksOfChannel200Gd1AndGd2GoTogether) {
    // The string gives the marks of rows 199 to 202. Marking 202 also marks 200 and 201, giving
    // "0111". Toggling 201 clears both guard rows but keeps 200, giving "0100". Toggling 200
    // clears all three, and toggling it again marks 200 alone.
    toggleMark(kVhf, 202);
    EXPECT_EQ(marks(kVhf, 199, 202), QStringLiteral("0111"));
    toggleMark(kVhf, 201);
    EXPECT_EQ(marks(kVhf, 199, 202), QStringLiteral("0100"));
    toggleMark(kVhf, 201);
    EXPECT_EQ(marks(kVhf, 199, 202), QStringLiteral("0111"));
    toggleMark(kVhf, 200);
    EXPECT_EQ(marks(kVhf, 199, 202), QStringLiteral("0000"));
    toggleMark(kVhf, 200);
    EXPECT_EQ(marks(kVhf, 199, 202), QStringLiteral("0100"));
}

// The VLO band has 200 rows and no guard rows. Row 200 takes entry 5 of the tone list ("82.5"),
// and only row 200 ends up marked. Key 4 on row 199 sets bit 3 by the same key-to-bit rule.
TEST_F(Klx611GridRows, LastRowsOfTheVloBandAreOrdinaryChannels) {
    switchBand(kVlo);
    goTo(200, 7);
    grid(kVlo).pickListEntry(200, 7, 5);
    EXPECT_EQ(cell(kVlo, 200, 7).trimmed(), QStringLiteral("82.5"));
    EXPECT_EQ(panel().boxes().rxToneList->currentIndex(), 5);
    EXPECT_EQ(marks(kVlo, 198, 200), QStringLiteral("001"));
    EXPECT_EQ(cell(kVlo, 199, 2), QStringLiteral("199 "));
    EXPECT_EQ(cell(kVlo, 200, 2), QStringLiteral("200 "));
    goTo(199, 3);
    key(&marker(), Qt::Key_4);
    EXPECT_EQ(record(kVlo, 199).scanBits, 0b1000);
}

TEST_F(Klx611GridRows, CopyNumbersDescriptionsLikeTheEngineOnTheVhfBand) {
    struct Case {
        const char* first;
        int row;
        const char* expected;
    };
    // A trailing number becomes the row number, as "CHAN 1" becomes "CHAN 202" on row 202. A plain
    // number counts up by row-1, so 12 on row 202 gives 12+201 = 213. Text without a number is
    // copied unchanged. "CH A 1" stays as it is on row 150 but becomes "CHAN 201" on guard row
    // 201.
    const Case cases[] = {
        {"CHAN 1", 2, "CHAN 2"},
        {"CHAN 1", 200, "CHAN 200"},
        {"CHAN 1", 201, "CHAN 201"},
        {"CHAN 1", 202, "CHAN 202"},
        {"12", 1, "12"},
        {"12", 3, "14"},
        {"12", 202, "213"},
        {"ALPHA", 150, "ALPHA"},
        {"CH A 1", 150, "CH A 1"},
        {"CH A 1", 201, "CHAN 201"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        // The sheet is marked saved before the editor is destroyed, so each case starts from a
        // newly opened window.
        editor->sheet().dataSaved = true;
        editor.reset();
        openEditor();
        grid(kVhf).setCellText(1, pattern::kColDescription, QLatin1String(c.first));
        editor->commands().toolbarButtonClick(QStringLiteral("copy"));
        EXPECT_EQ(cell(kVhf, c.row, 4), QLatin1String(c.expected)) << "row " << c.row;
        EXPECT_EQ(record(kVhf, c.row).description.trimmed(), QByteArray(c.expected)) << "row " << c.row;
    }
}

TEST_F(Klx611GridRows, CopyLeavesTheGuardRowsTheirOwnChannelAndTheFileSaysWhatTheGridShows) {
    // Row 1 gets lists 1 and 3, mode "n" and 150.0000, and is marked before the copy. The copy
    // marks rows 1 to 200 only. The guard rows keep "0", LOCK, 157.0000 and scanBits 0.
    grid(kVhf).setCellText(1, 3, QStringLiteral("1_3__ "));
    grid(kVhf).setCellText(1, 5, QStringLiteral("n "));
    grid(kVhf).setCellText(1, 6, QStringLiteral("150.0000 "));
    setMark(kVhf, 1);
    editor->commands().toolbarButtonClick(QStringLiteral("copy"));
    EXPECT_EQ(marks(kVhf, 1, 200), QString(200, QLatin1Char('1')));
    EXPECT_EQ(cell(kVhf, 200, 6), QStringLiteral("150.0000 "));
    for (int row : {201, 202}) {
        EXPECT_EQ(cell(kVhf, row, 1), QStringLiteral("0")) << row;
        EXPECT_EQ(cell(kVhf, row, 3), QStringLiteral("LOCK  ")) << row;
        EXPECT_EQ(cell(kVhf, row, 6), QStringLiteral("157.0000 ")) << row;
        EXPECT_EQ(record(kVhf, row).scanBits, 0) << row;
    }

    services.fileDialogs.saveAnswers.push_back(dir.file("copied.611"));
    trigger("mnuSave");
    const QList<QByteArray> lines = pattern::ChannelFile::splitLines(readFile("copied.611"));
    ASSERT_EQ(lines.size(), 202);
    // lines[199] is row 200, carrying row 1's values.
    EXPECT_EQ(lines[199], "200 CHAN 200  150.0000RX 157.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX 1_3__ N\r\n");
    for (int row : {201, 202}) {
        const QByteArray line = lines[row - 1];
        // A guard line is 60 characters plus CR LF. Offset 4 holds the 9-character description and
        // offsets 14 and 25 hold the 8-character frequencies. Byte 59 is 'N' exactly when the
        // grid's mode cell starts with "n".
        EXPECT_EQ(line.size(), 60 + 2) << row;
        EXPECT_EQ(QString::fromLatin1(line.mid(4, 9)).trimmed(), cell(kVhf, row, 4)) << row;
        EXPECT_EQ(QString::fromLatin1(line.mid(14, 8)), cell(kVhf, row, 6).trimmed()) << row;
        EXPECT_EQ(QString::fromLatin1(line.mid(25, 8)), cell(kVhf, row, 9).trimmed()) << row;
        EXPECT_EQ(line.at(59) == 'N', cell(kVhf, row, 5).startsWith(QLatin1Char('n'))) << row;
    }
}

} // namespace
