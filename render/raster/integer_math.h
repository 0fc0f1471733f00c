#pragma once

#include <cstdint>

// Every rule decides its pixels with exact integer arithmetic. Points are frame coordinates in
// 64 bits; within Reach of the frame's origin every product a rule forms stays below 2^61.

namespace render::raster {

// A point of a shape, in frame coordinates.
struct Vertex {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

// How far from the frame's origin a shape's points may lie: 2^28 pixels, some 100,000 times the
// panel. A shape with a point farther out is not drawn.
inline constexpr std::int64_t Reach = std::int64_t{1} << 28;

constexpr bool withinReach(Vertex v) {
    return v.x >= -Reach && v.x <= Reach && v.y >= -Reach && v.y <= Reach;
}

// Quotients rounded down and up, for a positive divisor.
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

constexpr std::int64_t ceilDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && a > 0) ? q + 1 : q;
}

} // namespace render::raster
