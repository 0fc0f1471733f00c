#include "digital_line.h"

#include <algorithm>
#include <cstdlib>

namespace render::raster {

namespace {

// The side step at step `step` of a line that moves `side` pixels sideways over `length` steps:
// the whole number nearest to step x side / length. Ties go to the smaller coordinate whichever
// way the line runs, so a line and its reverse pick the same pixels.
std::int64_t sideStep(std::int64_t step, std::int64_t side, std::int64_t length, bool forward) {
    const std::int64_t twice = 2 * step * side;
    return forward ? floorDiv(twice + length - 1, 2 * length)
                   : floorDiv(twice + length, 2 * length);
}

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
        for (std::int64_t i = steps.first; i < steps.last; ++i) {
            const std::int64_t y = a.y + stepY * sideStep(i, down, across, stepY > 0);
            target.column(a.x + stepX * i, y - back, y - back + width, color);
        }
    } else {
        const Steps steps = stepsWithin(a.y, stepY, down, clip.y, clip.bottom());
        for (std::int64_t i = steps.first; i < steps.last; ++i) {
            const std::int64_t x = a.x + stepX * sideStep(i, across, down, stepX > 0);
            target.row(a.y + stepY * i, x - back, x - back + width, color);
        }
    }
}

} // namespace render::raster
