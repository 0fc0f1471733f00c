#pragma once

#include "drawing/image.h"
#include "render/rect.h"

#include <cstdint>
#include <vector>

namespace web {

// The canvas's side of the panel's frame: what has changed since the page last took pixels, and
// those pixels as a canvas takes them, RGBA bytes with every panel pixel an exact zoom x zoom
// block. The canvas keeps the rest of the picture itself.
class Screen {
public:
    explicit Screen(const drawing::Image& frame);

    int zoom() const { return zoom_; }
    int width() const { return frame_.width() * zoom_; }
    int height() const { return frame_.height() * zoom_; }

    // Blocks of another size (render::MinZoom to render::MaxZoom): the whole frame is due anew.
    // False, with the zoom unchanged, when the memory for a whole frame at that size cannot be had.
    bool setZoom(int zoom);

    // A rectangle of the frame (panel pixels) has changed.
    void markChanged(const render::Rect& area);

    // What changed since the last call, in screen pixels, with its pixels row by row; an empty
    // area when nothing did. The pixels stay valid until the next call.
    struct Part {
        render::Rect area;
        const std::uint8_t* pixels = nullptr;
    };
    Part takeChanged();

private:
    const drawing::Image& frame_;
    int zoom_ = 1;
    render::Rect changed_;
    std::vector<std::uint32_t> pixels_;
};

// The rectangle `area` of the frame (panel pixels) as the canvas takes it: RGBA bytes, every
// pixel a zoom x zoom block, row by row from `out` on, one word a pixel.
void canvasBlocks(const drawing::Image& frame, const render::Rect& area, int zoom,
                  std::uint32_t* out);

} // namespace web
