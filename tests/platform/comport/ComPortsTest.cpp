/*
 * Exercises listing, opening, closing and writing to serial ports, and the menu that picks one of
 * them. The listing tests put simulated radios on chosen ports, so only those ports can be opened.
 * The sending tests read the writes and sleeps recorded by the fake control and fake services. The
 * menu has a placeholder at position 0 and one item per listed port from position 1. A click
 * stores the position, not the port number, and the port number follows from it.
 */
#include "platform/comport/ComPorts.h"

#include "platform/comport/ComPortMenu.h"
#include "platform/serial/QtSerialControl.h"
#include "support/FakeServices.h"
#include "support/radio/FakeSerialControl.h"
#include "support/radio/SimulatedRadio.h"

#include <gtest/gtest.h>

#include <memory>

using platform::ComPortMenu;
using testsupport::FakeSerialControl;
using testsupport::ScopedFakeServices;
using testsupport::SimulatedRadio;

namespace {

// Radios on the given ports; every other port of 1 to 22 leads nowhere.
struct RadiosOn {
    // Every port from 1 to 22 is first mapped to nothing, and then each named port gets a radio,
    // so a port left off the list cannot be opened.
    explicit RadiosOn(std::initializer_list<int> ports) {
        for (int port = 1; port <= 22; ++port) SimulatedRadio::mapToNothing(port);
        for (int port : ports) {
            radios.push_back(std::make_unique<SimulatedRadio>());
            radios.back()->mapTo(port);
        }
    }
    // Owns each simulated radio made for the ports given.
    std::vector<std::unique_ptr<SimulatedRadio>> radios;
};

TEST(ListComPorts, ListsExactlyTheOpenablePortsInOrderAndLeavesThemClosed) {
    ScopedFakeServices services;
    RadiosOn radios{7, 3, 22};
    platform::QtSerialControl comm;
    // The radios were placed on 7, 3 and 22, but the list comes back in ascending order.
    EXPECT_EQ(platform::listComPorts(comm), (QList<int>{3, 7, 22}));
    // Listing probes each port by opening it, so the control must be left closed afterwards.
    EXPECT_FALSE(comm.portOpen());

    // A port held by another program is not listed.
    platform::QtSerialControl other;
    // A second control opens port 7 and keeps it held, so the next listing cannot open it.
    ASSERT_TRUE(other.setCommPort(7));
    ASSERT_TRUE(other.setPortOpen(true));
    EXPECT_EQ(platform::listComPorts(comm), (QList<int>{3, 22}));
}

TEST(ListComPorts, NoOpenablePortGivesAnEmptyMenuAndPortOne) {
    ScopedFakeServices services;
    RadiosOn radios{};
    platform::QtSerialControl comm;
    ComPortMenu menu;
    int stored = -1;
    menu.storePosition = [&](int position) { stored = position; };
    // With no openable port the menu has no items, and the placeholder is hidden.
    menu.listPorts(comm);
    EXPECT_EQ(menu.itemCount(), 0);
    EXPECT_FALSE(menu.placeholderVisible());
    // Clicking position 1 with no items ticks nothing and falls back to port 1, yet position 1 is
    // still stored.
    menu.click(1); // start-up with stored position 1
    EXPECT_EQ(menu.checkedItem(), 0);
    EXPECT_EQ(menu.portNumber(), 1);
    EXPECT_EQ(stored, 1);
}

TEST(OpenComControl, ClosesAPortWhoseInputCannotBeDiscarded) {
    FakeSerialControl comm;
    comm.openablePorts = {2};
    EXPECT_TRUE(platform::openComPort(comm, 2));
    EXPECT_TRUE(comm.portOpen());
    platform::closeComPort(comm, 2);
    EXPECT_FALSE(comm.portOpen());

    // From here every open fails at discarding input, so the port cannot be opened and is not
    // listed.
    comm.failDiscard = true;
    EXPECT_FALSE(platform::openComPort(comm, 2));
    EXPECT_FALSE(comm.portOpen());
    EXPECT_FALSE(platform::openComPort(comm, 5)) << "not openable";
    // The listing opens each port to test it, so the failed discard leaves nothing to list.
    EXPECT_EQ(platform::listComPorts(comm), QList<int>{});
    EXPECT_FALSE(comm.portOpen());
}

TEST(SendToRadio, PacedSendsEachCharacterAloneWith350msAfterEach) {
    ScopedFakeServices services;
    FakeSerialControl comm;
    comm.openablePorts = {1};
    ASSERT_TRUE(comm.setPortOpen(true));
    QList<QByteArray> writes;
    comm.onOutput = [&](const QByteArray& data) { writes << data; };

    // Paced sending of "dl\r" makes one write per character and sleeps 350 ms after each, giving
    // three writes and three sleeps.
    EXPECT_TRUE(platform::sendToRadio(comm, "dl\r", true));
    EXPECT_EQ(writes, (QList<QByteArray>{"d", "l", "\r"}));
    EXPECT_EQ(services.clock.sleeps, (QList<int>{350, 350, 350}));

    writes.clear();
    services.clock.sleeps.clear();
    // Unpaced sending of "abc" adds a carriage return, so there are four single-character writes,
    // each followed by a sleep of 0.
    EXPECT_TRUE(platform::sendToRadio(comm, "abc", false));
    EXPECT_EQ(writes, (QList<QByteArray>{"a", "b", "c", "\r"}));
    EXPECT_EQ(services.clock.sleeps, (QList<int>{0, 0, 0, 0}));
    EXPECT_EQ(services.clock.pumps, 0) << "no window events while sending";

    // The write count is set so that "x" goes out and the next write fails. The trace shows one
    // 350 ms sleep, after "x", and then no further write.
    comm.failOutputAfter = comm.writes + 1;
    services.clock.sleeps.clear();
    EXPECT_FALSE(platform::sendToRadio(comm, "xyz", true));
    EXPECT_EQ(comm.written.right(1), QByteArray("x"));
    EXPECT_EQ(services.clock.sleeps, QList<int>{350}) << "stops at the first failed write";
}

TEST(ComPortMenu, ListsPortsAsCaptionsAndStoresThePositionNotThePort) {
    ScopedFakeServices services;
    RadiosOn radios{3, 7};
    platform::QtSerialControl comm;
    ComPortMenu menu;
    QList<int> stored;
    int redraws = 0;
    menu.storePosition = [&](int position) { stored << position; };
    menu.changed = [&] { ++redraws; };

    EXPECT_TRUE(menu.placeholderVisible());
    menu.listPorts(comm);
    EXPECT_FALSE(menu.placeholderVisible());
    EXPECT_EQ(menu.captions(), (QStringList{"COM3", "COM7"}));
    // Position 0 is the placeholder and position 3 is past the two ports, so both captions are
    // empty.
    EXPECT_EQ(menu.caption(0), QString());
    EXPECT_EQ(menu.caption(3), QString());
    // Before any click the port number is 1.
    EXPECT_EQ(menu.portNumber(), 1);
    EXPECT_GE(redraws, 1);

    menu.click(2);
    EXPECT_EQ(stored, QList<int>{2});
    EXPECT_EQ(menu.portNumber(), 7);
    EXPECT_EQ(menu.checkedItem(), 2);
    EXPECT_TRUE(menu.isChecked(2));
    EXPECT_FALSE(menu.isChecked(1));

    // Clicking the item that is already ticked still calls storePosition.
    menu.click(2); // the ticked item again: stored again, same port
    EXPECT_EQ(stored, (QList<int>{2, 2}));
    EXPECT_EQ(menu.portNumber(), 7);
    EXPECT_EQ(menu.checkedItem(), 2);

    menu.click(1);
    EXPECT_EQ(menu.portNumber(), 3);
    EXPECT_EQ(menu.checkedItem(), 1);

    // Clicking position 0 stores nothing and leaves the tick on item 1.
    menu.click(0); // the placeholder does nothing
    EXPECT_EQ(stored, (QList<int>{2, 2, 1}));
    EXPECT_EQ(menu.checkedItem(), 1);
}

TEST(ComPortMenu, StartUpWithAStoredPosition) {
    // Start-up: the ports are listed, the stored position is clicked, then
    // SelectComPort runs with it once more.
    struct Case {
        QList<int> ports;
        int storedPosition;
        int checked;
        int port;
    };
    // Position 2 of {3, 7} is port 7. Position 2 of {7} does not exist, so nothing is ticked and
    // the port is 1. Position 2 of {1, 3, 4} is port 3.
    const Case cases[] = {
        {{3, 7}, 2, 2, 7},    {{7}, 2, 0, 1}, // position 2 no longer exists
        {{3, 7}, 0, 0, 1},                    // nothing chosen yet
        {{1, 3, 4}, 2, 2, 3}, {{}, 1, 0, 1},
    };
    for (const Case& c : cases) {
        ComPortMenu menu;
        QList<int> stored;
        menu.storePosition = [&](int position) { stored << position; };
        menu.setPorts(c.ports);
        menu.click(c.storedPosition);
        menu.selectComPort(c.storedPosition);
        EXPECT_EQ(menu.checkedItem(), c.checked) << c.storedPosition;
        EXPECT_EQ(menu.portNumber(), c.port) << c.storedPosition;
        // The last stored value equals the stored position even when that position is out of
        // range. In the position-0 case the click stores nothing, so the 0 can only come from
        // selectComPort.
        EXPECT_EQ(stored.value(stored.size() - 1, -1), c.storedPosition) << "record 1 written back";
    }
}

} // namespace
