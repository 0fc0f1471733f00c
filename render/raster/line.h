#pragma once

#include "drawing/color.h"
#include "simulation/point.h"
#include "surface.h"

// The canvas's line rule, which is not Qt's: QPainter's aliased flat-capped lines leave out the
// last pixel only when they run right or down, so the canvas has always drawn its lines itself,
// with the start pixel in and the end pixel out whichever way they run.

namespace render::raster {

// from, to: in frame coordinates. A pen wider than 1 covers a square of its width around each
// pixel of the line.
void drawLine(const Surface& surface, simulation::Point from, simulation::Point to, int width,
              drawing::Color color);

} // namespace render::raster
