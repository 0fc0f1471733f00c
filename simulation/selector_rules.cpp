#include "selector_rules.h"

#include "rounding.h"

namespace simulation {

std::string drainCaption(int U) {
    return std::to_string(U) + " V";
}

std::string gateCaption(int P) {
    if (P >= GateStepMin && P <= GateStepMax) {
        return std::string(GateSettings[static_cast<std::size_t>(P - GateStepMin)].spelling) + " V";
    }
    return std::to_string(P) + " V";
}

std::string gateSpellings(std::string_view lastJoin) {
    std::string list;
    for (std::size_t i = 0; i < GateSettings.size(); ++i) {
        list += i == 0 ? "" : i + 1 == GateSettings.size() ? lastJoin : std::string_view(", ");
        list += GateSettings[i].spelling;
    }
    return list;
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
