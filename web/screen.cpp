#include "screen.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace web {

namespace {

constexpr std::size_t BytesPerPixel = 4;
constexpr std::uint8_t Opaque = 255;

} // namespace

Screen::Screen(const pictures::Image& frame) : frame_(frame) {}

// The whole frame's pixels are reserved here, so that no later change, which is never larger,
// has to allocate: a press or a tick can then never fail for memory.
bool Screen::setZoom(int zoom) {
    zoom = std::clamp(zoom, 1, MaxZoom);
    const std::size_t bytes = static_cast<std::size_t>(frame_.width() * zoom) *
                              static_cast<std::size_t>(frame_.height() * zoom) * BytesPerPixel;
    try {
        pixels_.reserve(bytes);
    } catch (const std::bad_alloc&) {
        return false;
    }
    zoom_ = zoom;
    changed_ = {0, 0, frame_.width(), frame_.height()};
    return true;
}

void Screen::markChanged(const render::Rect& area) {
    changed_ = render::united(changed_, intersected(area, {0, 0, frame_.width(), frame_.height()}));
}

// Each row of panel pixels becomes one row of blocks, then repeats for the blocks' other rows.
Screen::Part Screen::takeChanged() {
    const render::Rect part = changed_;
    changed_ = {};
    if (part.empty()) {
        return {};
    }
    const std::size_t rowBytes = static_cast<std::size_t>(part.width * zoom_) * BytesPerPixel;
    pixels_.resize(rowBytes * static_cast<std::size_t>(part.height * zoom_));
    std::uint8_t* out = pixels_.data();
    for (int y = part.y; y < part.bottom(); ++y) {
        std::uint8_t* const rowStart = out;
        for (int x = part.x; x < part.right(); ++x) {
            const pictures::Rgb pixel = frame_.at(x, y);
            for (int repeat = 0; repeat < zoom_; ++repeat) {
                out[0] = pixel.r;
                out[1] = pixel.g;
                out[2] = pixel.b;
                out[3] = Opaque;
                out += BytesPerPixel;
            }
        }
        for (int repeat = 1; repeat < zoom_; ++repeat) {
            std::memcpy(out, rowStart, rowBytes);
            out += rowBytes;
        }
    }
    return {{part.x * zoom_, part.y * zoom_, part.width * zoom_, part.height * zoom_},
            pixels_.data()};
}

} // namespace web
