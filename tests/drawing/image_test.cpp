#include "drawing/image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

namespace {

using drawing::Image;

// A new picture is its fill colour everywhere, black (all bytes zero) as well as others, at
// widths below, at and beyond the long fill's eight-pixel steps; negative sizes are empty.
TEST(Image, NewPictureIsItsFillColourEverywhere) {
    const struct {
        int width;
        int height;
    } sizes[] = {{0, 0}, {-3, 2}, {4, -1}, {1, 1}, {7, 3}, {16, 1}, {17, 2}, {745, 3}};
    for (const auto& size : sizes) {
        for (const drawing::Color fill :
             {drawing::Black, drawing::White, drawing::Color{1, 2, 3}, drawing::Color{0, 0, 9}}) {
            const Image image(size.width, size.height, fill);
            ASSERT_EQ(image.width(), std::max(size.width, 0));
            ASSERT_EQ(image.height(), std::max(size.height, 0));
            ASSERT_EQ(image.pixels().size(),
                      static_cast<std::size_t>(image.width() * image.height()));
            for (const drawing::Color pixel : image.pixels()) {
                ASSERT_EQ(pixel, fill) << size.width << "x" << size.height;
            }
        }
    }
}

// Rectangles are inclusive and cut off at the picture's edges.
TEST(Image, FillRectIsInclusiveAndClipped) {
    Image image(5, 4);
    image.fillRect(-2, 1, 1, 9, drawing::Black);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            const bool inked = x <= 1 && y >= 1;
            EXPECT_EQ(image.at(x, y), inked ? drawing::Black : drawing::White) << x << "," << y;
        }
    }
}

// A row's fill sets exactly its pixels [begin, end) and leaves both neighbours alone, at every
// length up to well past the long fill's steps and their last, overlapping step, from every
// start within a step.
TEST(Image, FillPixelsSetsExactlyItsRange) {
    const drawing::Color around{1, 2, 3};
    const drawing::Color colour{200, 100, 50};
    for (int start = 0; start < 8; ++start) {
        for (int length = 0; length <= 3 * static_cast<int>(drawing::LongFill) + 5; ++length) {
            Image image(start + length + 8, 1, around);
            drawing::fillPixels(image.row(0) + start, image.row(0) + start + length, colour);
            for (int x = 0; x < image.width(); ++x) {
                const bool inside = x >= start && x < start + length;
                ASSERT_EQ(image.at(x, 0), inside ? colour : around)
                    << "pixel " << x << " of a fill of " << length << " from " << start;
            }
        }
    }
}

// Pixel art: '#' is black, '.' leaves the picture alone, digits are edge greys light to dark.
TEST(Image, StampDrawsInkAndLeavesGaps) {
    Image image(4, 2, drawing::Color{1, 2, 3});
    image.stamp(1, 0, {"#.1", "8#####"});
    EXPECT_EQ(image.at(0, 0), (drawing::Color{1, 2, 3}));
    EXPECT_EQ(image.at(1, 0), drawing::Black);
    EXPECT_EQ(image.at(2, 0), (drawing::Color{1, 2, 3}));
    EXPECT_EQ(image.at(3, 0), drawing::grey(240));
    EXPECT_EQ(image.at(1, 1), drawing::grey(77));
    EXPECT_EQ(image.at(3, 1), drawing::Black);
}

} // namespace
