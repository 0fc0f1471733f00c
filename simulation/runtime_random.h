#pragma once

#include <cstdint>

namespace simulation {

// The language runtime's pseudo-random generator. The program never seeds it, so the electrons
// start in the same places every time the program starts.
class RuntimeRandom {
public:
    // An integer in 0..bound-1 (0 for a bound of 0 or less).
    std::int32_t next(std::int32_t bound);

    std::uint32_t state() const { return state_; }

private:
    std::uint32_t state_ = 0;
};

} // namespace simulation
