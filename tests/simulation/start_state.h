#pragma once

#include "simulation/form_create.h"
#include "simulation/model_state.h"

namespace testsupport {

// The model as a fresh program start leaves it: a generator at state 0 and the 83 x 28 channel
// view.
inline simulation::ModelState createdAtStart() {
    simulation::ModelState state;
    simulation::RuntimeRandom random;
    simulation::createModelState(state, random, 83, 28);
    return state;
}

} // namespace testsupport
