#include "image.h"

#include <algorithm>
#include <cstring>

#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

namespace drawing {

namespace {

// Three-byte pixels are made zero at once, which the compiler turns into one fill of memory, and
// then set by the same fill as a rectangle's: a row made and copied for each of the others cost
// the page's start over a millisecond for the panel's frame alone, where the program starts
// before it has been optimised. Canvas pixels are never zero bytes (their alpha is opaque): they
// are made in the colour at once, a fill of one 32-bit word.
std::vector<Color> filled(std::size_t count, Color fill) {
    if constexpr (CanvasPixels) {
        return std::vector<Color>(count, fill);
    } else {
        std::vector<Color> pixels(count);
        if (fill != Color{}) {
            fillPixels(pixels.data(), pixels.data() + pixels.size(), fill);
        }
        return pixels;
    }
}

} // namespace

Image::Image(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(filled(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill)) {}

void fillPixels(Color* begin, Color* end, Color colour) {
#if defined(MOSFET_CANVAS_PIXELS)
#if defined(__wasm_simd128__)
    // Four pixels are one 16-byte word of the colour's word four times: four at a time, and the
    // last four written the same way over what the loop left, instead of pixel by pixel.
    if (end - begin >= LongFill) {
        std::uint32_t bits;
        std::memcpy(&bits, &colour, sizeof bits);
        const v128_t word = wasm_i32x4_splat(static_cast<std::int32_t>(bits));
        for (Color* at = begin; end - at > 4; at += 4) {
            wasm_v128_store(at, word);
        }
        wasm_v128_store(end - 4, word);
        return;
    }
#endif
#elif defined(__wasm_simd128__)
    // In WebAssembly sixteen pixels at a time, as three 16-byte words: any 16 pixels in a row
    // start their 48 bytes with the colour's red, so the last 16 are written the same way over
    // what the loop left, instead of pixel by pixel.
    static_assert(sizeof(Color) == 3 && LongFill >= 16);
    if (end - begin >= LongFill) {
        const v128_t word = wasm_i32x4_splat(static_cast<std::int32_t>(
            std::uint32_t{colour.r} | std::uint32_t{colour.g} << 8 | std::uint32_t{colour.b} << 16));
        const v128_t first =
            wasm_i8x16_shuffle(word, word, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0);
        const v128_t second =
            wasm_i8x16_shuffle(word, word, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1);
        const v128_t third =
            wasm_i8x16_shuffle(word, word, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2);
        const auto put = [&](Color* at) {
            auto* bytes = reinterpret_cast<unsigned char*>(at);
            wasm_v128_store(bytes, first);
            wasm_v128_store(bytes + 16, second);
            wasm_v128_store(bytes + 32, third);
        };
        for (Color* at = begin; end - at > 16; at += 16) {
            put(at);
        }
        put(end - 16);
        return;
    }
#else
    // Three-byte pixels fill slowly one by one: eight at a time as 24 bytes from a pattern.
    constexpr std::ptrdiff_t PatternPixels = 8;
    if (end - begin >= LongFill) {
        Color pattern[PatternPixels];
        std::fill_n(pattern, PatternPixels, colour);
        for (; end - begin >= PatternPixels; begin += PatternPixels) {
            std::memcpy(begin, pattern, sizeof pattern);
        }
    }
#endif
    std::fill(begin, end, colour);
}

void Image::set(int x, int y, Color colour) {
    if (contains(x, y)) {
        pixels_[index(x, y)] = colour;
    }
}

void Image::fillRect(int x0, int y0, int x1, int y1, Color colour) {
    const int left = std::max(x0, 0);
    const int right = std::min(x1, width_ - 1);
    if (left > right) {
        return;
    }
    const int top = std::max(y0, 0);
    const int bottom = std::min(y1, height_ - 1);
    if (top > bottom) {
        return;
    }
    // The rows after the first are copied whole.
    fillPixels(row(top) + left, row(top) + right + 1, colour);
    for (int y = top + 1; y <= bottom; ++y) {
        std::copy(row(top) + left, row(top) + right + 1, row(y) + left);
    }
}

Color edgeGrey(char level) {
    const int step = std::clamp(level - '1', 0, 7);
    return grey(static_cast<std::uint8_t>(240 - step * (240 - 77) / 7));
}

namespace {

template <typename Rows> void stampRows(Image& image, int x, int y, const Rows& rows) {
    int row = y;
    for (std::string_view line : rows) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            const int column = x + static_cast<int>(i);
            if (c == '#') {
                image.set(column, row, Black);
            } else if (c >= '1' && c <= '8') {
                image.set(column, row, edgeGrey(c));
            }
        }
        ++row;
    }
}

} // namespace

void Image::stamp(int x, int y, std::initializer_list<std::string_view> rows) {
    stampRows(*this, x, y, rows);
}

void Image::stamp(int x, int y, const std::vector<std::string_view>& rows) {
    stampRows(*this, x, y, rows);
}

} // namespace drawing
