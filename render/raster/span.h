#pragma once

#include <vector>

// What a fill covers, row by row, before any colour is laid. A scan converter that hands back
// spans rather than painting lets a wide pen's ellipse be rasterised once and laid again wherever
// the same call comes back.

namespace render::raster {

// Columns [left, right) of row y.
struct Span {
    int y;
    int left;
    int right;
};

using Spans = std::vector<Span>;

} // namespace render::raster
