#pragma once

#include "canvas.h"
#include "model_state.h"

#include <cstdint>

namespace simulation {

// Where the milliammeter's needle points for an operating point on the given chart row: from
// (0, 23) at no current up to (20, 15) at row 150 and down to (40, 23) at full scale.
Point needleTip(std::int32_t chartRow);

// The needle from its pivot at the bottom of the meter box to the tip for OperatingPoints[P][U].
void paintNeedle(Canvas& canvas, const ModelState& state, int U, int P);

// The cross-hair on the chart through OperatingPoints[P][U]: up from the voltage axis and right
// from the current axis, each stroke 5 pixels past the point.
void paintCrossHair(Canvas& canvas, const ModelState& state, int U, int P);

} // namespace simulation
