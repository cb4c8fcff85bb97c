/*
 * Joins two 32-bit draws from the system into one 64-bit seed.
 */
#include "engine/platform/Random.h"

#include <random>

namespace spellbough {

Random::Random() {
    std::random_device device;
    state = std::uint64_t{device()} << 32 | device();
}

} // namespace spellbough
