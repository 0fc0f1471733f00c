#include "toolkit/panel_view.h"
#include "toolkit/up_down.h"

#include "components/up_down.h"
#include "render/paint_box.h"
#include "render/panel.h"
#include "render/picture.h"
#include "support/screen_pixels.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

// A bitmap whose every pixel differs from its neighbours, so that a shift by one shows.
drawing::Image gradient(int width, int height) {
    drawing::Image bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bitmap.set(x, y,
                       {static_cast<std::uint8_t>(3 * x), static_cast<std::uint8_t>(5 * y),
                        static_cast<std::uint8_t>(x + y)});
        }
    }
    return bitmap;
}

// A small panel with a picture and a paint box, shown through its view.
class PanelViewTest : public testing::Test {
protected:
    void SetUp() override {
        picture.setBitmap(gradient(100, 60));
        box.onPaint = [this] {
            if (!fill) {
                return;
            }
            simulation::Canvas& canvas = box.canvas();
            canvas.setPenColor(simulation::colors::Red);
            canvas.setBrushColor(simulation::colors::Red);
            const std::array<simulation::Point, 4> all{{{0, 0}, {39, 0}, {39, 29}, {0, 29}}};
            canvas.polygon(all);
        };
        panel.show();
        ASSERT_TRUE(testsupport::showAndWait(view));
    }

    // Pixels of `area` where the screen does not show the panel's frame.
    int differencesIn(const QRect& area) const {
        const QImage screen = testsupport::screenPixels(view);
        int differences = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const drawing::Color pixel = panel.frame().at(x, y);
                differences += screen.pixel(x, y) != qRgb(pixel.r, pixel.g, pixel.b) ? 1 : 0;
            }
        }
        return differences;
    }

    render::Panel panel{120, 80};
    render::Picture picture{panel, {10, 10, 100, 60}};
    render::PaintBox box{panel, {30, 20, 40, 30}};
    bool fill = false;
    toolkit::PanelView view{panel};
};

// The view shows the frame pixel for pixel, at the panel's size.
TEST_F(PanelViewTest, ShowsTheFramePixelForPixel) {
    EXPECT_EQ(view.size(), QSize(120, 80));
    EXPECT_EQ(testsupport::screenPixels(view).size(), QSize(120, 80));
    EXPECT_EQ(differencesIn(view.rect()), 0);
}

// A paint box's Repaint reaches the screen once the event loop has run.
TEST_F(PanelViewTest, RepaintIsShownAfterEventsAreProcessed) {
    fill = true;
    box.Repaint();
    testsupport::settle();
    EXPECT_EQ(testsupport::screenPixels(view).pixel(50, 35), qRgb(255, 0, 0));
    EXPECT_EQ(differencesIn(view.rect()), 0);
}

// A selector placed on the view stands above the frame: its arrows show, not the frame's pixels
// beneath them, also after the paint box under it has been repainted.
TEST_F(PanelViewTest, SelectorStandsAboveTheFrame) {
    components::UpDown selector;
    selector.setBounds(20, 20, 17, 25);
    auto* arrows = new toolkit::UpDown(selector, &view);
    arrows->show();
    testsupport::settle();
    const QRect place(20, 20, 17, 25);
    const int covered = place.width() * place.height();
    EXPECT_GT(differencesIn(place), covered / 4) << "the frame shows through the arrows";

    fill = true;
    box.Repaint();
    testsupport::settle();
    EXPECT_GT(differencesIn(place), covered / 4) << "the repaint drew over the arrows";
    EXPECT_EQ(differencesIn({40, 20, 30, 30}), 0) << "the repaint beside the arrows is not shown";
}

} // namespace
