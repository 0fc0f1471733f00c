#pragma once

#include "drawing/color.h"
#include "point.h"

#include <span>

namespace simulation {

// The drawing's colours beside drawing::White and drawing::Black.
namespace colors {
inline constexpr drawing::Color Red{255, 0, 0};
inline constexpr drawing::Color Yellow{255, 255, 0};
inline constexpr drawing::Color MoneyGreen{192, 220, 192};
} // namespace colors

// The drawing vocabulary of the channel view, the needle and the cross-hair. An implementation
// keeps pen and brush settings from one call to the next (and, on a paint box, from one paint to
// the next); lines leave out their end pixel, polygons are filled odd-even with the brush and
// outlined with the pen, ellipses are filled with the brush inside their bounding box.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void setPenColor(drawing::Color color) = 0;
    virtual void setPenWidth(int width) = 0;
    virtual void setBrushColor(drawing::Color color) = 0;
    virtual void setBrushSolid() = 0;

    virtual void polygon(std::span<const Point> vertices) = 0;
    virtual void moveTo(Point to) = 0;
    virtual void lineTo(Point to) = 0;
    // Bounding box: left and top included, right and bottom excluded.
    virtual void ellipse(int left, int top, int right, int bottom) = 0;
};

} // namespace simulation
