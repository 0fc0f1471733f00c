#include "toolkit/clock.h"

#include "components/timer.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using components::Timer;

// Ticks arrive on the event loop while the timer is on, and stop when it is switched off.
TEST(Clock, TicksWhileOnAndStopsWhenOff) {
    Timer timer;
    toolkit::Clock clock(timer);
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    timer.setInterval(10);
    EXPECT_FALSE(timer.running()) << "a timer starts switched off";
    EXPECT_EQ(clock.remainingTime(), -1);
    timer.setEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
    timer.setEnabled(false);
    EXPECT_EQ(clock.remainingTime(), -1);
    const int ticksWhenOff = ticks;
    QTest::qWait(50);
    EXPECT_EQ(ticks, ticksWhenOff);
}

// The period starts afresh on a real change only: setting the same period leaves the rhythm
// alone, a new period (and switching on) restarts it. The margins are wide so that a loaded
// machine cannot blur them.
TEST(Clock, OnlyARealChangeRestartsThePeriod) {
    Timer timer;
    toolkit::Clock clock(timer);
    timer.setInterval(2000);
    timer.setEnabled(true);
    QTest::qWait(600);
    timer.setInterval(2000);
    timer.setEnabled(true);
    EXPECT_LE(clock.remainingTime(), 1500) << "setting the same values restarted the period";

    timer.setInterval(2200);
    EXPECT_GE(clock.remainingTime(), 2000) << "a new period did not restart it";
}

// A period set while the timer is off is the one used at the next switch-on.
TEST(Clock, PeriodSetWhileOffIsUsedAtSwitchOn) {
    Timer timer;
    toolkit::Clock clock(timer);
    timer.setInterval(200);
    timer.setInterval(3000);
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(clock.remainingTime(), -1) << "a period set while off started the clock";
    timer.setEnabled(true);
    EXPECT_TRUE(timer.running());
    EXPECT_GT(clock.remainingTime(), 2500);
    EXPECT_EQ(timer.interval(), 3000);
}

// With no timer left, switching on and a new period while on both fail with the system's text
// and the clock stays still.
TEST(Clock, StartWithoutTimersLeftFails) {
    Timer timer;
    toolkit::Clock clock(timer);
    timer.setInterval(100);
    timer.setNoTimersLeft(true);
    try {
        timer.setEnabled(true);
        FAIL() << "switching on did not fail";
    } catch (const components::OutOfResources& error) {
        EXPECT_STREQ(error.what(), "Not enough timers available");
    }
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(clock.remainingTime(), -1);
    EXPECT_THROW(timer.setInterval(50), components::OutOfResources);
    EXPECT_EQ(clock.remainingTime(), -1);
    // Switching off needs no timer and never fails; neither does an unchanged value.
    EXPECT_NO_THROW(timer.setInterval(50));
    EXPECT_NO_THROW(timer.setEnabled(false));
}

} // namespace
