#pragma once

#include <cstdint>

namespace drawing {

// One 24-bit colour, as the pictures store it, the canvas draws with it and the panel's frame
// holds it.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color White{255, 255, 255};
inline constexpr Color Black{0, 0, 0};

constexpr Color grey(std::uint8_t level) {
    return Color{level, level, level};
}

} // namespace drawing
