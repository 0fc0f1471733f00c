#include "interval_clock.h"

#include <emscripten/eventloop.h>

#include <utility>

namespace web {

IntervalClock::IntervalClock(components::Timer& timer, std::function<void()> afterTick)
    : timer_(timer), afterTick_(std::move(afterTick)) {
    timer_.setDriver(this);
}

IntervalClock::~IntervalClock() {
    timer_.setDriver(nullptr);
}

// setInterval always hands out an interval; a page never runs out of them.
bool IntervalClock::start(int milliseconds) {
    // Without this a restart would lose the old interval's id and leave it ticking beside the new
    // one.
    clearInterval();
    period_ = milliseconds;
    if (!held_) {
        intervalId_ = emscripten_set_interval(&IntervalClock::onInterval, milliseconds, this);
    }
    return true;
}

void IntervalClock::stop() {
    clearInterval();
    period_ = 0;
}

void IntervalClock::hold() {
    held_ = true;
    clearInterval();
}

void IntervalClock::step(long count) {
    for (long tick = 0; tick < count && timer_.running() && !timer_.paused(); ++tick) {
        deliver();
    }
}

void IntervalClock::onInterval(void* clock) {
    static_cast<IntervalClock*>(clock)->deliver();
}

// A tick that the page had queued when the display paused is not the timer's.
void IntervalClock::deliver() {
    if (timer_.paused()) {
        return;
    }
    ++ticksDelivered_;
    timer_.tick();
    afterTick_();
}

void IntervalClock::clearInterval() {
    if (intervalId_ != 0) {
        emscripten_clear_interval(intervalId_);
        intervalId_ = 0;
    }
}

} // namespace web
