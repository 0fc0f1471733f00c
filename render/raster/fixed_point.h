#pragma once

#include <cmath>
#include <cstdint>

// Qt's rasterisers count in fixed point: outlines in 26.6, crossings and slopes in 16.16. Doing
// the same here, with the same rounding into them, is what puts every pixel where Qt put it.

namespace render::raster {

// A point in 26.6 fixed point (1/64 pixel), the unit of Qt's outlines.
struct Point26 {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

inline constexpr std::int64_t One16 = 1 << 16; // 1.0 in 16.16 fixed point

inline std::int64_t to26Dot6(double value) {
    return std::llround(value * 64.0);
}

} // namespace render::raster
