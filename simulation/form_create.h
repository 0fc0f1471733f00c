#pragma once

#include "model_state.h"
#include "runtime_random.h"

namespace simulation {

// The start of the model, as the window's OnCreate leaves it: every electron at a random place in
// the channel view (channel view width and height less 3 as the bounds), entering at its start
// row; the operating-point table filled.
void createModelState(ModelState& state, RuntimeRandom& random, int channelViewWidth,
                      int channelViewHeight);

} // namespace simulation
