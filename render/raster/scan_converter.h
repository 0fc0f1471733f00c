#pragma once

#include "drawing/color.h"
#include "fixed_point.h"
#include "render/rect.h"
#include "span.h"
#include "surface.h"

#include <vector>

// Filling as Qt's aliased raster engine fills: the brush of polygons and ellipses, and the outline
// that a wide pen strokes. Every filled pixel of the pictures goes through here, so it samples and
// rounds the way Qt's scan converter does.

namespace render::raster {

enum class FillRule { OddEven, NonZero };

// The pixels that contours, each ending where it starts, cover inside the clip, appended row by
// row from the top. Spans may reach past the clip's sides; painting cuts them.
void scanContours(const Rect& clip, const std::vector<std::vector<Point26>>& polygons,
                  FillRule rule, Spans& covered);

// Contours, each ending where it starts, filled in one pass.
void fillContours(const Surface& surface, const std::vector<std::vector<Point26>>& polygons,
                  FillRule rule, drawing::Color color);

} // namespace render::raster
