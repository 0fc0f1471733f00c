/*
 * Runs a callback from a precise QTimer. Each setter stores a changed value and calls update(),
 * which stops the timer and starts it again only when it is switched on with a positive interval.
 */
#include "timer.h"

#include "application.h"

namespace toolkit {

Timer::Timer(QObject* owner) : QObject(owner) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (onTimer) {
            dispatch(onTimer);
        }
    });
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    update();
}

void Timer::setInterval(int milliseconds) {
    if (milliseconds == interval_) {
        return;
    }
    interval_ = milliseconds;
    update();
}

void Timer::update() {
    timer_.stop();
    if (!enabled_ || interval_ <= 0) {
        return;
    }
    if (!noTimersLeft_) {
        timer_.start(interval_);
    }
    if (!timer_.isActive()) {
        // The setter has stored its new value by now, so enabled() stays true after the throw;
        // another attempt takes a real change, such as switching off and on.
        throw OutOfResources("Not enough timers available");
    }
}

} // namespace toolkit
