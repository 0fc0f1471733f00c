#include "screen.h"

#include "render/zoom.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

namespace web {

namespace {

constexpr std::uint8_t Opaque = 255;
constexpr std::uint32_t OpaqueWord = std::uint32_t{Opaque} << 24;

std::uint32_t loadWord(const std::uint8_t* bytes) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Panel pixels as the canvas takes them: the bytes R, G, B and an opaque alpha, in memory order.
// WebAssembly is little-endian, so a word's first byte in memory is its lowest. One pixel:
std::uint32_t canvasPixel(drawing::Color pixel) {
    return pixel.r | std::uint32_t{pixel.g} << 8 | std::uint32_t{pixel.b} << 16 | OpaqueWord;
}

// ...and four, from their twelve bytes read as three words.
std::array<std::uint32_t, 4> fourCanvasPixels(const std::uint8_t* twelveBytes) {
    const std::uint32_t first = loadWord(twelveBytes);
    const std::uint32_t second = loadWord(twelveBytes + 4);
    const std::uint32_t third = loadWord(twelveBytes + 8);
    return {first | OpaqueWord, first >> 24 | second << 8 | OpaqueWord,
            second >> 16 | third << 16 | OpaqueWord, third >> 8 | OpaqueWord};
}

} // namespace

// Each row of panel pixels becomes one row of blocks, then repeats for the blocks' other rows.
// The pixels are converted four at a time, in words: at start the browser runs this before it
// has optimised it, and a whole frame then costs a third of what a byte at a time costs.
void canvasBlocks(const drawing::Image& frame, const render::Rect& area, int zoom,
                  std::uint32_t* out) {
    render::enlargeArea(frame, area, zoom, out, static_cast<std::size_t>(area.width * zoom),
                        [zoom](const drawing::Color* in, int count, std::uint32_t* row) {
                            int x = 0;
                            for (; x + 4 <= count; x += 4) {
                                static_assert(sizeof(drawing::Color) == 3);
                                for (const std::uint32_t word : fourCanvasPixels(
                                         reinterpret_cast<const std::uint8_t*>(in + x))) {
                                    row = std::fill_n(row, zoom, word);
                                }
                            }
                            render::widenPixels(in + x, count - x, zoom, row, canvasPixel);
                        });
}

Screen::Screen(const drawing::Image& frame) : frame_(frame) {}

// The whole frame's pixels are reserved here, so that no later change, which is never larger,
// has to allocate: a press or a tick can then never fail for memory.
bool Screen::setZoom(int zoom) {
    zoom = std::clamp(zoom, render::MinZoom, render::MaxZoom);
    const std::size_t pixels = static_cast<std::size_t>(frame_.width() * zoom) *
                               static_cast<std::size_t>(frame_.height() * zoom);
    try {
        pixels_.reserve(pixels);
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

Screen::Part Screen::takeChanged() {
    const render::Rect part = changed_;
    changed_ = {};
    if (part.empty()) {
        return {};
    }
    pixels_.resize(static_cast<std::size_t>(part.width * zoom_) *
                   static_cast<std::size_t>(part.height * zoom_));
    canvasBlocks(frame_, part, zoom_, pixels_.data());
    return {{part.x * zoom_, part.y * zoom_, part.width * zoom_, part.height * zoom_},
            reinterpret_cast<const std::uint8_t*>(pixels_.data())};
}

} // namespace web
