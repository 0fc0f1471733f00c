#include "selector_rules.h"

#include "rounding.h"

namespace simulation {

std::string drainCaption(int U) {
    return std::to_string(U) + " V";
}

std::string gateCaption(int P) {
    std::string caption = std::to_string(P) + " V";
    if (P == 1) {
        caption = "+2 V";
    }
    return caption;
}

std::int32_t gateLevelFor(int P) {
    std::int32_t level = P;
    if (P == -3) {
        level = -4;
    }
    return level;
}

bool timerEnabledFor(int U, int P) {
    if (P + 3 <= 0) {
        return false;
    }
    return U > 0;
}

std::int32_t timerIntervalFor(std::int32_t chartRow) {
    // 80 x (row - 37) / 230 never lies on a half (it is 8 x n / 23), so the exact rational
    // rounding gives what the extended-precision division and rounding give.
    return static_cast<std::int32_t>(
               roundHalfEven(80 * (static_cast<std::int64_t>(chartRow) - 37), 230)) +
           40;
}

} // namespace simulation
