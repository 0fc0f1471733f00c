/*
 * Builds a chain of cubics beside a given one, depth first over a small stack of pieces.
 * shiftedCurves passes the top piece to shiftCubic, which moves its control points and may have
 * checkShift judge the copy; the verdict keeps the piece, drops it or halves it. When too many
 * pieces pile up, the whole curve is started again with a looser threshold, up to a limit.
 */
#include "cubic_offset.h"

#include "fuzzy.h"
#include "segment.h"

#include <array>
#include <cmath>

// Shifting a cubic sideways: each control polygon corner moves along the bisector of its two
// edges' normals; the result is checked at three points and the curve halved until it holds.
// (Qt also lays circle arcs along a tiny curve that turns back on itself; an ellipse's quarters
// never turn back, nor do their halves.)

namespace render::raster {

namespace {

enum class ShiftResult { Ok, Discard, Split };

// Compares the curves at t = 0.25, 0.5 and 0.75. With offset 2 and threshold 0.25 the squared
// distance must lie within 1 of 4, so distances from about 1.73 to 2.24 pass.
ShiftResult checkShift(const Cubic& original, const Cubic& shifted, double offset,
                       double threshold) {
    const double o2 = offset * offset;
    const double maxDistanceLine = threshold * offset * offset;
    const double maxDistanceNormal = threshold * offset;
    constexpr int Divisions = 4;
    const double spacing = 1.0 / Divisions;
    double t = spacing;
    for (int i = 1; i < Divisions; ++i, t += spacing) {
        const PointF a = original.pointAt(t);
        const PointF b = shifted.pointAt(t);
        double d = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
        if (std::abs(d - o2) > maxDistanceLine) {
            return ShiftResult::Split;
        }
        const PointF normal = original.normalAt(t);
        const double l = std::abs(normal.x) + std::abs(normal.y);
        // The cross product below is zero when the shift runs straight along the normal and grows
        // as it slips sideways. A zero normal gives no direction to test and would divide by zero.
        if (l != 0.0) {
            d = std::abs(normal.x * (a.y - b.y) - normal.y * (a.x - b.x)) / l;
            if (d > maxDistanceNormal) {
                return ShiftResult::Split;
            }
        }
    }
    return ShiftResult::Ok;
}

PointF unitNormal(PointF direction) {
    return Segment{{}, direction}.normal().unit().p2;
}

ShiftResult shiftCubic(const Cubic& original, Cubic& shifted, double offset, double threshold) {
    const bool same12 =
        fuzzyEqual(original.p1.x, original.p2.x) && fuzzyEqual(original.p1.y, original.p2.y);
    const bool same23 =
        fuzzyEqual(original.p2.x, original.p3.x) && fuzzyEqual(original.p2.y, original.p3.y);
    const bool same34 =
        fuzzyEqual(original.p3.x, original.p4.x) && fuzzyEqual(original.p3.y, original.p4.y);
    std::array<PointF, 4> points{};
    // Each control point's place in points, which skips a point equal to its predecessor. If only
    // p1 and p2 coincide, points holds p1, p3, p4 and map is 0, 0, 1, 2, so they still coincide
    // once shifted.
    std::array<int, 4> map{};
    int count = 0;
    points[0] = original.p1;
    ++count;
    if (!same12) {
        points[static_cast<std::size_t>(count++)] = original.p2;
    }
    map[1] = count - 1;
    if (!same23) {
        points[static_cast<std::size_t>(count++)] = original.p3;
    }
    map[2] = count - 1;
    if (!same34) {
        points[static_cast<std::size_t>(count++)] = original.p4;
    }
    map[3] = count - 1;
    if (count == 1) {
        return ShiftResult::Discard;
    }

    std::array<PointF, 4> moved{};
    const Segment first{{}, points[1] - points[0]};
    if (first.length() == 0) {
        return ShiftResult::Discard;
    }
    PointF previousNormal = unitNormal(points[1] - points[0]);
    moved[0] = points[0] + offset * previousNormal;
    for (int i = 1; i < count - 1; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const PointF nextNormal = unitNormal(points[at + 1] - points[at]);
        const PointF sum = previousNormal + nextNormal;
        const double r = 1.0 + previousNormal.x * nextNormal.x + previousNormal.y * nextNormal.y;
        // Dividing by r puts the corner at the offset from both edges: unit normals (0, -1) and
        // (1, 0) give r = 1, so offset 2 moves it by (2, -2). Where an edge doubles back r nears
        // zero, and the previous normal is used alone.
        moved[at] =
            fuzzyNull(r) ? points[at] + offset * previousNormal : points[at] + (offset / r) * sum;
        previousNormal = nextNormal;
    }
    moved[static_cast<std::size_t>(count - 1)] =
        points[static_cast<std::size_t>(count - 1)] + offset * previousNormal;
    shifted = {moved[static_cast<std::size_t>(map[0])], moved[static_cast<std::size_t>(map[1])],
               moved[static_cast<std::size_t>(map[2])], moved[static_cast<std::size_t>(map[3])]};
    // Two distinct points both move by the same vector, so that copy needs no check.
    if (count > 2) {
        return checkShift(original, shifted, offset, threshold);
    }
    return ShiftResult::Ok;
}

} // namespace

std::vector<Cubic> shiftedCurves(const Cubic& curve, double offset, float threshold) {
    constexpr int MaxSegments = 16 - 1;
    std::vector<Cubic> result;
    const Cubic& c = curve;
    if (fuzzyEqual(c.p1.x, c.p2.x) && fuzzyEqual(c.p1.x, c.p3.x) && fuzzyEqual(c.p1.x, c.p4.x) &&
        fuzzyEqual(c.p1.y, c.p2.y) && fuzzyEqual(c.p1.y, c.p3.y) && fuzzyEqual(c.p1.y, c.p4.y)) {
        return result;
    }
    std::array<Cubic, 10> stack{};
    int top = 0;
    bool gaveUp = false;
    for (;;) {
        stack[0] = curve;
        top = 0;
        result.clear();
        bool redo = false;
        while (top >= 0) {
            const int depth = top + 1;
            // Size plus depth grows by at most one a round, so the equality cannot be jumped over.
            // The depth limit keeps at + 1 inside the stack.
            if (depth == 10 || static_cast<int>(result.size()) == MaxSegments - depth) {
                // Starting from 0.25, the fifth restart runs at about 1.9 and the next rise, to
                // 2.85, gives up.
                threshold *= 1.5f;
                if (threshold > 2.0f) {
                    gaveUp = true;
                } else {
                    redo = true;
                }
                break;
            }
            const auto at = static_cast<std::size_t>(top);
            Cubic shifted{};
            const ShiftResult res = shiftCubic(stack[at], shifted, offset, threshold);
            if (res == ShiftResult::Discard) {
                --top;
            } else if (res == ShiftResult::Ok) {
                result.push_back(shifted);
                --top;
            } else {
                const auto [first, second] = stack[at].split();
                // The first half goes on top, so the chain keeps the curve's direction.
                stack[at] = second;
                stack[at + 1] = first;
                ++top;
            }
        }
        if (!redo) {
            break;
        }
    }
    if (gaveUp) {
        // Split is accepted here too: shiftCubic has filled shifted before checking it.
        while (top >= 0) {
            Cubic shifted{};
            const ShiftResult res =
                shiftCubic(stack[static_cast<std::size_t>(top)], shifted, offset, threshold);
            if (res == ShiftResult::Ok || res == ShiftResult::Split) {
                result.push_back(shifted);
            }
            --top;
        }
    }
    return result;
}

} // namespace render::raster
