#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <stdexcept>

namespace toolkit {

// Raised when the window system has no timer left to start.
class OutOfResources : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An animation timer with a switch and a period in milliseconds. Setting either to the value it
// already has does nothing, so the rhythm of the ticks is only disturbed by a real change:
// switching on, or a new period while on, starts the period afresh.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* owner = nullptr);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    int interval() const { return interval_; }
    void setInterval(int milliseconds);

    // True while ticks are coming.
    bool running() const { return timer_.isActive(); }
    // Milliseconds until the next tick, -1 while no ticks are coming.
    int remainingTime() const { return timer_.remainingTime(); }

    std::function<void()> onTimer;

    // Stands in for a window system that has run out of timers: every start fails.
    void setNoTimersLeft(bool noneLeft) { noTimersLeft_ = noneLeft; }

private:
    void update();

    QTimer timer_;
    bool enabled_ = false;
    int interval_ = 1000;
    bool noTimersLeft_ = false;
};

} // namespace toolkit
