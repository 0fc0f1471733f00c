#pragma once

#include "canvas.h"
#include "model_state.h"

#include <cstdint>

namespace simulation {

// The channel edge that the electrons are held against, formed with the gate step P itself
// rather than the gate level: s rows deep at the source end, falling by k rows towards the
// drain end. The drift pulls the electrons up with the same pair.
struct ElectronEdge {
    std::int32_t s = 0;
    std::int32_t k = 0;
};

ElectronEdge electronEdge(int U, int P, std::int32_t channelOpen);

// What the channel view's paint leaves in channelOpen: 1 while the channel still reaches the
// drain, 0 once it is pinched off. It depends on the drain step and the gate level alone.
std::int32_t channelOpenAfterPaint(int U, std::int32_t gateLevel);

// Paints the channel between source and drain: the depletion band, the channel, the line on
// row 15 and the electrons that lie inside the channel. On the way it decides whether the
// channel still reaches the drain (channelOpen 1) or is pinched off (0); the band is formed with
// the value that channelOpen holds when the paint begins, everything after with the new one.
// width is the paint box's width.
void paintChannelView(Canvas& canvas, const ModelState& state, int U, int P, std::int32_t gateLevel,
                      std::int32_t& channelOpen, int width);

} // namespace simulation
