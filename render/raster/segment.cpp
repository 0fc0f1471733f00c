#include "segment.h"

#include <numbers>

// In QLineF's order of operations, so that angles and crossings come out as Qt's to the last bit:
// they decide between a mitre, a cut corner and a turn through the corner point.

namespace render::raster {

Segment Segment::unit() const {
    const double len = std::hypot(dx(), dy());
    return {p1, {p1.x + dx() / len, p1.y + dy() / len}};
}

void Segment::setLength(double len) {
    const double old = length();
    if (old > 0) {
        p2 = {p1.x + len * (dx() / old), p1.y + len * (dy() / old)};
    }
}

double Segment::angle() const {
    const double theta = std::atan2(-dy(), dx()) * (180 / std::numbers::pi);
    const double normalized = theta < 0 ? theta + 360 : theta;
    return fuzzyEqual(normalized, 360) ? 0 : normalized;
}

double Segment::angleTo(const Segment& other) const {
    if (isNull() || other.isNull()) {
        return 0;
    }
    const double delta = other.angle() - angle();
    const double normalized = delta < 0 ? delta + 360 : delta;
    return fuzzyEqual(delta, 360) ? 0 : normalized;
}

Segment::Crossing Segment::crossing(const Segment& other, PointF* at) const {
    const PointF a = p2 - p1;
    const PointF b = other.p1 - other.p2;
    const PointF c = p1 - other.p1;
    const double denominator = a.y * b.x - a.x * b.y;
    if (denominator == 0 || !std::isfinite(denominator)) {
        return Crossing::None;
    }
    const double reciprocal = 1 / denominator;
    const double na = (b.y * c.x - b.x * c.y) * reciprocal;
    *at = p1 + na * a;
    if (na < 0 || na > 1) {
        return Crossing::Unbounded;
    }
    const double nb = (a.x * c.y - a.y * c.x) * reciprocal;
    if (nb < 0 || nb > 1) {
        return Crossing::Unbounded;
    }
    return Crossing::Bounded;
}

} // namespace render::raster
