#include "drawing/image.h"

#include <gtest/gtest.h>

namespace {

using drawing::Image;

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
