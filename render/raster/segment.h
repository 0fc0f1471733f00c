#pragma once

#include "fuzzy.h"
#include "point_f.h"

#include <cmath>

// A directed line segment with the measures Qt's QLineF gives its stroker: length, normal, angle
// and where it crosses another. The wide stroker lays its edges and mitres with these, so they
// compute as QLineF computes.

namespace render::raster {

// A directed segment with the operations the stroker measures and moves it by.
struct Segment {
    PointF p1;
    PointF p2;

    double dx() const { return p2.x - p1.x; }
    double dy() const { return p2.y - p1.y; }
    double length() const { return std::hypot(dx(), dy()); }
    bool isNull() const { return fuzzyEqual(p1.x, p2.x) && fuzzyEqual(p1.y, p2.y); }
    Segment normal() const { return {p1, p1 + PointF{dy(), -dx()}}; }
    Segment unit() const;
    void setLength(double len);
    void translate(PointF by) {
        p1 = p1 + by;
        p2 = p2 + by;
    }
    // Degrees counter-clockwise from the x axis (y pointing up), in [0, 360).
    double angle() const;
    double angleTo(const Segment& other) const;

    enum class Crossing { None, Bounded, Unbounded };
    Crossing crossing(const Segment& other, PointF* at) const;
};

} // namespace render::raster
