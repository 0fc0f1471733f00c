#pragma once

#include "integer_math.h"
#include "target.h"

#include <span>

namespace render::raster {

// Draws the outline of the closed polygon through the vertices with a pen `width` pixels wide
// (at least 1): along each edge the line from vertex to vertex (digital_line.h), and at each end
// of an edge the vertex's pixel widened to a width x width square, from width / 2 above and left
// of it. An edge from a vertex to itself draws nothing. The outline is the same whichever way
// round the vertices run; with a one-pixel pen it is the closed chain of lines, each vertex's
// pixel set once. Vertices within Reach.
void strokePolygon(const Target& target, std::span<const Vertex> vertices, std::int64_t width,
                   drawing::Color color);

} // namespace render::raster
