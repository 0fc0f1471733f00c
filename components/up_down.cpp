/*
 * Holds the position within its range; only press() raises a click, while setRange() and
 * setPosition() move it silently.
 */
#include "up_down.h"

#include "dispatch.h"

#include <algorithm>

namespace components {

void UpDown::setBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

void UpDown::setRange(int min, int max) {
    min_ = min;
    // A max below min is raised to it, since std::clamp needs ordered limits: (5, 3) becomes 5 to
    // 5.
    max_ = std::max(min, max);
    position_ = std::clamp(position_, min_, max_);
}

void UpDown::setPosition(int position) {
    position_ = std::clamp(position, min_, max_);
}

void UpDown::press(UpDownButton button) {
    const int next = button == UpDownButton::btNext ? position_ + 1 : position_ - 1;
    if (next < min_ || next > max_) {
        return;
    }
    position_ = next;
    if (onClick) {
        dispatch([this, button] { onClick(button); });
    }
}

} // namespace components
