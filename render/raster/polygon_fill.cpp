#include "polygon_fill.h"

#include <algorithm>
#include <vector>

namespace render::raster {

namespace {

// Where an edge crosses row y, as the first column at or right of the crossing. With the edge
// from lo to hi (lo.y <= y < hi.y) the crossing lies at x = lo.x + (y - lo.y)(hi.x - lo.x) /
// (hi.y - lo.y). A corner exactly on the crossing is inside where the edge opens a run and outside
// where it closes one, so a run is [first, second) and two polygons on either side of an edge
// share no pixel along it.
std::int64_t crossingColumn(Vertex lo, Vertex hi, std::int64_t y) {
    const std::int64_t rise = hi.y - lo.y;
    return ceilDiv(lo.x * rise + (y - lo.y) * (hi.x - lo.x), rise);
}

} // namespace

void fillPolygon(const Target& target, std::span<const Vertex> vertices, drawing::Color color) {
    if (vertices.size() < 3) {
        return;
    }
    const auto [lowest, highest] = std::minmax_element(
        vertices.begin(), vertices.end(), [](Vertex a, Vertex b) { return a.y < b.y; });
    // An edge counts in the rows [upper end, lower end): a corner on an upper end is inside, one
    // on a lower end outside, as for top and bottom edges. A level edge counts in none.
    const std::int64_t top = std::max<std::int64_t>(lowest->y, target.clip().y);
    const std::int64_t bottom = std::min<std::int64_t>(highest->y, target.clip().bottom());

    std::vector<std::int64_t> crossings;
    crossings.reserve(vertices.size());
    for (std::int64_t y = top; y < bottom; ++y) {
        crossings.clear();
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            Vertex lo = vertices[i];
            Vertex hi = vertices[(i + 1) % vertices.size()];
            if (lo.y > hi.y) {
                std::swap(lo, hi);
            }
            if (lo.y <= y && y < hi.y) {
                crossings.push_back(crossingColumn(lo, hi, y));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            target.row(y, crossings[k], crossings[k + 1], color);
        }
    }
}

} // namespace render::raster
