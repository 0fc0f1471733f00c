/*
 * Keeps the shell's clock in step with the switch and the period: a real change of either goes
 * through restart(), which stops the clock before deciding whether to start it again.
 */
#include "timer.h"

#include "dispatch.h"

namespace components {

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
    // A clock that cannot start here leaves the timer not running, without the exception that
    // restart() throws.
    if (running_ && driver_ != nullptr && !driver_->start(interval_)) {
        running_ = false;
    }
}

void Timer::tick() {
    if (running_ && onTimer) {
        dispatch(onTimer);
    }
}

void Timer::restart() {
    // Cleared first, so that an early return or the exception leaves no ticks due.
    running_ = false;
    if (driver_ != nullptr) {
        driver_->stop();
    }
    if (!enabled_ || interval_ <= 0) {
        return;
    }
    if (noTimersLeft_ || (driver_ != nullptr && !driver_->start(interval_))) {
        throw OutOfResources("Not enough timers available");
    }
    running_ = true;
}

} // namespace components
