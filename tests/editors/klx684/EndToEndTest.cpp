// From the start-up switch to the radio: with "6" recorded, Chanmira's start
// opens the KLX-684 editor, which downloads marked VLO channels to the
// simulated radio on a pseudo-terminal.

#include "Klx684Fixture.h"

#include "RegisterEditors.h"
#include "shell/EditorRegistry.h"
#include "shell/Startup.h"
#include "support/radio/SimulatedRadio.h"

#include <QApplication>
#include <QPointer>

using klx684test::kVlo;
using testsupport::SimulatedRadio;

namespace {

constexpr int kPort = 3;

TEST(Klx684EndToEnd, StartUpSwitchWithSixOpensTheEditorThatDownloadsAVloBand) {
    testsupport::ScopedFakeServices services;
    testsupport::ScopedCurrentDir dir;
    SimulatedRadio radio;
    ASSERT_TRUE(radio.isValid());
    radio.mapAsOnlyPort(kPort);
    services.clock.onPump = [&] {
        if (radio.idle()) services.clock.tick(100);
    };
    services.settings.values.insert(QStringLiteral("vrk_mqb_global2/radiotype/radio"), QStringLiteral("6"));

    registerEditors();
    auto* picker = new shell::Form1;
    EXPECT_FALSE(picker->Load()) << "the picker never shows while a model is recorded";

    QPointer<pattern::PatternEditor> editor;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<pattern::PatternEditor*>(w); found && found->objectName() == "frmVRK684")
            editor = found;
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Chanmira / VRK-684 [v.1.32]"));
    EXPECT_TRUE(QFile::exists(dir.file("VRK684b")));

    ASSERT_EQ(editor->comPortMenu().captions(), QStringList{"COM3"});
    editor->action(QStringLiteral("mnuCOMList1"))->trigger();
    QTest::mouseClick(editor->bandOption(kVlo), Qt::LeftButton);
    ASSERT_EQ(editor->currentBand(), kVlo);
    editor->action(QStringLiteral("mnuSelAll"))->trigger();
    editor->toolbarButtonClick(QStringLiteral("down"));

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

    editor->sheet.dataSaved = true;
    editor->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(editor);
    shell::clearEditors();
}

} // namespace
