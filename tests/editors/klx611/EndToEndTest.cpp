// From the start-up switch to the radio: with "8" recorded, Chanmira's start
// opens the KLX-611 editor in an empty folder, which downloads marked VLO
// channels to the simulated radio on a pseudo-terminal.

#include "Klx611Fixture.h"
#include "editors/pattern/window/StartUpSwitch.h"

using klx611test::kVlo;

namespace {

constexpr int kEndToEndPort = 3;

using Klx611EndToEnd = testsupport::StartUpSwitchTest;

TEST_F(Klx611EndToEnd, StartUpSwitchWithEightOpensTheEditorThatDownloadsMarkedVloRows) {
    startWith(QStringLiteral("8"), QStringLiteral("frmVRK611"), kEndToEndPort);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-611 [v.1.32]"));
    EXPECT_TRUE(QFile::exists(dir.file("VRK611b")));

    QTest::mouseClick(editor->bandOption(kVlo), Qt::LeftButton);
    ASSERT_EQ(editor->currentBand(), kVlo);
    // Marks rows 2, 75 and 200 by clicking their download marks.
    platform::CellGrid& grid = *editor->grid(kVlo);
    for (int row : {2, 75, 200}) {
        grid.scrollTo(grid.model()->index(row - 1, 0));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          grid.visualRect(grid.model()->index(row - 1, 0)).center());
        ASSERT_EQ(grid.cellText(row, 1), QStringLiteral("1")) << row;
    }
    editor->commands().toolbarButtonClick(QStringLiteral("down"));

    const QList<QByteArray> lines = radio.receivedLines();
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QByteArray("dl"));
    EXPECT_EQ(lines[1], "002 CHAN 2     75.0000RX  75.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  ");
    EXPECT_EQ(lines[2], "075 CHAN 75    75.0000RX  75.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  ");
    EXPECT_EQ(lines[3], "200 CHAN 200   75.0000RX  75.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  ");
    EXPECT_EQ(lines[4], "300" + QByteArray(74, ' '));
    EXPECT_EQ(services.messages.shown, QStringList{"Transfer Complete"});
}

} // namespace
