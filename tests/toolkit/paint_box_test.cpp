#include "toolkit/paint_box.h"
#include "toolkit/panel.h"
#include "toolkit/picture.h"

#include "support/screen_pixels.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using simulation::Point;
using toolkit::PaintBox;

constexpr QRgb Green = qRgb(83, 172, 146);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Yellow = qRgb(255, 255, 0);

// A panel with a green picture and a paint box over part of it, the way the window stacks them.
class PaintBoxTest : public testing::Test {
protected:
    void SetUp() override {
        panel.setGeometry(0, 0, 120, 80);
        picture = new toolkit::Picture(&panel);
        picture->setGeometry(10, 10, 100, 60);
        QImage bitmap(100, 60, QImage::Format_RGB32);
        bitmap.fill(Green);
        picture->setBitmap(bitmap);
        box = new PaintBox(&panel);
        box->setGeometry(30, 20, 40, 30);
        box->onPaint = [this] {
            ++paints;
            if (draw) {
                draw(box->canvas());
            }
        };
        ASSERT_TRUE(testsupport::showAndWait(panel));
    }

    QRgb panelPixel(int x, int y) const { return testsupport::screenPixels(panel).pixel(x, y); }
    QRgb boxPixel(int x, int y) const { return panelPixel(x + 30, y + 20); }

    toolkit::Panel panel;
    toolkit::Picture* picture = nullptr;
    PaintBox* box = nullptr;
    int paints = 0;
    std::function<void(simulation::Canvas&)> draw;
};

// Repaint runs the paint event before it returns, each time over the freshly redrawn picture:
// what the previous paint drew is gone.
TEST_F(PaintBoxTest, RepaintDrawsAtOnceOverAFreshBackground) {
    draw = [](simulation::Canvas& canvas) {
        canvas.setPenColor(simulation::colors::Red);
        canvas.setBrushColor(simulation::colors::Red);
        const std::array<Point, 4> all{{{0, 0}, {40, 0}, {40, 30}, {0, 30}}};
        canvas.polygon(all);
    };
    const int before = paints;
    box->Repaint();
    EXPECT_EQ(paints, before + 1);
    EXPECT_EQ(boxPixel(20, 15), Red);

    draw = nullptr;
    box->Repaint();
    EXPECT_EQ(paints, before + 2);
    EXPECT_EQ(boxPixel(20, 15), Green) << "the last paint's drawing was not cleared";
    EXPECT_EQ(boxPixel(0, 0), Green);
}

// The canvas's origin is the box's corner and drawing is clipped to the box.
TEST_F(PaintBoxTest, OriginAtTheBoxAndClippedToIt) {
    draw = [](simulation::Canvas& canvas) {
        canvas.setPenColor(simulation::colors::Red);
        canvas.setPenWidth(1);
        canvas.moveTo({-20, 5});
        canvas.lineTo({90, 5});
    };
    box->Repaint();
    EXPECT_EQ(panelPixel(29, 25), Green) << "drawn left of the box";
    EXPECT_EQ(boxPixel(0, 5), Red);
    EXPECT_EQ(boxPixel(39, 5), Red);
    EXPECT_EQ(panelPixel(70, 25), Green) << "drawn right of the box";
    EXPECT_EQ(boxPixel(10, 4), Green);
}

// Before each paint the brush is reset to solid white; the pen keeps its last colour and width.
TEST_F(PaintBoxTest, BrushResetPenKeptBetweenPaints) {
    draw = [](simulation::Canvas& canvas) {
        canvas.setPenColor(simulation::colors::Red);
        canvas.setPenWidth(3);
        canvas.setBrushColor(simulation::colors::Yellow);
    };
    box->Repaint();
    draw = [](simulation::Canvas& canvas) {
        const std::array<Point, 4> square{{{5, 5}, {35, 5}, {35, 25}, {5, 25}}};
        canvas.polygon(square);
    };
    box->Repaint();
    EXPECT_EQ(boxPixel(20, 15), White) << "the brush was not reset to white";
    EXPECT_EQ(boxPixel(5, 15), Red) << "the pen's colour was not kept";
    EXPECT_EQ(boxPixel(6, 15), Red) << "the pen's width was not kept";
}

struct PixelCase {
    const char* what;
    int x;
    int y;
    QRgb expected;
};

// Aliased drawing; a line leaves out its end pixel; odd-even fill leaves a pentagram's centre
// empty; an ellipse fills its box with the brush.
TEST_F(PaintBoxTest, CanvasDrawingConventions) {
    draw = [](simulation::Canvas& canvas) {
        canvas.setPenColor(simulation::colors::Red);
        canvas.setPenWidth(1);
        canvas.moveTo({2, 2});
        canvas.lineTo({12, 2});
        canvas.moveTo({2, 10});
        canvas.lineTo({2, 4});
        canvas.moveTo({14, 8});
        canvas.lineTo({4, 8});
        canvas.setPenColor(simulation::colors::Yellow);
        canvas.setBrushColor(simulation::colors::Yellow);
        const std::array<Point, 5> star{{{25, 2}, {31, 22}, {15, 10}, {35, 10}, {19, 22}}};
        canvas.polygon(star);
        canvas.setPenColor(simulation::colors::Red);
        canvas.setBrushColor(simulation::colors::Red);
        canvas.ellipse(5, 20, 11, 26);
    };
    box->Repaint();
    const PixelCase cases[] = {
        {"line start", 2, 2, Red},
        {"line middle", 11, 2, Red},
        {"line end pixel", 12, 2, Green},
        {"upward line start", 2, 10, Red},
        {"upward line last pixel", 2, 5, Red},
        {"upward line end pixel", 2, 4, Green},
        {"leftward line start", 14, 8, Red},
        {"leftward line end pixel", 4, 8, Green},
        {"no smoothing beside the line", 7, 3, Green},
        {"star point", 25, 6, Yellow},
        {"star arm", 33, 11, Yellow},
        {"star centre, odd-even", 25, 13, Green},
        {"ellipse centre", 8, 23, Red},
        {"outside the ellipse box", 12, 23, Green},
    };
    const QImage pixels = testsupport::screenPixels(*box);
    for (const PixelCase& c : cases) {
        EXPECT_EQ(pixels.pixel(c.x, c.y), c.expected) << c.what;
    }
}

} // namespace
