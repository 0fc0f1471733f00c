#include "operating_points.h"

#include <array>

namespace simulation {

namespace {

// Chart rows, one line per gate step from -4 to 1, one column per drain step from 0 to 8. Each
// line follows one characteristic curve of the chart: it rises from zero current at 0 V and stays
// level from the point where the curve saturates.
constexpr std::array<std::array<std::int32_t, DrainStepCount>, GateStepCount> Rows{{
    {266, 266, 266, 266, 266, 266, 266, 266, 266}, // -4 V: no channel, no current
    {266, 263, 263, 263, 263, 263, 263, 263, 263}, // -3 V
    {266, 245, 245, 245, 245, 245, 245, 245, 245}, // -2 V
    {266, 225, 191, 186, 186, 186, 186, 186, 186}, // -1 V
    {266, 208, 153, 114, 110, 110, 110, 110, 110}, //  0 V
    {266, 195, 129, 61, 37, 37, 37, 37, 37},       // +2 V
}};

} // namespace

std::int32_t operatingPointRow(int P, int U) {
    return Rows[P - GateStepMin][U - DrainStepMin];
}

void fillOperatingPoints(OperatingPointTable& table) {
    for (int P = GateStepMin; P <= GateStepMax; ++P) {
        for (int U = DrainStepMin; U <= DrainStepMax; ++U) {
            table.at(P, U).X = operatingPointColumn(U);
        }
    }
    for (int P = GateStepMin; P <= GateStepMax; ++P) {
        for (int U = DrainStepMin; U <= DrainStepMax; ++U) {
            table.at(P, U).Y = operatingPointRow(P, U);
        }
    }
}

} // namespace simulation
