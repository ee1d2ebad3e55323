// The MQB-744 Com Port menu: its items are the ports that open, and the
// defaults file keeps the chosen item's place in the menu, not its number.

#include "Mqb744Fixture.h"
#include "support/radio/SimulatedRadio.h"

namespace {

using namespace mqb744test;
using testsupport::SimulatedRadio;

using Mqb744PortMenu = Mqb744Fixture;

TEST_F(Mqb744PortMenu, TheSecondOfThreePortsIsKeptAsPositionTwoAndSendsToCom3) {
    SimulatedRadio com1, com3, com4;
    ASSERT_TRUE(com1.isValid() && com3.isValid() && com4.isValid());
    com3.mapAsOnlyPort(3);
    com1.mapTo(1);
    com4.mapTo(4);
    services.clock.onPump = [&] {
        if (com3.idle()) services.clock.tick(100);
    };
    openEditor();
    ASSERT_EQ(editor->transfer().comPortMenu().captions(), (QStringList{"COM1", "COM3", "COM4"}));
    trigger("mnuCOMList2");
    EXPECT_EQ(readFile("MQB744b").left(2), QByteArray("\x02\x00", 2));
    EXPECT_EQ(editor->transfer().comPortMenu().portNumber(), 3);

    switchBand(kKlx248);
    setMark(kKlx248, 9);
    trigger("mnuDownload");
    EXPECT_TRUE(com3.received().startsWith("rt\r3\rdl\r009 CHAN 9"));
    EXPECT_TRUE(com1.received().isEmpty());
    EXPECT_TRUE(com4.received().isEmpty());
}

} // namespace
