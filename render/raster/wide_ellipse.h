#pragma once

#include "render/rect.h"
#include "simulation/point.h"
#include "span.h"
#include "surface.h"

// An ellipse with a pen wider than one pixel, as Qt draws it: the brush fills the ellipse's path
// odd-even, then the pen's stroked outline is filled nonzero over it. Neither fill reads the frame,
// so both are rasterised to spans first and laid afterwards, and the spans can be laid again.

namespace render::raster {

struct WideEllipse {
    Spans brush;
    Spans pen;
};

// box: in canvas coordinates, width or height may be 0; origin: the frame point of the canvas's
// (0, 0). Besides these, the spans depend on the surface's clip and the frame's size alone.
WideEllipse wideEllipse(const Surface& surface, simulation::Point origin, Rect box, int penWidth);

} // namespace render::raster
