/*
 * Provides the one shared generator, made on first use, and draws whole numbers as a remainder.
 */
#include "engine/core/random.h"

namespace quayvale::inline engine {

Random& Random::Shared() {
    static Random shared;
    return shared;
}

int Random::Range(int low, int high) {
    if (high <= low) {
        return low;
    }
    // Taken in 64 bits, as a span from -2000000000 to 2000000000 overflows an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

} // namespace quayvale::inline engine
