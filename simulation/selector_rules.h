#pragma once

#include <cstdint>
#include <string>

namespace simulation {

// The caption beside the drain selector: "0 V" .. "8 V".
std::string drainCaption(int U);

// The caption beside the gate selector: "-4 V" .. "0 V", and "+2 V" for the top step.
std::string gateCaption(int P);

// The gate level that the channel view draws with: the gate step, except that -3 V draws like
// -4 V (no channel).
std::int32_t gateLevelFor(int P);

// The animation runs only where current flows through an open or pinched channel: gate step -2
// or more and at least 1 V on the drain.
bool timerEnabledFor(int U, int P);

// Tick period in milliseconds from the operating point's chart row: 40 ms at full scale (row 37),
// 120 ms at zero current (row 266).
std::int32_t timerIntervalFor(std::int32_t chartRow);

} // namespace simulation
