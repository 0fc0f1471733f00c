#include "path_outline.h"

#include "fuzzy.h"

#include <array>
#include <cmath>

// Qt hands its rasteriser no curves: the outline mapper cuts each cubic into chords, halving it
// until each half is flat within a quarter pixel, and moves the points to the frame before they are
// rounded to 26.6.

namespace render::raster {

namespace {

// Chords along a cubic, halving it until each piece is flat within the threshold; the end points
// of the pieces are appended.
void appendChords(const Cubic& curve, double threshold, std::vector<PointF>& points) {
    std::array<Cubic, 10> stack{};
    std::array<int, 10> levels{};
    stack[0] = curve;
    levels[0] = 9;
    int top = 0;
    while (top >= 0) {
        const Cubic& b = stack[static_cast<std::size_t>(top)];
        const double y4y1 = b.p4.y - b.p1.y;
        const double x4x1 = b.p4.x - b.p1.x;
        double length = std::abs(x4x1) + std::abs(y4y1);
        double bulge = 0;
        if (length > 1.) {
            bulge = std::abs(x4x1 * (b.p1.y - b.p2.y) - y4y1 * (b.p1.x - b.p2.x)) +
                    std::abs(x4x1 * (b.p1.y - b.p3.y) - y4y1 * (b.p1.x - b.p3.x));
        } else {
            bulge = std::abs(b.p1.x - b.p2.x) + std::abs(b.p1.y - b.p2.y) +
                    std::abs(b.p1.x - b.p3.x) + std::abs(b.p1.y - b.p3.y);
            length = 1.;
        }
        const auto at = static_cast<std::size_t>(top);
        if (bulge < threshold * length || levels[at] == 0) {
            points.push_back(b.p4);
            --top;
        } else {
            const auto [first, second] = b.split();
            stack[at] = second;
            stack[at + 1] = first;
            levels[at + 1] = --levels[at];
            ++top;
        }
    }
}

} // namespace

void PathOutline::cubicTo(PointF c1, PointF c2, PointF end) {
    const Cubic curve{contours_.back().back(), c1, c2, end};
    if (outsideFrame(curve)) {
        // Wholly off the frame: the chord closes the path just as well.
        lineTo(end);
    } else {
        appendChords(curve, 0.25, contours_.back());
    }
}

std::vector<std::vector<Point26>> PathOutline::contours() {
    close();
    std::vector<std::vector<Point26>> fixed;
    for (const auto& contour : contours_) {
        std::vector<Point26>& out = fixed.emplace_back();
        for (const PointF& p : contour) {
            const PointF q = p + origin_;
            out.push_back({to26Dot6(q.x), to26Dot6(q.y)});
        }
    }
    return fixed;
}

void PathOutline::close() {
    if (!contours_.empty() && !fuzzySamePoint(contours_.back().back(), contours_.back().front())) {
        contours_.back().push_back(contours_.back().front());
    }
}

bool PathOutline::outsideFrame(const Cubic& curve) const {
    const PointF end = curve.p4 + origin_;
    if (end.x >= 0 && end.x <= frameWidth_ && end.y >= 0 && end.y <= frameHeight_) {
        return false;
    }
    const std::array<double, 4> b = curve.bounds();
    const double left = b[0] + origin_.x;
    const double top = b[1] + origin_.y;
    const double right = b[2] + origin_.x;
    const double bottom = b[3] + origin_.y;
    if (left == right || top == bottom) {
        return true;
    }
    return left >= frameWidth_ || right <= 0 || top >= frameHeight_ || bottom <= 0;
}

} // namespace render::raster
