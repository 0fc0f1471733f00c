// The drawing rules, each on small cases whose pixels are drawn out by hand: '#' is ink, '.' the
// ground it was drawn on.
#include "pixel_art.h"
#include "render/raster/digital_line.h"
#include "render/raster/ellipse.h"
#include "render/raster/polygon_fill.h"
#include "render/raster/polygon_outline.h"
#include "render/raster/target.h"

#include <gtest/gtest.h>

#include <cstdlib>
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

// A line's pixels step by step as its rule defines them, with no shortcut: at step i of `length`
// the side step k whose k x length lies nearest to i x side, the smaller coordinate of two
// equally near, and width pixels across from width / 2 before it.
void referenceLine(drawing::Image& frame, const Rect& clip, Vertex a, Vertex b, int width) {
    const std::int64_t across = std::abs(b.x - a.x);
    const std::int64_t down = std::abs(b.y - a.y);
    const bool mainAcross = across > down;
    const std::int64_t length = mainAcross ? across : down;
    const std::int64_t side = mainAcross ? down : across;
    const int mainStep = (mainAcross ? b.x < a.x : b.y < a.y) ? -1 : 1;
    const int sideStep = (mainAcross ? b.y < a.y : b.x < a.x) ? -1 : 1;
    for (std::int64_t i = 0; i < length; ++i) {
        std::int64_t best = 0;
        for (std::int64_t k = 1; k <= side; ++k) {
            const std::int64_t distance = std::abs(k * length - i * side);
            const std::int64_t bestDistance = std::abs(best * length - i * side);
            // Of two equally near, the smaller coordinate: the larger k where the line runs back.
            if (distance < bestDistance || (distance == bestDistance && sideStep < 0)) {
                best = k;
            }
        }
        for (int w = 0; w < width; ++w) {
            const std::int64_t along = (mainAcross ? a.x : a.y) + mainStep * i;
            const std::int64_t sideways = (mainAcross ? a.y : a.x) + sideStep * best - width / 2 + w;
            const std::int64_t x = mainAcross ? along : sideways;
            const std::int64_t y = mainAcross ? sideways : along;
            if (x >= clip.x && x < clip.right() && y >= clip.y && y < clip.bottom()) {
                frame.set(static_cast<int>(x), static_cast<int>(y), Ink);
            }
        }
    }
}

// Every line between points of a grid around a clipped frame, with pens of 1 to 3 pixels, sets
// the pixels of the rule's definition: runs of steps drawn as blocks and side steps carried from
// one step to the next give the same pixels as each step on its own.
TEST(RasterRules, LinesSetThePixelsTheirRuleDefines) {
    const Rect clip{1, 2, 9, 7};
    for (std::int64_t ax = -2; ax <= 12; ax += 2) {
        for (std::int64_t ay = -1; ay <= 11; ay += 3) {
            for (std::int64_t bx = -3; bx <= 13; ++bx) {
                for (std::int64_t by = -2; by <= 12; ++by) {
                    for (int width = 1; width <= 3; ++width) {
                        drawing::Image drawn(11, 11, Ground);
                        drawing::Image defined(11, 11, Ground);
                        render::raster::drawLine(Target(drawn, clip), {ax, ay}, {bx, by}, width, Ink);
                        referenceLine(defined, clip, {ax, ay}, {bx, by}, width);
                        ASSERT_EQ(art(drawn), art(defined)) << "from (" << ax << ", " << ay
                                                            << ") to (" << bx << ", " << by
                                                            << "), pen " << width;
                    }
                }
            }
        }
    }
}

// A small ellipse's kept runs, painted anywhere, even partly outside the clip, set exactly what
// its brush and then its outline set by the rules, for every size and pen of a table.
TEST(RasterRules, EllipseRunsPaintWhatTheRulesPaint) {
    constexpr drawing::Color Brush{0, 0, 255};
    const Rect clip{2, 1, 13, 12};
    render::raster::EllipseRuns runs;
    for (std::int64_t width = 0; width <= 7; ++width) {
        for (std::int64_t height = 0; height <= 7; ++height) {
            for (std::int64_t pen = 1; pen <= 5; ++pen) {
                for (const Vertex at : {Vertex{4, 3}, Vertex{-3, -2}, Vertex{11, 9}, Vertex{0, 8}}) {
                    const Box box{at.x, at.y, at.x + width, at.y + height};
                    ASSERT_TRUE(render::raster::EllipseRuns::small(box, pen));
                    drawing::Image kept(16, 16, Ground);
                    drawing::Image ruled(16, 16, Ground);
                    runs.prepare(box, pen);
                    runs.paint(Target(kept, clip), box, Brush, Ink);
                    render::raster::fillEllipse(Target(ruled, clip), box, Brush);
                    render::raster::strokeEllipse(Target(ruled, clip), box, pen, Ink);
                    ASSERT_TRUE(kept == ruled) << width << " x " << height << " at (" << at.x
                                               << ", " << at.y << "), pen " << pen;
                }
            }
        }
    }
}

} // namespace
