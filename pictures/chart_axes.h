#pragma once

#include "drawing/image.h"

namespace pictures::chart {

// The two axis bars with their pointed ends, the zero ticks where the bars run on past their
// crossing, the volt ticks and the whole and half mA ticks, all black.
void drawAxes(drawing::Image& image);

} // namespace pictures::chart
