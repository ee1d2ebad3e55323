// The clock-driven timer on a virtual clock: it fires by the platform clock's
// time, whether polled by its owner's waits or by its own real-time ticker.
#include "platform/ClockTimer.h"

#include "support/FakeServices.h"

#include <QTest>

#include <gtest/gtest.h>

using platform::ClockTimer;

namespace {

struct TimerOnFakeClock : ::testing::Test {
    testsupport::ScopedFakeServices fakes;
    ClockTimer timer{1500};
    int fired = 0;
    void SetUp() override {
        timer.onTimer = [this] { ++fired; };
    }
};

} // namespace

TEST_F(TimerOnFakeClock, FiresOncePerIntervalOfClockTime) {
    struct Case {
        qint64 advanceMs;
        bool fires;
    };
    timer.setEnabled(true);
    const Case cases[] = {{1499, false}, {1, true},     {0, false}, {1499, false},
                          {1, true},     {10000, true}, {0, false}}; // a long gap fires once, then counts from then
    int expected = 0;
    for (const Case& c : cases) {
        fakes.clock.tick(c.advanceMs);
        EXPECT_EQ(timer.poll(), c.fires) << "at " << fakes.clock.elapsedMs;
        expected += c.fires ? 1 : 0;
        EXPECT_EQ(fired, expected);
    }
}

TEST_F(TimerOnFakeClock, DisabledNeverFires) {
    fakes.clock.tick(5000);
    EXPECT_FALSE(timer.poll());
    timer.setEnabled(true);
    timer.setEnabled(false);
    fakes.clock.tick(5000);
    EXPECT_FALSE(timer.poll());
    EXPECT_EQ(fired, 0);
}

TEST_F(TimerOnFakeClock, EnablingAgainKeepsTheCountAndANewIntervalRestartsIt) {
    timer.setEnabled(true);
    fakes.clock.tick(1000);
    timer.setEnabled(true); // already on: the count goes on
    fakes.clock.tick(500);
    EXPECT_TRUE(timer.poll());

    fakes.clock.tick(1000);
    timer.setInterval(4000); // counts 4 s from now
    EXPECT_EQ(timer.interval(), 4000);
    fakes.clock.tick(3999);
    EXPECT_FALSE(timer.poll());
    fakes.clock.tick(1);
    EXPECT_TRUE(timer.poll());
}

TEST_F(TimerOnFakeClock, ItsTickerPollsBetweenWaits) {
    timer.setEnabled(true);
    fakes.clock.tick(1500);
    EXPECT_TRUE(QTest::qWaitFor([this] { return fired == 1; }, 2000));
    timer.setEnabled(false);
    fakes.clock.tick(1500);
    QTest::qWait(60);
    EXPECT_EQ(fired, 1);
}
