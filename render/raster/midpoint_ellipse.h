#pragma once

#include "drawing/color.h"
#include "render/rect.h"
#include "surface.h"

// Ellipses with a thin pen, as Qt draws them: not as a path but with the midpoint algorithm over
// the integer bounding box, outline and brush together, which gives other pixels than stroking
// the ellipse's curves would.

namespace render::raster {

struct EllipseColors {
    drawing::Color pen;
    drawing::Color brush;
    bool filled;
};

// box: in frame coordinates, neither width nor height zero.
void thinEllipse(const Surface& surface, const Rect& box, const EllipseColors& colors);

} // namespace render::raster
