#pragma once

#include "cubic.h"

#include <vector>

// A curve's copy half a pen's width to its side, as Qt's stroker makes it: no exact offset curve
// exists, so Qt approximates one with a chain of shifted cubics, and a wide pen's ellipse has
// exactly the outline that chain gives.

namespace render::raster {

// The chain of shifted curves that follows a cubic at the given offset (at most 16 of them).
std::vector<Cubic> shiftedCurves(const Cubic& curve, double offset, float threshold);

} // namespace render::raster
