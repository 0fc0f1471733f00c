#pragma once

#include <cstdint>

namespace simulation {

// A pixel position relative to the top-left corner of one drawing surface or picture;
// X grows to the right, Y downwards.
struct Point {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

} // namespace simulation
