// From the start-up switch to the radio and the satellite unit: with "9"
// recorded, Chanmira's start opens the WORV-3844 editor; channels typed on the
// VHF AM and the VLO band are saved, reopened and downloaded to the simulated
// radio as the lines the files hold; the "satcom" button then opens the real
// satcom editor on the port chosen, which downloads a scripted file to the
// simulated unit.

#include "Worv3844Fixture.h"
#include "editors/pattern/data/ChannelFile.h"
#include "editors/pattern/window/StartUpSwitch.h"
#include "editors/satcom/SatcomEditor.h"
#include "shell/ScreenMetrics.h"
#include "support/FileBytes.h"
#include "support/radio/SimulatedSatcomUnit.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolBar>

using namespace worv3844test;

namespace {

constexpr int kEndToEndPort = 3;

class Worv3844EndToEnd : public testsupport::StartUpSwitchTest {
protected:
    // Types a description into row `row` of the shown band in place, and a
    // receive frequency into the side panel, then leaves the row.
    void typeChannel(int row, const QString& description, const QString& rxFreq) {
        platform::CellGrid* g = editor->shownGrid();
        g->scrollTo(g->model()->index(row - 1, pattern::kColDescription - 1));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(g->model()->index(row - 1, pattern::kColDescription - 1)).center());
        auto* marker = editor->findChild<QLineEdit*>(QStringLiteral("MarkerText1"));
        ASSERT_TRUE(marker && marker->isVisible());
        marker->selectAll();
        QTest::keyClicks(marker, description);
        auto* rfrq = editor->findChild<QLineEdit*>(QStringLiteral("RFrq"));
        rfrq->setFocus(Qt::MouseFocusReason);
        rfrq->selectAll();
        QTest::keyClicks(rfrq, rxFreq);
        QTest::keyClick(rfrq, Qt::Key_Tab);
        const int next = row + 1;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(g->model()->index(next - 1, pattern::kColDescription - 1)).center());
    }

    QByteArray readFile(const QString& name) { return testsupport::fileBytesOrEmpty(dir.file(name)); }

    // Saves the shown band, spoils the channel, opens the file again and
    // downloads the channel: what the radio received, and the file.
    std::pair<QByteArray, QByteArray> saveReopenAndDownload(int band, int row, const QString& name) {
        services.fileDialogs.saveAnswers.push_back(dir.file(name));
        editor->action(QStringLiteral("mnuSave"))->trigger();
        editor->sheet().table.at(band, row - 1).description.assign("SPOILT");
        editor->bandOption(band == kVhf ? kUhf : kVhf)->click();
        services.fileDialogs.openAnswers.push_back(dir.file(name));
        editor->action(QStringLiteral("mnuOpen"))->trigger();
        EXPECT_EQ(editor->currentBand(), band);
        editor->action(QStringLiteral("mnuClearAll"))->trigger();
        editor->channelGrid().setMark(band, row - 1, true);
        services.messages.shown.clear();
        editor->commands().toolbarButtonClick(QStringLiteral("down"));
        EXPECT_EQ(services.messages.shown, QStringList{"Transfer Complete"});
        const QList<QByteArray> lines = radio.receivedLines();
        const QByteArray file = readFile(name);
        const QList<QByteArray> fileLines = pattern::ChannelFile::splitLines(file);
        return {lines.value(lines.size() - 2), fileLines.value(row - 1).chopped(2)};
    }
};

TEST_F(Worv3844EndToEnd, StartUpSwitchNineTypesSavesAndDownloadsThenOpensTheSatcomEditor) {
    startWith(QStringLiteral("9"), QStringLiteral("frmVRK3844"), kEndToEndPort);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / WORV-3844 / WORV-5944 / WORV-5844 [v.1.32]"));
    EXPECT_TRUE(QFile::exists(dir.file("VRK664x")));

    QTest::mouseClick(editor->bandOption(kVhfAm), Qt::LeftButton);
    ASSERT_EQ(editor->currentBand(), kVhfAm);
    typeChannel(4, QStringLiteral("TOWER"), QStringLiteral("127.5"));
    const auto [amSent, amFiled] = saveReopenAndDownload(kVhfAm, 4, QStringLiteral("am.344"));
    EXPECT_EQ(amFiled, "004 TOWER     127.5000RX 127.5000TX CTCSS: 64RX 64TX DPL: 000RX 000TX LOCK  ");
    EXPECT_EQ(amSent, amFiled);

    QTest::mouseClick(editor->bandOption(kVlo), Qt::LeftButton);
    ASSERT_EQ(editor->currentBand(), kVlo);
    typeChannel(9, QStringLiteral("LOW"), QStringLiteral("33.5"));
    const auto [vloSent, vloFiled] = saveReopenAndDownload(kVlo, 9, QStringLiteral("vlo.344"));
    EXPECT_EQ(vloFiled, "009 LOW        33.5000RX  33.5000TX CTCSS: 01RX 01TX DPL: 000RX 000TX L  ");
    EXPECT_EQ(vloSent, vloFiled);

    // The satcom editor: COM3 now reaches the satellite unit.
    testsupport::SimulatedSatcomUnit unit;
    ASSERT_TRUE(unit.isValid());
    unit.mapTo(kEndToEndPort);
    services.clock.onPump = [&] {
        if (unit.idle()) services.clock.tick(100);
    };
    const QByteArray script = QByteArray("\xC8P\x01"
                                         "+4412\xC9") +
                              QByteArray("\xC8M\x02"
                                         "Position\xC9");
    QFile scriptFile(dir.file("unit.944"));
    ASSERT_TRUE(scriptFile.open(QIODevice::WriteOnly));
    scriptFile.write(script);
    scriptFile.close();

    int port = 0;
    QPoint place;
    QString warning;
    // Once the satcom editor shows (modally), it opens the script, downloads
    // it and is closed.
    QTimer visit;
    visit.setInterval(10);
    QObject::connect(&visit, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != QLatin1String("frmSatcom")) return;
        auto* satcom = static_cast<satcom::SatcomEditor*>(modal);
        visit.stop();
        port = satcom->transfers().portNumber();
        place = satcom->frameGeometry().topLeft();
        services.fileDialogs.openAnswers.push_back(dir.file("unit.944"));
        satcom->runToolbarButton(QStringLiteral("open"));
        satcom->runToolbarButton(QStringLiteral("down"));
        warning = satcom->widgets().warning->text();
        satcom->close();
    });
    visit.start();
    QTimer guard; // never hang the run should the window not come up
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    guard.start(5000);
    QWidget* button = editor->toolbar()->widgetForAction(editor->action(QStringLiteral("tb_satcom")));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);

    EXPECT_EQ(port, kEndToEndPort);
    const QPoint worv = editor->frameGeometry().topLeft();
    EXPECT_EQ(place, worv + QPoint(qRound(40 / shell::twipsPerPixelX()), qRound(400 / shell::twipsPerPixelY())));
    EXPECT_EQ(unit.received().toHex(' '),
              (QByteArray::fromHex("C844C9") + script + QByteArray::fromHex("C84FC9")).toHex(' '));
    EXPECT_EQ(warning, QStringLiteral("Transfer Complete"));
    EXPECT_TRUE(editor->isVisible());
}

} // namespace
