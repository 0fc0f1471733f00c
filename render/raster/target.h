#pragma once

#include "drawing/color.h"
#include "drawing/image.h"
#include "render/rect.h"

#include <algorithm>
#include <cstdint>

// Where the drawing rules put their pixels: the panel's frame, cut to the rectangle being redrawn.
// Rules hand over whole runs of pixels in 64-bit coordinates that may lie anywhere; only the part
// inside the clip is ever touched, so no rule has to clip for itself to stay inside the frame.

namespace render::raster {

class Target {
public:
    // clip is cut to the frame as well.
    Target(drawing::Image& frame, const Rect& clip)
        : frame_(frame), clip_(intersected(clip, Rect{0, 0, frame.width(), frame.height()})) {}

    const Rect& clip() const { return clip_; }

    // Columns [left, right) of row y.
    void row(std::int64_t y, std::int64_t left, std::int64_t right, drawing::Color color) const {
        if (y < clip_.y || y >= clip_.bottom()) {
            return;
        }
        left = std::max<std::int64_t>(left, clip_.x);
        right = std::min<std::int64_t>(right, clip_.right());
        if (left < right) {
            drawing::Color* pixels = frame_.row(static_cast<int>(y));
            // Short runs, the most, fill quickest in place.
            if (right - left < drawing::LongFill) {
                std::fill(pixels + left, pixels + right, color);
            } else {
                drawing::fillPixels(pixels + left, pixels + right, color);
            }
        }
    }

    // Rows [top, bottom) of column x.
    void column(std::int64_t x, std::int64_t top, std::int64_t bottom, drawing::Color color) const {
        if (x < clip_.x || x >= clip_.right()) {
            return;
        }
        top = std::max<std::int64_t>(top, clip_.y);
        bottom = std::min<std::int64_t>(bottom, clip_.bottom());
        for (std::int64_t y = top; y < bottom; ++y) {
            frame_.row(static_cast<int>(y))[x] = color;
        }
    }

    // Columns [left, right) of rows [top, bottom).
    void block(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
               drawing::Color color) const {
        top = std::max<std::int64_t>(top, clip_.y);
        bottom = std::min<std::int64_t>(bottom, clip_.bottom());
        for (std::int64_t y = top; y < bottom; ++y) {
            row(y, left, right, color);
        }
    }

private:
    drawing::Image& frame_;
    Rect clip_;
};

} // namespace render::raster
