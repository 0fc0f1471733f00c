/*
 * Keeps the switch, the period, pause and slow motion in step with the driver's clock. running_
 * says that ticks are due and paused_ holds them back; the clock is asked for only when ticks are
 * due and not held back. Changes of switch or period go through restart(), while setPaused and
 * setSlow leave running_ as it is.
 */
#include "timer.h"

#include "dispatch.h"

namespace components {

namespace {

constexpr const char* NoTimersText = "Not enough timers available";

} // namespace

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    restart();
}

void Timer::setInterval(int milliseconds) {
    if (milliseconds == interval_) {
        return;
    }
    interval_ = milliseconds;
    restart();
}

void Timer::setDriver(TimerDriver* driver) {
    if (driver_ != nullptr) {
        driver_->stop();
    }
    driver_ = driver;
    // A clock that cannot start is not reported here by a throw; the timer just stops running.
    if (running_ && !paused_ && driver_ != nullptr && !driver_->start(clockPeriod())) {
        running_ = false;
    }
}

// A tick that the clock had already queued when the display paused is dropped as well.
void Timer::tick() {
    if (delivering() && onTimer) {
        dispatch(onTimer);
    }
}

void Timer::setPaused(bool paused) {
    if (paused == paused_) {
        return;
    }
    paused_ = paused;
    if (paused_) {
        if (driver_ != nullptr) {
            driver_->stop();
        }
    } else if (running_ && !startClock()) {
        // The pause is put back and announced before the throw, since nothing after it would run.
        paused_ = true;
        timeControlsChanged();
        throw OutOfResources(NoTimersText);
    }
    timeControlsChanged();
}

StepOutcome Timer::step() {
    if (!running_) {
        return StepOutcome::NoTimerRuns;
    }
    setPaused(true);
    // Called directly, because tick() would drop it now that the timer is paused.
    if (onTimer) {
        dispatch(onTimer);
    }
    return StepOutcome::Stepped;
}

void Timer::setSlow(bool slow) {
    if (slow == slow_) {
        return;
    }
    slow_ = slow;
    // Stopped or paused, only the flag changes and the next start picks it up through
    // clockPeriod(): 1000 ms becomes 4000.
    if (running_ && !paused_) {
        if (driver_ != nullptr) {
            driver_->stop();
        }
        if (!startClock()) {
            paused_ = true;
            timeControlsChanged();
            throw OutOfResources(NoTimersText);
        }
    }
    timeControlsChanged();
}

void Timer::restart() {
    running_ = false;
    if (driver_ != nullptr) {
        driver_->stop();
    }
    if (!enabled_ || interval_ <= 0) {
        return;
    }
    // Paused, the system's timer is not asked for until play.
    if (!paused_ && !startClock()) {
        throw OutOfResources(NoTimersText);
    }
    // Set while paused too, so that play knows it has a clock to start.
    running_ = true;
}

bool Timer::startClock() {
    // Without a driver the start counts as done; setDriver starts the clock later.
    return !noTimersLeft_ && (driver_ == nullptr || driver_->start(clockPeriod()));
}

void Timer::timeControlsChanged() {
    if (onTimeControls) {
        onTimeControls();
    }
}

} // namespace components
