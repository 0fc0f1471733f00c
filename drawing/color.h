#pragma once

#include <cstdint>

namespace drawing {

// Whether a pixel is four bytes, R, G, B and an opaque alpha, as a canvas holds it (the web
// edition, MOSFET_CANVAS_PIXELS in CMake), or three.
#if defined(MOSFET_CANVAS_PIXELS)
inline constexpr bool CanvasPixels = true;
#else
inline constexpr bool CanvasPixels = false;
#endif

// One 24-bit colour, as the pictures store it, the canvas draws with it and the panel's frame
// holds it. With canvas pixels it carries a fourth byte, always opaque, so that the panel's frame
// is the canvas's pixels byte for byte; every colour made from its three parts has it.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
#if defined(MOSFET_CANVAS_PIXELS)
    // Never anything else: no colour is see-through.
    std::uint8_t alpha = 255;
#endif

    friend bool operator==(const Color&, const Color&) = default;
};

static_assert(sizeof(Color) == (CanvasPixels ? 4 : 3));

inline constexpr Color White{255, 255, 255};
inline constexpr Color Black{0, 0, 0};

constexpr Color grey(std::uint8_t level) {
    return Color{level, level, level};
}

} // namespace drawing
