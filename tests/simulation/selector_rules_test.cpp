/*
 * Checks the pure selector and rounding functions against values written out by hand. The selector
 * tests sweep the gate position P and the drain position U and compare each result with a table or
 * a condition, while the rounding test walks a list of fractions. No state is shared, so the tests
 * can run in any order.
 */
#include "simulation/operating_points.h"
#include "simulation/rounding.h"
#include "simulation/selector_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace simulation;

// The tick period for every pair of positions, rows P = -4..1, columns U = 0..8.
constexpr int Intervals[6][9] = {
    {120, 120, 120, 120, 120, 120, 120, 120, 120}, {120, 119, 119, 119, 119, 119, 119, 119, 119},
    {120, 112, 112, 112, 112, 112, 112, 112, 112}, {120, 105, 94, 92, 92, 92, 92, 92, 92},
    {120, 99, 80, 67, 65, 65, 65, 65, 65},         {120, 95, 72, 48, 40, 40, 40, 40, 40},
};

TEST(SelectorRules, IntervalForEveryPairOfPositions) {
    for (int P = GateStepMin; P <= GateStepMax; ++P) {
        for (int U = DrainStepMin; U <= DrainStepMax; ++U) {
            // P + 4 turns the gate position into a row index: P = -1, U = 2 reads row 3, column 2,
            // which is 94. The table's size is fixed, so widening the step limits without
            // enlarging it would read out of bounds.
            EXPECT_EQ(timerIntervalFor(operatingPointRow(P, U)), Intervals[P + 4][U])
                << "P " << P << ", U " << U;
        }
    }
}

// The timer runs only with the gate at -2 or more and at least 1 V on the drain.
TEST(SelectorRules, TimerSwitchForEveryPairOfPositions) {
    for (int P = GateStepMin; P <= GateStepMax; ++P) {
        for (int U = DrainStepMin; U <= DrainStepMax; ++U) {
            // The drain position comes first here, unlike in operatingPointRow.
            EXPECT_EQ(timerEnabledFor(U, P), P >= -2 && U >= 1) << "P " << P << ", U " << U;
        }
    }
}

TEST(SelectorRules, Captions) {
    const char* const drain[] = {"0 V", "1 V", "2 V", "3 V", "4 V", "5 V", "6 V", "7 V", "8 V"};
    for (int U = 0; U <= 8; ++U) {
        EXPECT_EQ(drainCaption(U), drain[U]) << "U " << U;
    }
    // Positions are not volts: P = 1 reads index 5, "+2 V".
    const char* const gate[] = {"-4 V", "-3 V", "-2 V", "-1 V", "0 V", "+2 V"};
    for (int P = -4; P <= 1; ++P) {
        EXPECT_EQ(gateCaption(P), gate[P + 4]) << "P " << P;
    }
}

TEST(SelectorRules, GateLevelDrawsMinusThreeLikeMinusFour) {
    const int expected[] = {-4, -4, -2, -1, 0, 1};
    for (int P = -4; P <= 1; ++P) {
        EXPECT_EQ(gateLevelFor(P), expected[P + 4]) << "P " << P;
    }
}

struct RoundCase {
    std::int64_t numerator;
    std::int64_t denominator;
    std::int64_t expected;
};

// Halves go to the even neighbour on both sides of zero; negative denominators work too.
TEST(Rounding, HalvesToEven) {
    // 10 / 4 is 2.5, a half only visible after reduction, and gives 2; 11 / 4 is 2.75 and gives 3.
    const RoundCase cases[] = {
        {5, 2, 2}, {7, 2, 4},  {-5, 2, -2}, {-7, 2, -4},  {1, 2, 0},   {-1, 2, 0},
        {3, 2, 2}, {10, 4, 2}, {11, 4, 3},  {-11, 4, -3}, {9, 4, 2},   {5, -2, -2},
        {0, 7, 0}, {6, 3, 2},  {-6, 3, -2}, {2, 3, 1},    {-2, 3, -1}, {1, 3, 0},
    };
    for (const RoundCase& c : cases) {
        EXPECT_EQ(roundHalfEven(c.numerator, c.denominator), c.expected)
            << c.numerator << " / " << c.denominator;
    }
}

} // namespace
