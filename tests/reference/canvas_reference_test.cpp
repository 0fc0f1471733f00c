#include "qpainter_canvas.h"

#include "render/raster_canvas.h"
#include "simulation/channel_view.h"
#include "simulation/instruments.h"
#include "simulation/model_state.h"
#include "simulation/operating_points.h"
#include "simulation/selector_rules.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using simulation::Color;
using simulation::Point;
namespace colors = simulation::colors;

using Paint = std::function<void(simulation::Canvas&)>;

// What the canvas draws over: a plain colour as under the channel view's substrate, or a
// picture-like pattern that no drawing colour matches everywhere.
enum class Background { White, Substrate, Pattern };

Color backgroundAt(Background background, int x, int y) {
    switch (background) {
    case Background::White:
        return colors::White;
    case Background::Substrate:
        return Color{0, 128, 0};
    case Background::Pattern:
        return Color{static_cast<std::uint8_t>((x * 37 + y * 11) % 256),
                     static_cast<std::uint8_t>((x * 7 + 90) % 256),
                     static_cast<std::uint8_t>((y * 13 + 40) % 256)};
    }
    return colors::White;
}

// Where a paint box sits on the frame and the part of it that is redrawn.
struct Placement {
    int frameWidth;
    int frameHeight;
    int originX;
    int originY;
    render::Rect clip; // frame coordinates
};

// A box inside the frame, with a margin all round, clipped to itself.
Placement boxInFrame(int width, int height) {
    constexpr int Margin = 4;
    return {width + 2 * Margin, height + 2 * Margin, Margin, Margin,
            render::Rect{Margin, Margin, width, height}};
}

std::string describe(Color c) {
    std::ostringstream out;
    out << '(' << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ')';
    return out.str();
}

// Paints on both canvases over the same background; empty when every pixel of the frame agrees,
// else the first pixel (row by row) that differs.
std::string firstDifference(const Placement& at, Background background, const Paint& paint) {
    pictures::Image frame(at.frameWidth, at.frameHeight);
    QImage image(at.frameWidth, at.frameHeight, QImage::Format_RGB32);
    for (int y = 0; y < at.frameHeight; ++y) {
        for (int x = 0; x < at.frameWidth; ++x) {
            const Color c = backgroundAt(background, x, y);
            frame.set(x, y, c);
            image.setPixel(x, y, qRgb(c.r, c.g, c.b));
        }
    }

    render::RasterCanvas raster;
    raster.begin(frame, at.originX, at.originY, at.clip);
    paint(raster);
    raster.end();

    reference::QPainterCanvas qpainter;
    qpainter.begin(image, at.originX, at.originY,
                   QRect(at.clip.x, at.clip.y, at.clip.width, at.clip.height));
    paint(qpainter);
    qpainter.end();

    for (int y = 0; y < at.frameHeight; ++y) {
        for (int x = 0; x < at.frameWidth; ++x) {
            const QRgb expected = image.pixel(x, y);
            const Color want{static_cast<std::uint8_t>(qRed(expected)),
                             static_cast<std::uint8_t>(qGreen(expected)),
                             static_cast<std::uint8_t>(qBlue(expected))};
            if (frame.at(x, y) != want) {
                std::ostringstream out;
                out << "frame pixel (" << x << ", " << y << "), canvas (" << x - at.originX << ", "
                    << y - at.originY << "): raster " << describe(frame.at(x, y)) << ", QPainter "
                    << describe(want);
                return out.str();
            }
        }
    }
    return {};
}

Paint filledPolygon(Color brush, Color pen, int penWidth, std::vector<Point> vertices) {
    return [=](simulation::Canvas& canvas) {
        canvas.setBrushColor(brush);
        canvas.setBrushSolid();
        canvas.setPenWidth(penWidth);
        canvas.setPenColor(pen);
        canvas.polygon(vertices);
    };
}

constexpr int ViewWidth = 83;
constexpr int ViewHeight = 28;

// The source depths s = 5G + 15 of the gate levels the view draws with, and every drain depth
// (s - 5U) x c that goes with one.
const std::vector<int> GateLevels{-4, -2, -1, 0, 1};

std::set<int> drainDepths(int source) {
    std::set<int> depths;
    for (int U = simulation::DrainStepMin; U <= simulation::DrainStepMax; ++U) {
        for (const int open : {0, 1}) {
            depths.insert((source - 5 * U) * open);
        }
    }
    return depths;
}

// The channel view's box: inside the frame as in the window, partly redrawn, at the frame's
// corner, and hanging over the frame's top-left edges.
const std::vector<std::pair<std::string, Placement>> ViewPlacements{
    {"box in frame", boxInFrame(ViewWidth, ViewHeight)},
    {"part of box redrawn", {91, 36, 4, 4, render::Rect{20, 9, 41, 13}}},
    {"box at frame corner",
     {ViewWidth, ViewHeight, 0, 0, render::Rect{0, 0, ViewWidth, ViewHeight}}},
    {"box over frame edge", {70, 20, -9, -6, render::Rect{0, 0, 70, 20}}},
};

// Every band and channel polygon the view can draw, in its colours and with a telling red pen.
TEST(CanvasReference, BandAndChannelPolygons) {
    for (const int gate : GateLevels) {
        const int source = 5 * gate + 15;
        for (const int drain : drainDepths(source)) {
            const std::vector<std::pair<std::string, std::vector<Point>>> shapes{
                {"band", {{0, 15}, {ViewWidth, 15}, {ViewWidth, drain}, {0, source}}},
                {"channel", {{0, -1}, {ViewWidth, -1}, {ViewWidth, drain}, {0, source}}}};
            for (const auto& [shape, vertices] : shapes) {
                const Color fill = shape == "band" ? colors::MoneyGreen : colors::Yellow;
                for (const Color pen : {fill, colors::Red}) {
                    for (const auto& [where, placement] : ViewPlacements) {
                        for (const Background background :
                             {Background::Substrate, Background::Pattern}) {
                            const std::string difference = firstDifference(
                                placement, background, filledPolygon(fill, pen, 1, vertices));
                            EXPECT_EQ(difference, "") << shape << " s=" << source << " d=" << drain
                                                      << " pen=" << describe(pen) << ", " << where;
                        }
                    }
                }
            }
        }
    }
}

// A fixed stream of pseudo-random numbers (a 64-bit linear congruential generator), so that the
// shapes below are the same on every run.
class ShapeSource {
public:
    int next(int low, int high) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return low + static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(high - low + 1));
    }

private:
    std::uint64_t state_ = 20240229;
};

// Pseudo-random polygons in and around the box, with thin (0, 1) and wide (2..8) pens.
TEST(CanvasReference, ArbitraryPolygons) {
    // Three to eight vertices anywhere in and around the box: edges of every slope cross, run
    // outside the clip and the frame, double back and meet again. Widths 0 and 1 are drawn by
    // Qt's own thin-line stroker, wider pens are stroked to a path; the red pen stands out from
    // the yellow brush.
    ShapeSource source;
    for (int n = 0; n < 2400; ++n) {
        const int corners = source.next(3, 8);
        std::vector<Point> vertices;
        for (int i = 0; i < corners; ++i) {
            vertices.push_back(
                {source.next(-15, ViewWidth + 15), source.next(-15, ViewHeight + 15)});
        }
        const int penWidth = source.next(0, 8);
        const auto& [where, placement] =
            ViewPlacements[static_cast<std::size_t>(n) % ViewPlacements.size()];
        const std::string difference =
            firstDifference(placement, Background::Pattern,
                            filledPolygon(colors::Yellow, colors::Red, penWidth, vertices));
        std::ostringstream shape;
        for (const Point& v : vertices) {
            shape << " (" << v.X << ", " << v.Y << ")";
        }
        ASSERT_EQ(difference, "") << "polygon" << shape.str() << ", pen " << penWidth << ", "
                                  << where;
    }
}

// Polygons that fold onto themselves, repeat vertices or have no area, with every pen width.
TEST(CanvasReference, DegeneratePolygons) {
    const std::vector<std::pair<std::string, std::vector<Point>>> shapes{
        {"back along a line", {{10, 10}, {50, 10}, {30, 10}}},
        {"two vertices", {{10, 10}, {50, 14}}},
        {"one vertex", {{10, 10}}},
        {"the same vertex twice", {{10, 10}, {10, 10}}},
        {"repeated first vertex", {{10, 10}, {10, 10}, {40, 20}}},
        {"closed explicitly", {{10, 10}, {40, 20}, {40, 20}, {10, 10}}},
        {"there and back twice", {{10, 10}, {40, 20}, {10, 10}, {40, 20}}},
        {"spike", {{10, 10}, {50, 10}, {50, 20}, {50, 10}, {10, 20}}},
        {"sliver", {{5, 5}, {60, 6}, {5, 7}}},
        {"one row high", {{5, 5}, {60, 5}, {60, 6}, {5, 6}}},
        {"pentagram", {{40, 2}, {52, 26}, {22, 10}, {58, 10}, {28, 26}}},
    };
    for (int penWidth = 0; penWidth <= 5; ++penWidth) {
        for (const auto& [name, vertices] : shapes) {
            EXPECT_EQ(
                firstDifference(boxInFrame(ViewWidth, ViewHeight), Background::Pattern,
                                filledPolygon(colors::Yellow, colors::Red, penWidth, vertices)),
                "")
                << name << ", pen " << penWidth;
        }
    }
}

// Ellipse boxes of every size up to 14 x 14 (flat, reversed, clipped), with pens of width 0..6.
TEST(CanvasReference, Ellipses) {
    const std::vector<std::pair<std::string, Placement>> placements{
        {"box in frame", boxInFrame(40, 40)},
        {"part of box redrawn", {48, 48, 4, 4, render::Rect{14, 15, 9, 7}}},
        {"box over frame edge", {30, 30, -8, -7, render::Rect{0, 0, 30, 30}}},
    };
    for (int penWidth = 0; penWidth <= 6; ++penWidth) {
        for (int width = 0; width <= 14; ++width) {
            for (int height = 0; height <= 14; ++height) {
                const bool reversed = (width + height) % 5 == 0;
                const auto& [where, placement] =
                    placements[static_cast<std::size_t>(width * 15 + height) % placements.size()];
                const Paint paint = [&](simulation::Canvas& canvas) {
                    canvas.setBrushColor(colors::Yellow);
                    canvas.setPenWidth(penWidth);
                    canvas.setPenColor(colors::Red);
                    if (reversed) {
                        canvas.ellipse(10 + width, 9 + height, 10, 9);
                    } else {
                        canvas.ellipse(10, 9, 10 + width, 9 + height);
                    }
                };
                EXPECT_EQ(firstDifference(placement, Background::Pattern, paint), "")
                    << width << " x " << height << (reversed ? " given corner last" : "")
                    << ", pen " << penWidth << ", " << where;
            }
        }
    }
}

// Every wide-pen ellipse of the sweep above, drawn a second time at the same place in other
// colours: the canvas lays it again from the spans it kept, which must cover just what QPainter
// covers, whether the clip holds the ellipse or cuts it.
TEST(CanvasReference, EllipsesDrawnAgain) {
    const std::vector<std::pair<std::string, Placement>> placements{
        {"box in frame", boxInFrame(40, 40)},
        {"box moved on the frame", {48, 48, 6, 3, render::Rect{4, 4, 40, 40}}},
        {"part of box redrawn", {48, 48, 4, 4, render::Rect{14, 15, 9, 7}}},
        {"clip cuts left and top", {48, 48, 4, 4, render::Rect{17, 16, 27, 28}}},
        {"box over frame edge", {30, 30, -8, -7, render::Rect{0, 0, 30, 30}}},
    };
    for (int penWidth = 2; penWidth <= 6; ++penWidth) {
        for (int width = 0; width <= 14; ++width) {
            for (int height = 0; height <= 14; ++height) {
                for (const auto& [where, placement] : placements) {
                    const Paint paint = [&](simulation::Canvas& canvas) {
                        canvas.setPenWidth(penWidth);
                        canvas.setBrushColor(colors::Yellow);
                        canvas.setPenColor(colors::Red);
                        canvas.ellipse(10, 9, 10 + width, 9 + height);
                        canvas.setBrushColor(Color{0, 255, 255});
                        canvas.setPenColor(Color{0, 0, 255});
                        canvas.ellipse(10, 9, 10 + width, 9 + height);
                    };
                    EXPECT_EQ(firstDifference(placement, Background::Pattern, paint), "")
                        << width << " x " << height << ", pen " << penWidth << ", " << where;
                }
            }
        }
    }
}

// The channel view for every U, P and prior channel state, with electrons at every position.
TEST(CanvasReference, ChannelViewWithElectronsEverywhere) {
    // 21 electrons at a time, as many as the model holds, until every position has been drawn.
    std::vector<Point> positions;
    for (int y = -3; y <= ViewHeight - 1; ++y) {
        for (int x = 0; x < ViewWidth; ++x) {
            positions.push_back({x, y});
        }
    }
    const Placement placement = boxInFrame(ViewWidth, ViewHeight);
    for (int P = simulation::GateStepMin; P <= simulation::GateStepMax; ++P) {
        for (int U = simulation::DrainStepMin; U <= simulation::DrainStepMax; ++U) {
            for (const std::int32_t openBefore : {0, 1}) {
                for (std::size_t first = 0; first < positions.size();
                     first += simulation::ElectronCount) {
                    simulation::ModelState state;
                    for (std::size_t i = 0; i < state.Electrons.size(); ++i) {
                        state.Electrons[i] = positions[(first + i) % positions.size()];
                    }
                    const Paint paint = [&](simulation::Canvas& canvas) {
                        std::int32_t channelOpen = openBefore;
                        simulation::paintChannelView(canvas, state, U, P,
                                                     simulation::gateLevelFor(P), channelOpen,
                                                     ViewWidth);
                    };
                    const Background background = (first / simulation::ElectronCount) % 2 == 0
                                                      ? Background::Substrate
                                                      : Background::Pattern;
                    const std::string difference = firstDifference(placement, background, paint);
                    ASSERT_EQ(difference, "")
                        << "U=" << U << " P=" << P << " open before=" << openBefore
                        << " electrons from (" << positions[first].X << ", " << positions[first].Y
                        << ")";
                }
            }
        }
    }
}

// The milliammeter's needle to every tip that a chart row can give.
TEST(CanvasReference, NeedleToEveryTip) {
    std::set<std::pair<int, int>> tips;
    for (int row = 0; row <= 305; ++row) {
        const Point tip = simulation::needleTip(row);
        tips.insert({tip.X, tip.Y});
    }
    const Placement placement = boxInFrame(40, 49);
    for (const auto& [x, y] : tips) {
        const Paint paint = [x = x, y = y](simulation::Canvas& canvas) {
            canvas.setPenColor(colors::Red);
            canvas.setPenWidth(2);
            canvas.moveTo({20, 48});
            canvas.lineTo({x, y});
        };
        EXPECT_EQ(firstDifference(placement, Background::White, paint), "")
            << "tip (" << x << ", " << y << ")";
    }
}

// The cross-hair on the chart through every operating point.
TEST(CanvasReference, CrossHairThroughEveryOperatingPoint) {
    simulation::ModelState state;
    simulation::fillOperatingPoints(state.OperatingPoints);
    const Placement placement = boxInFrame(497, 305);
    for (int P = simulation::GateStepMin; P <= simulation::GateStepMax; ++P) {
        for (int U = simulation::DrainStepMin; U <= simulation::DrainStepMax; ++U) {
            const Paint paint = [&](simulation::Canvas& canvas) {
                simulation::paintCrossHair(canvas, state, U, P);
            };
            EXPECT_EQ(firstDifference(placement, Background::Pattern, paint), "")
                << "U=" << U << " P=" << P;
        }
    }
}

} // namespace
