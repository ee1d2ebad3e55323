// From the start-up switch to the radio and back: with "1" recorded,
// Chanmira's start opens the MQB-744 editor, which downloads marked channels
// of the KLX-84, uploads a KLX-11 table through its menus, saves it and opens
// it again while another model is shown.

#include "Mqb744Fixture.h"
#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/window/StartUpSwitch.h"
#include "support/radio/RadioText.h"

namespace {

using namespace mqb744test;

constexpr int kEndToEndPort = 4;

using Mqb744EndToEnd = testsupport::StartUpSwitchTest;

TEST_F(Mqb744EndToEnd, StartUpSwitchWithOneOpensTheEditorThatTalksToTheRadioAndKeepsFiles) {
    startWith(QStringLiteral("1"), QStringLiteral("frmMQB744"), kEndToEndPort);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / MQB-744 [v.1.32]"));
    EXPECT_EQ(QFileInfo(dir.file("MQB744b")).size(), 230);

    // Download two marked channels of the KLX-84 (with its two guard rows).
    QTest::mouseClick(editor->bandOption(kKlx84), Qt::LeftButton);
    ASSERT_EQ(editor->currentBand(), kKlx84);
    editor->grid(kKlx84)->toggleCheck(3, 1);
    editor->grid(kKlx84)->toggleCheck(4, 1);
    editor->action(QStringLiteral("mnuDownload"))->trigger();
    QList<QByteArray> lines = radio.receivedLines();
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines.mid(0, 3), (QList<QByteArray>{"rt", "2", "dl"}));
    EXPECT_EQ(lines[3], "003 CHAN 3     41.0000RX  41.0000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  ");
    EXPECT_EQ(lines[6], "122 CHAN 122   41.0000RX  41.0000TX CTCSS: 64TX DPL: 000TX  ");
    EXPECT_EQ(lines[7], "300" + QByteArray(74, ' '));
    EXPECT_EQ(services.messages.shown.value(1), QStringLiteral("         Transfer Complete        "));

    // Upload a KLX-11 table while the KLX-84 is shown.
    // The last two rows are guard rows, in their shorter form.
    const QByteArray channel = "001 SITE 1     75.1250RX  76.1250TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK N";
    const QByteArray guard = "121 SITE 121   75.1250RX  76.1250TX CTCSS: 64TX DPL: 000TX N";
    QByteArray table = "READY\r\n";
    for (int row = 0; row < 122; ++row) {
        table += testsupport::channelLine(row < 120 ? channel : guard, testsupport::channelNumber(row),
                                          "SITE " + QByteArray::number(row + 1)) +
                 "\r\n";
    }
    radio.setBehaviour(testsupport::SimulatedRadio::Behaviour().uploading(table));
    services.messages.shown.clear();
    editor->action(QStringLiteral("mnuUpload"))->trigger();
    EXPECT_EQ(services.messages.shown,
              (QStringList{"Press Func 9 on KLX-84\r\nto start Upload", "   Transfer Complete    "}));
    ASSERT_EQ(editor->currentBand(), kKlx11);
    EXPECT_EQ(editor->grid(kKlx11)->cellText(122, 4), QStringLiteral("SITE 122"));
    EXPECT_EQ(editor->grid(kKlx11)->cellText(122, 6), QStringLiteral("75.1250"));

    // Saved, then opened again while the KLX-248 is shown.
    services.fileDialogs.saveAnswers.push_back(dir.file("sites.744"));
    editor->action(QStringLiteral("mnuSave"))->trigger();
    QFile saved(dir.file("sites.744"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_EQ(bytes.count('\n'), 122);
    EXPECT_TRUE(bytes.startsWith("001 SITE 1     75.1250RX  76.1250TX"));
    QTest::mouseClick(editor->bandOption(kKlx248), Qt::LeftButton);
    editor->sheet().table.at(kKlx11, 0).description.assign("CHANGED");
    services.fileDialogs.openAnswers.push_back(dir.file("sites.744"));
    editor->action(QStringLiteral("mnuOpen"))->trigger();
    EXPECT_EQ(editor->currentBand(), kKlx11);
    EXPECT_EQ(editor->grid(kKlx11)->cellText(1, 4), QStringLiteral("SITE 1"));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / MQB-744 [v.1.32]  -  sites.744"));
    EXPECT_FALSE(editor->sheet().table.txFollowsRx(kKlx11, 0));
}

} // namespace
