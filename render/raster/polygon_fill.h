#pragma once

#include "integer_math.h"
#include "target.h"

#include <span>

namespace render::raster {

// Fills the pixels whose top-left corners lie inside the closed polygon through the vertices, by
// the odd-even rule: the pixels whose centres lie inside the polygon laid through the centres of
// its vertices' pixels, where the outline's lines run. A corner exactly on an edge is inside for
// a left or top edge and outside for a right or bottom one. Vertices within Reach.
void fillPolygon(const Target& target, std::span<const Vertex> vertices, drawing::Color color);

} // namespace render::raster
