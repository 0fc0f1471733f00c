#pragma once

#include "path_step.h"

#include <vector>

// The other ellipses (a wide pen, or a box with no width or no height) are paths to Qt: four
// cubic quarters through the box's sides, from its right end down round the bottom. The brush
// fills them and the pen is stroked along them as along any other path, so their pixels follow
// from where Qt puts these curves.

namespace render::raster {

// The path in canvas coordinates.
std::vector<PathStep> ellipsePath(int left, int top, int width, int height);

} // namespace render::raster
