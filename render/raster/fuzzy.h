#pragma once

#include "point_f.h"

#include <algorithm>
#include <cmath>

// Qt's tolerant comparisons of reals (qFuzzyCompare, qFuzzyIsNull and the point comparison built
// on them). The wide stroker and the path outline decide with these whether two points coincide,
// so that they drop, join and close exactly the edges Qt does.

namespace render::raster {

inline bool fuzzyEqual(double a, double b) {
    return std::abs(a - b) * 1000000000000. <= std::min(std::abs(a), std::abs(b));
}

inline bool fuzzyNull(double d) {
    return std::abs(d) <= 0.000000000001;
}

inline bool fuzzySamePoint(PointF a, PointF b) {
    const auto same = [](double u, double v) {
        return (u == 0 || v == 0) ? fuzzyNull(u - v) : fuzzyEqual(u, v);
    };
    return same(a.x, b.x) && same(a.y, b.y);
}

} // namespace render::raster
