#pragma once

#include "drawing/color.h"
#include "path_step.h"
#include "point_f.h"
#include "surface.h"

#include <climits>
#include <cstdint>
#include <vector>

// Outlines with a pen of width 1, as Qt's cosmetic stroker draws them: polygon outlines and thin
// ellipses too large for the midpoint rule. Qt draws these straight into the pixels rather than
// through a fill, with its own rules where two edges meet, so the outline's pixels come from here.

namespace render::raster {

// Draws a pen of width 1 or less (with no transform but a translation), in frame coordinates.
class CosmeticStroker {
public:
    CosmeticStroker(const Surface& surface, drawing::Color color);

    // A path of lines and curves, one subpath from its first move; curves are halved until flat
    // and their chords drawn as edges.
    void path(const std::vector<PathStep>& steps);

    // The outline of a polygon, closed back to its first vertex.
    void closedPolygon(const std::vector<PointF>& points);

private:
    struct Pixel {
        std::int64_t x;
        std::int64_t y;

        friend bool operator==(const Pixel&, const Pixel&) = default;
    };
    static constexpr Pixel NoPixel{INT_MIN, INT_MIN};

    enum Direction {
        NoDirection = 0,
        TopToBottom = 0x1,
        BottomToTop = 0x2,
        LeftToRight = 0x4,
        RightToLeft = 0x8,
        VerticalMask = 0x3,
        HorizontalMask = 0xc
    };

    enum class Join { Keep, DropFirst, AddPixel, Shift };

    // points[3] is the curve's start, points[0] its end.
    void curve(PointF* points, int level);

    // True when the edge lies wholly outside the grown frame.
    bool clipEdge(double& x1, double& y1, double& x2, double& y2);
    bool clippedAway();

    // The last pixel and direction of the closing edge, as edge() would leave them.
    void findLastPixel(PointF from, PointF to);

    // One edge. Returns whether it moved the pen far enough to count (or lay outside the frame).
    bool edge(PointF from, PointF to, int caps);

    // How an edge's first pixel meets the previous edge's last: drawn twice, leaving a gap, or
    // (going on the same way) jumping a row or column.
    Join joinWithPrevious(Pixel first, Direction dir, bool axisAligned) const;

    void plot(std::int64_t x, std::int64_t y) const;

    const Surface& surface_;
    drawing::Color color_;
    double xMin_;
    double xMax_;
    double yMin_;
    double yMax_;
    Pixel lastPixel_ = NoPixel;
    Direction lastDir_ = NoDirection;
    bool lastAxisAligned_ = false;
};

} // namespace render::raster
