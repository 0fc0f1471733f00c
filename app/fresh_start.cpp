/*
 * Resets the shared globals first, because the TForm1 constructor already uses the generator
 * through FormCreate.
 */
#include "fresh_start.h"

#include "simulation/runtime_random.h"

std::unique_ptr<TForm1> createFreshForm1(pictures::Language language) {
    GateLevel = 0;
    ChannelOpen = 0;
    simulation::runtimeRandom() = simulation::RuntimeRandom{};
    auto form = std::make_unique<TForm1>(language);
    Form1 = form.get();
    return form;
}
