#include "scan_converter.h"

#include <algorithm>
#include <cstdint>
#include <utility>

// Qt's aliased scan converter. Each row is sampled along the line through its pixel centres. An
// edge counts on the rows whose centre lies in [top, bottom) of it; its crossing there, plus half
// a pixel, is held in 16.16 fixed point, stepped from row to row by a truncated slope and cut to a
// whole column, so that a pixel counts as inside when its centre lies right of the left crossing
// and not right of the right one. Edges beyond the left or right side of the clip rectangle are
// moved onto that side, row by row as Qt moves them, which decides the odd rounding case as Qt
// decides it.

namespace render::raster {

namespace {

class ScanConverter {
public:
    // minY, maxY: the 26.6 extremes of the outline's points.
    ScanConverter(const Rect& clip, std::int64_t minY, std::int64_t maxY)
        : top_(std::max<std::int64_t>(clip.y, (minY + 32) >> 6)),
          bottom_(std::min<std::int64_t>(clip.bottom() - 1, (maxY - 32) >> 6)),
          leftFP_(std::int64_t{clip.x} * One16), rightFP_(std::int64_t{clip.right()} * One16) {}

    bool empty() const { return top_ > bottom_; }

    void addLine(Point26 a, Point26 b) {
        int winding = 1;
        if (a.y > b.y) {
            std::swap(a, b);
            winding = -1;
        }
        std::int64_t rowTop = std::max(top_, (a.y + 32) >> 6);
        std::int64_t rowBottom = std::min(bottom_, (b.y - 32) >> 6);
        if (rowTop > rowBottom) {
            return;
        }
        const std::int64_t startFP = One16 / 2 + a.x * 1024;
        if (a.x == b.x) {
            edges_.push_back(
                {std::clamp(startFP, leftFP_, rightFP_), 0, rowTop, rowBottom, winding});
            return;
        }
        const double slope = static_cast<double>(b.x - a.x) / static_cast<double>(b.y - a.y);
        const auto slopeFP = static_cast<std::int64_t>(slope * 65536.0);
        std::int64_t xFP = startFP + ((slopeFP * (rowTop * One16 + One16 / 2 - a.y * 1024)) >> 16);
        if (pushOntoSide(xFP, rowTop, rowBottom, slopeFP, leftFP_, winding) ||
            pushOntoSide(xFP, rowTop, rowBottom, slopeFP, rightFP_, winding)) {
            return;
        }
        edges_.push_back({xFP, slopeFP, rowTop, rowBottom, winding});
    }

    void scan(FillRule rule, Spans& covered) const {
        if (edges_.empty()) {
            return;
        }
        const int mask = rule == FillRule::NonZero ? ~0 : 1;
        std::int64_t firstRow = edges_.front().top;
        for (const Edge& edge : edges_) {
            firstRow = std::min(firstRow, edge.top);
        }
        std::vector<std::pair<std::int64_t, int>> crossings;
        for (std::int64_t row = firstRow; row <= bottom_; ++row) {
            crossings.clear();
            for (const Edge& edge : edges_) {
                if (row >= edge.top && row <= edge.bottom) {
                    const std::int64_t x = edge.x + (row - edge.top) * edge.step;
                    crossings.emplace_back(x >> 16, edge.winding);
                }
            }
            std::sort(crossings.begin(), crossings.end(),
                      [](const auto& l, const auto& r) { return l.first < r.first; });
            std::int64_t x = 0;
            int winding = 0;
            for (const auto& [column, turn] : crossings) {
                if ((winding & mask) != 0 && x < column) {
                    covered.push_back(
                        {static_cast<int>(row), static_cast<int>(x), static_cast<int>(column)});
                }
                x = column;
                winding += turn;
            }
        }
    }

private:
    struct Edge {
        std::int64_t x;    // 16.16 crossing plus half a pixel, on row top
        std::int64_t step; // per row
        std::int64_t top;
        std::int64_t bottom; // included
        int winding;
    };

    // The part of an edge beyond one side of the clip rectangle becomes a vertical edge on that
    // side; true when nothing of the edge is left to add.
    bool pushOntoSide(std::int64_t& xFP, std::int64_t& rowTop, std::int64_t& rowBottom,
                      std::int64_t slopeFP, std::int64_t sideFP, int winding) {
        const bool right = sideFP == rightFP_;
        if (xFP == sideFP) {
            if ((slopeFP > 0) != right) {
                return false;
            }
            edges_.push_back({sideFP, 0, rowTop, rowBottom, winding});
            return true;
        }
        const std::int64_t lastFP = xFP + slopeFP * (rowBottom - rowTop);
        if (lastFP == sideFP) {
            if ((slopeFP < 0) != right) {
                return false;
            }
            edges_.push_back({sideFP, 0, rowTop, rowBottom, winding});
            return true;
        }
        if ((lastFP < sideFP) != (xFP < sideFP)) {
            const auto rows = static_cast<std::int64_t>(static_cast<double>(sideFP - xFP) /
                                                        (static_cast<double>(slopeFP) / 65536.0));
            if ((xFP < sideFP) != right) {
                const std::int64_t height = (rows + 1) >> 16;
                const std::int64_t middle = rowTop + height;
                edges_.push_back({sideFP, 0, rowTop, middle, winding});
                if (middle == rowBottom) {
                    return true;
                }
                xFP += slopeFP * (height + 1);
                rowTop = middle + 1;
            } else {
                const std::int64_t middle = rowTop + (rows >> 16);
                if (middle != rowBottom) {
                    edges_.push_back({sideFP, 0, middle + 1, rowBottom, winding});
                    rowBottom = middle;
                }
            }
            return false;
        }
        if ((xFP < sideFP) != right) {
            edges_.push_back({sideFP, 0, rowTop, rowBottom, winding});
            return true;
        }
        return false;
    }

    std::int64_t top_;
    std::int64_t bottom_;
    std::int64_t leftFP_;
    std::int64_t rightFP_;
    std::vector<Edge> edges_;
};

// The rows an outline spans.
std::pair<std::int64_t, std::int64_t> verticalExtent(const std::vector<Point26>& points) {
    std::int64_t minY = points.front().y;
    std::int64_t maxY = points.front().y;
    for (const Point26& p : points) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minY, maxY};
}

} // namespace

void scanContours(const Rect& clip, const std::vector<std::vector<Point26>>& polygons,
                  FillRule rule, Spans& covered) {
    std::vector<Point26> all;
    for (const auto& polygon : polygons) {
        all.insert(all.end(), polygon.begin(), polygon.end());
    }
    if (all.size() < 3) {
        return;
    }
    const auto [minY, maxY] = verticalExtent(all);
    ScanConverter converter(clip, minY, maxY);
    if (converter.empty()) {
        return;
    }
    for (const auto& polygon : polygons) {
        for (std::size_t i = 0; i + 1 < polygon.size(); ++i) {
            converter.addLine(polygon[i], polygon[i + 1]);
        }
    }
    converter.scan(rule, covered);
}

void fillContours(const Surface& surface, const std::vector<std::vector<Point26>>& polygons,
                  FillRule rule, drawing::Color color) {
    Spans covered;
    scanContours(surface.clip(), polygons, rule, covered);
    surface.spans(covered, color);
}

} // namespace render::raster
