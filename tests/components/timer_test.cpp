#include "components/timer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using components::OutOfResources;
using components::Timer;

// A shell's clock that records what the timer asks of it.
class RecordingDriver : public components::TimerDriver {
public:
    bool start(int milliseconds) override {
        ++calls;
        starts.push_back(milliseconds);
        active = !refuses;
        return active;
    }
    void stop() override {
        ++calls;
        active = false;
    }

    bool refuses = false; // stands in for a system without a timer to give
    int calls = 0;
    std::vector<int> starts; // every period the clock was (re)started with
    bool active = false;
};

struct Step {
    const char* what;
    std::function<void(Timer&)> change;
    std::vector<int> starts; // all starts so far
    bool running;
    bool leavesTheClockAlone; // not a single call reaches the clock
};

// One timer's life, step by step: only a real change touches the period.
const Step Steps[] = {
    {"a period set while off", [](Timer& t) { t.setInterval(300); }, {}, false, false},
    {"switching on", [](Timer& t) { t.setEnabled(true); }, {300}, true, false},
    {"switching on again", [](Timer& t) { t.setEnabled(true); }, {300}, true, true},
    {"the same period again", [](Timer& t) { t.setInterval(300); }, {300}, true, true},
    {"a new period while on", [](Timer& t) { t.setInterval(120); }, {300, 120}, true, false},
    {"a zero period", [](Timer& t) { t.setInterval(0); }, {300, 120}, false, false},
    {"a period again", [](Timer& t) { t.setInterval(40); }, {300, 120, 40}, true, false},
    {"switching off", [](Timer& t) { t.setEnabled(false); }, {300, 120, 40}, false, false},
    {"switching off again", [](Timer& t) { t.setEnabled(false); }, {300, 120, 40}, false, true},
    {"a new period while off", [](Timer& t) { t.setInterval(75); }, {300, 120, 40}, false, false},
    {"switching on uses it", [](Timer& t) { t.setEnabled(true); }, {300, 120, 40, 75}, true, false},
};

// Setting the switch or the period to the value it has does nothing; switching on, or a new
// period while on, starts the clock afresh; switching off stops it; a period set while off waits
// for the next switch-on.
TEST(Timer, OnlyARealChangeRestartsThePeriod) {
    Timer timer;
    RecordingDriver clock;
    timer.setDriver(&clock);
    EXPECT_FALSE(timer.running()) << "a new timer is on";
    EXPECT_EQ(clock.calls, 0);
    for (const Step& step : Steps) {
        const int callsBefore = clock.calls;
        step.change(timer);
        EXPECT_EQ(clock.starts, step.starts) << step.what;
        EXPECT_EQ(timer.running(), step.running) << step.what;
        EXPECT_EQ(clock.active, step.running) << step.what;
        if (step.leavesTheClockAlone) {
            EXPECT_EQ(clock.calls, callsBefore) << step.what;
        }
    }
}

// A tick reaches the timer's event only while the timer runs.
TEST(Timer, TicksReachTheEventOnlyWhileRunning) {
    Timer timer;
    RecordingDriver clock;
    timer.setDriver(&clock);
    int events = 0;
    timer.onTimer = [&] { ++events; };
    timer.tick();
    EXPECT_EQ(events, 0) << "switched off";
    timer.setEnabled(true);
    timer.tick();
    timer.tick();
    EXPECT_EQ(events, 2) << "switched on";
    timer.setInterval(0);
    timer.tick();
    EXPECT_EQ(events, 2) << "zero period";
    timer.setInterval(50);
    timer.setEnabled(false);
    timer.tick();
    EXPECT_EQ(events, 2) << "switched off again";
}

struct FailureCase {
    const char* what;
    std::function<void(Timer&, RecordingDriver&)> takeAwayTheTimers;
};

const FailureCase FailureCases[] = {
    {"no timers left", [](Timer& t, RecordingDriver&) { t.setNoTimersLeft(true); }},
    {"the clock refuses to start", [](Timer&, RecordingDriver& d) { d.refuses = true; }},
};

// Without a timer to start, switching on and a new period while on fail with the system's text
// and the timer does not run; an unchanged value and switching off need no timer and never fail.
TEST(Timer, StartWithoutTimersLeftFails) {
    for (const FailureCase& c : FailureCases) {
        Timer timer;
        RecordingDriver clock;
        timer.setDriver(&clock);
        int events = 0;
        timer.onTimer = [&] { ++events; };
        timer.setInterval(100);
        c.takeAwayTheTimers(timer, clock);
        try {
            timer.setEnabled(true);
            ADD_FAILURE() << c.what << ": switching on did not fail";
        } catch (const OutOfResources& error) {
            EXPECT_STREQ(error.what(), "Not enough timers available") << c.what;
        }
        EXPECT_FALSE(timer.running()) << c.what;
        EXPECT_FALSE(clock.active) << c.what;
        timer.tick();
        EXPECT_EQ(events, 0) << c.what << ": a tick reached a timer that failed to start";

        EXPECT_THROW(timer.setInterval(50), OutOfResources) << c.what;
        EXPECT_FALSE(timer.running()) << c.what;
        EXPECT_NO_THROW(timer.setInterval(50)) << c.what;
        EXPECT_NO_THROW(timer.setEnabled(true)) << c.what;
        EXPECT_NO_THROW(timer.setEnabled(false)) << c.what;
        EXPECT_NO_THROW(timer.setInterval(80)) << c.what << ": a new period while off";
    }
}

// A clock attached to a timer that runs already starts at once with its period; a clock taken
// away, or replaced, is stopped.
TEST(Timer, AttachingAClockToARunningTimerStartsIt) {
    Timer timer;
    timer.setInterval(250);
    timer.setEnabled(true);
    EXPECT_TRUE(timer.running());

    RecordingDriver first;
    timer.setDriver(&first);
    EXPECT_EQ(first.starts, std::vector<int>{250});
    EXPECT_TRUE(first.active);

    RecordingDriver second;
    timer.setDriver(&second);
    EXPECT_FALSE(first.active) << "the replaced clock still ticks";
    EXPECT_EQ(second.starts, std::vector<int>{250});
    EXPECT_TRUE(second.active);

    timer.setDriver(nullptr);
    EXPECT_FALSE(second.active) << "the detached clock still ticks";
}

} // namespace
