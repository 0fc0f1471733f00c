#pragma once

#include "drawing/color.h"
#include "fixed_point.h"
#include "path_step.h"
#include "pictures/image.h"
#include "point_f.h"
#include "surface.h"

#include <vector>

// Polygons and ellipses outlined with a pen wider than one pixel, as Qt draws them: the outline is
// stroked to a path (a solid pen with mitred joins) and that path is filled nonzero, so the pen's
// pixels are the ones Qt's fill of that path covers.

namespace render::raster {

// The stroked outline in 26.6 frame coordinates, to be filled nonzero. path: closed, in canvas
// coordinates; origin: the frame point of the canvas's (0, 0).
std::vector<std::vector<Point26>> strokedContours(PointF origin, const pictures::Image& frame,
                                                  const std::vector<PathStep>& path, double width);

// path: closed, in canvas coordinates; origin: the frame point of the canvas's (0, 0).
void strokeWide(const Surface& surface, PointF origin, const std::vector<PathStep>& path,
                double width, drawing::Color color);

} // namespace render::raster
