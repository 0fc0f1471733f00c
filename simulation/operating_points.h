#pragma once

#include "model_state.h"

namespace simulation {

// The column of U volts on the chart: 40 columns per volt from column 56.
constexpr std::int32_t operatingPointColumn(int U) {
    return 56 + 40 * U;
}

// The chart row of the operating point; row 266 is zero current, 37 the largest current.
std::int32_t operatingPointRow(int P, int U);

void fillOperatingPoints(OperatingPointTable& table);

} // namespace simulation
