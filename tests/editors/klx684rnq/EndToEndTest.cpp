// From the start-up switch to the radio: with "7" recorded, Chanmira's start in
// an empty folder opens the KLX-684RNQ editor; GD1 ticked on the VLO band
// brings channel 200 and GD2 along, and the download sends the three rows to
// the simulated radio on a pseudo-terminal as their exact lines.

#include "Klx684RnqFixture.h"
#include "editors/pattern/window/StartUpSwitch.h"

#include <QFileInfo>

using klx684rnqtest::kVlo;

namespace {

constexpr int kEndToEndPort = 3;

using Klx684RnqEndToEnd = testsupport::StartUpSwitchTest;

TEST_F(Klx684RnqEndToEnd, StartUpSwitchWithSevenOpensTheEditorThatDownloadsTheGuardRows) {
    startWith(QStringLiteral("7"), QStringLiteral("frmVRK684RNQ"), kEndToEndPort);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-684RNQ [v.1.32]"));
    EXPECT_EQ(QFileInfo(dir.file("VRK684rnqb")).size(), 92);

    QTest::mouseClick(editor->bandOption(kVlo), Qt::LeftButton);
    ASSERT_EQ(editor->currentBand(), kVlo);

    // Tick GD1's download mark with the mouse.
    platform::CellGrid& grid = *editor->grid(kVlo);
    grid.scrollTo(grid.model()->index(200, 0));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(200, 0)).center());
    for (int row = 199; row <= 202; ++row)
        EXPECT_EQ(grid.cellText(row, 1), row == 199 ? QStringLiteral("0") : QStringLiteral("1")) << row;

    editor->commands().toolbarButtonClick(QStringLiteral("down"));
    const QList<QByteArray> lines = radio.receivedLines();
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QByteArray("dl"));
    EXPECT_EQ(lines[1], "200 CHAN 200   41.0000RX  41.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  ");
    EXPECT_EQ(lines[2], "201 CHAN 201   41.0000RX  41.0000TX CTCSS: 64TX DPL: 000TX LOCK  ");
    EXPECT_EQ(lines[3], "202 CHAN 202   41.0000RX  41.0000TX CTCSS: 64TX DPL: 000TX LOCK  ");
    EXPECT_EQ(lines[4], "300" + QByteArray(74, ' '));
    EXPECT_EQ(services.messages.shown, QStringList{"Transfer Complete"});
}

} // namespace
