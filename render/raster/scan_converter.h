#pragma once

#include "drawing/color.h"
#include "fixed_point.h"
#include "surface.h"

#include <vector>

// Filling as Qt's aliased raster engine fills: the brush of polygons and ellipses, and the outline
// that a wide pen strokes. Every filled pixel of the pictures goes through here, so it samples and
// rounds the way Qt's scan converter does.

namespace render::raster {

enum class FillRule { OddEven, NonZero };

// Contours, each ending where it starts, filled in one pass.
void fillContours(const Surface& surface, const std::vector<std::vector<Point26>>& polygons,
                  FillRule rule, drawing::Color color);

} // namespace render::raster
