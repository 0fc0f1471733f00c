// The program's icon: every part of the design at every size, edges on whole pixels, and the
// mirror symmetry that only the channel's taper and its electrons break; and the home screen's
// opaque icon, the drawing inside the circle that launchers never cut.
#include "icon/home_screen.h"
#include "icon/icon.h"
#include "pictures/cross_section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using drawing::Color;

constexpr Color Red{255, 0, 0};
constexpr Color MoneyGreen{192, 220, 192};

constexpr std::array Palette{drawing::White,
                             drawing::Black,
                             pictures::SubstrateGreen,
                             pictures::Yellow,
                             pictures::Silver,
                             MoneyGreen,
                             Red};

bool inPalette(Color c) {
    for (const Color p : Palette) {
        if (c == p) {
            return true;
        }
    }
    return false;
}

// A mean of yellow and the depletion band's green: the smoothed slanted edge of the channel.
bool channelEdgeBlend(Color c) {
    const double share = c.b / 192.0;
    const auto near = [](int actual, double expected) { return std::abs(actual - expected) <= 1; };
    return c.b <= 192 && near(c.r, 255 - 63 * share) && near(c.g, 255 - 35 * share);
}

std::string text(Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

std::string describe(int x, int y, Color c) {
    return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " + text(c);
}

std::vector<int> drawnSizes() {
    std::vector<int> sizes(icon::InstalledSizes.begin(), icon::InstalledSizes.end());
    // Sizes off the design grid, and the largest size allowed.
    sizes.insert(sizes.end(), {17, 23, 100, icon::MaxSize});
    return sizes;
}

class IconAtSize : public testing::TestWithParam<int> {};

// The icon is exactly size x size pixels.
TEST_P(IconAtSize, IsAsLargeAsAsked) {
    const drawing::Image image = icon::drawIcon(GetParam()).colours;
    EXPECT_TRUE(image.width() == GetParam() && image.height() == GetParam())
        << "size " << GetParam() << " drew " << image.width() << " x " << image.height();
}

// Nothing of the design is lost at small sizes: substrate, wells, oxide, gate, the depletion
// band and at least two electrons all show.
TEST_P(IconAtSize, ShowsEveryPart) {
    const drawing::Image image = icon::drawIcon(GetParam()).colours;
    std::string missing;
    for (const Color colour : Palette) {
        int count = 0;
        for (const Color pixel : image.pixels()) {
            count += pixel == colour ? 1 : 0;
        }
        const int needed = colour == Red ? 2 : 1;
        if (count < needed) {
            missing += " " + text(colour);
        }
    }
    EXPECT_EQ(missing, "") << "size " << GetParam() << " lacks the colours" << missing;
}

// Straight edges lie on whole pixels: the only colours besides the design's own are the
// smoothed steps of the channel's slanted edge.
TEST_P(IconAtSize, BlendsOnlyAlongTheChannelEdge) {
    const drawing::Image image = icon::drawIcon(GetParam()).colours;
    std::string stray;
    for (int y = 0; y < image.height() && stray.empty(); ++y) {
        for (int x = 0; x < image.width() && stray.empty(); ++x) {
            const Color c = image.at(x, y);
            if (!inPalette(c) && !channelEdgeBlend(c)) {
                stray = describe(x, y, c);
            }
        }
    }
    EXPECT_EQ(stray, "") << "size " << GetParam();
}

// Left and right halves mirror each other, also at sizes that the design grid does not divide,
// except where the channel tapers and the electrons drift.
TEST_P(IconAtSize, IsMirrorSymmetricOutsideTheChannel) {
    const drawing::Image image = icon::drawIcon(GetParam()).colours;
    const auto channel = [](Color c) { return c == Red || c == MoneyGreen || !inPalette(c); };
    std::string broken;
    for (int y = 0; y < image.height() && broken.empty(); ++y) {
        for (int x = 0; x < image.width() / 2 && broken.empty(); ++x) {
            const Color left = image.at(x, y);
            const Color right = image.at(image.width() - 1 - x, y);
            if (left != right && !channel(left) && !channel(right)) {
                broken = describe(x, y, left) + " but its mirror image is " +
                         describe(image.width() - 1 - x, y, right);
            }
        }
    }
    EXPECT_EQ(broken, "") << "size " << GetParam();
}

// The square around the drawing is clear, the drawing opaque: the top corners, above the
// substrate, let the desktop show through; the substrate's bottom row and every pixel of a
// colour other than white are opaque; nothing is half clear; and the clear part mirrors too.
TEST_P(IconAtSize, ClearAroundTheDrawing) {
    const icon::Icon drawn = icon::drawIcon(GetParam());
    const int size = GetParam();
    ASSERT_EQ(drawn.alpha.size(), static_cast<std::size_t>(size * size));
    EXPECT_EQ(drawn.alphaAt(0, 0), icon::Clear) << "size " << size << ", top-left corner";
    EXPECT_EQ(drawn.alphaAt(size - 1, 0), icon::Clear) << "size " << size << ", top-right corner";
    std::string wrong;
    for (int y = 0; y < size && wrong.empty(); ++y) {
        for (int x = 0; x < size && wrong.empty(); ++x) {
            const std::uint8_t alpha = drawn.alphaAt(x, y);
            const Color c = drawn.colours.at(x, y);
            if (alpha != icon::Clear && alpha != icon::Opaque) {
                wrong = describe(x, y, c) + " and half clear";
            } else if (alpha == icon::Clear && c != drawing::White) {
                wrong = describe(x, y, c) + " but clear";
            } else if (y == size - 1 && alpha != icon::Opaque) {
                wrong = describe(x, y, c) + " on the substrate's bottom row, clear";
            } else if (alpha != drawn.alphaAt(size - 1 - x, y)) {
                wrong = describe(x, y, c) + " and its mirror image differ in clearness";
            }
        }
    }
    EXPECT_EQ(wrong, "") << "size " << size;
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconAtSize, testing::ValuesIn(drawnSizes()),
                         [](const testing::TestParamInfo<int>& info) {
                             return "px" + std::to_string(info.param);
                         });

// Sizes too small for the channel's electrons, or beyond any screen, are refused by name.
TEST(Icon, RefusesSizesOutsideItsRange) {
    for (const int size : {icon::MinSize - 1, icon::MaxSize + 1, 0, -16}) {
        EXPECT_THROW(icon::drawIcon(size), std::invalid_argument) << "size " << size;
    }
}

// A colour of no part of the design, to tell the background from the drawing.
constexpr Color HomeScreenBackground{10, 20, 30};

class HomeScreenIcon : public testing::TestWithParam<int> {};

// The home screen's icon is an opaque square; only the background lies outside the middle circle
// of 80 % of its width, in which the launcher's mask never cuts; inside it, in the middle, stands
// the program's icon at the largest size that fits, its clear pixels the background.
TEST_P(HomeScreenIcon, HoldsTheDrawingInTheMiddleCircle) {
    const int size = GetParam();
    const icon::Icon drawn = icon::drawHomeScreenIcon(size, HomeScreenBackground);
    ASSERT_TRUE(drawn.colours.width() == size && drawn.colours.height() == size) << "size " << size;
    const int side = icon::homeScreenDrawingSize(size);
    const double radius = 0.4 * size;
    EXPECT_LE(side * std::sqrt(2.0), 2 * radius) << "size " << size << ": the drawing's corners";
    EXPECT_GT((side + 2) * std::sqrt(2.0), 2 * radius) << "size " << size << ": room left unused";
    const int margin = (size - side) / 2;
    EXPECT_EQ(size - side - margin, margin) << "size " << size << ": margins";
    const icon::Icon expected = icon::drawIcon(side);
    // A pixel lies wholly inside the circle when its corner farthest from the middle does.
    const auto insideCircle = [&](int x, int y) {
        const double dx = std::max(std::abs(x - size / 2.0), std::abs(x + 1 - size / 2.0));
        const double dy = std::max(std::abs(y - size / 2.0), std::abs(y + 1 - size / 2.0));
        return dx * dx + dy * dy <= radius * radius;
    };
    std::string wrong;
    for (int y = 0; y < size && wrong.empty(); ++y) {
        for (int x = 0; x < size && wrong.empty(); ++x) {
            const Color c = drawn.colours.at(x, y);
            const bool inDrawing = x >= margin && y >= margin && x < margin + side && y < margin + side;
            const bool drawingOpaque =
                inDrawing && expected.alphaAt(x - margin, y - margin) == icon::Opaque;
            if (drawn.alphaAt(x, y) != icon::Opaque) {
                wrong = describe(x, y, c) + " and not opaque";
            } else if (!insideCircle(x, y) && c != HomeScreenBackground) {
                wrong = describe(x, y, c) + " outside the middle circle";
            } else if (drawingOpaque && c != expected.colours.at(x - margin, y - margin)) {
                wrong = describe(x, y, c) + " but the icon has " +
                        text(expected.colours.at(x - margin, y - margin)) + " there";
            } else if (!drawingOpaque && c != HomeScreenBackground) {
                wrong = describe(x, y, c) + " where the icon is clear";
            }
        }
    }
    EXPECT_EQ(wrong, "") << "size " << size;
}

// Apple's touch icon (180), the web app's two (192, 512), an odd size, and the smallest that
// leaves the drawing 16 px.
INSTANTIATE_TEST_SUITE_P(Sizes, HomeScreenIcon, testing::Values(30, 101, 180, 192, icon::MaxSize),
                         [](const testing::TestParamInfo<int>& info) {
                             return "px" + std::to_string(info.param);
                         });

// A square too small for a 16-px drawing in its middle circle, or beyond MaxSize, is refused.
TEST(HomeScreenIcon, RefusesSizesOutsideItsRange) {
    for (const int size : {28, 0, icon::MaxSize + 1}) {
        EXPECT_THROW(icon::drawHomeScreenIcon(size, drawing::White), std::invalid_argument)
            << "size " << size;
    }
}

} // namespace
