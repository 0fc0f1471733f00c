#include "form_create.h"

#include "operating_points.h"

namespace simulation {

void createModelState(ModelState& state, RuntimeRandom& random, int channelViewWidth,
                      int channelViewHeight) {
    for (int i = 0; i < ElectronCount; ++i) {
        // X is drawn before Y: the order decides where each electron starts.
        const std::int32_t x = random.next(channelViewWidth - 3);
        const std::int32_t y = random.next(channelViewHeight - 3);
        state.Electrons[i] = Point{x, y};
        state.ElectronBaseY[i] = y;
    }
    fillOperatingPoints(state.OperatingPoints);
}

} // namespace simulation
