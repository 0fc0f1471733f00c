#pragma once

#include "drawing/image.h"

namespace pictures {

struct Pixel {
    int x = 0;
    int y = 0;

    friend bool operator==(const Pixel&, const Pixel&) = default;
};

// A 1-px line with both end pixels, eight-connected: one pixel for each step along the longer
// axis, the other coordinate rounded to the nearest pixel (halves away from the start).
void drawLine(drawing::Image& image, Pixel from, Pixel to, drawing::Color colour);

// A 1-px line with both end pixels, four-connected: every step moves along one axis only, so a
// slanted line comes out 1 to 2 px thick, as a staircase hugging the exact line.
void drawStaircase(drawing::Image& image, Pixel from, Pixel to, drawing::Color colour);

} // namespace pictures
