#pragma once

#include "pictures/image.h"

#include <array>

namespace icon {

// The hicolor theme's usual sizes, in pixels, at which the icon is installed.
inline constexpr std::array<int, 8> InstalledSizes{16, 22, 24, 32, 48, 64, 128, 256};

// Below 16 px the channel has no room for its electrons.
inline constexpr int MinSize = 16;
inline constexpr int MaxSize = 512;

// The program's icon, size x size pixels: the transistor's cross-section in the display's own
// colours, with its source, gate and drain leads, an open channel that narrows towards the drain
// and electrons drifting in it. Every straight edge lies on whole pixels at every size; only the
// channel's slanted edge is smoothed. Throws std::invalid_argument outside MinSize..MaxSize.
pictures::Image drawIcon(int size);

} // namespace icon
