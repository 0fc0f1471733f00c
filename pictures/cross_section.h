#pragma once

#include "drawing/image.h"

namespace pictures {

inline constexpr int CrossSectionWidth = 230;
inline constexpr int CrossSectionHeight = 332;

// The picture's own colours besides white, black and the greys of the smoothed "mA".
inline constexpr drawing::Color SubstrateGreen{83, 172, 146};
// The same yellow as the channel that the channel view paints, so an open channel reads as one
// N-type path from source to drain.
inline constexpr drawing::Color Yellow{255, 255, 0};
inline constexpr drawing::Color Silver{192, 192, 192};

// The left backdrop: the transistor's cross-section (P substrate, N source and drain, gate oxide,
// gate) wired to the drain-source battery, the gate-source battery and the milliammeter. The
// channel view and the needle box are laid over it, so its pixels stand in register with them.
drawing::Image crossSection();

} // namespace pictures
