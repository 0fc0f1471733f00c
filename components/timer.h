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
// start() returns false when the system has no timer to give.
class TimerDriver {
public:
    virtual ~TimerDriver() = default;
    virtual bool start(int milliseconds) = 0;
    virtual void stop() = 0;
};

// An animation timer with a switch and a period in milliseconds. Setting either to the value it
// already has does nothing, so the rhythm of the ticks is only disturbed by a real change:
// switching on, or a new period while on, starts the period afresh. A period set while off is
// the one used at the next switch-on.
class Timer : public Object {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    int interval() const { return interval_; }
    void setInterval(int milliseconds);

    // True while ticks are due.
    bool running() const { return running_; }

    // The shell attaches its clock; a timer that runs already starts it at once.
    void setDriver(TimerDriver* driver);

    // One period has passed: the timer's event, while it runs.
    void tick();

    std::function<void()> onTimer;

    // Stands in for a system that has run out of timers: every start fails.
    void setNoTimersLeft(bool noneLeft) { noTimersLeft_ = noneLeft; }

private:
    void restart();

    TimerDriver* driver_ = nullptr;
    bool enabled_ = false;
    int interval_ = 1000;
    bool running_ = false;
    bool noTimersLeft_ = false;
};

} // namespace components
