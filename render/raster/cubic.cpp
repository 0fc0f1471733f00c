#include "cubic.h"

#include <algorithm>

// Each value is computed in the order QBezier computes it, so that it comes out as Qt's to the last
// bit: the check of a shifted curve and the flatness of a chord compare against these values.

namespace render::raster {

PointF Cubic::pointAt(double t) const {
    const double m = 1. - t;
    const auto along = [m, t](double u1, double u2, double u3, double u4) {
        double a = u1 * m + u2 * t;
        double b = u2 * m + u3 * t;
        const double c = u3 * m + u4 * t;
        a = a * m + b * t;
        b = b * m + c * t;
        return a * m + b * t;
    };
    return {along(p1.x, p2.x, p3.x, p4.x), along(p1.y, p2.y, p3.y, p4.y)};
}

PointF Cubic::normalAt(double t) const {
    const double m = 1. - t;
    const double a = m * m;
    const double b = t * m;
    const double c = t * t;
    return {(p2.y - p1.y) * a + (p3.y - p2.y) * b + (p4.y - p3.y) * c,
            -(p2.x - p1.x) * a - (p3.x - p2.x) * b - (p4.x - p3.x) * c};
}

std::pair<Cubic, Cubic> Cubic::split() const {
    const auto mid = [](PointF a, PointF b) { return 0.5 * (a + b); };
    const PointF m12 = mid(p1, p2);
    const PointF m23 = mid(p2, p3);
    const PointF m34 = mid(p3, p4);
    const PointF m123 = mid(m12, m23);
    const PointF m234 = mid(m23, m34);
    const PointF m = mid(m123, m234);
    return {{p1, m12, m123, m}, {m, m234, m34, p4}};
}

std::array<double, 4> Cubic::bounds() const {
    std::array<double, 4> b{p1.x, p1.y, p1.x, p1.y};
    for (const PointF& p : {p2, p3, p4}) {
        b[0] = std::min(b[0], p.x);
        b[1] = std::min(b[1], p.y);
        b[2] = std::max(b[2], p.x);
        b[3] = std::max(b[3], p.y);
    }
    return b;
}

Segment Cubic::startTangent() const {
    Segment tangent{p1, p2};
    if (tangent.isNull()) {
        tangent = {p1, p3};
    }
    if (tangent.isNull()) {
        tangent = {p1, p4};
    }
    return tangent;
}

} // namespace render::raster
