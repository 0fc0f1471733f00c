#pragma once

#include "drawing/image.h"

#include <array>
#include <cstdint>
#include <vector>

namespace icon {

// The hicolor theme's usual sizes, in pixels, at which the icon is installed.
inline constexpr std::array<int, 8> InstalledSizes{16, 22, 24, 32, 48, 64, 128, 256};

// Below 16 px the channel has no room for its electrons.
inline constexpr int MinSize = 16;
inline constexpr int MaxSize = 512;

inline constexpr std::uint8_t Opaque = 255;
inline constexpr std::uint8_t Clear = 0;

// The icon's pixels and how opaque each is: the drawing is opaque, the square around it clear, so
// that the icon stands on whatever the desktop puts beneath it. Clear pixels are white.
struct Icon {
    drawing::Image colours{0, 0};
    std::vector<std::uint8_t> alpha; // row by row, Opaque or Clear

    std::uint8_t alphaAt(int x, int y) const {
        return alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(colours.width()) +
                     static_cast<std::size_t>(x)];
    }
};

// The program's icon, size x size pixels: the transistor's cross-section in the display's own
// colours, with its source, gate and drain leads, an open channel that narrows towards the drain
// and electrons drifting in it. Every straight edge lies on whole pixels at every size; only the
// channel's slanted edge is smoothed. Throws std::invalid_argument outside MinSize..MaxSize.
Icon drawIcon(int size);

} // namespace icon
