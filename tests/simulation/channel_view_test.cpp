/*
 * Checks the painting of the channel view by recording canvas calls and comparing them with calls
 * built from tables. One parameterised test compares the complete recording, settings included,
 * for the start positions and also the flag that the paint reads and rewrites. A second test moves
 * one electron around the channel edge and looks only at the ellipses. In both, the gate row
 * passed to the paint comes from gateLevelFor, so the expected rows depend on that function as
 * well.
 */
#include "recording_canvas.h"
#include "simulation/channel_view.h"
#include "simulation/form_create.h"
#include "simulation/selector_rules.h"
#include "start_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace recording;
using simulation::ModelState;
namespace colors = simulation::colors;

// The tables and the expected line spell this width out as 83, and the electron rows divide by it,
// so changing it means reworking all of them.
constexpr int ViewWidth = 83;

struct PaintCase {
    // Also the suffix of the generated test name, so it must be unique and hold only letters,
    // digits or underscores.
    std::string name;
    int U;
    int P;
    // The flag as the previous paint left it. It decides the band's right end: with U 5 and P 0
    // that is row -10 after 1 but row 0 after 0, while channel and electrons come out the same.
    std::int32_t channelOpenBefore;
    // Corners in drawing order: the surface line from left to right, then the channel edge at the
    // right end and at the left end.
    std::vector<Point> band;
    // Stays 1 as long as the unclamped right end is at row 0 or below it on screen: U 3 with P 0
    // gives 15 - 15 = 0 and keeps 1, U 5 gives -10 and leaves 0.
    std::int32_t channelOpenAfter;
    std::vector<Point> channel; // none without a channel
    // Indices into the start state's electrons, in ascending order, because the recorded ellipses
    // are compared in sequence.
    std::vector<int> drawn;     // start electrons inside the channel
};

// GoogleTest finds this by argument lookup and prints a failing case by its name instead of
// dumping its contents.
std::ostream& operator<<(std::ostream& out, const PaintCase& c) {
    return out << c.name;
}

// Band, channel, line and electrons, each with the pen and brush it is drawn with.
std::vector<Call> expectedCalls(const PaintCase& c, const ModelState& state) {
    std::vector<Call> calls{BrushColor{colors::MoneyGreen},
                            BrushSolid{},
                            PenWidth{1},
                            PenColor{colors::MoneyGreen},
                            Polygon{c.band},
                            BrushColor{colors::Yellow},
                            BrushSolid{},
                            PenWidth{1},
                            PenColor{colors::Yellow}};
    // The yellow settings above are expected even when this polygon is left out.
    if (!c.channel.empty()) {
        calls.push_back(Polygon{c.channel});
    }
    // The line comes after the channel so that it lies on top of it, and the red pen is set even
    // when no electron follows.
    const std::vector<Call> lineAndElectronPen{PenWidth{2},     PenColor{drawing::Black},
                                               MoveTo{{0, 15}}, LineTo{{83, 15}},
                                               PenWidth{3},     PenColor{colors::Red}};
    calls.insert(calls.end(), lineAndElectronPen.begin(), lineAndElectronPen.end());
    for (const int i : c.drawn) {
        // The ellipse's box is inset by one from the electron's position and ends at +3, the same
        // bottom that decides whether the electron is drawn.
        const Point e = state.Electrons[i];
        calls.push_back(Ellipse{e.X + 1, e.Y + 1, e.X + 3, e.Y + 3});
    }
    return calls;
}

class ChannelViewPaint : public testing::TestWithParam<PaintCase> {};

// The whole paint over the start positions: what is drawn, in which order, with which settings,
// and the channel flag it leaves.
TEST_P(ChannelViewPaint, DrawsBandChannelLineAndElectronsInOrder) {
    const PaintCase& c = GetParam();
    const ModelState state = testsupport::createdAtStart();
    RecordingCanvas canvas;
    // A copy, because the paint changes the flag in place and the case itself is const.
    std::int32_t channelOpen = c.channelOpenBefore;
    simulation::paintChannelView(canvas, state, c.U, c.P, simulation::gateLevelFor(c.P),
                                 channelOpen, ViewWidth);
    EXPECT_EQ(canvas.calls, expectedCalls(c, state)) << c.name;
    EXPECT_EQ(channelOpen, c.channelOpenAfter) << c.name;
}

// Electrons whose bottom, Y + 3, is above row 15, the flat edge at P 0 and U 0.
const std::vector<int> AllButDeepest{0, 1, 3, 4, 5, 7, 8, 9, 11, 12, 13, 14, 15, 16, 19, 20};
// The edge now climbs from row 15 to row 0 at the right, so electron 4 at (29, 10) drops out: its
// bottom 13 is not above 9.76.
const std::vector<int> PinchedAtZeroGate{0, 3, 7, 12, 15, 19, 20};

// The left row is 15 for P 0, 20 for P 1, 5 for P -2 and -5 for P -3 and -4. Each step of U raises
// the right end by 5 rows, so P 1 with U 2 gives 20 - 10 = 10. The channel's right end stops at
// row 0, where the band's may go negative after an open channel.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ChannelViewPaint,
    testing::Values(
        // The first paint still sees the flag at 0: the band is a triangle that the channel
        // covers.
        PaintCase{"FirstPaintAtStart",
                  0,
                  0,
                  0,
                  {{0, 15}, {83, 15}, {83, 0}, {0, 15}},
                  1,
                  {{0, -1}, {83, -1}, {83, 15}, {0, 15}},
                  AllButDeepest},
        PaintCase{"ZeroGateNoDrain",
                  0,
                  0,
                  1,
                  {{0, 15}, {83, 15}, {83, 15}, {0, 15}},
                  1,
                  {{0, -1}, {83, -1}, {83, 15}, {0, 15}},
                  AllButDeepest},
        PaintCase{"ZeroGatePinchedExactly",
                  3,
                  0,
                  1,
                  {{0, 15}, {83, 15}, {83, 0}, {0, 15}},
                  1,
                  {{0, -1}, {83, -1}, {83, 0}, {0, 15}},
                  PinchedAtZeroGate},
        PaintCase{"ZeroGatePinchedAfterOpen",
                  5,
                  0,
                  1,
                  {{0, 15}, {83, 15}, {83, -10}, {0, 15}},
                  0,
                  {{0, -1}, {83, -1}, {83, 0}, {0, 15}},
                  PinchedAtZeroGate},
        PaintCase{"ZeroGatePinchedAgain",
                  5,
                  0,
                  0,
                  {{0, 15}, {83, 15}, {83, 0}, {0, 15}},
                  0,
                  {{0, -1}, {83, -1}, {83, 0}, {0, 15}},
                  PinchedAtZeroGate},
        PaintCase{"MinusTwoPinchedExactly",
                  1,
                  -2,
                  1,
                  {{0, 15}, {83, 15}, {83, 0}, {0, 5}},
                  1,
                  {{0, -1}, {83, -1}, {83, 0}, {0, 5}},
                  {0}},
        PaintCase{"MinusTwoPinchedAfterOpen",
                  2,
                  -2,
                  1,
                  {{0, 15}, {83, 15}, {83, -5}, {0, 5}},
                  0,
                  {{0, -1}, {83, -1}, {83, 0}, {0, 5}},
                  {0}},
        // Without a channel the brush still turns yellow, but nothing yellow is drawn.
        PaintCase{"MinusThree", 2, -3, 0, {{0, 15}, {83, 15}, {83, 0}, {0, -5}}, 0, {}, {}},
        PaintCase{
            "MinusThreeAfterOpen", 1, -3, 1, {{0, 15}, {83, 15}, {83, -10}, {0, -5}}, 0, {}, {}},
        PaintCase{"MinusFour", 8, -4, 0, {{0, 15}, {83, 15}, {83, 0}, {0, -5}}, 0, {}, {}},
        PaintCase{"PlusTwoNoDrain",
                  0,
                  1,
                  1,
                  {{0, 15}, {83, 15}, {83, 20}, {0, 20}},
                  1,
                  {{0, -1}, {83, -1}, {83, 20}, {0, 20}},
                  {0, 1, 2, 3, 4, 5, 7, 8, 9, 11, 12, 13, 14, 15, 16, 19, 20}},
        // The band crosses itself where the channel edge crosses row 15.
        PaintCase{"PlusTwoOpen",
                  2,
                  1,
                  1,
                  {{0, 15}, {83, 15}, {83, 10}, {0, 20}},
                  1,
                  {{0, -1}, {83, -1}, {83, 10}, {0, 20}},
                  {0, 1, 3, 4, 5, 7, 9, 11, 12, 13, 14, 15, 16, 19, 20}},
        PaintCase{"PlusTwoPinchedAfterOpen",
                  5,
                  1,
                  1,
                  {{0, 15}, {83, 15}, {83, -5}, {0, 20}},
                  0,
                  {{0, -1}, {83, -1}, {83, 0}, {0, 20}},
                  {0, 3, 4, 5, 7, 12, 13, 15, 19, 20}}),
    [](const testing::TestParamInfo<PaintCase>& info) { return info.param.name; });

struct ElectronCase {
    const char* name;
    int U;
    int P;
    Point electron;
    bool drawn;
};

// One electron against the channel edge's row s - X x k / 83: drawn only when the bottom of its
// box lies strictly above it.
TEST(ChannelView, ElectronsOnEitherSideOfTheEdge) {
    // The names give the bottom Y + 3 against the edge row. The drop k is taken to the clamped
    // right end: for U 5, P 1 it is 20, not 25, so column 29 gives 20 - 29 x 20 / 83 = 13.01 and a
    // bottom of 13 is just drawn.
    const ElectronCase cases[] = {
        {"U 0, P 0, column 0 row 11 (14 < 15)", 0, 0, {0, 11}, true},
        {"U 0, P 0, column 0 row 12 (15 < 15)", 0, 0, {0, 12}, false},
        {"U 3, P 0, column 31 row 5 (8 < 9.40)", 3, 0, {31, 5}, true},
        {"U 3, P 0, column 31 row 7 (10 < 9.40)", 3, 0, {31, 7}, false},
        {"U 3, P 0, start of electron 4 (13 < 9.76)", 3, 0, {29, 10}, false},
        {"U 3, P 0, electron 19 (3 < 3.07)", 3, 0, {66, 0}, true},
        {"U 2, P 1, column 41 row 12 (15 < 15.06)", 2, 1, {41, 12}, true},
        {"U 2, P 1, column 42 row 12 (15 < 14.94)", 2, 1, {42, 12}, false},
        {"U 5, P 1, column 29 row 10 (13 < 13.01)", 5, 1, {29, 10}, true},
        {"P -3, box reaching row 0 (0 < 0)", 4, -3, {0, -3}, false},
        {"P -3, box above the surface (-1 < 0)", 4, -3, {0, -4}, true},
    };
    for (const ElectronCase& c : cases) {
        ModelState state = testsupport::createdAtStart();
        // Every other electron deep below any channel.
        for (Point& e : state.Electrons) {
            // Their bottom is then row 43, below the lowest edge here, row 20, so an ellipse can
            // only come from electron 0.
            e = {0, 40};
        }
        state.Electrons[0] = c.electron;
        RecordingCanvas canvas;
        std::int32_t channelOpen = 1;
        simulation::paintChannelView(canvas, state, c.U, c.P, simulation::gateLevelFor(c.P),
                                     channelOpen, ViewWidth);
        // Polygons, line and settings are dropped, since the other test compares them in full.
        std::vector<Call> ellipses;
        for (const Call& call : canvas.calls) {
            if (std::holds_alternative<Ellipse>(call)) {
                ellipses.push_back(call);
            }
        }
        const Point e = c.electron;
        // An empty list also demands that nothing at all was drawn as an ellipse, not merely that
        // this electron is missing.
        const std::vector<Call> expected =
            c.drawn ? std::vector<Call>{Ellipse{e.X + 1, e.Y + 1, e.X + 3, e.Y + 3}}
                    : std::vector<Call>{};
        EXPECT_EQ(ellipses, expected) << c.name;
    }
}

} // namespace
