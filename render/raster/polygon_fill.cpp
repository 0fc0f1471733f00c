#include "polygon_fill.h"

#include "small_buffer.h"

#include <algorithm>

namespace render::raster {

namespace {

// Where an edge from lo to hi (lo.y < hi.y) crosses the rows it counts in, [lo.y, hi.y), as the
// first column at or right of the crossing: at row y the crossing lies at x = lo.x + (y - lo.y)
// (hi.x - lo.x) / (hi.y - lo.y), so the column is ceil((lo.x rise + (y - lo.y) run) / rise). A
// corner exactly on the crossing is inside where the edge opens a run and outside where it closes
// one, so a run is [first, second) and two polygons on either side of an edge share no pixel
// along it. The quotient is kept rounded down with its remainder, and each row adds the run's own
// quotient and remainder: only the edge's first row and the run divide.
class EdgeWalk {
public:
    EdgeWalk() = default;
    EdgeWalk(Vertex lo, Vertex hi, std::int64_t firstRow)
        : rise_(hi.y - lo.y), firstRow_(firstRow), pastRow_(hi.y) {
        const std::int64_t run = hi.x - lo.x;
        stepQuotient_ = floorDiv(run, rise_);
        stepRemainder_ = run - stepQuotient_ * rise_;
        const std::int64_t numerator = lo.x * rise_ + (firstRow - lo.y) * run;
        quotient_ = floorDiv(numerator, rise_);
        remainder_ = numerator - quotient_ * rise_;
    }
    // Rows come in order, each once; the walk starts at its first row.
    bool countsIn(std::int64_t row) const { return row >= firstRow_ && row < pastRow_; }
    std::int64_t column() const { return remainder_ != 0 ? quotient_ + 1 : quotient_; }
    void next() {
        quotient_ += stepQuotient_;
        remainder_ += stepRemainder_;
        if (remainder_ >= rise_) {
            remainder_ -= rise_;
            ++quotient_;
        }
    }

private:
    std::int64_t rise_ = 1;
    std::int64_t firstRow_ = 0;
    std::int64_t pastRow_ = 0;
    std::int64_t stepQuotient_ = 0;
    std::int64_t stepRemainder_ = 0;
    std::int64_t quotient_ = 0;
    std::int64_t remainder_ = 0;
};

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
    if (top >= bottom) {
        return;
    }
    // Every edge that counts in a row drawn, from the first such row on.
    SmallBuffer<EdgeWalk> walks(vertices.size());
    std::size_t edges = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vertex lo = vertices[i];
        Vertex hi = vertices[(i + 1) % vertices.size()];
        if (lo.y > hi.y) {
            std::swap(lo, hi);
        }
        if (lo.y < hi.y && lo.y < bottom && hi.y > top) {
            walks[edges++] = EdgeWalk(lo, hi, std::max(lo.y, top));
        }
    }
    SmallBuffer<std::int64_t> crossings(edges);
    for (std::int64_t y = top; y < bottom; ++y) {
        std::size_t count = 0;
        for (std::size_t e = 0; e < edges; ++e) {
            if (walks[e].countsIn(y)) {
                crossings[count++] = walks[e].column();
                walks[e].next();
            }
        }
        // A row has few crossings (two for any convex polygon): sorted by insertion in place.
        for (std::size_t k = 1; k < count; ++k) {
            for (std::size_t j = k; j > 0 && crossings[j - 1] > crossings[j]; --j) {
                std::swap(crossings[j - 1], crossings[j]);
            }
        }
        for (std::size_t k = 0; k + 1 < count; k += 2) {
            target.row(y, crossings[k], crossings[k + 1], color);
        }
    }
}

} // namespace render::raster
