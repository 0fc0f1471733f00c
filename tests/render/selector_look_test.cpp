// The selector's arrow buttons, pixel by pixel, drawn out by hand: every edition shows these same
// pixels, so only a picture written down here can tell an arrow that points the wrong way.
#include "pixel_art.h"
#include "render/selector_look.h"
#include "render/zoom.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using render::ArrowPointing;
using render::Rect;

constexpr drawing::Color Ground{0, 128, 0};

// '#' the black triangle; '%' and '.' a released button's grey edge and light face; '=' and ':'
// a pressed button's darker edge and face; ' ' the ground around the selector.
char symbol(drawing::Color c) {
    if (c == drawing::Black) {
        return '#';
    }
    if (c == drawing::grey(160)) {
        return '%';
    }
    if (c == drawing::grey(240)) {
        return '.';
    }
    if (c == drawing::grey(120)) {
        return '=';
    }
    if (c == drawing::grey(204)) {
        return ':';
    }
    return c == Ground ? ' ' : '?';
}

std::string art(const drawing::Image& image) {
    return pixelart::art(image, symbol);
}

using pixelart::art;

struct LookCase {
    const char* name;
    std::function<drawing::Image()> draw;
    std::string expected;
};

// A picture of the given size on the ground colour with one thing drawn into it.
drawing::Image drawn(int width, int height, const std::function<void(drawing::Image&)>& draw) {
    drawing::Image image(width, height, Ground);
    draw(image);
    return image;
}

// One button as a window shows it: a picture of its own, the button filling it.
std::function<drawing::Image()> button(int width, int height, ArrowPointing pointing, bool pressed,
                                       int zoom = 1) {
    return [=] {
        const drawing::Image one = drawn(width, height, [&](drawing::Image& image) {
            render::drawArrowButton(image, Rect{0, 0, width, height}, pointing, pressed);
        });
        return zoom == 1 ? one : render::enlarged(one, zoom);
    };
}

// clang-format off

// The program's selectors are 17 x 25: the upper arrow over rows 0 to 11, the lower over rows 12
// to 24. The triangle's base is 7 pixels, centred on column 8; its 4 rows stand in the middle of
// the button, rounded up. Held down, the triangle moves a pixel right and down.
TEST(SelectorLook, ArrowsPointUpAndDown) {
    const std::vector<LookCase> cases{
        {"both arrows released, the selector one pixel in from the corner",
         [] {
             return drawn(19, 27, [](drawing::Image& image) {
                 render::drawUpDown(image, Rect{1, 1, 17, 25});
             });
         },
         art({"                   ",
              " %%%%%%%%%%%%%%%%% ",
              " %...............% ",
              " %...............% ",
              " %...............% ",
              " %.......#.......% ",
              " %......###......% ",
              " %.....#####.....% ",
              " %....#######....% ",
              " %...............% ",
              " %...............% ",
              " %...............% ",
              " %%%%%%%%%%%%%%%%% ",
              " %%%%%%%%%%%%%%%%% ",
              " %...............% ",
              " %...............% ",
              " %...............% ",
              " %....#######....% ",
              " %.....#####.....% ",
              " %......###......% ",
              " %.......#.......% ",
              " %...............% ",
              " %...............% ",
              " %...............% ",
              " %...............% ",
              " %%%%%%%%%%%%%%%%% ",
              "                   "})},
        {"upper arrow held down", button(17, 12, ArrowPointing::Up, true),
         art({"=================",
              "=:::::::::::::::=",
              "=:::::::::::::::=",
              "=:::::::::::::::=",
              "=:::::::::::::::=",
              "=::::::::#::::::=",
              "=:::::::###:::::=",
              "=::::::#####::::=",
              "=:::::#######:::=",
              "=:::::::::::::::=",
              "=:::::::::::::::=",
              "================="})},
        {"lower arrow held down", button(17, 13, ArrowPointing::Down, true),
         art({"=================",
              "=:::::::::::::::=",
              "=:::::::::::::::=",
              "=:::::::::::::::=",
              "=:::::::::::::::=",
              "=:::::#######:::=",
              "=::::::#####::::=",
              "=:::::::###:::::=",
              "=::::::::#::::::=",
              "=:::::::::::::::=",
              "=:::::::::::::::=",
              "=:::::::::::::::=",
              "================="})},
        {"upper arrow released at zoom 2: every pixel a 2 x 2 block",
         button(17, 12, ArrowPointing::Up, false, 2),
         art({"%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%",
              "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%",
              "%%..............................%%",
              "%%..............................%%",
              "%%..............................%%",
              "%%..............................%%",
              "%%..............................%%",
              "%%..............................%%",
              "%%..............##..............%%",
              "%%..............##..............%%",
              "%%............######............%%",
              "%%............######............%%",
              "%%..........##########..........%%",
              "%%..........##########..........%%",
              "%%........##############........%%",
              "%%........##############........%%",
              "%%..............................%%",
              "%%..............................%%",
              "%%..............................%%",
              "%%..............................%%",
              "%%..............................%%",
              "%%..............................%%",
              "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%",
              "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%"})},
    };
    for (const LookCase& c : cases) {
        EXPECT_EQ(art(c.draw()), c.expected) << c.name;
    }
}

// clang-format on

} // namespace
