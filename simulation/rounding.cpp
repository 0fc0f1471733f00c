/*
 * Divides in integers alone, so no floating-point precision can affect the rounding.
 */
#include "rounding.h"

#include <cstdlib>

namespace simulation {

std::int64_t roundHalfEven(std::int64_t numerator, std::int64_t denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // Floor division, then compare twice the remainder with the denominator.
    std::int64_t quotient = numerator / denominator;
    std::int64_t remainder = numerator % denominator;
    // C++ division truncates toward zero: -7 / 2 gives -3 remainder -1, which becomes -4 remainder
    // 1, a half that stays at the even -4.
    if (remainder < 0) {
        remainder += denominator;
        --quotient;
    }
    const std::uint64_t twice = 2 * static_cast<std::uint64_t>(remainder);
    const auto whole = static_cast<std::uint64_t>(denominator);
    if (twice > whole || (twice == whole && (quotient & 1) != 0)) {
        ++quotient;
    }
    return quotient;
}

} // namespace simulation
