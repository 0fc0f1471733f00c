#pragma once

#include "drawing/image.h"
#include "render/fit.h"
#include "render/rect.h"
#include "render/scaler.h"
#include "render/zoom.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace web {

// Panel pixels as a canvas takes them: the bytes R, G, B and an opaque alpha, in memory order.
// WebAssembly is little-endian, so a word's first byte in memory is its lowest.
inline constexpr render::WordLayout CanvasPixel{0, 8, 16, 0xff000000U};

// The canvas's side of the panel's frame: what has changed since the page last took pixels, and
// those pixels as a canvas takes them, RGBA bytes of the frame at the page's scale, through the
// core's scaler: at a whole zoom every panel pixel an exact zoom x zoom block. The canvas keeps
// the rest of the picture itself.
class Screen {
public:
    explicit Screen(const drawing::Image& frame);

    render::Scale scale() const { return scaler_.scale(); }
    int width() const { return scaler_.width(); }
    int height() const { return scaler_.height(); }

    // Another scale (at most render::MaxZoom): the whole frame is due anew. False, with the
    // scale unchanged, when the memory for a whole frame at that size cannot be had.
    bool setScale(render::Scale scale);
    bool setZoom(int zoom) {
        return setScale({std::clamp(zoom, render::MinZoom, render::MaxZoom), 1});
    }

    // A rectangle of the frame (panel pixels) has changed.
    void markChanged(const render::Rect& area);
    // All that has changed since the last take, in panel pixels.
    const render::Rect& changed() const { return changed_; }

    // Screen pixels with their pixels row by row; valid until the next band is painted. `last`
    // on the last part of a take.
    struct Part {
        render::Rect area;
        const std::uint8_t* pixels = nullptr;
        bool last = false;
        // The screen column where each row of `pixels` starts, and its pixels from one row to
        // the next: wider than the area where the rows are the frame's own.
        int left = 0;
        int rowPixels = 0;
    };
    // At a whole zoom: a picture placed at (left, top) on the panel, shown over the frame where
    // it meets what is taken, as its own pixels would show there in the frame.
    struct Cover {
        const drawing::Image* picture = nullptr;
        int left = 0;
        int top = 0;
    };
    // What changed since the last call, in screen pixels, from `source`, a picture of the frame's
    // size that is the same wherever anything changed, with the covers over it; nothing where
    // nothing did. Each part is handed to `show` before the next is painted. At zoom 1 with
    // canvas pixels, the change is the source's own rows (no copy, no memory touched), and each
    // cover that it meets follows as a part of its own, the picture's own pixels. Elsewhere the
    // parts are bands of a quarter of the frame's rows, each painted over the one before, with
    // the covers put on it: a whole frame then touches only a quarter of its memory, where the
    // browser makes every new page of memory first, which costs as much as the painting. A
    // tick's change, at any zoom, is one band.
    template <class Show>
    void takeChanged(const drawing::Image& source, std::span<const Cover> covers, Show&& show) {
        const render::Rect device = scaler_.affected(changed_);
        changed_ = {};
        if (device.empty()) {
            return;
        }
        if (ownRows(scale())) {
            taken_ = {};
            const Cover* lastMet = nullptr;
            for (const Cover& cover : covers) {
                if (intersects(place(cover), device)) {
                    lastMet = &cover;
                }
            }
            show(Part{device, bytes(source.row(device.y)), lastMet == nullptr, 0, width()});
            for (const Cover& cover : covers) {
                if (const render::Rect at = place(cover); intersects(at, device)) {
                    show(Part{at, bytes(cover.picture->row(0)), &cover == lastMet, at.x,
                              at.width});
                }
            }
            return;
        }
        const int rows = std::max(1, (height() + 3) / 4);
        for (int top = device.y; top < device.bottom(); top += rows) {
            Part part = paint(source, {device.x, top, device.width,
                                       std::min(rows, device.bottom() - top)});
            for (const Cover& cover : covers) {
                this->cover(cover);
            }
            part.last = top + rows >= device.bottom();
            show(part);
        }
    }

private:
    Part paint(const drawing::Image& source, const render::Rect& device);
    // Where a cover lies in screen pixels.
    render::Rect place(const Cover& cover) const;
    // The cover put over the pixels last painted where it meets them.
    void cover(const Cover& cover);
    // Whether the screen shows the frame's own rows at that scale.
    static bool ownRows(render::Scale scale) {
        return drawing::CanvasPixels && scale == render::Scale{1, 1};
    }
    static const std::uint8_t* bytes(const drawing::Color* pixels) {
        return reinterpret_cast<const std::uint8_t*>(pixels);
    }

    const drawing::Image& frame_;
    render::Scaler scaler_;
    render::Rect changed_;
    // The screen pixels last taken, and where they are.
    render::Rect taken_;
    std::vector<std::uint32_t> pixels_;
};

} // namespace web
