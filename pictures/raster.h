#pragma once

#include "image.h"

namespace pictures {

struct Pixel {
    int x = 0;
    int y = 0;

    friend bool operator==(const Pixel&, const Pixel&) = default;
};

// A 1-px line with both end pixels, eight-connected: one pixel for each step along the longer
// axis, the other coordinate rounded to the nearest pixel (halves away from the start).
void drawLine(Image& image, Pixel from, Pixel to, Rgb colour);

// A 1-px line with both end pixels, four-connected: every step moves along one axis only, so a
// slanted line comes out 1 to 2 px thick, as a staircase hugging the exact line.
void drawStaircase(Image& image, Pixel from, Pixel to, Rgb colour);

} // namespace pictures
