#pragma once

#include "chart_geometry.h"
#include "image.h"

#include <vector>

namespace pictures::chart {

// The boundary between the ohmic region and the saturation region: a 1-px line from the centre
// of the axes' crossing up to its top pixel between the two region titles, ever steeper. Its
// pixels in drawing order, each an 8-neighbour of the one before.
std::vector<Pixel> boundaryCurvePixels();

// Drawn last, so that it crosses the axes and the curves in green.
void drawBoundaryCurve(Image& image);

} // namespace pictures::chart
