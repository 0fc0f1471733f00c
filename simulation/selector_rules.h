#pragma once

#include "model_state.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace simulation {

// One position of the gate selector: its step P, the gate-source voltage it sets, and that
// voltage as the label, the command line and a link write it.
struct GateSetting {
    int step;
    int volts;
    std::string_view spelling;
};

// From the lowest step up. There is no +1 V step: the selector goes from 0 V straight to +2 V.
inline constexpr std::array<GateSetting, GateStepCount> GateSettings{{
    {-4, -4, "-4"},
    {-3, -3, "-3"},
    {-2, -2, "-2"},
    {-1, -1, "-1"},
    {0, 0, "0"},
    {1, 2, "+2"},
}};
static_assert(GateSettings.front().step == GateStepMin && GateSettings.back().step == GateStepMax);

// The setting whose voltage is `volts`; nullptr where the selector has none (+1 V, say).
constexpr const GateSetting* gateSettingOfVolts(long volts) {
    for (const GateSetting& setting : GateSettings) {
        if (setting.volts == volts) {
            return &setting;
        }
    }
    return nullptr;
}

// The gate's spellings in a list for a sentence, the last one after `lastJoin`:
// "-4, -3, -2, -1, 0 and +2" with " and ".
std::string gateSpellings(std::string_view lastJoin);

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
