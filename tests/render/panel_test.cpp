#include "render/label.h"
#include "render/paint_box.h"
#include "render/panel.h"
#include "render/picture.h"

#include "printers.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using drawing::Color;
using drawing::Image;
using render::Rect;
using simulation::Point;

constexpr Color White = drawing::White;
constexpr Color Green{83, 172, 146};
constexpr Color Red{255, 0, 0};
constexpr Color Blue{0, 0, 200};
constexpr Color Grey{192, 192, 192};

// Fills the whole of a 40 x 30 paint box through the canvas.
void fillBox(simulation::Canvas& canvas, drawing::Color color) {
    canvas.setPenColor(color);
    canvas.setBrushColor(color);
    const std::array<Point, 4> all{{{0, 0}, {39, 0}, {39, 29}, {0, 29}}};
    canvas.polygon(all);
}

// A panel with a green picture and a paint box over part of it, the way the window stacks them.
class PaintBoxTest : public testing::Test {
protected:
    void SetUp() override {
        picture.setBitmap(Image(100, 60, Green));
        box.onPaint = [this] {
            ++paints;
            if (draw) {
                draw(box.canvas());
            }
        };
        panel.onChanged = [this](const Rect& area) { changes.push_back(area); };
        panel.show();
        changes.clear();
    }

    Color panelPixel(int x, int y) const { return panel.frame().at(x, y); }
    Color boxPixel(int x, int y) const { return panelPixel(x + 30, y + 20); }

    render::Panel panel{120, 80};
    render::Picture picture{panel, {10, 10, 100, 60}};
    render::PaintBox box{panel, {30, 20, 40, 30}};
    int paints = 0;
    std::function<void(simulation::Canvas&)> draw;
    std::vector<Rect> changes;
};

// Repaint runs the paint event before it returns, each time over the freshly redrawn picture:
// what the previous paint drew is gone. The shell is told of the box's rectangle.
TEST_F(PaintBoxTest, RepaintDrawsAtOnceOverAFreshBackground) {
    draw = [](simulation::Canvas& canvas) { fillBox(canvas, simulation::colors::Red); };
    const int before = paints;
    box.Repaint();
    EXPECT_EQ(paints, before + 1);
    EXPECT_EQ(boxPixel(20, 15), Red);
    EXPECT_EQ(changes, std::vector<Rect>{box.bounds()});

    draw = nullptr;
    box.Repaint();
    EXPECT_EQ(paints, before + 2);
    EXPECT_EQ(boxPixel(20, 15), Green) << "the last paint's drawing was not cleared";
    EXPECT_EQ(boxPixel(0, 0), Green);
}

struct PixelCase {
    const char* what;
    int x; // panel coordinates
    int y;
    Color expected;
};

// The canvas's origin is the box's corner and drawing is clipped to the box.
TEST_F(PaintBoxTest, OriginAtTheBoxAndClippedToIt) {
    draw = [](simulation::Canvas& canvas) {
        canvas.setPenColor(simulation::colors::Red);
        canvas.setPenWidth(1);
        canvas.moveTo({-20, 5});
        canvas.lineTo({90, 5});
        canvas.moveTo({10, -30});
        canvas.lineTo({10, 60});
    };
    box.Repaint();
    const PixelCase cases[] = {
        {"left of the box", 29, 25, Green},  {"box's first column", 30, 25, Red},
        {"box's last column", 69, 25, Red},  {"right of the box", 70, 25, Green},
        {"above the box", 40, 19, Green},    {"box's first row", 40, 20, Red},
        {"box's last row", 40, 49, Red},     {"below the box", 40, 50, Green},
        {"beside the lines", 41, 24, Green},
    };
    for (const PixelCase& c : cases) {
        EXPECT_EQ(panelPixel(c.x, c.y), c.expected) << c.what;
    }
}

// A redraw of part of the box (a label above it changing, say) runs the paint event clipped to
// that part; the rest of the box keeps its pixels.
TEST_F(PaintBoxTest, PartialRedrawPaintsOnlyThatPart) {
    draw = [](simulation::Canvas& canvas) { fillBox(canvas, simulation::colors::Red); };
    box.Repaint();
    draw = [](simulation::Canvas& canvas) { fillBox(canvas, simulation::colors::Yellow); };
    const int before = paints;
    panel.redraw({20, 15, 20, 15}); // the box's corner from (30, 20) to (39, 29)
    EXPECT_EQ(paints, before + 1);
    constexpr Color Yellow{255, 255, 0};
    const PixelCase cases[] = {
        {"redrawn corner", 30, 20, Yellow},
        {"redrawn part's last pixel", 39, 29, Yellow},
        {"right of the redrawn part", 40, 29, Red},
        {"below the redrawn part", 39, 30, Red},
        {"far corner", 69, 49, Red},
    };
    for (const PixelCase& c : cases) {
        EXPECT_EQ(panelPixel(c.x, c.y), c.expected) << c.what;
    }
}

// Before each paint the brush is reset to solid white; the pen keeps its last colour and width.
TEST_F(PaintBoxTest, BrushResetPenKeptBetweenPaints) {
    draw = [](simulation::Canvas& canvas) {
        canvas.setPenColor(simulation::colors::Red);
        canvas.setPenWidth(3);
        canvas.setBrushColor(simulation::colors::Yellow);
    };
    box.Repaint();
    draw = [](simulation::Canvas& canvas) {
        const std::array<Point, 4> square{{{5, 5}, {35, 5}, {35, 25}, {5, 25}}};
        canvas.polygon(square);
    };
    box.Repaint();
    EXPECT_EQ(boxPixel(20, 15), White) << "the brush was not reset to white";
    EXPECT_EQ(boxPixel(5, 15), Red) << "the pen's colour was not kept";
    EXPECT_EQ(boxPixel(6, 15), Red) << "the pen's width was not kept";
}

// A bitmap with a different colour on its last column and row, to see where it ends.
Image framedBitmap(int width, int height) {
    Image bitmap(width, height, Blue);
    bitmap.fillRect(0, height - 1, width - 1, height - 1, Grey);
    bitmap.fillRect(width - 1, 0, width - 1, height - 1, Grey);
    return bitmap;
}

// Where no picture lies beneath, only the panel's own white hides what the last paint drew.
TEST(PaintBoxOverBarePanel, RepaintBringsBackWhite) {
    render::Panel panel{60, 40};
    render::PaintBox box{panel, {10, 5, 40, 30}};
    bool draw = true;
    box.onPaint = [&] {
        if (draw) {
            fillBox(box.canvas(), simulation::colors::Red);
        }
    };
    panel.show();
    ASSERT_EQ(panel.frame().at(30, 20), Red);

    draw = false;
    box.Repaint();
    int notWhite = 0;
    for (int y = 5; y < 35; ++y) {
        for (int x = 10; x < 50; ++x) {
            notWhite += panel.frame().at(x, y) == White ? 0 : 1;
        }
    }
    EXPECT_EQ(notWhite, 0);
}

// A redraw over a picture starts at the picture where its bitmap covers the whole area, and at
// the panel's white where it does not: either way nothing of the last paint stays.
TEST(PaintBoxOverBarePanel, RepaintOverAPictureBringsBackWhatLiesBeneath) {
    render::Panel panel{60, 40};
    render::Picture picture{panel, {0, 0, 60, 40}};
    picture.setBitmap(Image(30, 40, Green));
    bool draw = true;
    render::PaintBox inside{panel, {2, 5, 20, 20}};
    render::PaintBox across{panel, {20, 5, 40, 30}};
    for (render::PaintBox* box : {&inside, &across}) {
        box->onPaint = [&, box] {
            if (draw) {
                fillBox(box->canvas(), simulation::colors::Red);
            }
        };
    }
    panel.show();
    ASSERT_EQ(panel.frame().at(10, 10), Red);
    ASSERT_EQ(panel.frame().at(40, 10), Red);

    draw = false;
    inside.Repaint();
    across.Repaint();
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            ASSERT_EQ(panel.frame().at(x, y), x < 30 ? Green : White) << x << ", " << y;
        }
    }
}

// Unscaled from the top-left corner; the panel's white beyond a smaller bitmap; a larger bitmap
// is cut at the control's edge.
TEST(Picture, UnscaledClippedWhiteBeyondTheBitmap) {
    render::Panel panel(100, 60);
    render::Picture small(panel, {5, 5, 23, 17});
    small.setBitmap(framedBitmap(20, 12));
    render::Picture large(panel, {50, 5, 20, 20});
    large.setBitmap(framedBitmap(30, 30));
    panel.show();

    const PixelCase cases[] = {
        {"bitmap's corner", 5, 5, Blue},
        {"bitmap's last column", 24, 5, Grey},
        {"bitmap's last row", 5, 16, Grey},
        {"control's columns beyond the bitmap", 25, 5, White},
        {"control's rows beyond the bitmap", 5, 17, White},
        {"large bitmap inside the control", 69, 24, Blue},
        {"large bitmap beyond the control", 70, 24, White},
        {"large bitmap below the control", 69, 25, White},
    };
    for (const PixelCase& c : cases) {
        EXPECT_EQ(panel.frame().at(c.x, c.y), c.expected) << c.what;
    }
}

// Controls stack in creation order: a later one covers an earlier one, also when only the earlier
// one is repainted.
TEST(Panel, LaterControlsStandOverEarlierOnes) {
    render::Panel panel(80, 60);
    render::PaintBox box(panel, {0, 0, 40, 30});
    box.onPaint = [&box] { fillBox(box.canvas(), simulation::colors::Red); };
    render::Picture picture(panel, {20, 10, 40, 40});
    picture.setBitmap(Image(40, 40, Blue));
    render::Label label(panel, 30, 5);
    label.setCaption(" ");
    panel.show();

    const PixelCase cases[] = {
        {"box alone", 5, 15, Red},
        {"picture over the box", 25, 15, Blue},
        {"label over the box", 32, 8, White},
        {"label over the picture", 32, 12, White},
        {"picture alone", 50, 40, Blue},
    };
    for (const PixelCase& c : cases) {
        EXPECT_EQ(panel.frame().at(c.x, c.y), c.expected) << c.what;
    }
    box.Repaint();
    for (const PixelCase& c : cases) {
        EXPECT_EQ(panel.frame().at(c.x, c.y), c.expected) << c.what << ", after the box's Repaint";
    }
}

struct RedrawCase {
    const char* what;
    Rect area;
    std::optional<Rect> reported;
};

const RedrawCase RedrawCases[] = {
    {"inside", {10, 5, 20, 10}, Rect{10, 5, 20, 10}},
    {"over the top-left corner", {-5, -5, 20, 20}, Rect{0, 0, 15, 15}},
    {"over the bottom-right corner", {50, 30, 20, 20}, Rect{50, 30, 10, 10}},
    {"larger than the panel", {-1, -1, 100, 100}, Rect{0, 0, 60, 40}},
    {"beside the panel", {60, 0, 5, 5}, std::nullopt},
    {"empty", {10, 10, 0, 5}, std::nullopt},
};

// No paint happens before the window is shown; its first paint draws everything. From then on
// every redrawn rectangle, cut to the panel, is reported to the shell.
TEST(Panel, NothingBeforeShowThenEveryRedrawReported) {
    render::Panel panel(60, 40);
    std::vector<Rect> changes;
    panel.onChanged = [&](const Rect& area) { changes.push_back(area); };
    render::Picture picture(panel, {0, 0, 60, 40});
    picture.setBitmap(Image(60, 40, Blue));
    render::PaintBox box(panel, {10, 10, 40, 30});
    int paints = 0;
    box.onPaint = [&] { ++paints; };
    box.Repaint();
    panel.redraw(panel.bounds());

    EXPECT_FALSE(panel.shown());
    EXPECT_EQ(paints, 0) << "a paint event before show()";
    EXPECT_TRUE(changes.empty()) << "a change reported before show()";
    EXPECT_EQ(panel.frame().at(30, 20), White) << "drawn before show()";

    panel.show();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(panel.frame().at(0, 0), Blue);
    EXPECT_EQ(panel.frame().at(59, 39), Blue);
    EXPECT_EQ(changes, std::vector<Rect>{panel.bounds()});

    for (const RedrawCase& c : RedrawCases) {
        changes.clear();
        panel.redraw(c.area);
        if (c.reported) {
            EXPECT_EQ(changes, std::vector<Rect>{*c.reported}) << c.what;
        } else {
            EXPECT_TRUE(changes.empty()) << c.what;
        }
    }
}

} // namespace
