#pragma once

#include "drawing/image.h"

namespace pictures::chart {

// The five characteristic curves, +2 V at the top down to -3 V, each a black 2-px line: a
// straight rise from the inner corner of the axes, a rounded knee and a level part to x 422.
void drawCharacteristicCurves(drawing::Image& image);

} // namespace pictures::chart
