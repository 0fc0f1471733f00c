#pragma once

#include "components/timer.h"

#include <QObject>
#include <QTimer>

namespace toolkit {

// A timer's clock over a precise QTimer: ticks arrive as events of the event loop.
class Clock : public QObject, public components::TimerDriver {
    Q_OBJECT
public:
    explicit Clock(components::Timer& timer, QObject* owner = nullptr);
    ~Clock() override;

    bool start(int milliseconds) override;
    void stop() override;

    // Milliseconds until the next tick, -1 while no ticks are coming.
    int remainingTime() const { return timer_.remainingTime(); }

private:
    components::Timer& owner_;
    QTimer timer_;
};

} // namespace toolkit
