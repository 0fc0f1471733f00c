#pragma once

#include "point_f.h"

// A path as Qt's painter path holds it, element by element: the ellipse's quarters and the
// polygon's edges reach the strokers in this form.

namespace render::raster {

// One element of a path: a move, a line or a cubic (c1, c2, end).
struct PathStep {
    enum class Kind { Move, Line, Curve } kind;
    PointF c1;
    PointF c2;
    PointF end;
};

} // namespace render::raster
