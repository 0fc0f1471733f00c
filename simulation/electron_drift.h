#pragma once

#include "model_state.h"

#include <cstdint>

namespace simulation {

// One tick of the animation: every electron, in index order, moves two columns towards the drain
// and takes the row that its entry row gives at the new column; past column 82 it enters again at
// the source end, on its entry row. channelOpen is the value the channel view's last paint left.
void driftElectrons(ModelState& state, int U, int P, std::int32_t channelOpen);

// The row at column X of an electron that entered on row B, in the channel whose edge is s rows
// deep at the source end and falls by k rows: B x (1 - X x k / (60 x s)), worked out in the order
// (X x k) / 60, x B, / s, B minus that, each step rounded to extended precision, and the
// result rounded to the nearest row with halves to even. s must not be 0.
std::int32_t driftRow(int X, int B, int k, int s);

} // namespace simulation
