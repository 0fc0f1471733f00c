/*
 * Walks one quadrant of the ellipse from its top to its side, with x counted right and y up from
 * the centre. thinEllipse first steps by column, gathering a run per row, then by row once the
 * curve is steep; ellipseRuns mirrors each run and lays it on the surface.
 */
#include "midpoint_ellipse.h"

#include <algorithm>
#include <cstdint>

// Qt's midpoint algorithm, kept in integers: its real arithmetic is exact over an integer bounding
// box, every term being a sixteenth. Each step yields a run of outline pixels mirrored into the
// four quadrants and the brush's run between them.

namespace render::raster {

namespace {

void ellipseRuns(const Surface& surface, const Rect& box, const EllipseColors& colors,
                 std::int64_t x, std::int64_t y, std::int64_t length) {
    if (length == 0) {
        return;
    }
    const std::int64_t midX = box.x + (box.width + 1) / 2;
    const std::int64_t midY = box.y + (box.height + 1) / 2;
    x += midX;
    y = midY - y;
    // An odd width has its axis between two columns, hence the extra 1: with box.x 0 and width 5,
    // midX is 3 and column 5 mirrors to 0.
    const std::int64_t leftX = midX + (midX - x) - (length - 1) - (box.width & 1);
    // Cut short so that the two runs do not share the centre column of an even width.
    const std::int64_t leftLength = std::min(length, x - leftX);
    const std::int64_t lowerY = midY + (midY - y) - (box.height & 1);
    const auto run = [&](std::int64_t row, std::int64_t from, std::int64_t count,
                         drawing::Color c) {
        if (count > 0) {
            surface.span(static_cast<int>(row), static_cast<int>(from),
                         static_cast<int>(from + count), c);
        }
    };
    if (colors.filled && leftX + leftLength < x) {
        // The fill starts on the left run's last pixel, so the pen has to be laid after it.
        const std::int64_t fillX = leftX + leftLength - 1;
        const std::int64_t fillLength = std::max<std::int64_t>(0, x - fillX);
        run(y, fillX, fillLength, colors.brush);
        if (y < lowerY) {
            run(lowerY, fillX, fillLength, colors.brush);
        }
    }
    run(y, leftX, leftLength, colors.pen);
    run(y, x, length, colors.pen);
    if (y < lowerY) {
        run(lowerY, leftX, leftLength, colors.pen);
        run(lowerY, x, length, colors.pen);
    }
}

} // namespace

void thinEllipse(const Surface& surface, const Rect& box, const EllipseColors& colors) {
    // Sixteen times Qt's decision variable, with a = width / 2 and b = height / 2.
    const std::int64_t w2 = std::int64_t{box.width} * box.width;
    const std::int64_t h2 = std::int64_t{box.height} * box.height;
    std::int64_t d = 4 * h2 - 2 * w2 * box.height + w2;
    std::int64_t x = 0;
    std::int64_t y = (box.height + 1) / 2;
    std::int64_t startX = x;
    // Goes on while the curve is flatter than one row per column. A negative d means the midpoint
    // lies inside, so the row is kept.
    while (w2 * (2 * y - 1) > 2 * h2 * (x + 1)) {
        if (d < 0) {
            d += 4 * h2 * (2 * x + 3);
            ++x;
        } else {
            d += 4 * h2 * (2 * x + 3) + 4 * w2 * (-2 * y + 2);
            ellipseRuns(surface, box, colors, startX, y, x - startX + 1);
            startX = ++x;
            --y;
        }
    }
    // The loop lays a run only when y drops, so the last one is still pending.
    ellipseRuns(surface, box, colors, startX, y, x - startX + 1);
    d = h2 * (2 * x + 1) * (2 * x + 1) + 4 * w2 * (y - 1) * (y - 1) - w2 * h2;
    // With height 5, y = 1 already gives the middle rows midY - 1 and midY; y = 0 would cross them
    // over.
    const std::int64_t lowest = box.height & 1;
    while (y > lowest) {
        if (d < 0) {
            d += 4 * h2 * (2 * x + 2) + 4 * w2 * (-2 * y + 3);
            ++x;
        } else {
            d += 4 * w2 * (-2 * y + 3);
        }
        --y;
        ellipseRuns(surface, box, colors, x, y, 1);
    }
}

} // namespace render::raster
