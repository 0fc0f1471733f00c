#pragma once

#include "integer_math.h"
#include "target.h"

namespace render::raster {

// Sets the pixels of the digital line from pixel a up to, but not including, pixel b: one pixel
// per step along the line's main direction (across when it runs more across than down, down
// otherwise), the one whose centre lies nearest to the line through the centres of a and b, the
// upper or left one of two equally near. A pen `width` pixels wide (at least 1) widens each pixel
// across the main direction, to width rows or columns starting width / 2 above or left of it.
// Ends within Reach.
void drawLine(const Target& target, Vertex a, Vertex b, std::int64_t width, drawing::Color color);

} // namespace render::raster
