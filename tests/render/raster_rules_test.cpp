// The drawing rules, each on small cases whose pixels are drawn out by hand: '#' is ink, '.' the
// ground it was drawn on.
#include "pixel_art.h"
#include "render/raster/digital_line.h"
#include "render/raster/ellipse.h"
#include "render/raster/polygon_fill.h"
#include "render/raster/polygon_outline.h"
#include "render/raster/target.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using render::Rect;
using render::raster::Box;
using render::raster::Target;
using render::raster::Vertex;

constexpr drawing::Color Ground{0, 128, 0};
constexpr drawing::Color Ink{255, 0, 0};

// The frame as text, one line a row.
std::string art(const drawing::Image& frame) {
    return pixelart::art(frame, [](drawing::Color c) { return c == Ink ? '#' : '.'; });
}

using pixelart::art;

struct RuleCase {
    const char* name;
    std::function<void(const Target&)> draw;
    std::string expected;
};

// Draws each case in ink on a frame as large as its expected picture, and compares.
void expectPictures(const std::vector<RuleCase>& cases) {
    for (const RuleCase& c : cases) {
        const auto width = static_cast<int>(c.expected.find('\n'));
        const auto height = static_cast<int>(c.expected.size()) / (width + 1);
        drawing::Image frame(width, height, Ground);
        c.draw(Target(frame, Rect{0, 0, width, height}));
        EXPECT_EQ(art(frame), c.expected) << c.name;
    }
}

std::function<void(const Target&)> polygon(std::vector<Vertex> vertices) {
    return [vertices](const Target& t) { render::raster::fillPolygon(t, vertices, Ink); };
}

std::function<void(const Target&)> line(Vertex a, Vertex b, int width = 1) {
    return [=](const Target& t) { render::raster::drawLine(t, a, b, width, Ink); };
}

std::function<void(const Target&)> outline(std::vector<Vertex> vertices, int width) {
    return [=](const Target& t) { render::raster::strokePolygon(t, vertices, width, Ink); };
}

std::function<void(const Target&)> filledEllipse(Box box) {
    return [=](const Target& t) { render::raster::fillEllipse(t, box, Ink); };
}

std::function<void(const Target&)> strokedEllipse(Box box, int width) {
    return [=](const Target& t) { render::raster::strokeEllipse(t, box, width, Ink); };
}

// The expected pictures keep one row of pixels a line.
// clang-format off

// Brush: the pixels whose top-left corners lie inside, by the odd-even rule; a corner on an edge
// is inside where the edge opens a run (a left or top edge) and outside where it closes one.
TEST(RasterRules, PolygonFillsByPixelCentres) {
    expectPictures({
        {"rectangle", polygon({{1, 1}, {5, 1}, {5, 4}, {1, 4}}),
         art({"......",
              ".####.",
              ".####.",
              ".####.",
              "......"})},
        {"right triangle: the hypotenuse closes runs", polygon({{0, 0}, {6, 0}, {0, 6}}),
         art({"######",
              "#####.",
              "####..",
              "###...",
              "##....",
              "#....."})},
        {"slanted sides", polygon({{0, 0}, {2, 0}, {4, 4}, {2, 4}}),
         art({"##...",
              ".##..",
              ".##..",
              "..##.",
              "....."})},
        {"lower triangle: the diagonal through the corners closes its runs",
         polygon({{0, 0}, {4, 4}, {0, 4}}),
         art({"....",
              "#...",
              "##..",
              "###."})},
        {"upper triangle: the same diagonal opens its runs", polygon({{0, 0}, {4, 0}, {4, 4}}),
         art({"####",
              ".###",
              "..##",
              "...#"})},
        {"self-crossing bow tie, odd-even", polygon({{0, 0}, {4, 4}, {4, 0}, {0, 4}}),
         art({"....",
              "#..#",
              "####",
              "#..#"})},
        {"clockwise and anticlockwise alike", polygon({{1, 4}, {5, 4}, {5, 1}, {1, 1}}),
         art({"......",
              ".####.",
              ".####.",
              ".####.",
              "......"})},
    });
}

// Thin pen: the digital line from pixel A up to, not including, pixel B; of two equally near
// pixels the upper or left one.
TEST(RasterRules, LineSetsTheDigitalLineWithoutItsEnd) {
    expectPictures({
        {"across", line({1, 1}, {5, 1}),
         art({"......",
              ".####.",
              "......"})},
        {"backwards", line({5, 1}, {1, 1}),
         art({"......",
              "..####",
              "......"})},
        {"down", line({1, 0}, {1, 3}),
         art({".#.",
              ".#.",
              ".#.",
              "..."})},
        {"diagonal", line({0, 0}, {3, 3}),
         art({"#...",
              ".#..",
              "..#.",
              "...."})},
        {"shallow, ties upwards", line({0, 0}, {4, 2}),
         art({"##...",
              "..##.",
              "....."})},
        {"shallow reversed, the same ties", line({4, 2}, {0, 0}),
         art({".#...",
              "..##.",
              "....#"})},
        {"steep", line({0, 0}, {1, 3}),
         art({"#.",
              "#.",
              ".#",
              ".."})},
        {"a point draws nothing", line({1, 1}, {1, 1}),
         art({"...",
              "...",
              "..."})},
    });
}

// Wide pen: each pixel widened to n rows (a line that runs more across than down) or n columns,
// from n / 2 above or left of it; the end pixel stays out.
TEST(RasterRules, WidePenWidensAcrossTheMainDirection) {
    expectPictures({
        {"2 wide, across: the pixel's row and the one above", line({1, 2}, {5, 2}, 2),
         art({"......",
              ".####.",
              ".####.",
              "......"})},
        {"3 wide, across: centred", line({1, 2}, {5, 2}, 3),
         art({"......",
              ".####.",
              ".####.",
              ".####.",
              "......"})},
        {"2 wide, down: the pixel's column and the one left of it", line({2, 0}, {2, 3}, 2),
         art({".##.",
              ".##.",
              ".##.",
              "...."})},
        {"2 wide, diagonal: widened as a line running down", line({1, 0}, {4, 3}, 2),
         art({"##...",
              ".##..",
              "..##.",
              "....."})},
        {"2 wide, shallow", line({0, 1}, {4, 3}, 2),
         art({"##...",
              "####.",
              "..##.",
              "....."})},
    });
}

// A polygon's outline with a wide pen: the edges' lines, and at each vertex a square as wide as
// the pen, from n / 2 above and left of the vertex's pixel. Each case is drawn with its vertices
// in the order given and in reverse, to the same picture.
TEST(RasterRules, WideOutlineHasSquareCorners) {
    struct OutlineCase {
        const char* name;
        std::vector<Vertex> vertices;
        int width;
        std::string expected;
    };
    const std::vector<OutlineCase> cases{
        {"2-pixel pen, rectangle", {{1, 1}, {5, 1}, {5, 4}, {1, 4}}, 2,
         art({"######",
              "######",
              "##..##",
              "######",
              "######"})},
        {"3-pixel pen, triangle", {{2, 2}, {7, 2}, {2, 6}}, 3,
         art({"..........",
              ".########.",
              ".########.",
              ".########.",
              ".######...",
              ".#####....",
              ".###......",
              ".###......",
              ".........."})},
        {"1-pixel pen: the closed chain, repeated vertices drawing nothing more",
         {{0, 0}, {0, 0}, {3, 0}, {3, 2}, {3, 2}}, 1,
         art({"####",
              ".###",
              "...#"})},
        {"a single point draws nothing, whatever the pen", {{2, 2}, {2, 2}}, 3,
         art({"....",
              "....",
              "....",
              "...."})},
    };
    for (const OutlineCase& c : cases) {
        const std::vector<Vertex> reversed(c.vertices.rbegin(), c.vertices.rend());
        expectPictures({{c.name, outline(c.vertices, c.width), c.expected}});
        SCOPED_TRACE("the vertices in reverse");
        expectPictures({{c.name, outline(reversed, c.width), c.expected}});
    }
}

// Brush: pixel centres inside the ellipse inscribed in the box. Pen: centres inside the ellipse
// grown by half the pen on each semi-axis and not inside the one shrunk by as much; a centre on an
// ellipse is inside on its left half.
TEST(RasterRules, EllipseByPixelCentres) {
    expectPictures({
        {"brush, 4 x 4 circle", filledEllipse(Box{0, 0, 4, 4}),
         art({".##.",
              "####",
              "####",
              ".##."})},
        {"brush, 5 x 3", filledEllipse(Box{0, 0, 5, 3}),
         art({".###.",
              "#####",
              ".###."})},
        {"brush, 1 x 1", filledEllipse(Box{1, 1, 2, 2}),
         art({"...",
              ".#.",
              "..."})},
        {"brush, an empty box", filledEllipse(Box{1, 1, 1, 3}),
         art({"...",
              "...",
              "..."})},
        {"thin pen, 6 x 6 circle", strokedEllipse(Box{0, 0, 6, 6}, 1),
         art({".####.",
              "#....#",
              "#....#",
              "#....#",
              "#....#",
              ".####."})},
        {"thin pen, centres on both ellipses: each keeps its left side",
         strokedEllipse(Box{0, 0, 4, 9}, 1),
         art({"###.",
              "#..#",
              "#..#",
              "#..#",
              "...#",
              "#..#",
              "#..#",
              "#..#",
              "###."})},
        {"3-pixel pen round a 2 x 2 box: a 4 x 4 square", strokedEllipse(Box{2, 2, 4, 4}, 3),
         art({"......",
              ".####.",
              ".####.",
              ".####.",
              ".####.",
              "......"})},
        {"3-pixel pen round an empty box", strokedEllipse(Box{2, 2, 2, 2}, 3),
         art({"....",
              ".##.",
              ".##.",
              "...."})},
    });
}

// Every rule stops at the clip.
TEST(RasterRules, EveryRuleStaysInsideTheClip) {
    const std::vector<std::pair<const char*, std::function<void(const Target&)>>> draws{
        {"polygon", polygon({{-3, -3}, {9, -3}, {9, 9}, {-3, 9}})},
        {"line across", line({-3, 2}, {9, 2}, 3)},
        {"line down", line({2, -3}, {2, 9}, 3)},
        {"ellipse brush", filledEllipse(Box{-3, -3, 9, 9})},
        {"ellipse pen", strokedEllipse(Box{0, 0, 6, 6}, 5)},
    };
    for (const auto& [name, draw] : draws) {
        drawing::Image frame(6, 6, Ground);
        draw(Target(frame, Rect{2, 1, 2, 3}));
        EXPECT_EQ(art(frame), art({"......",
                                   "..##..",
                                   "..##..",
                                   "..##..",
                                   "......",
                                   "......"}))
            << name;
    }
}

// clang-format on

} // namespace
