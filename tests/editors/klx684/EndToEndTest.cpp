// From the start-up switch to the radio: with "6" recorded, Chanmira's start
// opens the KLX-684 editor, which downloads marked VLO channels to the
// simulated radio on a pseudo-terminal.

#include "Klx684Fixture.h"
#include "editors/pattern/window/StartUpSwitch.h"

using klx684test::kVlo;

namespace {

constexpr int kEndToEndPort = 3;

using Klx684EndToEnd = testsupport::StartUpSwitchTest;

TEST_F(Klx684EndToEnd, StartUpSwitchWithSixOpensTheEditorThatDownloadsAVloBand) {
    startWith(QStringLiteral("6"), QStringLiteral("frmVRK684"), kEndToEndPort);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-684 [v.1.32]"));
    EXPECT_TRUE(QFile::exists(dir.file("VRK684b")));

    QTest::mouseClick(editor->bandOption(kVlo), Qt::LeftButton);
    ASSERT_EQ(editor->currentBand(), kVlo);
    editor->action(QStringLiteral("mnuSelAll"))->trigger();
    editor->commands().toolbarButtonClick(QStringLiteral("down"));

    const QList<QByteArray> lines = radio.receivedLines();
    ASSERT_EQ(lines.size(), 202);
    EXPECT_EQ(lines[0], QByteArray("dl"));
    for (int row = 1; row <= 200; ++row) {
        const QByteArray expected = QByteArray::number(row).rightJustified(3, '0') + " " +
                                    ("CHAN " + QByteArray::number(row)).leftJustified(9, ' ') +
                                    "  41.0000RX  41.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  ";
        ASSERT_EQ(lines[row], expected) << "row " << row;
    }
    EXPECT_EQ(lines[201], "300" + QByteArray(74, ' '));
    EXPECT_EQ(services.messages.shown, QStringList{"Transfer Complete"});
    // The defaults file remembers the port chosen.
    QFile defaults(dir.file("VRK684b"));
    ASSERT_TRUE(defaults.open(QIODevice::ReadOnly));
    EXPECT_EQ(pattern::ChannelRecord::fromStored(defaults.readAll())->portMenuIndex, 1);
}

} // namespace
