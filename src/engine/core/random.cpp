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
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float low, float high) {
    constexpr int Bits = 24;
    const double unit = static_cast<double>(Next() >> (64 - Bits)) / ((1 << Bits) - 1);
    return static_cast<float>(low + (static_cast<double>(high) - low) * unit);
}

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

} // namespace quayvale::inline engine
