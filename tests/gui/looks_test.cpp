// The looks the display was tuned on, as the window shows them at settings that cover every shape
// of the channel: open, pinched at the drain, cut off before it, gone, and widened by +2 V.
#include "form1_fixture.h"

#include "pictures/cross_section.h"
#include "pictures/output_characteristics.h"
#include "simulation/channel_view.h"
#include "simulation/instruments.h"
#include "simulation/model_state.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

using guitest::toQRect;
using guitest::toQRgb;

constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Yellow = qRgb(255, 255, 0);
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb MoneyGreen = qRgb(192, 220, 192);

struct Setting {
    int drain; // volts, 0 to 8
    int gate;  // selector position, -4 to 1 (1 stands for +2 V)
};

std::string nameOf(const Setting& s) {
    return std::to_string(s.drain) + " V, gate step " + std::to_string(s.gate);
}

void PrintTo(const Setting& s, std::ostream* out) {
    *out << nameOf(s);
}

class Looks : public guitest::Form1Test, public testing::WithParamInterface<Setting> {
protected:
    void SetUp() override {
        Form1Test::SetUp();
        press(form->UpDown1, true, GetParam().drain);
        press(form->UpDown2, GetParam().gate > 0, std::abs(GetParam().gate));
        ASSERT_EQ(form->UpDown1->Position(), GetParam().drain);
        ASSERT_EQ(form->UpDown2->Position(), GetParam().gate);
        // Ticks come from the tests alone, and only where the program's timer runs.
        timerRuns = form->Timer1->running();
        form->Timer1->setEnabled(false);
    }

    bool timerRuns = false;

    QPoint viewCorner() const { return toQRect(form->PaintBox1->bounds()).topLeft(); }
};

// Each electron inside the channel is a red 4 x 4 square on columns X to X + 3 and rows Y to
// Y + 3 of the channel view, cut by the view's edges; there is no other red in the view. Where
// the timer runs, so over 12 ticks.
TEST_P(Looks, ElectronsAreFourPixelSquares) {
    for (int tick = 0; tick < (timerRuns ? 12 : 1); ++tick) {
        if (timerRuns) {
            form->cas(form->Timer1);
        }
        const QImage panel = panelPixels();
        const simulation::ElectronEdge edge = simulation::electronEdge(
            form->UpDown1->Position(), form->UpDown2->Position(), form->ChannelOpen);
        std::vector<bool> squares(83 * 28, false);
        for (const simulation::Point& e : form->Electrons) {
            if (83 * (e.Y + 3) >= 83 * edge.s - e.X * edge.k) {
                continue;
            }
            for (int y = std::max(e.Y, 0); y < std::min(e.Y + 4, 28); ++y) {
                for (int x = std::max(e.X, 0); x < std::min(e.X + 4, 83); ++x) {
                    squares[y * 83 + x] = true;
                }
            }
        }
        for (int y = 0; y < 28; ++y) {
            for (int x = 0; x < 83; ++x) {
                ASSERT_EQ(panel.pixel(viewCorner() + QPoint(x, y)) == Red, squares[y * 83 + x])
                    << nameOf(GetParam()) << ", tick " << tick << ", view pixel " << x << "," << y;
            }
        }
    }
}

// With the electrons out of the way, every column of the channel view shows, from the top: the
// channel down to its edge, the depletion band down to the line, the line on rows 14 and 15, and
// below it the channel where it is deeper than the line, then the cross-section. The channel's
// last row lies within half a pixel of its slanted edge at that column.
TEST_P(Looks, ChannelBandAndLineFollowTheirEdges) {
    for (simulation::Point& e : form->Electrons) {
        e = {0, 1000};
    }
    form->PaintBox1->Repaint();
    const QImage panel = panelPixels();
    const drawing::Image picture = pictures::crossSection();
    constexpr int W = 83;
    const std::int64_t source = 5 * form->GateLevel + 15;
    const std::int64_t drain = (source - 5 * GetParam().drain) * form->ChannelOpen;
    const bool channel = form->GateLevel != -4;
    for (int x = 0; x < W; ++x) {
        // The edge's depth at x is e / W; the channel's last row R must satisfy |R - e / W| <= 1/2.
        const std::int64_t e = source * W + (drain - source) * x;
        bool matched = false;
        std::string seen;
        for (std::int64_t last = e / W - 1; last <= e / W + 1 && !matched; ++last) {
            if (std::abs(2 * last * W - 2 * e) > W) {
                continue;
            }
            bool all = true;
            for (int y = 0; y < 28 && all; ++y) {
                const QRgb shown = panel.pixel(viewCorner() + QPoint(x, y));
                QRgb expected = toQRgb(picture.at(x + 74, y + 192));
                if (y == 14 || y == 15) {
                    expected = Black;
                } else if (channel && y <= last) {
                    expected = Yellow;
                } else if (y < 14) {
                    expected = MoneyGreen;
                }
                all = shown == expected;
            }
            matched = all;
        }
        EXPECT_TRUE(matched) << nameOf(GetParam()) << ", column " << x;
    }
}

// The needle is a 2-pixel stroke from the pivot (20, 48) of its box to the tip: in every row from
// the pivot's up to, not including, the tip's, two neighbouring red pixels within a pixel of the
// straight line; nothing red above.
TEST_P(Looks, NeedleIsATwoPixelStroke) {
    const QImage panel = panelPixels();
    const drawing::Image picture = pictures::crossSection();
    const QPoint box = toQRect(form->PaintBox2->bounds()).topLeft();
    const simulation::Point tip =
        simulation::needleTip(form->OperatingPoints.at(GetParam().gate, GetParam().drain).Y);
    for (int y = 0; y < 49; ++y) {
        std::vector<int> red;
        for (int x = 0; x < 40; ++x) {
            if (panel.pixel(box + QPoint(x, y)) == Red &&
                picture.at(x + 152, y + 79) != drawing::Color{255, 0, 0}) {
                red.push_back(x);
            }
        }
        if (y <= tip.Y) {
            EXPECT_TRUE(red.empty()) << nameOf(GetParam()) << ", row " << y;
            continue;
        }
        ASSERT_EQ(red.size(), 2u) << nameOf(GetParam()) << ", row " << y;
        EXPECT_EQ(red[1], red[0] + 1) << nameOf(GetParam()) << ", row " << y;
        // The line's x at row y is 20 + (tip.X - 20)(48 - y) / (48 - tip.Y); the stroke's two
        // columns are centred on it within a pixel.
        const int rows = 48 - tip.Y;
        const int twiceLine = 2 * (20 * rows + (tip.X - 20) * (48 - y));
        EXPECT_LE(std::abs(2 * red[1] * rows - twiceLine), 2 * rows)
            << nameOf(GetParam()) << ", row " << y;
    }
}

// The cross-hair's vertical line runs up from the voltage axis's bottom row 268 to 4 rows above
// the operating point, its level line from the current axis's column 55 to 4 columns right of it.
TEST_P(Looks, CrossHairEndsFourPixelsPastThePoint) {
    const QImage panel = panelPixels();
    const drawing::Image chart = pictures::outputCharacteristics();
    const QPoint box = toQRect(form->PaintBox3->bounds()).topLeft();
    const simulation::Point point = form->OperatingPoints.at(GetParam().gate, GetParam().drain);
    for (int y = 0; y < chart.height(); ++y) {
        for (int x = 0; x < chart.width(); ++x) {
            const bool onHair = (x == point.X && y >= point.Y - 4 && y <= 268) ||
                                (y == point.Y && x >= 55 && x <= point.X + 4);
            const bool red = panel.pixel(box + QPoint(x, y)) == Red;
            if (onHair) {
                ASSERT_TRUE(red) << nameOf(GetParam()) << ", chart pixel " << x << "," << y;
            } else {
                ASSERT_EQ(red, toQRgb(chart.at(x, y)) == Red)
                    << nameOf(GetParam()) << ", chart pixel " << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, Looks,
                         testing::Values(Setting{0, 0}, Setting{2, 0}, Setting{3, 0},
                                         Setting{5, -3}, Setting{8, -4}, Setting{1, -1},
                                         Setting{0, 1}, Setting{5, 1}, Setting{8, 1}));

} // namespace
