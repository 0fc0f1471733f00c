#include "ellipse.h"

#include <algorithm>

namespace render::raster {

namespace {

// An axis-parallel ellipse in doubled coordinates, where pixel centres and the centre of any box
// are whole numbers: centre (cx, cy), semi-axes a and b (doubled: the full width and height).
struct DoubledEllipse {
    std::int64_t cx;
    std::int64_t cy;
    std::int64_t a;
    std::int64_t b;

    // Whether pixel (x, y)'s centre lies inside: u^2 b^2 + v^2 a^2 < a^2 b^2, or on the ellipse
    // on its left half or at its top point. An ellipse with an axis of no length has no inside.
    bool contains(std::int64_t x, std::int64_t y) const {
        if (a <= 0 || b <= 0) {
            return false;
        }
        const std::int64_t u = 2 * x + 1 - cx;
        const std::int64_t v = 2 * y + 1 - cy;
        const std::int64_t excess = u * u * b * b + v * v * a * a - a * a * b * b;
        return excess < 0 || (excess == 0 && (u < 0 || (u == 0 && v < 0)));
    }

    DoubledEllipse grown(std::int64_t by) const { return {cx, cy, a + by, b + by}; }
};

DoubledEllipse doubled(const Box& box) {
    return {box.left + box.right, box.top + box.bottom, box.right - box.left, box.bottom - box.top};
}

// Visits the pixels of the clip whose centres may lie inside `outer`, row by row, and sets those
// that `covered` accepts.
template <typename Covered>
void paintWithin(const Target& target, const DoubledEllipse& outer, drawing::Color color,
                 Covered covered) {
    const Rect& clip = target.clip();
    const std::int64_t left = std::max<std::int64_t>(floorDiv(outer.cx - outer.a, 2), clip.x);
    const std::int64_t right = std::min<std::int64_t>(ceilDiv(outer.cx + outer.a, 2), clip.right());
    const std::int64_t top = std::max<std::int64_t>(floorDiv(outer.cy - outer.b, 2), clip.y);
    const std::int64_t bottom =
        std::min<std::int64_t>(ceilDiv(outer.cy + outer.b, 2), clip.bottom());
    for (std::int64_t y = top; y < bottom; ++y) {
        // Each pixel is asked once; a run of covered ones ends at the first that is not, or at
        // the right edge.
        std::int64_t start = left;
        for (std::int64_t x = left; x <= right; ++x) {
            if (x == right || !covered(x, y)) {
                target.row(y, start, x, color);
                start = x + 1;
            }
        }
    }
}

} // namespace

bool ellipseWithinLimit(const Box& box, std::int64_t penWidth) {
    return withinReach({box.left, box.top}) && withinReach({box.right, box.bottom}) &&
           box.right - box.left + penWidth <= EllipseLimit &&
           box.bottom - box.top + penWidth <= EllipseLimit;
}

void fillEllipse(const Target& target, const Box& box, drawing::Color color) {
    if (!ellipseWithinLimit(box, 0)) {
        return;
    }
    const DoubledEllipse ellipse = doubled(box);
    paintWithin(target, ellipse, color,
                [&](std::int64_t x, std::int64_t y) { return ellipse.contains(x, y); });
}

void strokeEllipse(const Target& target, const Box& box, std::int64_t width, drawing::Color color) {
    if (!ellipseWithinLimit(box, width)) {
        return;
    }
    // Growing a semi-axis by width / 2 grows the doubled one by width.
    const DoubledEllipse outer = doubled(box).grown(width);
    const DoubledEllipse inner = doubled(box).grown(-width);
    paintWithin(target, outer, color, [&](std::int64_t x, std::int64_t y) {
        return outer.contains(x, y) && !inner.contains(x, y);
    });
}

} // namespace render::raster
