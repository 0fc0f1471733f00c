#include "form1_fixture.h"

#include "pictures/cross_section.h"
#include "pictures/output_characteristics.h"
#include "simulation/model_state.h"

#include <QPaintEvent>

#include <array>
#include <vector>

namespace {

using guitest::Form1Test;

constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Yellow = qRgb(255, 255, 0);
constexpr QRgb Black = qRgb(0, 0, 0);

using guitest::toQRect;
using guitest::toQRgb;

// Counts the picture's pixels that the panel shows differently, skipping those for which `skip`
// says something else lies over them.
template <typename Skip>
int mismatches(const QImage& panel, const drawing::Image& picture, QPoint at, int columns,
               Skip skip) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < columns; ++x) {
            const QPoint shown(x + at.x(), y + at.y());
            if (!skip(shown) && panel.pixel(shown) != toQRgb(picture.at(x, y))) {
                ++count;
            }
        }
    }
    return count;
}

// The cross-section stands at panel (9, 1) and the chart at (248, 24), pixel for pixel wherever
// no drawing surface, label or selector lies over them; beyond the bitmaps the panel's white.
TEST_F(Form1Test, PicturesStandAtTheirPlaces) {
    const QImage panel = panelPixels();
    const std::array<QRect, 6> over{
        toQRect(form->PaintBox1->bounds()), toQRect(form->PaintBox2->bounds()),
        toQRect(form->Label1->bounds()),    toQRect(form->Label2->bounds()),
        window->upDown1()->geometry(),      window->upDown2()->geometry()};
    const auto underOverlay = [&](QPoint p) {
        for (const QRect& r : over) {
            if (r.contains(p)) {
                return true;
            }
        }
        return false;
    };
    EXPECT_EQ(mismatches(panel, pictures::crossSection(), {9, 1}, 230, underOverlay), 0);
    for (int y = 1; y < 338; ++y) {
        EXPECT_EQ(panel.pixel(239, y), qRgb(255, 255, 255))
            << "right of the cross-section, row " << y;
    }
    // The cross-hair at the chart's zero is the only drawing over the chart.
    const auto crossHair = [&](QPoint p) { return panel.pixel(p) == Red; };
    EXPECT_EQ(mismatches(panel, pictures::outputCharacteristics(), {248, 24}, 497, crossHair), 0);
    for (int x = 248; x < 745; ++x) {
        EXPECT_EQ(panel.pixel(x, 24 + 302), qRgb(255, 255, 255)) << "below the chart, column " << x;
    }
}

// The selectors and the labels, even at their widest captions, stand on the picture's white.
TEST_F(Form1Test, SelectorsAndLabelsCoverOnlyWhite) {
    press(form->UpDown2, false, 4);
    press(form->UpDown1, true, 8);
    ASSERT_EQ(form->Label2->Caption(), "-4 V");
    const drawing::Image picture = pictures::crossSection();
    const std::array<QRect, 4> placed{
        toQRect(form->Label1->bounds()), toQRect(form->Label2->bounds()),
        window->upDown1()->geometry(), window->upDown2()->geometry()};
    for (const QRect& place : placed) {
        const QRect onPicture = place.translated(-9, -1);
        int notWhite = 0;
        for (int y = onPicture.top(); y <= onPicture.bottom(); ++y) {
            for (int x = onPicture.left(); x <= onPicture.right(); ++x) {
                notWhite += picture.at(x, y) != drawing::White ? 1 : 0;
            }
        }
        EXPECT_EQ(notWhite, 0) << "at " << place.x() << "," << place.y();
    }
}

// The road of one event: drain 1 V, gate 0 V, then one click on the drain's upper arrow.
TEST_F(Form1Test, RoadOfOneDrainClick) {
    press(form->UpDown1, true);
    ASSERT_EQ(form->Timer1->interval(), 99);
    press(form->UpDown1, true);

    EXPECT_EQ(form->Label1->Caption(), "2 V");
    EXPECT_EQ(form->ChannelOpen, 1) << "the channel still reaches the drain at 2 V";
    EXPECT_TRUE(form->Timer1->running());
    EXPECT_EQ(form->Timer1->interval(), 80);

    const QImage panel = panelPixels();
    // Channel from depth 15 at the source end to 5 at the drain end.
    const QPoint view = toQRect(form->PaintBox1->bounds()).topLeft();
    EXPECT_EQ(panel.pixel(view + QPoint(1, 13)), Yellow);
    EXPECT_EQ(panel.pixel(view + QPoint(81, 3)), Yellow);
    EXPECT_NE(panel.pixel(view + QPoint(81, 8)), Yellow) << "channel too deep at the drain end";
    EXPECT_EQ(panel.pixel(view + QPoint(40, 15)), Black) << "the line on row 15";
    // Needle at the top of its travel: the tip (20, 15) of its box, straight above the pivot.
    const QPoint needle = toQRect(form->PaintBox2->bounds()).topLeft();
    EXPECT_EQ(panel.pixel(needle + QPoint(20, 17)), Red);
    EXPECT_EQ(panel.pixel(needle + QPoint(20, 40)), Red);
    // Cross-hair through chart point (136, 153).
    const QPoint chart = toQRect(form->PaintBox3->bounds()).topLeft();
    EXPECT_EQ(panel.pixel(chart + QPoint(136, 200)), Red);
    EXPECT_EQ(panel.pixel(chart + QPoint(100, 153)), Red);
    EXPECT_EQ(panel.pixel(chart + QPoint(140, 153)), Red);
    EXPECT_NE(panel.pixel(chart + QPoint(141, 153)), Red);

    // One tick: every electron 2 columns on, and the visible ones drawn where they now are.
    const auto before = form->Electrons;
    form->cas(form->Timer1);
    const QImage ticked = panelPixels();
    const int s = 15;
    const int k = 10; // 5 x U while the channel is open
    int drawn = 0;
    for (int i = 0; i < simulation::ElectronCount; ++i) {
        const simulation::Point e = form->Electrons[i];
        const int expectedX = before[i].X + 2 > 82 ? 0 : before[i].X + 2;
        EXPECT_EQ(e.X, expectedX) << "electron " << i;
        if (83 * (e.Y + 3) < 83 * s - e.X * k) {
            ++drawn;
            EXPECT_EQ(ticked.pixel(view + QPoint(e.X + 2, e.Y + 2)), Red) << "electron " << i;
        }
    }
    EXPECT_GT(drawn, 5);
}

// A tick redraws the channel view's rectangle and nothing else, on the panel and on the screen.
TEST_F(Form1Test, TickTouchesOnlyTheChannelView) {
    press(form->UpDown1, true);
    struct Watch : QObject {
        std::vector<QRect> paints;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                paints.push_back(static_cast<QPaintEvent*>(event)->rect());
            }
            return false;
        }
    } watch;
    testsupport::settle();
    window->panelView()->installEventFilter(&watch);
    std::vector<render::Rect> redrawn;
    form->Panel1->onChanged = [&redrawn, show = form->Panel1->onChanged](const render::Rect& r) {
        redrawn.push_back(r);
        show(r);
    };
    int overlayPaints = 0;
    for (render::PaintBox* box : {form->PaintBox2, form->PaintBox3}) {
        box->onPaint = [&overlayPaints, paint = box->onPaint] {
            ++overlayPaints;
            paint();
        };
    }
    form->Timer1->setEnabled(false);

    form->cas(form->Timer1);
    testsupport::settle();
    const QRect view = toQRect(form->PaintBox1->bounds());
    ASSERT_EQ(redrawn.size(), 1u);
    EXPECT_EQ(toQRect(redrawn[0]), view);
    EXPECT_EQ(overlayPaints, 0);
    ASSERT_FALSE(watch.paints.empty()) << "the tick never reached the screen";
    for (const QRect& rect : watch.paints) {
        EXPECT_TRUE(view.contains(rect)) << "painted outside the channel view";
    }
}

} // namespace
