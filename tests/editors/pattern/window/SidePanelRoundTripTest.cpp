// A channel typed the way a technician types it, partly into the grid through
// the in-place editor and partly into the side panel, then saved, opened again
// in a fresh window and downloaded: the radio gets the very channel typed.

#include "SidePanelFixture.h"
#include "editors/klx644/Klx644Profile.h"
#include "editors/pattern/data/ChannelLine.h"
#include "editors/pattern/data/EditorProfile.h"
#include "support/radio/SimulatedRadio.h"

using testsupport::SidePanelFixture;
using testsupport::SimulatedRadio;

namespace {

constexpr int kRoundTripPort = 7;

class SidePanelRoundTripTest : public SidePanelFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(radio.isValid());
        radio.mapAsOnlyPort(kRoundTripPort);
        services.clock.onPump = [this] {
            if (radio.idle()) services.clock.tick(100);
        };
        SidePanelFixture::SetUp();
    }

    void reopen() {
        editor->sheet().dataSaved = true;
        editor->close();
        SidePanelFixture::SetUp();
    }

    SimulatedRadio radio;
};

TEST_F(SidePanelRoundTripTest, TypedChannelIsSavedOpenedAndDownloadedAsTyped) {
    auto& p = panel().boxes();
    // Grid, through the in-place editor: scan lists 1 and 3, receive frequency.
    goTo(5, 3);
    type(&marker(), QStringLiteral("31"));
    goTo(5, 6);
    marker().selectAll();
    type(&marker(), QStringLiteral("151.625"));
    key(&marker(), Qt::Key_Tab);
    ASSERT_EQ(p.txFreqBox->text(), QStringLiteral("151.6250")); // the row followed RX
    // Side panel: description, transmit frequency, receive code, transmit tone.
    enter(p.descriptionBox);
    type(p.descriptionBox, QStringLiteral("pump 5"));
    enter(p.txFreqBox);
    type(p.txFreqBox, QStringLiteral("156.625"));
    leave(p.txFreqBox);
    enter(p.rxCodeBox);
    type(p.rxCodeBox, QStringLiteral("023"));
    leave(p.rxCodeBox);
    p.txToneList->setCurrentIndex(11); // 100.0
    // The mode from the grid's own list.
    goTo(5, 5);
    grid(0).pickListEntry(5, 5, 1); // narrow
    goTo(6, 2);
    EXPECT_EQ(services.sound.beeps, 0);

    pattern::ChannelRecord expected = editor->sheet().table.at(0, 4);
    EXPECT_EQ(expected.scanBits, 5);
    EXPECT_EQ(expected.description.trimmed(), QByteArray("PUMP 5"));
    EXPECT_EQ(expected.mode, 0);
    EXPECT_EQ(expected.rxFreq.trimmed(), QByteArray("151.6250"));
    EXPECT_EQ(expected.rxTone, 63);
    EXPECT_EQ(expected.rxCode, 023);
    EXPECT_EQ(expected.txFreq.trimmed(), QByteArray("156.6250"));
    EXPECT_EQ(expected.txTone, 11);
    EXPECT_EQ(expected.txCode, 0);

    services.fileDialogs.saveAnswers.push_back(dir.file("site.644"));
    trigger("mnuSave");
    reopen();
    services.fileDialogs.openAnswers.push_back(dir.file("site.644"));
    trigger("mnuOpen");
    const pattern::ChannelRecord opened = editor->sheet().table.at(0, 4);
    EXPECT_EQ(opened.scanBits, expected.scanBits);
    EXPECT_EQ(opened.description, expected.description);
    EXPECT_EQ(opened.mode, expected.mode);
    EXPECT_EQ(opened.rxFreq, expected.rxFreq);
    EXPECT_EQ(opened.rxTone, expected.rxTone);
    EXPECT_EQ(opened.rxCode, expected.rxCode);
    EXPECT_EQ(opened.txFreq, expected.txFreq);
    EXPECT_EQ(opened.txTone, expected.txTone);
    EXPECT_EQ(opened.txCode, expected.txCode);

    ASSERT_EQ(editor->transfer().comPortMenu().captions(), QStringList{QStringLiteral("COM%1").arg(kRoundTripPort)});
    trigger("mnuCOMList1");
    goTo(5, 1); // mark channel 5 for the download
    trigger("mnuDownload");
    const QByteArray line =
        pattern::buildChannelLine(klx644::klx644Profile(), expected, 0, 4, pattern::LineTarget::Radio);
    EXPECT_EQ(radio.receivedLines(), (QList<QByteArray>{"dl", line, "300" + QByteArray(74, ' ')}));
    EXPECT_EQ(services.messages.shown, QStringList{"Transfer Complete"});
}

} // namespace
