#pragma once

#include "drawing/color.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace drawing {

// A 24-bit picture, row by row from the top, its pixels drawing::Color's. Drawing outside it is
// cut off.
class Image {
public:
    Image(int width, int height, Color fill = White);

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Color at(int x, int y) const { return pixels_[index(x, y)]; }
    void set(int x, int y, Color colour);

    // Inclusive ranges on both axes.
    void fillRect(int x0, int y0, int x1, int y1, Color colour);

    // Pixel art: one string per row from (x, y) on. '#' is black ink, '.' and ' ' leave the
    // picture as it is, the digits '1'..'8' are the greys of smoothed edges, from light (240)
    // to dark (77).
    void stamp(int x, int y, std::initializer_list<std::string_view> rows);
    void stamp(int x, int y, const std::vector<std::string_view>& rows);

    const std::vector<Color>& pixels() const { return pixels_; }
    // Row y from its left end; y must lie inside the picture.
    Color* row(int y) { return pixels_.data() + index(0, y); }
    const Color* row(int y) const { return pixels_.data() + index(0, y); }

    friend bool operator==(const Image&, const Image&) = default;

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<Color> pixels_;
};

// Sets the pixels [begin, end) of a row to one colour. Three-byte pixels fill slowly one by one:
// from LongFill pixels on, eight are filled at a time, as 24 bytes copied from a pattern
// (sixteen in WebAssembly, as three 16-byte words). Canvas pixels in WebAssembly go four at a
// time, as one 16-byte word, from LongFill pixels on.
inline constexpr std::ptrdiff_t LongFill = 16;
void fillPixels(Color* begin, Color* end, Color colour);

// The grey that a pixel-art digit '1'..'8' stands for.
Color edgeGrey(char level);

} // namespace drawing
