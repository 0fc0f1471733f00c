#pragma once

#include "components/timer.h"

#include <functional>

namespace web {

// The timer's clock in a browser: the page's setInterval, whose callbacks come between the page's
// other events as the desktop's QTimer events come between its others. It counts the ticks it
// has delivered, so that the page's tests can compare them with the time that passed.
class IntervalClock : public components::TimerDriver {
public:
    // `afterTick` runs after each delivered tick: the page shows what the tick drew.
    IntervalClock(components::Timer& timer, std::function<void()> afterTick);
    ~IntervalClock() override;
    IntervalClock(const IntervalClock&) = delete;
    IntervalClock& operator=(const IntervalClock&) = delete;

    bool start(int milliseconds) override;
    void stop() override;

    // The period the timer started the clock with, 0 while no ticks are coming.
    int period() const { return period_; }
    long ticksDelivered() const { return ticksDelivered_; }

    // For tests: the page's interval stops for good and ticks come only from step(), each one
    // delivered as the interval would deliver it, and only while the timer runs.
    void hold();
    void step(long count);

private:
    static void onInterval(void* clock);
    void deliver();
    void clearInterval();

    components::Timer& timer_;
    std::function<void()> afterTick_;
    long intervalId_ = 0;
    int period_ = 0;
    bool held_ = false;
    long ticksDelivered_ = 0;
};

} // namespace web
