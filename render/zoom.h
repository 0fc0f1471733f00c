#pragma once

#include "drawing/image.h"
#include "rect.h"

#include <algorithm>
#include <cstddef>

namespace render {

// The zoom's limits: screen pixels per panel pixel, a whole number. Beyond the largest a wide,
// dense screen would ask the browser for a canvas larger than it holds; every edition stops at
// it where the user or the page picks the zoom.
inline constexpr int MinZoom = 1;
inline constexpr int MaxZoom = 8;

// The rectangle `area` of `frame` as factor x factor blocks of `Pixel`s: `out` points at the
// block row of the area's top-left pixel, `stride` Pixels from one row of the output to the
// next. `widenRow(in, count, out)` writes `count` panel pixels from `in`, each `factor` times;
// each row of blocks is then copied to the block's other rows.
template <typename Pixel, typename WidenRow>
void enlargeArea(const drawing::Image& frame, const Rect& area, int factor, Pixel* out,
                 std::size_t stride, WidenRow widenRow) {
    const std::size_t rowPixels = static_cast<std::size_t>(area.width * factor);
    for (int row = 0; row < area.height; ++row) {
        Pixel* const first = out + static_cast<std::size_t>(row * factor) * stride;
        widenRow(frame.row(area.y + row) + area.x, area.width, first);
        for (int copy = 1; copy < factor; ++copy) {
            std::copy_n(first, rowPixels, first + static_cast<std::size_t>(copy) * stride);
        }
    }
}

// Each of `count` pixels as `factor` pixels converted by `convert`.
template <typename Pixel, typename Convert>
void widenPixels(const drawing::Color* in, int count, int factor, Pixel* out, Convert convert) {
    for (int x = 0; x < count; ++x) {
        out = std::fill_n(out, factor, convert(in[x]));
    }
}

// Every pixel as a factor x factor block, exactly: no smoothing, nothing between the blocks.
drawing::Image enlarged(const drawing::Image& image, int factor);

} // namespace render
