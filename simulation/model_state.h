#pragma once

#include "point.h"

#include <array>
#include <cstdint>

namespace simulation {

inline constexpr int ElectronCount = 21;

// Selector ranges: the drain step U is the drain-source voltage in volts; the gate step P stands
// for -4, -3, -2, -1, 0 and +2 V (the top step, 1, is shown as "+2 V").
inline constexpr int DrainStepMin = 0;
inline constexpr int DrainStepMax = 8;
inline constexpr int GateStepMin = -4;
inline constexpr int GateStepMax = 1;
inline constexpr int GateStepCount = GateStepMax - GateStepMin + 1;
inline constexpr int DrainStepCount = DrainStepMax - DrainStepMin + 1;

// Chart coordinates of the operating point for every pair of selector positions, indexed by the
// gate step P (-4..1) and the drain step U (0..8).
class OperatingPointTable {
public:
    Point& at(int P, int U) { return points_[P - GateStepMin][U - DrainStepMin]; }
    const Point& at(int P, int U) const { return points_[P - GateStepMin][U - DrainStepMin]; }

private:
    std::array<std::array<Point, DrainStepCount>, GateStepCount> points_{};
};

// What the simulation remembers between events; it lives as long as the window.
struct ModelState {
    std::array<Point, ElectronCount> Electrons{};
    OperatingPointTable OperatingPoints;
    std::array<std::int32_t, ElectronCount> ElectronBaseY{};
};

} // namespace simulation
