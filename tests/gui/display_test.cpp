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

QRgb toQRgb(pictures::Rgb p) {
    return qRgb(p.r, p.g, p.b);
}

// Counts the picture's pixels that the panel shows differently, skipping those for which `skip`
// says something else lies over them.
template <typename Skip>
int mismatches(const QImage& panel, const pictures::Image& picture, QPoint at, int columns,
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
    const std::array<QRect, 6> over{form->PaintBox1->geometry(), form->PaintBox2->geometry(),
                                    form->Label1->geometry(),    form->Label2->geometry(),
                                    form->UpDown1->geometry(),   form->UpDown2->geometry()};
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
    const pictures::Image picture = pictures::crossSection();
    for (const QWidget* widget : std::array<const QWidget*, 4>{form->Label1, form->Label2,
                                                              form->UpDown1, form->UpDown2}) {
        const QRect onPicture = widget->geometry().translated(-9, -1);
        int notWhite = 0;
        for (int y = onPicture.top(); y <= onPicture.bottom(); ++y) {
            for (int x = onPicture.left(); x <= onPicture.right(); ++x) {
                notWhite += picture.at(x, y) != pictures::White ? 1 : 0;
            }
        }
        EXPECT_EQ(notWhite, 0) << widget->metaObject()->className() << " at "
                               << widget->x() << "," << widget->y();
    }
}

// The road of one event: drain 1 V, gate 0 V, then one click on the drain's upper arrow.
TEST_F(Form1Test, RoadOfOneDrainClick) {
    press(form->UpDown1, true);
    ASSERT_EQ(form->Timer1->interval(), 99);
    press(form->UpDown1, true);

    EXPECT_EQ(form->Label1->Caption(), "2 V");
    EXPECT_EQ(ChannelOpen, 1) << "the channel still reaches the drain at 2 V";
    EXPECT_TRUE(form->Timer1->running());
    EXPECT_EQ(form->Timer1->interval(), 80);

    const QImage panel = panelPixels();
    // Channel from depth 15 at the source end to 5 at the drain end.
    const QPoint view = form->PaintBox1->pos();
    EXPECT_EQ(panel.pixel(view + QPoint(1, 13)), Yellow);
    EXPECT_EQ(panel.pixel(view + QPoint(81, 3)), Yellow);
    EXPECT_NE(panel.pixel(view + QPoint(81, 8)), Yellow) << "channel too deep at the drain end";
    EXPECT_EQ(panel.pixel(view + QPoint(40, 15)), Black) << "the line on row 15";
    // Needle at the top of its travel: the tip (20, 15) of its box, straight above the pivot.
    const QPoint needle = form->PaintBox2->pos();
    EXPECT_EQ(panel.pixel(needle + QPoint(20, 17)), Red);
    EXPECT_EQ(panel.pixel(needle + QPoint(20, 40)), Red);
    // Cross-hair through chart point (136, 153).
    const QPoint chart = form->PaintBox3->pos();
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

// A tick repaints the channel view's rectangle and nothing else.
TEST_F(Form1Test, TickTouchesOnlyTheChannelView) {
    press(form->UpDown1, true);
    struct Watch : QObject {
        std::vector<std::pair<QObject*, QRect>> paints;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                paints.emplace_back(watched, static_cast<QPaintEvent*>(event)->rect());
            }
            return false;
        }
    } watch;
    for (QWidget* widget : form->Panel1->findChildren<QWidget*>()) {
        widget->installEventFilter(&watch);
    }
    form->Panel1->installEventFilter(&watch);
    testsupport::settle();
    watch.paints.clear();
    form->Timer1->setEnabled(false);

    form->cas(form->Timer1);
    ASSERT_FALSE(watch.paints.empty());
    const QRect view = form->PaintBox1->geometry();
    for (const auto& [widget, rect] : watch.paints) {
        const auto* painted = static_cast<QWidget*>(widget);
        const QRect onPanel = painted == form->Panel1
                                  ? rect
                                  : rect.translated(painted->mapTo(form->Panel1, QPoint(0, 0)));
        EXPECT_TRUE(view.contains(onPanel))
            << painted->metaObject()->className() << " painted outside the channel view";
        EXPECT_NE(painted, form->PaintBox2);
        EXPECT_NE(painted, form->PaintBox3);
    }
}

} // namespace
