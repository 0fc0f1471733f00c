#include "components/timer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using components::OutOfResources;
using components::StepOutcome;
using components::Timer;

// A shell's clock on a fake time line: advance() lets the milliseconds pass and delivers each
// tick when it falls due, as the event loop would.
class FakeClock : public components::TimerDriver {
public:
    explicit FakeClock(Timer& timer) : timer_(timer) { timer_.setDriver(this); }
    ~FakeClock() override { timer_.setDriver(nullptr); }

    bool start(int milliseconds) override {
        if (refuses) {
            active_ = false;
            return false;
        }
        period_ = milliseconds;
        due_ = now_ + milliseconds;
        active_ = true;
        return true;
    }
    void stop() override { active_ = false; }

    void advance(long milliseconds) {
        const long until = now_ + milliseconds;
        while (active_ && due_ <= until) {
            now_ = due_;
            due_ += period_;
            timer_.tick();
        }
        now_ = until;
    }

    bool refuses = false;

private:
    Timer& timer_;
    long now_ = 0;
    long due_ = 0;
    int period_ = 0;
    bool active_ = false;
};

// A running timer of 80 ms whose events are stamped with the fake time.
struct Display {
    Timer timer;
    FakeClock clock{timer};
    std::vector<long> events;
    long now = 0;
    int controlChanges = 0;

    Display() {
        timer.onTimer = [this] { events.push_back(now); };
        timer.onTimeControls = [this] { ++controlChanges; };
        timer.setEnabled(true);
        timer.setInterval(80);
    }
    void wait(long milliseconds) {
        // The clock delivers ticks in order; the stamps follow its due times.
        for (long ms = 0; ms < milliseconds; ++ms) {
            ++now;
            clock.advance(1);
        }
    }
};

// Paused, the clock's time passes without a single tick reaching the event, while the timer
// keeps the switch and the period the handlers give it, even new ones; play starts a fresh
// period from that moment.
TEST(TimeControls, PausedNoTickArrives) {
    Display d;
    d.wait(100);
    ASSERT_EQ(d.events, (std::vector<long>{80}));
    d.timer.setPaused(true);
    d.wait(200);
    EXPECT_EQ(d.events.size(), 1u) << "a tick while paused";
    EXPECT_TRUE(d.timer.enabled());
    EXPECT_TRUE(d.timer.running()) << "pause changed the timer's own state";
    EXPECT_EQ(d.timer.interval(), 80);

    d.timer.setInterval(65); // a click while paused
    d.timer.tick();          // a tick the clock had queued before the pause
    d.wait(200);
    EXPECT_EQ(d.events.size(), 1u) << "a new period started the paused clock";
    EXPECT_EQ(d.timer.interval(), 65);

    d.timer.setPaused(false); // at 500 ms
    d.wait(140);
    EXPECT_EQ(d.events, (std::vector<long>{80, 565, 630}));
    EXPECT_EQ(d.controlChanges, 2);
}

// Step delivers exactly one tick, the timer's own; from play it pauses first. Where no timer
// runs it does nothing and says so.
TEST(TimeControls, StepIsOneTick) {
    Display d;
    d.timer.setPaused(true);
    EXPECT_EQ(d.timer.step(), StepOutcome::Stepped);
    EXPECT_EQ(d.events.size(), 1u);
    d.wait(300);
    EXPECT_EQ(d.events.size(), 1u) << "step set the clock going";

    Display playing;
    playing.wait(100);
    EXPECT_EQ(playing.timer.step(), StepOutcome::Stepped);
    EXPECT_TRUE(playing.timer.paused());
    playing.wait(300);
    EXPECT_EQ(playing.events.size(), 2u) << "the clock went on after a step from play";

    for (const bool paused : {false, true}) {
        Display standing;
        standing.timer.setPaused(paused);
        standing.timer.setEnabled(false);
        EXPECT_EQ(standing.timer.step(), StepOutcome::NoTimerRuns) << "paused " << paused;
        EXPECT_TRUE(standing.events.empty()) << "paused " << paused;
        EXPECT_EQ(standing.timer.paused(), paused) << "a refused step changed the pause";
    }
}

// Slow motion: each tick after four periods, the timer's own period unchanged; a change of
// pace starts the period afresh, and a new period while slow is slowed too.
TEST(TimeControls, SlowTicksEveryFourPeriods) {
    Display d;
    d.wait(40);
    d.timer.setSlow(true); // at 40 ms
    EXPECT_EQ(d.timer.interval(), 80);
    EXPECT_EQ(d.timer.clockPeriod(), 320);
    d.wait(700);
    EXPECT_EQ(d.events, (std::vector<long>{360, 680}));

    d.timer.setInterval(40); // at 740 ms
    d.wait(330);
    EXPECT_EQ(d.events, (std::vector<long>{360, 680, 900, 1060}));

    d.timer.setSlow(false); // at 1070 ms
    d.wait(90);
    EXPECT_EQ(d.events.back(), 1150);

    // Slow motion chosen while paused waits for play.
    d.timer.setPaused(true);
    d.timer.setSlow(true);
    d.wait(500);
    EXPECT_EQ(d.events.back(), 1150);
    d.timer.setPaused(false); // at 1660 ms
    d.wait(170);
    EXPECT_EQ(d.events.back(), 1820);
}

// A paused display asks the system for no timer; play and a change of pace that find none fail
// with the system's text and leave the display paused, so that play can try again.
TEST(TimeControls, PlayWithoutTimersLeftStaysPaused) {
    for (const bool viaSlow : {false, true}) {
        Display d;
        d.timer.setPaused(viaSlow ? false : true);
        d.clock.refuses = true;
        try {
            if (viaSlow) {
                d.timer.setSlow(true);
            } else {
                d.timer.setPaused(false);
            }
            ADD_FAILURE() << "viaSlow " << viaSlow << ": no failure";
        } catch (const OutOfResources& error) {
            EXPECT_STREQ(error.what(), "Not enough timers available");
        }
        EXPECT_TRUE(d.timer.paused()) << "viaSlow " << viaSlow;
        EXPECT_TRUE(d.timer.running()) << "viaSlow " << viaSlow;
        d.clock.refuses = false;
        d.timer.setPaused(false);
        d.wait(400);
        EXPECT_FALSE(d.events.empty()) << "viaSlow " << viaSlow << ": play did not recover";
    }
}

} // namespace
