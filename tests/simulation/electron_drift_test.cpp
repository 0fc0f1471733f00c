/*
 * Moves electrons with driftElectrons and checks where they are after each tick, then tests
 * driftRow by itself against exact integer arithmetic and against long double. The channel flag
 * for the moving tests comes from a real paint, and electronEdge turns U, P and a flag into the s
 * and k that driftRow takes. The row follows B - X x k / 60 x B / s, rounded with halves to even.
 * The order of those steps matters, because a rounded intermediate can push a half to either side.
 */
#include "recording_canvas.h"
#include "simulation/channel_view.h"
#include "simulation/electron_drift.h"
#include "simulation/form_create.h"
#include "simulation/rounding.h"
#include "simulation/selector_rules.h"
#include "start_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using simulation::ModelState;
using simulation::Point;

// The flag as the channel view leaves it for these positions, the way each tick finds it.
std::int32_t channelOpenAfterPaint(int U, int P) {
    // The recorded drawing is discarded; just the flag written back by the painter is wanted.
    recording::RecordingCanvas canvas;
    std::int32_t channelOpen = 0;
    simulation::paintChannelView(canvas, testsupport::createdAtStart(), U, P,
                                 simulation::gateLevelFor(P), channelOpen, 83);
    return channelOpen;
}

struct PathCase {
    const char* name;
    int U;
    int P;
    int electron;
    Point start;
    // The B of the row formula. It stays fixed for the whole trip, and the electron takes this row
    // again when it returns to column 0.
    std::int32_t entryRow;
    // One position per tick, without the start; its length sets how many ticks are run.
    std::vector<Point> path;
};

// Successive ticks move one electron along the documented path.
TEST(ElectronDrift, PathsOverSuccessiveTicks) {
    // A tick adds 2 to the column and computes the row there. With B = 10 and s = k = 15, column
    // 33 gives 10 - 33 x 15 / 60 x 10 / 15 = 4.5, hence 4. A step that would reach column 82 is
    // still taken, but 81 + 2 = 83 sends the electron back to 0.
    const PathCase cases[] = {
        {"electron 4, U 3, P 0: pinched, 4.5 rounds to 4 at column 33",
         3,
         0,
         4,
         {29, 10},
         10,
         {{31, 5}, {33, 4}, {35, 4}, {37, 4}, {39, 4}, {41, 3}}},
        {"electron 4, U 1, P 0: open",
         1,
         0,
         4,
         {29, 10},
         10,
         {{31, 8}, {33, 8}, {35, 8}, {37, 8}, {39, 8}, {41, 8}}},
        {"electron 8, U 5, P 0: back at the source end",
         5,
         0,
         8,
         {73, 9},
         9,
         {{75, -2}, {77, -3}, {79, -3}, {81, -3}, {0, 9}, {2, 9}, {4, 8}}},
        {"column 80 stays at the drain end for one tick",
         3,
         0,
         0,
         {80, 10},
         10,
         {{82, -4}, {0, 10}}},
        {"column 81 returns at once", 3, 0, 0, {81, 10}, 10, {{0, 10}, {2, 10}}},
        {"above the surface past column 60", 3, 0, 0, {60, 24}, 24, {{62, -1}, {64, -2}}},
    };
    for (const PathCase& c : cases) {
        ModelState state = testsupport::createdAtStart();
        state.Electrons[c.electron] = c.start;
        // Has to be set along with the position: later rows are derived from this value, not from
        // the electron's previous row.
        state.ElectronBaseY[c.electron] = c.entryRow;
        const std::int32_t channelOpen = channelOpenAfterPaint(c.U, c.P);
        std::vector<Point> path;
        for (std::size_t tick = 0; tick < c.path.size(); ++tick) {
            simulation::driftElectrons(state, c.U, c.P, channelOpen);
            path.push_back(state.Electrons[c.electron]);
        }
        EXPECT_EQ(path, c.path) << c.name;
    }
}

// After its first return every electron keeps to the even columns, a cycle of 42 ticks; within
// 42 ticks from the start every one has returned.
TEST(ElectronDrift, AllElectronsCycleInFortyTwoTicks) {
    ModelState state = testsupport::createdAtStart();
    const std::int32_t channelOpen = channelOpenAfterPaint(2, 0);
    for (int tick = 0; tick < 42; ++tick) {
        simulation::driftElectrons(state, 2, 0, channelOpen);
    }
    // The even columns 0 to 82 make 42 stops. An electron starting at column 0 is at 82 after 41
    // ticks and back at 0 on the 42nd, so this snapshot holds no odd columns.
    const auto afterFirstCycle = state.Electrons;
    for (int tick = 0; tick < 42; ++tick) {
        simulation::driftElectrons(state, 2, 0, channelOpen);
    }
    EXPECT_EQ(state.Electrons, afterFirstCycle);
}

// B = 15 at column 50: exactly 2.5 rows, but the rounded steps decide.
TEST(ElectronDrift, OrderOfTheRealOperationsDecidesTheHalf) {
    // With 64-bit significands 250 / 60 rounds down, so the amount subtracted ends as 12.5 less
    // 2^-60 and the row as 2.5 plus 2^-60. The other call has 750 / 60 = 12.5 with nothing lost.
    EXPECT_EQ(simulation::driftRow(50, 15, 5, 5), 3)
        << "P -2, U 1: 250/60 is inexact and the steps end a little above 2.5";
    EXPECT_EQ(simulation::driftRow(50, 15, 15, 15), 2)
        << "P 0, U 5: every step is exact and 2.5 goes to the even row";
}

// Wherever the timer runs, the stepwise rule departs from exact rounding only on a half, and
// those halves all lie at B = 15, column 50.
TEST(ElectronDrift, DepartsFromExactArithmeticOnlyAtTheDocumentedHalves) {
    for (int P = -2; P <= 1; ++P) {
        for (int U = 1; U <= 8; ++U) {
            const std::int32_t channelOpen = channelOpenAfterPaint(U, P);
            const auto [s, k] = simulation::electronEdge(U, P, channelOpen);
            for (int X = 0; X <= 84; ++X) {
                for (int B = 0; B <= 24; ++B) {
                    // The formula on one denominator, (60sB - XkB) / 60s, so rounding happens just
                    // once. It needs s other than 0.
                    const std::int64_t exact = simulation::roundHalfEven(
                        std::int64_t{60} * s * B - std::int64_t{X} * k * B, std::int64_t{60} * s);
                    // Departures are allowed at the half but not demanded; the preceding test is
                    // the one that pins their values.
                    if (simulation::driftRow(X, B, k, s) != exact) {
                        EXPECT_TRUE(B == 15 && X == 50)
                            << "P " << P << ", U " << U << ", X " << X << ", B " << B;
                    }
                }
            }
        }
    }
}

// Keep the steps separate and in this order. For X = 33, B = 10, k = s = 15 they give 8.25, 82.5,
// 5.5 and finally 4.5, which nearbyint takes to 4 in the default rounding mode.
std::int32_t longDoubleRow(int X, int B, int k, int s) {
    const long double a = static_cast<long double>(X * k) / static_cast<long double>(60.0f);
    const long double b = a * static_cast<long double>(B);
    const long double c = b / static_cast<long double>(s);
    return static_cast<std::int32_t>(std::nearbyint(static_cast<long double>(B) - c));
}

// Where long double is the x87 format, it computes the same rows in the same order of steps.
TEST(ElectronDrift, MatchesLongDoubleEverywhere) {
    if constexpr (std::numeric_limits<long double>::digits == 64) {
        for (int P = -2; P <= 1; ++P) {
            for (int U = 0; U <= 8; ++U) {
                // Both flag values are tried for each pair, whether or not a paint would leave
                // them.
                for (std::int32_t channelOpen = 0; channelOpen <= 1; ++channelOpen) {
                    const auto [s, k] = simulation::electronEdge(U, P, channelOpen);
                    for (int X = 0; X <= 84; ++X) {
                        for (int B = 0; B <= 24; ++B) {
                            EXPECT_EQ(simulation::driftRow(X, B, k, s), longDoubleRow(X, B, k, s))
                                << "P " << P << ", U " << U << ", ChannelOpen " << channelOpen
                                << ", X " << X << ", B " << B;
                        }
                    }
                }
            }
        }
    } else {
        GTEST_SKIP() << "long double is not the 64-bit-significand format here";
    }
}

} // namespace
