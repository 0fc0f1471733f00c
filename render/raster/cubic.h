#pragma once

#include "point_f.h"
#include "segment.h"

#include <array>
#include <utility>

// A cubic Bézier curve with the operations Qt's QBezier gives the stroker and the outline mapper:
// a point and a normal along it, halving, bounds and the tangent at its start. The ellipse's
// quarters are such curves, and their wide outline and their chords follow from these.

namespace render::raster {

struct Cubic {
    PointF p1;
    PointF p2;
    PointF p3;
    PointF p4;

    PointF pointAt(double t) const;
    PointF normalAt(double t) const;
    std::pair<Cubic, Cubic> split() const;
    // left, top, right, bottom
    std::array<double, 4> bounds() const;
    Segment startTangent() const;
};

} // namespace render::raster
