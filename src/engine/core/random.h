#pragma once

#include <cstdint>

namespace quayvale::inline engine {

/// A generator whose draws depend on the seed alone, on every machine and with every compiler.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    /// The game's generator, seeded by the application. Effects that are only seen keep their own, so that a run does
    /// not depend on what was drawn on screen.
    static Random& Shared();

    /// From `low` up to but not including `high`; `low` if that range is empty.
    int Range(int low, int high);
    /// From `low` to `high`, both included. Drawn by the hundred in a frame of particles, so written here.
    float Range(float low, float high) {
        constexpr int Bits = 24;
        const double unit = static_cast<double>(Next() >> (64 - Bits)) / ((1 << Bits) - 1);
        return static_cast<float>(low + (static_cast<double>(high) - low) * unit);
    }
    float Value() { return Range(0.0f, 1.0f); }

    /// One of the items, each as likely as the next. Throws if there are none.
    template <class List>
    typename List::value_type Pick(const List& items) {
        return items.at(Range(0, static_cast<int>(items.size())));
    }

private:
    // SplitMix64.
    std::uint64_t Next() {
        std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
        return mixed ^ (mixed >> 31);
    }

    std::uint64_t _state;
};

} // namespace quayvale::inline engine
