#include "digital_line.h"

#include <algorithm>
#include <cstdlib>

namespace render::raster {

namespace {

// The side steps of a line that moves `side` pixels sideways over `length` steps (side <= length):
// at step i the whole number nearest to i x side / length, ties to the smaller coordinate
// whichever way the line runs, so that a line and its reverse pick the same pixels. That is
// floor((2 i side + c) / (2 length)), with c = length - 1 forward and length backward; the
// quotient and its remainder go on from the first step by adding 2 side, which carries at most
// once a step, so that only the first step divides.
class SideSteps {
public:
    SideSteps(std::int64_t first, std::int64_t side, std::int64_t length, bool forward)
        : twiceSide_(2 * side), twiceLength_(2 * length) {
        const std::int64_t numerator = 2 * first * side + (forward ? length - 1 : length);
        quotient_ = numerator / twiceLength_;
        remainder_ = numerator % twiceLength_;
    }
    std::int64_t current() const { return quotient_; }
    void next() {
        remainder_ += twiceSide_;
        if (remainder_ >= twiceLength_) {
            remainder_ -= twiceLength_;
            ++quotient_;
        }
    }

private:
    std::int64_t twiceSide_;
    std::int64_t twiceLength_;
    std::int64_t quotient_ = 0;
    std::int64_t remainder_ = 0;
};

// The steps [first, last) of a line from `start` that moves `direction` per step and whose
// position lies within [low, high).
struct Steps {
    std::int64_t first;
    std::int64_t last;
};

Steps stepsWithin(std::int64_t start, int direction, std::int64_t length, std::int64_t low,
                  std::int64_t high) {
    if (direction > 0) {
        return {std::max<std::int64_t>(0, low - start), std::min(length, high - start)};
    }
    return {std::max<std::int64_t>(0, start - high + 1), std::min(length, start - low + 1)};
}

} // namespace

void drawLine(const Target& target, Vertex a, Vertex b, std::int64_t width, drawing::Color color) {
    const std::int64_t across = std::abs(b.x - a.x);
    const std::int64_t down = std::abs(b.y - a.y);
    const int stepX = b.x < a.x ? -1 : 1;
    const int stepY = b.y < a.y ? -1 : 1;
    const std::int64_t back = width / 2;
    const Rect& clip = target.clip();
    if (across > down) {
        const Steps steps = stepsWithin(a.x, stepX, across, clip.x, clip.right());
        if (steps.first >= steps.last) {
            return;
        }
        if (down == 0) {
            // A level line: one block of rows.
            const std::int64_t from = a.x + stepX * steps.first;
            const std::int64_t to = a.x + stepX * (steps.last - 1);
            target.block(std::min(from, to), a.y - back, std::max(from, to) + 1,
                         a.y - back + width, color);
            return;
        }
        SideSteps side(steps.first, down, across, stepY > 0);
        for (std::int64_t i = steps.first; i < steps.last; ++i, side.next()) {
            const std::int64_t y = a.y + stepY * side.current();
            target.column(a.x + stepX * i, y - back, y - back + width, color);
        }
    } else {
        const Steps steps = stepsWithin(a.y, stepY, down, clip.y, clip.bottom());
        if (steps.first >= steps.last) {
            return;
        }
        if (across == 0) {
            // An upright line: one block of columns.
            const std::int64_t from = a.y + stepY * steps.first;
            const std::int64_t to = a.y + stepY * (steps.last - 1);
            target.block(a.x - back, std::min(from, to), a.x - back + width,
                         std::max(from, to) + 1, color);
            return;
        }
        SideSteps side(steps.first, across, down, stepX > 0);
        for (std::int64_t i = steps.first; i < steps.last; ++i, side.next()) {
            const std::int64_t x = a.x + stepX * side.current();
            target.row(a.y + stepY * i, x - back, x - back + width, color);
        }
    }
}

} // namespace render::raster
