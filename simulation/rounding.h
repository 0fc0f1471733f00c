#pragma once

#include <cstdint>

namespace simulation {

// numerator / denominator rounded to the nearest integer, exact halves to the even neighbour.
// Exact for every 64-bit input; the denominator must not be 0.
std::int64_t roundHalfEven(std::int64_t numerator, std::int64_t denominator);

} // namespace simulation
