#include "clock.h"

namespace toolkit {

Clock::Clock(components::Timer& timer, QObject* owner) : QObject(owner), owner_(timer) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { owner_.tick(); });
    owner_.setDriver(this);
}

Clock::~Clock() {
    owner_.setDriver(nullptr);
}

// The system's own answer decides: a QTimer that could get no timer does not become active.
bool Clock::start(int milliseconds) {
    timer_.start(milliseconds);
    return timer_.isActive();
}

void Clock::stop() {
    timer_.stop();
}

} // namespace toolkit
