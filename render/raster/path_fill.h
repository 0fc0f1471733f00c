#pragma once

#include "drawing/color.h"
#include "fixed_point.h"
#include "path_step.h"
#include "pictures/image.h"
#include "point_f.h"
#include "scan_converter.h"
#include "surface.h"

#include <vector>

// Filling a path of lines and curves, as Qt fills the brush of a path-drawn ellipse: the curves
// are cut into chords first, then the contours scan converted.

namespace render::raster {

// The contours that Qt's scan converter gets for the path, in 26.6 frame coordinates. path: in
// canvas coordinates; origin: the frame point of the canvas's (0, 0).
std::vector<std::vector<Point26>> pathContours(PointF origin, const pictures::Image& frame,
                                               const std::vector<PathStep>& path);

// path: in canvas coordinates; origin: the frame point of the canvas's (0, 0).
void fillPath(const Surface& surface, PointF origin, const std::vector<PathStep>& path,
              FillRule rule, drawing::Color color);

} // namespace render::raster
