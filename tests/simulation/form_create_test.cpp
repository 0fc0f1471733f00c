/*
 * Checks the model state that creation produces: electron positions, their entry rows and the
 * table of operating points. Positions come from a generator with a fixed starting state, so they
 * can be compared with literal values, and a second generator is used to count the draws. The
 * table is checked entry by entry through a parameterised suite.
 */
#include "simulation/form_create.h"
#include "simulation/operating_points.h"
#include "start_state.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using simulation::ModelState;
using simulation::Point;

// The unseeded generator puts the electrons in the same places at every start.
TEST(FormCreate, ElectronsStartAtTheUnseededGeneratorsPlaces) {
    // The order is part of the expectation: other tests refer to these electrons by index.
    constexpr std::array<Point, simulation::ElectronCount> Expected{{
        {0, 0},  {68, 5}, {21, 16}, {25, 4},  {29, 10}, {6, 11}, {5, 21},
        {4, 7},  {73, 9}, {61, 8},  {55, 21}, {57, 7},  {13, 8}, {37, 6},
        {66, 6}, {38, 3}, {69, 7},  {61, 24}, {39, 22}, {66, 0}, {11, 3},
    }};
    const ModelState state = testsupport::createdAtStart();
    for (int i = 0; i < simulation::ElectronCount; ++i) {
        EXPECT_EQ(state.Electrons[i], Expected[i]) << "electron " << i;
        EXPECT_EQ(state.ElectronBaseY[i], Expected[i].Y) << "entry row of electron " << i;
    }
}

// The bounds come from the channel view's size at run time: width and height less 3.
TEST(FormCreate, BoundsFollowTheChannelViewSize) {
    ModelState state;
    simulation::RuntimeRandom random;
    // With 13 by 7 the exclusive bounds are 10 and 4, so columns end at 9 and rows at 3.
    simulation::createModelState(state, random, 13, 7);
    for (int i = 0; i < simulation::ElectronCount; ++i) {
        EXPECT_LE(state.Electrons[i].X, 9) << "electron " << i;
        EXPECT_LE(state.Electrons[i].Y, 3) << "electron " << i;
        EXPECT_GE(state.Electrons[i].Y, 0) << "electron " << i;
    }
    // 42 draws were taken, two per electron.
    simulation::RuntimeRandom replay;
    for (int draw = 0; draw < 2 * simulation::ElectronCount; ++draw) {
        // The results are ignored. The state after a draw does not depend on the range asked for,
        // so next(1) can stand in for the real bounds.
        replay.next(1);
    }
    EXPECT_EQ(random.state(), replay.state());
}

// P comes before U here, as in OperatingPoints.at, but the painters take U first.
struct TableCase {
    int P;
    int U;
    Point expected;
};

class OperatingPointTable : public testing::TestWithParam<TableCase> {};

// Every entry of the table as the start leaves it.
TEST_P(OperatingPointTable, EntryIsInPlace) {
    const TableCase c = GetParam();
    const ModelState state = testsupport::createdAtStart();
    EXPECT_EQ(state.OperatingPoints.at(c.P, c.U), c.expected) << "P " << c.P << ", U " << c.U;
}

std::vector<TableCase> allEntries() {
    // Rows run from P = -4, hence the index P + 4; columns are U. P -1, U 2 gives {136, 191}, as
    // 56 + 40 x 2 = 136.
    constexpr int Rows[6][9] = {
        {266, 266, 266, 266, 266, 266, 266, 266, 266},
        {266, 263, 263, 263, 263, 263, 263, 263, 263},
        {266, 245, 245, 245, 245, 245, 245, 245, 245},
        {266, 225, 191, 186, 186, 186, 186, 186, 186},
        {266, 208, 153, 114, 110, 110, 110, 110, 110},
        {266, 195, 129, 61, 37, 37, 37, 37, 37},
    };
    std::vector<TableCase> cases;
    for (int P = -4; P <= 1; ++P) {
        for (int U = 0; U <= 8; ++U) {
            cases.push_back({P, U, Point{56 + 40 * U, Rows[P + 4][U]}});
        }
    }
    return cases;
}

// Without a name generator the tests are numbered from 0 as (P + 4) x 9 + U, so P 0, U 3 is number
// 39.
INSTANTIATE_TEST_SUITE_P(AllPositions, OperatingPointTable, testing::ValuesIn(allEntries()));

} // namespace
