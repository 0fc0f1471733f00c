#include "render/raster/ellipse_path.h"
#include "render/raster/path_fill.h"
#include "render/raster/surface.h"
#include "render/raster/wide_stroker.h"
#include "render/raster_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using render::RasterCanvas;
using render::Rect;
using simulation::Color;
using simulation::Point;
namespace colors = simulation::colors;

constexpr Color Ground{0, 128, 0};

using Pixels = std::set<std::pair<int, int>>;

// The frame pixels of one colour.
Pixels pixelsOf(const pictures::Image& frame, Color color) {
    Pixels found;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (frame.at(x, y) == color) {
                found.insert({x, y});
            }
        }
    }
    return found;
}

Pixels square(int left, int top, int size) {
    Pixels pixels;
    for (int y = top; y < top + size; ++y) {
        for (int x = left; x < left + size; ++x) {
            pixels.insert({x, y});
        }
    }
    return pixels;
}

// A line in any direction draws its start pixel, not its end, one pixel per step of its long axis.
TEST(RasterCanvas, LineLeavesOutItsEndPixelInEveryDirection) {
    const std::vector<std::pair<int, int>> runs{{6, 0}, {-6, 0},  {0, 6},  {0, -6},
                                                {5, 5}, {-5, 5},  {5, -5}, {-5, -5},
                                                {7, 3}, {-3, -7}, {2, -9}, {-8, 1}};
    for (const auto& [dx, dy] : runs) {
        pictures::Image frame(30, 30, Ground);
        RasterCanvas canvas;
        canvas.begin(frame, 0, 0, Rect{0, 0, 30, 30});
        canvas.setPenColor(colors::Red);
        canvas.setPenWidth(1);
        canvas.moveTo({10, 10});
        canvas.lineTo({10 + dx, 10 + dy});
        canvas.end();
        const Pixels drawn = pixelsOf(frame, colors::Red);
        const std::string name = "run (" + std::to_string(dx) + ", " + std::to_string(dy) + ")";
        EXPECT_TRUE(drawn.contains({10, 10})) << name;
        EXPECT_FALSE(drawn.contains({10 + dx, 10 + dy})) << name;
        EXPECT_EQ(drawn.size(), static_cast<std::size_t>(std::max(std::abs(dx), std::abs(dy))))
            << name;
    }
}

// A pen of width w paints a w x w square from w / 2 up and left of each pixel; below 1 counts as 1.
TEST(RasterCanvas, WidePenPaintsASquareAroundEachPixel) {
    for (const int width : {-2, 0, 1, 2, 3, 4}) {
        pictures::Image frame(30, 30, Ground);
        RasterCanvas canvas;
        canvas.begin(frame, 0, 0, Rect{0, 0, 30, 30});
        canvas.setPenColor(colors::Red);
        canvas.setPenWidth(width);
        canvas.moveTo({10, 10});
        canvas.lineTo({11, 10});
        canvas.end();
        const int size = std::max(width, 1);
        EXPECT_EQ(pixelsOf(frame, colors::Red), square(10 - size / 2, 10 - size / 2, size))
            << "width " << width;
    }
}

struct Placement {
    std::string name;
    int originX;
    int originY;
    Rect clip;
};

// Drawing fills the clip rectangle cut to the frame and never touches a pixel outside it.
TEST(RasterCanvas, DrawsOnlyInsideTheClipCutToTheFrame) {
    const std::vector<Placement> placements{
        {"clip inside the frame", 5, 4, Rect{8, 6, 12, 9}},
        {"clip over the frame's corner", -3, -2, Rect{-5, -5, 12, 10}},
        {"clip past the frame's far side", 20, 15, Rect{22, 18, 40, 40}},
        {"clip off the frame", 0, 0, Rect{40, 0, 5, 5}},
    };
    const Rect frameRect{0, 0, 30, 25};
    for (const Placement& at : placements) {
        pictures::Image frame(frameRect.width, frameRect.height, Ground);
        RasterCanvas canvas;
        canvas.begin(frame, at.originX, at.originY, at.clip);
        canvas.setBrushColor(colors::Yellow);
        canvas.setPenColor(colors::Yellow);
        canvas.setPenWidth(1);
        const std::array<Point, 4> everywhere{{{-100, -100}, {200, -100}, {200, 200}, {-100, 200}}};
        canvas.polygon(everywhere);
        canvas.setPenColor(colors::Red);
        canvas.setPenWidth(3);
        canvas.moveTo({-50, 7});
        canvas.lineTo({90, 7});
        canvas.ellipse(-3, -3, 60, 40);
        canvas.end();
        const Rect visible = render::intersected(at.clip, frameRect);
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                EXPECT_EQ(frame.at(x, y) != Ground, visible.contains(x, y))
                    << at.name << ", pixel (" << x << ", " << y << ")";
            }
        }
    }
}

// The canvas's (0, 0) is the frame point given as origin.
TEST(RasterCanvas, OriginPlacesTheCanvasOnTheFrame) {
    const std::vector<std::pair<int, int>> origins{{0, 0}, {7, 3}, {-2, 5}, {12, -1}};
    for (const auto& [originX, originY] : origins) {
        pictures::Image frame(30, 20, Ground);
        RasterCanvas canvas;
        canvas.begin(frame, originX, originY, Rect{0, 0, 30, 20});
        canvas.setPenColor(colors::Red);
        canvas.setPenWidth(1);
        canvas.moveTo({4, 6});
        canvas.lineTo({4, 9});
        canvas.end();
        const Pixels expected{
            {4 + originX, 6 + originY}, {4 + originX, 7 + originY}, {4 + originX, 8 + originY}};
        EXPECT_EQ(pixelsOf(frame, colors::Red), expected)
            << "origin (" << originX << ", " << originY << ")";
    }
}

// Pen colour, width and position carry over between paints; begin() resets the brush to white.
TEST(RasterCanvas, KeepsThePenAndResetsTheBrushAtBegin) {
    pictures::Image frame(40, 30, Ground);
    RasterCanvas canvas;
    canvas.begin(frame, 0, 0, Rect{0, 0, 40, 30});
    canvas.setPenColor(colors::Red);
    canvas.setPenWidth(3);
    canvas.setBrushColor(colors::Yellow);
    canvas.moveTo({2, 2});
    canvas.end();
    canvas.lineTo({16, 2}); // between paints: moves the pen, draws nothing
    EXPECT_TRUE(pixelsOf(frame, colors::Red).empty());

    canvas.begin(frame, 0, 0, Rect{0, 0, 40, 30});
    canvas.lineTo({20, 2});
    const std::array<Point, 4> box{{{10, 10}, {30, 10}, {30, 25}, {10, 25}}};
    canvas.polygon(box);
    canvas.end();

    Pixels line;
    for (const auto& pixel : pixelsOf(frame, colors::Red)) {
        if (pixel.second < 6) {
            line.insert(pixel);
        }
    }
    Pixels expected;
    for (int x = 16; x < 20; ++x) {
        const Pixels around = square(x - 1, 1, 3);
        expected.insert(around.begin(), around.end());
    }
    EXPECT_EQ(line, expected) << "a 3-pixel red line from where the pen was left";
    EXPECT_EQ(frame.at(10, 10), colors::Red) << "the outline has the kept pen";
    EXPECT_EQ(frame.at(20, 17), colors::White) << "the brush is white again";
    EXPECT_TRUE(pixelsOf(frame, colors::Yellow).empty());
}

// Before begin() and after end() no call touches the frame.
TEST(RasterCanvas, DrawsNothingOutsideBeginAndEnd) {
    pictures::Image frame(20, 20, Ground);
    RasterCanvas canvas;
    const auto drawEverything = [&canvas] {
        canvas.setPenColor(colors::Red);
        canvas.setBrushColor(colors::Yellow);
        canvas.setBrushSolid();
        const std::array<Point, 3> triangle{{{1, 1}, {18, 2}, {9, 17}}};
        canvas.polygon(triangle);
        canvas.moveTo({0, 5});
        canvas.lineTo({19, 5});
        canvas.ellipse(4, 4, 12, 12);
    };
    drawEverything();
    canvas.begin(frame, 0, 0, Rect{0, 0, 20, 20});
    canvas.end();
    drawEverything();
    EXPECT_EQ(pixelsOf(frame, Ground).size(), 400U);
}

// Odd-even fill: the pentagram's twice-wound middle stays open, both bow-tie lobes are filled.
TEST(RasterCanvas, FillsSelfCrossingPolygonsOddEven) {
    struct Case {
        std::string name;
        std::vector<Point> vertices;
        std::pair<int, int> filled;
        std::pair<int, int> open;
    };
    const std::vector<Case> cases{
        {"pentagram", {{40, 2}, {52, 36}, {22, 13}, {58, 13}, {28, 36}}, {40, 10}, {40, 21}},
        {"bow tie", {{0, 15}, {83, 15}, {83, 10}, {0, 20}}, {10, 17}, {41, 12}},
        {"bow tie, other lobe", {{0, 15}, {83, 15}, {83, 10}, {0, 20}}, {75, 13}, {41, 18}},
    };
    for (const Case& c : cases) {
        pictures::Image frame(90, 40, Ground);
        RasterCanvas canvas;
        canvas.begin(frame, 0, 0, Rect{0, 0, 90, 40});
        canvas.setBrushColor(colors::Yellow);
        canvas.setPenColor(colors::Red);
        canvas.setPenWidth(1);
        canvas.polygon(c.vertices);
        canvas.end();
        EXPECT_EQ(frame.at(c.filled.first, c.filled.second), colors::Yellow) << c.name;
        EXPECT_EQ(frame.at(c.open.first, c.open.second), Ground) << c.name;
    }
}

// An electron (2 x 2 box, 3-pixel pen) is a 4 x 4 square of the pen's colour; no brush shows.
TEST(RasterCanvas, ElectronIsAFourPixelSquare) {
    for (const auto& [left, top] : std::vector<std::pair<int, int>>{{5, 5}, {10, 3}, {1, 12}}) {
        pictures::Image frame(20, 20, Ground);
        RasterCanvas canvas;
        canvas.begin(frame, 0, 0, Rect{0, 0, 20, 20});
        canvas.setBrushColor(colors::Yellow);
        canvas.setBrushSolid();
        canvas.setPenColor(colors::Red);
        canvas.setPenWidth(3);
        canvas.ellipse(left, top, left + 2, top + 2);
        canvas.end();
        EXPECT_EQ(pixelsOf(frame, colors::Red), square(left - 1, top - 1, 4))
            << "box at (" << left << ", " << top << ")";
        EXPECT_TRUE(pixelsOf(frame, colors::Yellow).empty());
    }
}

// A wide pen's ellipse is laid from spans kept by an earlier paint; at every place, origin and clip
// it must cover what filling and stroking its path afresh covers, in the second pass too.
TEST(RasterCanvas, KeptWideEllipsesMatchFreshStrokes) {
    struct Case {
        std::string name;
        int originX;
        int originY;
        Rect clip;
    };
    const std::vector<Case> cases{
        {"inside the clip", 3, 2, Rect{0, 0, 40, 30}},
        {"clip cuts left and top", 3, 2, Rect{12, 10, 28, 20}},
        {"clip cuts right and bottom", 3, 2, Rect{0, 0, 17, 15}},
        {"other origin", 7, -4, Rect{0, 0, 40, 30}},
        {"clip past the frame", -6, 5, Rect{-10, 8, 60, 40}},
    };
    // The last box is too big to be kept and is stroked afresh every time.
    const std::vector<Rect> boxes{{10, 9, 2, 2},  {8, 7, 5, 3},  {5, 6, 11, 9},
                                  {12, 10, 0, 4}, {1, -2, 6, 0}, {-20, -25, 70, 66}};
    const std::vector<std::pair<Color, Color>> passes{{colors::Red, colors::Yellow},
                                                      {Color{0, 0, 255}, Color{0, 255, 255}}};
    for (std::size_t pass = 0; pass < passes.size(); ++pass) {
        const auto [pen, brush] = passes[pass];
        for (const Case& c : cases) {
            for (const int width : {2, 3, 5}) {
                for (const Rect& box : boxes) {
                    pictures::Image drawn(40, 30, Ground);
                    RasterCanvas canvas;
                    canvas.begin(drawn, c.originX, c.originY, c.clip);
                    canvas.setBrushColor(brush);
                    canvas.setPenColor(pen);
                    canvas.setPenWidth(width);
                    canvas.ellipse(box.x, box.y, box.right(), box.bottom());
                    canvas.end();

                    pictures::Image fresh(40, 30, Ground);
                    const render::raster::Surface surface(
                        fresh, render::intersected(c.clip, Rect{0, 0, 40, 30}));
                    const render::raster::PointF origin{static_cast<double>(c.originX),
                                                        static_cast<double>(c.originY)};
                    const auto path =
                        render::raster::ellipsePath(box.x, box.y, box.width, box.height);
                    render::raster::fillPath(surface, origin, path,
                                             render::raster::FillRule::OddEven, brush);
                    render::raster::strokeWide(surface, origin, path, width, pen);

                    EXPECT_TRUE(drawn == fresh)
                        << "pass " << pass + 1 << ", " << c.name << ", pen " << width << ", box ("
                        << box.x << ", " << box.y << ") " << box.width << " x " << box.height;
                }
            }
        }
    }
}

} // namespace
