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
    // Steps in a row that take the same side step widen into one block: width rows (or columns)
    // across the run of them. A level or upright line is one block.
    const auto inRuns = [](Steps steps, std::int64_t side, std::int64_t length, bool forward,
                           const auto& paint) {
        if (steps.first >= steps.last) {
            return;
        }
        SideSteps sideSteps(steps.first, side, length, forward);
        for (std::int64_t first = steps.first; first < steps.last;) {
            const std::int64_t offset = sideSteps.current();
            std::int64_t past = first + 1;
            for (sideSteps.next(); past < steps.last && sideSteps.current() == offset;
                 sideSteps.next()) {
                ++past;
            }
            paint(first, past - 1, offset);
            first = past;
        }
    };
    if (across > down) {
        inRuns(stepsWithin(a.x, stepX, across, clip.x, clip.right()), down, across, stepY > 0,
               [&](std::int64_t first, std::int64_t last, std::int64_t offset) {
                   const std::int64_t from = a.x + stepX * first;
                   const std::int64_t to = a.x + stepX * last;
                   const std::int64_t y = a.y + stepY * offset - back;
                   target.block(std::min(from, to), y, std::max(from, to) + 1, y + width, color);
               });
    } else {
        inRuns(stepsWithin(a.y, stepY, down, clip.y, clip.bottom()), across, down, stepX > 0,
               [&](std::int64_t first, std::int64_t last, std::int64_t offset) {
                   const std::int64_t from = a.y + stepY * first;
                   const std::int64_t to = a.y + stepY * last;
                   const std::int64_t x = a.x + stepX * offset - back;
                   target.block(x, std::min(from, to), x + width, std::max(from, to) + 1, color);
               });
    }
}

} // namespace render::raster
