#include "image.h"

#include <algorithm>
#include <cstring>

namespace drawing {

// The pixels are made zero at once, which the compiler turns into one fill of memory, and then
// set by the same fill as a rectangle's: a row made and copied for each of the others cost the
// page's start over a millisecond for the panel's frame alone, where the program starts before
// it has been optimised.
Image::Image(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
    if (fill != Color{}) {
        fillPixels(pixels_.data(), pixels_.data() + pixels_.size(), fill);
    }
}

void fillPixels(Color* begin, Color* end, Color colour) {
    constexpr std::ptrdiff_t PatternPixels = 8;
    if (end - begin >= LongFill) {
        Color pattern[PatternPixels];
        std::fill_n(pattern, PatternPixels, colour);
        for (; end - begin >= PatternPixels; begin += PatternPixels) {
            std::memcpy(begin, pattern, sizeof pattern);
        }
    }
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
