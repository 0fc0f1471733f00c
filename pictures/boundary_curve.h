#pragma once

#include "drawing/image.h"

namespace pictures::chart {

// The boundary between the ohmic region and the saturation region: a 1-px green line from the
// centre of the axes' crossing up to its top pixel between the two region titles, ever steeper.
// Drawn last, so that it crosses the axes and the curves in green.
void drawBoundaryCurve(drawing::Image& image);

} // namespace pictures::chart
