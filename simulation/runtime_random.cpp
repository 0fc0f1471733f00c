#include "runtime_random.h"

namespace simulation {

std::int32_t RuntimeRandom::next(std::int32_t bound) {
    state_ = state_ * 134775813u + 1u;
    // The upper half of the 64-bit product state x bound; the bound is taken as an unsigned
    // 32-bit number.
    const std::uint64_t product =
        static_cast<std::uint64_t>(state_) * static_cast<std::uint32_t>(bound);
    return static_cast<std::int32_t>(product >> 32);
}

} // namespace simulation
