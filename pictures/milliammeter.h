#pragma once

#include "drawing/image.h"

namespace pictures::cross_section {

// The milliammeter in the drain lead: the elliptical ring, the scale arc and its ticks. The
// needle is no part of it: the needle box draws that over the dial.
void drawMilliammeter(drawing::Image& image);

} // namespace pictures::cross_section
