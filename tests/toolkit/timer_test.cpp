#include "toolkit/timer.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using toolkit::Timer;

// Ticks arrive on the event loop while the timer is on, and stop when it is switched off.
TEST(Timer, TicksWhileOnAndStopsWhenOff) {
    Timer timer;
    int ticks = 0;
    timer.onTimer = [&] { ++ticks; };
    timer.setInterval(10);
    EXPECT_FALSE(timer.running()) << "a timer starts switched off";
    timer.setEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
    timer.setEnabled(false);
    const int ticksWhenOff = ticks;
    QTest::qWait(50);
    EXPECT_EQ(ticks, ticksWhenOff);
}

// The period starts afresh on a real change only: setting the same period leaves the rhythm
// alone, a new period (and switching on) restarts it. The margins are wide so that a loaded
// machine cannot blur them.
TEST(Timer, OnlyARealChangeRestartsThePeriod) {
    Timer timer;
    timer.setInterval(2000);
    timer.setEnabled(true);
    QTest::qWait(600);
    timer.setInterval(2000);
    timer.setEnabled(true);
    EXPECT_LE(timer.remainingTime(), 1500) << "setting the same values restarted the period";

    timer.setInterval(2200);
    EXPECT_GE(timer.remainingTime(), 2000) << "a new period did not restart it";
}

// A period set while the timer is off is the one used at the next switch-on.
TEST(Timer, PeriodSetWhileOffIsUsedAtSwitchOn) {
    Timer timer;
    timer.setInterval(200);
    timer.setInterval(3000);
    EXPECT_FALSE(timer.running());
    timer.setEnabled(true);
    EXPECT_TRUE(timer.running());
    EXPECT_GT(timer.remainingTime(), 2500);
    EXPECT_EQ(timer.interval(), 3000);
}

// With no timer left, switching on and a new period while on both fail with the system's text.
TEST(Timer, StartWithoutTimersLeftFails) {
    Timer timer;
    timer.setInterval(100);
    timer.setNoTimersLeft(true);
    try {
        timer.setEnabled(true);
        FAIL() << "switching on did not fail";
    } catch (const toolkit::OutOfResources& error) {
        EXPECT_STREQ(error.what(), "Not enough timers available");
    }
    EXPECT_FALSE(timer.running());
    EXPECT_THROW(timer.setInterval(50), toolkit::OutOfResources);
    // Switching off needs no timer and never fails; neither does an unchanged value.
    EXPECT_NO_THROW(timer.setInterval(50));
    EXPECT_NO_THROW(timer.setEnabled(false));
}

} // namespace
