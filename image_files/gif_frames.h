#pragma once

#include "pictures/image.h"

namespace image_files {

// The rules an animated GIF of the panel follows wherever it is written, by the snapshot command
// through giflib or by the page through its own encoder, so that both write the same frames.

// The rectangle of a frame that a GIF image block covers.
struct Area {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width == 0 || height == 0; }
};

// The smallest rectangle that holds every pixel in which the two frames differ; empty where none
// does.
Area changedArea(const pictures::Image& before, const pictures::Image& after);

// Whole hundredths of a second nearest to `milliseconds`, halves to the even neighbour. A GIF's
// delays are the steps of this over the running total, so that the rounding never adds up.
long nearestHundredths(long milliseconds);

} // namespace image_files
