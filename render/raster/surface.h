#pragma once

#include "drawing/color.h"
#include "pictures/image.h"
#include "render/rect.h"
#include "span.h"

#include <algorithm>

// Where every rasteriser here puts its pixels: the panel's frame, cut to the rectangle being
// redrawn, as Qt's raster engine cuts its spans to the clip, so that a repaint changes nothing
// outside the box's rectangle.

namespace render::raster {

// The part of the frame that a paint may touch, and the pixels that land there.
class Surface {
public:
    Surface(pictures::Image& frame, Rect clip) : frame_(frame), clip_(clip) {}

    pictures::Image& frame() const { return frame_; }
    const Rect& clip() const { return clip_; }

    void plot(int x, int y, drawing::Color color) const {
        if (clip_.contains(x, y)) {
            frame_.set(x, y, color);
        }
    }

    // Columns [left, right) of one row.
    void span(int y, int left, int right, drawing::Color color) const {
        if (y < clip_.y || y >= clip_.bottom()) {
            return;
        }
        left = std::max(left, clip_.x);
        right = std::min(right, clip_.right());
        if (left < right) {
            frame_.fillRect(left, y, right - 1, y, color);
        }
    }

    void spans(const Spans& covered, drawing::Color color) const {
        for (const Span& s : covered) {
            span(s.y, s.left, s.right, color);
        }
    }

private:
    pictures::Image& frame_;
    Rect clip_;
};

} // namespace render::raster
