/*
 * Checks the two instruments that show the current operating point: a needle whose tip depends on
 * the point's row, and a cross-hair through the point. Both paint the start state on a
 * RecordingCanvas, and the complete call list is compared, so the order of pen settings counts as
 * well. needleTip is also tested directly for all pairs of positions.
 */
#include "recording_canvas.h"
#include "simulation/form_create.h"
#include "simulation/instruments.h"
#include "start_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace recording;
using simulation::ModelState;
namespace colors = simulation::colors;

// The needle's tip, rows P = -4..1, columns U = 0..5; U = 6..8 point as U = 5.
constexpr Point Tips[6][6] = {
    {{0, 23}, {0, 23}, {0, 23}, {0, 23}, {0, 23}, {0, 23}},
    {{0, 23}, {0, 23}, {0, 23}, {0, 23}, {0, 23}, {0, 23}},
    {{0, 23}, {4, 21}, {4, 21}, {4, 21}, {4, 21}, {4, 21}},
    {{0, 23}, {7, 20}, {13, 18}, {14, 17}, {14, 17}, {14, 17}},
    {{0, 23}, {10, 19}, {20, 15}, {26, 17}, {27, 18}, {27, 18}},
    {{0, 23}, {12, 18}, {24, 16}, {36, 21}, {40, 23}, {40, 23}},
};

// The tip is computed from the row alone: P 0, U 2 has row 153 and tip (20, 15). From U = 5 on the
// rows no longer change, which is why the column index can stop at 5.
TEST(Needle, TipForEveryPairOfPositions) {
    const ModelState state = testsupport::createdAtStart();
    for (int P = -4; P <= 1; ++P) {
        for (int U = 0; U <= 8; ++U) {
            EXPECT_EQ(simulation::needleTip(state.OperatingPoints.at(P, U).Y),
                      Tips[P + 4][std::min(U, 5)])
                << "P " << P << ", U " << U;
        }
    }
}

// Stored as P, U, while paintNeedle takes U, P; the call below swaps them.
struct NeedleCase {
    int P;
    int U;
    Point tip;
};

// Red, 2 pixels wide, from the pivot at the bottom of the box to the tip.
TEST(Needle, DrawnFromThePivot) {
    const NeedleCase cases[] = {{0, 2, {20, 15}}, {1, 8, {40, 23}}, {-3, 5, {0, 23}}};
    const ModelState state = testsupport::createdAtStart();
    for (const NeedleCase& c : cases) {
        RecordingCanvas canvas;
        simulation::paintNeedle(canvas, state, c.U, c.P);
        // Colour comes before width here, the reverse of the cross-hair, and the comparison
        // notices the difference.
        const std::vector<Call> expected{PenColor{colors::Red}, PenWidth{2}, MoveTo{{20, 48}},
                                         LineTo{c.tip}};
        EXPECT_EQ(canvas.calls, expected) << "P " << c.P << ", U " << c.U;
    }
}

// For an operating point (x, y) the strokes run from (x, 268) to (x, y - 5) and from (55, y) to (x
// + 5, y), each passing the point by 5. P 0, U 3 has the point (176, 114), so they end at (176,
// 109) and (181, 114).
struct CrossHairCase {
    int P;
    int U;
    Point verticalFrom;
    Point verticalTo;
    Point horizontalFrom;
    Point horizontalTo;
};

// A 1-pixel red stroke up from the voltage axis and one right from the current axis, crossing
// at the operating point.
TEST(CrossHair, StrokesThroughTheOperatingPoint) {
    std::vector<CrossHairCase> cases;
    // At U = 0 the point is (56, 266) for each P, so one set of strokes serves all six rows.
    for (int P = -4; P <= 1; ++P) {
        cases.push_back({P, 0, {56, 268}, {56, 261}, {55, 266}, {61, 266}});
    }
    const CrossHairCase others[] = {
        {-3, 1, {96, 268}, {96, 258}, {55, 263}, {101, 263}},
        {-3, 8, {376, 268}, {376, 258}, {55, 263}, {381, 263}},
        {0, 3, {176, 268}, {176, 109}, {55, 114}, {181, 114}},
        {1, 4, {216, 268}, {216, 32}, {55, 37}, {221, 37}},
        {1, 5, {256, 268}, {256, 32}, {55, 37}, {261, 37}},
        {1, 6, {296, 268}, {296, 32}, {55, 37}, {301, 37}},
        {1, 7, {336, 268}, {336, 32}, {55, 37}, {341, 37}},
        {1, 8, {376, 268}, {376, 32}, {55, 37}, {381, 37}},
    };
    cases.insert(cases.end(), std::begin(others), std::end(others));
    const ModelState state = testsupport::createdAtStart();
    for (const CrossHairCase& c : cases) {
        RecordingCanvas canvas;
        simulation::paintCrossHair(canvas, state, c.U, c.P);
        const std::vector<Call> expected{
            PenWidth{1},          PenColor{colors::Red},    MoveTo{c.verticalFrom},
            LineTo{c.verticalTo}, MoveTo{c.horizontalFrom}, LineTo{c.horizontalTo}};
        EXPECT_EQ(canvas.calls, expected) << "P " << c.P << ", U " << c.U;
    }
}

} // namespace
