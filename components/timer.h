#pragma once

#include "object.h"

#include <functional>
#include <stdexcept>

namespace components {

// Raised when the system has no timer left to start.
class OutOfResources : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The shell's clock: after start(period) it calls the timer's tick() every period until stop().
// start() returns false when the system has no timer to give. The period it is given is the
// timer's own, or four times it in slow motion; while the display is paused it is not started.
class TimerDriver {
public:
    virtual ~TimerDriver() = default;
    virtual bool start(int milliseconds) = 0;
    virtual void stop() = 0;
};

// What a press of "step" did.
enum class StepOutcome {
    Stepped,
    // No timer runs at this setting: the display stands still by itself, and a step would show
    // nothing new.
    NoTimerRuns,
};

// An animation timer with a switch and a period in milliseconds. Setting either to the value it
// already has does nothing, so the rhythm of the ticks is only disturbed by a real change:
// switching on, or a new period while on, starts the period afresh. A period set while off is
// the one used at the next switch-on.
//
// The time controls that a teacher uses (pause, step, slow motion) act on the clock alone: the
// switch and the period stay exactly as the handlers set them, so the handlers, and every shell,
// see the same timer whether the display is paused or not, and a tick's drift never changes.
class Timer : public Object {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    int interval() const { return interval_; }
    void setInterval(int milliseconds);

    // True while ticks are due.
    bool running() const { return running_; }
    // True where a tick reaches the timer's event: it runs and is not paused.
    bool delivering() const { return running_ && !paused_; }

    // The shell attaches its clock; a timer that runs already starts it at once.
    void setDriver(TimerDriver* driver);

    // One period has passed: the timer's event, while it runs.
    void tick();

    std::function<void()> onTimer;

    // Paused, no tick reaches the timer's event; the clock is stopped. Play starts a fresh
    // period; where the system has no timer to give, it throws OutOfResources and stays paused.
    bool paused() const { return paused_; }
    void setPaused(bool paused);

    // One tick of the timer's event, exactly as the clock would deliver it. While playing it
    // pauses first, so the display stops at the step.
    StepOutcome step();

    // Slow motion: the clock ticks every four periods. A change restarts the period, as a new
    // period does; where no timer can be had, it throws OutOfResources and the display pauses.
    bool slow() const { return slow_; }
    void setSlow(bool slow);
    static constexpr int SlowFactor = 4;

    // The period the clock ticks at: the timer's, or four times it in slow motion.
    int clockPeriod() const { return slow_ ? SlowFactor * interval_ : interval_; }

    // Runs after pause, play or slow motion changed, so that the shells show the new state.
    std::function<void()> onTimeControls;

    // Stands in for a system that has run out of timers: every start fails.
    void setNoTimersLeft(bool noneLeft) { noTimersLeft_ = noneLeft; }

private:
    void restart();
    // Starts the clock where ticks are due and the display plays; false when it could not.
    bool startClock();
    void timeControlsChanged();

    TimerDriver* driver_ = nullptr;
    bool enabled_ = false;
    int interval_ = 1000;
    bool running_ = false;
    bool noTimersLeft_ = false;
    bool paused_ = false;
    bool slow_ = false;
};

} // namespace components
