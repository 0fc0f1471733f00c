#include "pixel_art.h"
#include "render/raster/digital_line.h"
#include "render/raster/polygon_fill.h"
#include "render/raster_canvas.h"

#include "printers.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using drawing::Color;
using render::RasterCanvas;
using render::Rect;
using render::raster::Target;
using render::raster::Vertex;
using simulation::Point;
namespace colors = simulation::colors;

constexpr Color Ground{0, 128, 0};
constexpr Color Brush{0, 0, 255};

using Pixels = std::set<std::pair<int, int>>;

Pixels pixelsOf(const drawing::Image& frame, Color color) {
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

std::string art(const drawing::Image& frame) {
    return pixelart::art(frame, [](Color c) {
        return c == colors::Red ? '#' : c == Brush ? 'o' : c == Ground ? '.' : '?';
    });
}

// A canvas drawing on a ground-coloured frame, red pen and blue brush.
struct Sheet {
    Sheet(int width, int height, Rect clip, int originX = 0, int originY = 0)
        : frame(width, height, Ground) {
        canvas.begin(frame, originX, originY, clip);
        canvas.setPenColor(colors::Red);
        canvas.setBrushColor(Brush);
    }
    explicit Sheet(int width, int height) : Sheet(width, height, Rect{0, 0, width, height}) {}

    drawing::Image frame;
    RasterCanvas canvas;
};

// A polygon is its brush's fill with the closed chain of pen lines over it: each vertex once.
TEST(RasterCanvas, PolygonIsFillThenOutline) {
    Sheet sheet(6, 6);
    const std::array<Point, 4> square{{{1, 1}, {4, 1}, {4, 4}, {1, 4}}};
    sheet.canvas.polygon(square);
    EXPECT_EQ(art(sheet.frame), "......\n"
                                ".####.\n"
                                ".#oo#.\n"
                                ".#oo#.\n"
                                ".####.\n"
                                "......\n");
}

// Where an edge slopes, the outline's line and the fill meet without a gap: both take the edge
// through the same pixel corners.
TEST(RasterCanvas, OutlineAndFillMeetAlongASlopingEdge) {
    Sheet sheet(7, 5);
    const std::array<Point, 4> wedge{{{0, 0}, {6, 0}, {6, 1}, {0, 4}}};
    sheet.canvas.polygon(wedge);
    EXPECT_EQ(art(sheet.frame), "#######\n"
                                "#oooo##\n"
                                "#oo##..\n"
                                "###....\n"
                                "#......\n");
}

// The canvas's origin lies at the box's corner; drawing stops at the clip; widths below one
// pixel draw one pixel wide; begin() brings back the white brush and keeps the pen.
TEST(RasterCanvas, OriginClipPenAndBrushSettings) {
    Sheet sheet(8, 5, Rect{3, 1, 4, 3}, 2, 1);
    sheet.canvas.setPenWidth(-3);
    sheet.canvas.moveTo({-1, 1});
    sheet.canvas.lineTo({8, 1});
    EXPECT_EQ(art(sheet.frame), "........\n"
                                "........\n"
                                "...####.\n"
                                "........\n"
                                "........\n");

    sheet.canvas.end();
    sheet.canvas.begin(sheet.frame, 0, 0, Rect{0, 0, 8, 5});
    sheet.canvas.setPenWidth(0);
    sheet.canvas.ellipse(0, 0, 2, 2);
    EXPECT_EQ(sheet.frame.at(0, 0), colors::Red) << "the pen is kept from the last paint";
    sheet.canvas.setPenColor(drawing::White);
    sheet.canvas.ellipse(0, 0, 4, 4);
    EXPECT_EQ(sheet.frame.at(1, 1), drawing::White) << "the brush starts each paint white";
}

// An electron, a 2 x 2 box drawn with a 3-pixel pen one pixel right of and below its place, is a
// 4 x 4 square from its place on, cut by the edges of the view.
TEST(RasterCanvas, ElectronIsAFourPixelSquare) {
    for (const Point place : {Point{3, 2}, Point{-2, 5}, Point{8, -1}, Point{9, 7}}) {
        Sheet sheet(12, 10);
        sheet.canvas.setPenWidth(3);
        sheet.canvas.ellipse(place.X + 1, place.Y + 1, place.X + 3, place.Y + 3);
        Pixels square;
        for (int y = std::max(place.Y, 0); y < std::min(place.Y + 4, 10); ++y) {
            for (int x = std::max(place.X, 0); x < std::min(place.X + 4, 12); ++x) {
                square.insert({x, y});
            }
        }
        EXPECT_EQ(pixelsOf(sheet.frame, colors::Red), square)
            << "electron at " << place.X << "," << place.Y;
    }
}

// Input no picture needs: degenerate and self-crossing polygons, pens of no width or of
// enormous width, reversed and empty boxes, coordinates at the ends of int. Each draws what the
// rules say or nothing, and nothing outside the clip.
TEST(RasterCanvas, OddInputDrawsByTheRulesOrNothing) {
    using Draw = void (*)(RasterCanvas&);
    struct Case {
        const char* name;
        Draw draw;
        const char* expected;
    };
    const std::vector<Case> cases{
        {"no vertices", [](RasterCanvas& c) { c.polygon({}); }, "....\n....\n....\n"},
        {"one vertex",
         [](RasterCanvas& c) {
             const std::array<Point, 1> one{{{1, 1}}};
             c.polygon(one);
         },
         "....\n....\n....\n"},
        {"two vertices: the outline there and back",
         [](RasterCanvas& c) {
             const std::array<Point, 2> two{{{0, 1}, {3, 1}}};
             c.polygon(two);
         },
         "....\n####\n....\n"},
        {"repeated vertices",
         [](RasterCanvas& c) {
             const std::array<Point, 5> rep{{{0, 0}, {0, 0}, {3, 0}, {3, 2}, {3, 2}}};
             c.polygon(rep);
         },
         "####\n.###\n...#\n"},
        {"reversed ellipse box",
         [](RasterCanvas& c) {
             c.setPenColor(Brush);
             c.setBrushColor(colors::Red);
             c.ellipse(4, 3, 0, 0);
         },
         "oooo\n###o\noooo\n"},
        {"empty ellipse box, thin pen: the grown ellipse touches one centre",
         [](RasterCanvas& c) { c.ellipse(1, 0, 1, 3); }, "....\n#...\n....\n"},
        {"a pen as wide as int allows",
         [](RasterCanvas& c) {
             c.setPenWidth(INT_MAX);
             c.moveTo({0, 1});
             c.lineTo({2, 1});
         },
         "##..\n##..\n##..\n"},
        {"a line from the far end of int",
         [](RasterCanvas& c) {
             c.moveTo({INT_MIN, 1});
             c.lineTo({2, 1});
         },
         "....\n....\n....\n"},
        {"a polygon out to the ends of int",
         [](RasterCanvas& c) {
             const std::array<Point, 3> huge{{{INT_MIN, INT_MIN}, {INT_MAX, 0}, {0, INT_MAX}}};
             c.polygon(huge);
         },
         "....\n....\n....\n"},
        {"an ellipse box spanning int",
         [](RasterCanvas& c) { c.ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX); },
         "....\n....\n....\n"},
        {"an ellipse 32766 pixels tall with a 2-pixel pen: 32768 with the pen, drawn",
         [](RasterCanvas& c) {
             c.setPenWidth(2);
             c.ellipse(0, -16383, 4, 16383);
         },
         "#oo#\n#oo#\n#oo#\n"},
        {"the same with a 3-pixel pen: past the limit, neither brush nor pen",
         [](RasterCanvas& c) {
             c.setPenWidth(3);
             c.ellipse(0, -16383, 4, 16383);
         },
         "....\n....\n....\n"},
    };
    for (const Case& c : cases) {
        Sheet sheet(4, 3);
        c.draw(sheet.canvas);
        EXPECT_EQ(art(sheet.frame), c.expected) << c.name;
    }
}

// Properties over random input, in a clip inside a larger frame.
class RasterProperties : public testing::Test {
protected:
    int coordinate(int spread) {
        return std::uniform_int_distribution(-spread, spread)(random) + 10;
    }
    Vertex vertex(int spread) { return {coordinate(spread), coordinate(spread)}; }

    std::vector<Vertex> polygon(int spread) {
        std::vector<Vertex> vertices(std::uniform_int_distribution(3, 7)(random));
        for (Vertex& v : vertices) {
            v = vertex(spread);
        }
        return vertices;
    }

    drawing::Image fresh() const { return drawing::Image(24, 24, Ground); }

    // The polygon as the canvas draws it, blue brush and red pen, in the clip.
    drawing::Image drawn(const std::vector<Vertex>& vertices, int penWidth) const {
        drawing::Image frame = fresh();
        RasterCanvas canvas;
        canvas.begin(frame, 0, 0, clip);
        canvas.setPenColor(colors::Red);
        canvas.setPenWidth(penWidth);
        canvas.setBrushColor(Brush);
        std::vector<Point> points;
        for (const Vertex& v : vertices) {
            points.push_back({static_cast<int>(v.x), static_cast<int>(v.y)});
        }
        canvas.polygon(points);
        canvas.end();
        return frame;
    }

    std::mt19937 random{20261215};
    int i_ = 0;
    const Rect clip{3, 2, 16, 18};
};

// A polygon drawn backwards, and from any of its vertices, sets the same pixels, brush and pen,
// at every pen width: a wide outline's corners too.
TEST_F(RasterProperties, ReversedPolygonDrawsTheSame) {
    for (int i = 0; i < 2000; ++i) {
        std::vector<Vertex> vertices = polygon(14);
        const int penWidth = 1 + i % 4;
        const drawing::Image forward = drawn(vertices, penWidth);
        std::reverse(vertices.begin(), vertices.end());
        std::rotate(vertices.begin(),
                    vertices.begin() + static_cast<long>(random() % vertices.size()),
                    vertices.end());
        ASSERT_EQ(art(forward), art(drawn(vertices, penWidth)))
            << "case " << i << ", pen " << penWidth;
    }
}

// The pen closes the brush in: no pixel of the brush that the pen left showing touches the
// ground above, below or beside it, whatever the polygon's shape and the pen's width.
TEST_F(RasterProperties, OutlineClosesTheFillWithoutAGap) {
    for (int i = 0; i < 2000; ++i) {
        const std::vector<Vertex> vertices = polygon(14);
        const int penWidth = 1 + i % 3;
        const drawing::Image frame = drawn(vertices, penWidth);
        for (const auto& [x, y] : pixelsOf(frame, Brush)) {
            for (const auto& [nx, ny] : {std::pair{x - 1, y}, std::pair{x + 1, y},
                                         std::pair{x, y - 1}, std::pair{x, y + 1}}) {
                ASSERT_FALSE(clip.contains(nx, ny) && frame.at(nx, ny) == Ground)
                    << "case " << i << ", pen " << penWidth << ": brush at " << x << "," << y
                    << " beside the ground at " << nx << "," << ny << "\n"
                    << art(frame);
            }
        }
    }
}

// Two triangles on either side of a shared edge never both fill a pixel, and between them fill
// just what the quadrilateral they make up fills: no pixel along the edge is left out either.
TEST_F(RasterProperties, PolygonsSharingAnEdgeFillNoPixelTwiceAndLeaveNoGap) {
    int shared = 0;
    for (int i = 0; i < 2000; ++i) {
        const Vertex a = vertex(14);
        const Vertex b = vertex(14);
        const Vertex c = vertex(14);
        const Vertex d = vertex(14);
        const auto side = [&](Vertex p) {
            return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        };
        if (side(c) * side(d) >= 0) {
            continue;
        }
        drawing::Image one = fresh();
        render::raster::fillPolygon(Target(one, clip), std::vector<Vertex>{a, b, c}, colors::Red);
        drawing::Image other = fresh();
        render::raster::fillPolygon(Target(other, clip), std::vector<Vertex>{b, a, d}, colors::Red);
        drawing::Image whole = fresh();
        render::raster::fillPolygon(Target(whole, clip), std::vector<Vertex>{a, c, b, d},
                                    colors::Red);
        Pixels both = pixelsOf(one, colors::Red);
        for (const auto& p : pixelsOf(other, colors::Red)) {
            ASSERT_TRUE(both.insert(p).second)
                << "case " << i << ": pixel " << p.first << "," << p.second << " filled twice";
        }
        ASSERT_EQ(both, pixelsOf(whole, colors::Red)) << "case " << i;
        ++shared;
    }
    EXPECT_GT(shared, 500);
}

// A line from A to B and one from B to A differ at most in their end pixels, at every width.
TEST_F(RasterProperties, LineAndItsReverseDifferOnlyAtTheEnds) {
    for (int i = 0; i < 3000; ++i) {
        const Vertex a = vertex(14);
        const Vertex b = vertex(14);
        const int width = 1 + i % 3;
        drawing::Image there = fresh();
        render::raster::drawLine(Target(there, Rect{0, 0, 24, 24}), a, b, width, colors::Red);
        drawing::Image back = fresh();
        render::raster::drawLine(Target(back, Rect{0, 0, 24, 24}), b, a, width, colors::Red);
        // The widened end pixels: with a one-pixel pen, just A and B.
        drawing::Image ends = fresh();
        const Target all(ends, Rect{0, 0, 24, 24});
        const bool acrossMost = std::abs(b.x - a.x) > std::abs(b.y - a.y);
        for (const Vertex& end : {a, b}) {
            if (acrossMost) {
                all.column(end.x, end.y - width / 2, end.y - width / 2 + width, colors::Red);
            } else {
                all.row(end.y, end.x - width / 2, end.x - width / 2 + width, colors::Red);
            }
        }
        const Pixels endPixels = pixelsOf(ends, colors::Red);
        const Pixels one = pixelsOf(there, colors::Red);
        const Pixels other = pixelsOf(back, colors::Red);
        for (const auto& p : one) {
            ASSERT_TRUE(other.contains(p) || endPixels.contains(p)) << "case " << i;
        }
        for (const auto& p : other) {
            ASSERT_TRUE(one.contains(p) || endPixels.contains(p)) << "case " << i;
        }
    }
}

// Nothing is ever set outside the clip, whatever is drawn: shapes near the frame and far beyond
// it, odd pens, boxes either way round, clips and origins out to the ends of int. Under the
// sanitizers this also holds every memory access and every sum and product inside its type.
TEST_F(RasterProperties, NothingOutsideTheClipWhateverIsDrawn) {
    const std::array<int, 9> extremes{INT_MIN, INT_MIN + 1, -(1 << 28) - 1, -(1 << 28), -1,
                                      0,       1 << 28,     INT_MAX - 1,    INT_MAX};
    const auto anyCoordinate = [&] {
        return i_ % 4 == 0 ? extremes[random() % extremes.size()] : coordinate(30);
    };
    const auto anyPoint = [&] { return Point{anyCoordinate(), anyCoordinate()}; };
    for (i_ = 0; i_ < 4000; ++i_) {
        drawing::Image frame = fresh();
        const int originX = i_ % 7 == 0 ? INT_MAX : static_cast<int>(random() % 24);
        const int originY = i_ % 13 == 0 ? INT_MIN : static_cast<int>(random() % 24);
        // Every fifth case a clip of any size anywhere, ends of int included.
        const auto clipValue = [&] {
            return random() % 2 == 0 ? extremes[random() % extremes.size()]
                                     : static_cast<int>(random() % 30) - 3;
        };
        const Rect area =
            i_ % 5 == 0 ? Rect{clipValue(), clipValue(), clipValue(), clipValue()} : clip;
        RasterCanvas canvas;
        canvas.begin(frame, originX, originY, area);
        canvas.setPenColor(colors::Red);
        canvas.setBrushColor(colors::Red);
        canvas.setPenWidth(i_ % 11 == 0 ? extremes[random() % extremes.size()]
                                        : static_cast<int>(random() % 6) - 1);
        switch (random() % 3) {
        case 0: {
            std::vector<Point> vertices(random() % 6);
            for (Point& v : vertices) {
                v = anyPoint();
            }
            canvas.polygon(vertices);
            break;
        }
        case 1:
            canvas.moveTo(anyPoint());
            canvas.lineTo(anyPoint());
            break;
        default: {
            const Point a = anyPoint();
            const Point b = anyPoint();
            canvas.ellipse(a.X, a.Y, b.X, b.Y);
        }
        }
        canvas.end();
        for (const auto& [x, y] : pixelsOf(frame, colors::Red)) {
            ASSERT_TRUE(x >= area.x && y >= area.y && x < std::int64_t{area.x} + area.width &&
                        y < std::int64_t{area.y} + area.height)
                << "case " << i_ << ": pixel " << x << "," << y;
        }
    }
}

} // namespace
