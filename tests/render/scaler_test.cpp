// The area-weighted scaler that every edition shows the panel through.
#include "pictures/cross_section.h"
#include "pictures/output_characteristics.h"
#include "printers.h"
#include "render/scaler.h"
#include "render/zoom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace drawing {
// A failing picture as its size and rows of colours.
inline void PrintTo(const Image& image, std::ostream* out) {
    *out << image.width() << " x " << image.height() << ":";
    for (int y = 0; y < image.height() && y < 8; ++y) {
        *out << "\n ";
        for (int x = 0; x < image.width() && x < 12; ++x) {
            PrintTo(image.at(x, y), out);
        }
    }
}
} // namespace drawing

namespace {

using drawing::Image;
using Rgb = drawing::Color;
using render::Scale;

Image greys(const std::vector<std::vector<int>>& levels) {
    Image image(static_cast<int>(levels.front().size()), static_cast<int>(levels.size()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.set(x, y, drawing::grey(static_cast<std::uint8_t>(levels[y][x])));
        }
    }
    return image;
}

struct HandCase {
    const char* name;
    std::vector<std::vector<int>> panel;
    Scale scale;
    std::vector<std::vector<int>> device;
};

class ScalerByHand : public testing::TestWithParam<HandCase> {};

// Colours worked out by hand. At p / q a panel pixel is p units long and a device pixel q, so
// device pixel x covers [x q, (x + 1) q) and panel pixel i covers [i p, (i + 1) p); a device pixel
// shows the panel pixels' colours weighted by the overlaps, across times down, over the area it
// covers, rounded to nearest with halves up.
TEST_P(ScalerByHand, EdgePixelsMixByArea) {
    const HandCase& c = GetParam();
    EXPECT_EQ(render::scaled(greys(c.panel), c.scale), greys(c.device)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScalerByHand,
    testing::Values(
        // 3/2: device pixel 0 lies in panel pixel 0 (units 0..2 of 0..3), pixel 1 straddles
        // them half and half (2..4), pixel 2 lies in panel pixel 1 (4..6). The corners keep their
        // colours; an edge pixel is half black, half white: 127.5, rounded up to 128; the middle
        // one has a quarter of each of the four: 510 / 4 = 127.5, also 128.
        HandCase{"checkerboard at 1.5",
                 {{0, 255}, {255, 0}},
                 Scale{3, 2},
                 {{0, 128, 255}, {128, 128, 128}, {255, 128, 0}}},
        // 3/4: the panel's 6 units need 2 device pixels of 4. Device pixel 0 covers 3 units of
        // panel pixel 0 and 1 of panel pixel 1; pixel 1 covers the last 2 units of panel pixel 1
        // and reaches past the panel. Top left: 3 x 3 black, 3 x 1 + 1 x 3 white, 1 x 1 black,
        // 6 x 255 / 16 = 95.6, 96. Top right: 3 x 2 of white over 2 x 2 black,
        // 6 x 255 / 8 = 191.25, 191. Bottom right shows only the black panel pixel (1, 1).
        HandCase{"checkerboard at 0.75", {{0, 255}, {255, 0}}, Scale{3, 4}, {{96, 191}, {191, 0}}},
        // 5/4: the black line covers units 5..10; device pixel 1 (4..8) has 3 units of it and
        // 1 of white, 255 / 4 = 63.75, 64; device pixel 2 (8..12) 2 of each, 128. The line's
        // darkness adds up to 1.25 device pixels: 0.75 + 0.5. The panel's one row needs two
        // device rows, the second covering the last unit of it, with the same colours.
        HandCase{"one-pixel line at 1.25",
                 {{255, 0, 255, 255}},
                 Scale{5, 4},
                 {{255, 64, 128, 255, 255}, {255, 64, 128, 255, 255}}},
        // 3/4, below 1: the line (units 3..6) is a quarter of device pixel 0 (0..4), 3 x 255 / 4
        // = 191.25, 191, and half of device pixel 1 (4..8), 128: thinner than a device pixel, it
        // stays visible, lighter.
        HandCase{"one-pixel line at 0.75", {{255, 0, 255, 255}}, Scale{3, 4}, {{191, 128, 255}}}),
    [](const testing::TestParamInfo<HandCase>& info) {
        return "case" + std::to_string(info.index);
    });

// Each channel mixes on its own: a red line across a white panel at 5/4 leaves red full and mixes
// green and blue as the grey line above mixes its levels.
TEST(Scaler, ChannelsMixApart) {
    Image panel(1, 4);
    panel.set(0, 1, Rgb{255, 0, 0});
    const Image device = render::scaled(panel, Scale{5, 4});
    ASSERT_EQ(device.height(), 5);
    EXPECT_EQ(device.at(0, 0), drawing::White);
    EXPECT_EQ(device.at(0, 1), (Rgb{255, 64, 64}));
    EXPECT_EQ(device.at(0, 2), (Rgb{255, 128, 128}));
    EXPECT_EQ(device.at(0, 3), drawing::White);
}

// A whole scale gives exactly the blocks of render::enlarged, to the byte, into pictures and
// into words alike.
TEST(Scaler, WholeScalesAreTheBlocks) {
    const Image chart = pictures::outputCharacteristics();
    for (int zoom = 1; zoom <= 8; ++zoom) {
        const Image blocks = render::enlarged(chart, zoom);
        EXPECT_EQ(render::scaled(chart, Scale{zoom, 1}), blocks) << "zoom " << zoom;

        const render::Scaler scaler(chart.width(), chart.height(), Scale{zoom, 1});
        std::vector<std::uint32_t> words(static_cast<std::size_t>(blocks.width()) *
                                         static_cast<std::size_t>(blocks.height()));
        // Qt's 0xffRRGGBB and a canvas's bytes R, G, B, A (a little-endian word's order).
        bool same = true;
        for (const render::WordLayout layout :
             {render::WordLayout{}, render::WordLayout{0, 8, 16, 0xff000000U}}) {
            const render::WordPixels target{
                words.data(), blocks.width(), {0, 0, blocks.width(), blocks.height()}, layout};
            scaler.update(chart, {0, 0, chart.width(), chart.height()}, target);
            for (int y = 0; y < blocks.height() && same; ++y) {
                for (int x = 0; x < blocks.width() && same; ++x) {
                    const Rgb c = blocks.at(x, y);
                    same = words[static_cast<std::size_t>(y) * blocks.width() + x] ==
                           (layout.fixedBits | std::uint32_t{c.r} << layout.redShift |
                            std::uint32_t{c.g} << layout.greenShift |
                            std::uint32_t{c.b} << layout.blueShift);
                }
            }
        }
        EXPECT_TRUE(same) << "zoom " << zoom << " in words";
    }
}

// Every device pixel from the definition, one at a time and with plain division: the area of
// each panel pixel under it, in units of 1 / (p q) of a panel pixel's side.
Image byDefinition(const Image& panel, Scale s) {
    const std::int64_t p = s.numerator;
    const std::int64_t q = s.denominator;
    const auto overlap = [&](std::int64_t device, std::int64_t source, std::int64_t extent) {
        const std::int64_t low = std::max(device * q, source * p);
        const std::int64_t high = std::min({(device + 1) * q, (source + 1) * p, extent});
        return std::max<std::int64_t>(high - low, 0);
    };
    const std::int64_t width = (panel.width() * p + q - 1) / q;
    const std::int64_t height = (panel.height() * p + q - 1) / q;
    Image device(static_cast<int>(width), static_cast<int>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::int64_t area = 0;
            std::int64_t r = 0;
            std::int64_t g = 0;
            std::int64_t b = 0;
            for (int j = 0; j < panel.height(); ++j) {
                for (int i = 0; i < panel.width(); ++i) {
                    const std::int64_t a =
                        overlap(x, i, panel.width() * p) * overlap(y, j, panel.height() * p);
                    area += a;
                    r += a * panel.at(i, j).r;
                    g += a * panel.at(i, j).g;
                    b += a * panel.at(i, j).b;
                }
            }
            const auto round = [&](std::int64_t sum) {
                return static_cast<std::uint8_t>((2 * sum + area) / (2 * area));
            };
            device.set(x, y, {round(r), round(g), round(b)});
        }
    }
    return device;
}

// Random pictures at scales above and below 1, whole and not, with and without a part-covered
// last row and column: the scaler's quick paths and its division by multiplication give the
// definition's colours.
TEST(Scaler, AgreesWithTheDefinition) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> level(0, 255);
    const Scale scales[] = {{3, 2},   {5, 4}, {3, 4}, {256, 149},  {7, 3},      {2, 5},
                            {11, 10}, {4, 1}, {1, 3}, {1024, 745}, {2047, 2048}};
    for (const Scale scale : scales) {
        Image panel(13, 9);
        for (int y = 0; y < panel.height(); ++y) {
            for (int x = 0; x < panel.width(); ++x) {
                panel.set(x, y,
                          {static_cast<std::uint8_t>(level(random)),
                           static_cast<std::uint8_t>(level(random)),
                           static_cast<std::uint8_t>(level(random))});
            }
        }
        EXPECT_EQ(render::scaled(panel, scale), byDefinition(panel, scale))
            << scale.numerator << "/" << scale.denominator;
    }
}

// Scaling only the changed rectangle again gives what scaling the whole frame gives, whichever
// panel pixels the rectangle starts and ends on.
TEST(Scaler, ChangedRectangleEqualsWholeFrame) {
    const Image before = pictures::crossSection();
    struct Change {
        render::Rect area;
        Rgb colour;
    };
    const Change changes[] = {{{74, 192, 83, 28}, Rgb{255, 0, 0}},
                              {{0, 0, 1, 1}, drawing::Black},
                              {{before.width() - 3, before.height() - 2, 3, 2}, Rgb{0, 0, 255}},
                              {{100, 50, 1, 40}, Rgb{192, 220, 192}}};
    for (const Scale scale :
         {Scale{1, 1}, Scale{256, 149}, Scale{3, 4}, Scale{7, 3}, Scale{3, 1}}) {
        for (const Change& change : changes) {
            Image after = before;
            after.fillRect(change.area.x, change.area.y, change.area.right() - 1,
                           change.area.bottom() - 1, change.colour);
            const render::Scaler scaler(before.width(), before.height(), scale);
            Image shown = render::scaled(before, scale);
            const render::Rect updated = scaler.update(after, change.area, shown);
            EXPECT_EQ(updated, scaler.affected(change.area));
            EXPECT_EQ(shown, render::scaled(after, scale))
                << scale.numerator << "/" << scale.denominator << " at " << change.area.x << ","
                << change.area.y;
        }
    }
}

// The device pixels that a panel rectangle reaches, at the edges of partial pixels and of the
// panel.
TEST(Scaler, AffectedPixels) {
    const render::Scaler scaler(4, 4, Scale{3, 2}); // 6 x 6 device pixels
    EXPECT_EQ(scaler.affected({0, 0, 1, 1}), (render::Rect{0, 0, 2, 2}));
    EXPECT_EQ(scaler.affected({1, 1, 1, 1}), (render::Rect{1, 1, 2, 2}));
    EXPECT_EQ(scaler.affected({2, 0, 2, 4}), (render::Rect{3, 0, 3, 6}));
    EXPECT_EQ(scaler.affected({-5, 3, 20, 20}), (render::Rect{0, 4, 6, 2}));
    EXPECT_TRUE(scaler.affected({4, 0, 2, 2}).empty());
}

// A scale is a fraction in lowest terms with a bounded denominator.
TEST(Scaler, Scales) {
    EXPECT_EQ(Scale::of(1280, 745), (Scale{256, 149}));
    EXPECT_TRUE(Scale::of(6, 3).whole());
    EXPECT_THROW(Scale::of(0, 1), std::invalid_argument);
    EXPECT_THROW(Scale::of(1, 2049), std::invalid_argument);
    EXPECT_THROW(render::Scaler(745, 345, Scale{1 << 20, 1}), std::invalid_argument);
}

// A saved picture keeps the largest whole zoom at or below the scale shown, and never less than 1.
TEST(Scaler, WholeZoomOfAScale) {
    const struct {
        Scale scale;
        int zoom;
    } Cases[]{{{1, 1}, 1}, {{3, 4}, 1}, {{256, 149}, 1}, {{2, 1}, 2}, {{7, 2}, 3}, {{8, 1}, 8}};
    for (const auto& c : Cases) {
        EXPECT_EQ(c.scale.wholeZoom(), c.zoom) << c.scale.numerator << "/" << c.scale.denominator;
    }
}

} // namespace
