/*
 * Maps a progress `k` to an eased one through a table of plain functions indexed by the enum's
 * value. The table must therefore keep the exact order of EaseType: linear first, then in, out and
 * in-out of each family.
 */
#include "engine/animation/easing.h"

#include <cmath>
#include <numbers>

namespace quayvale::inline engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Overshoot = 1.70158f;
constexpr float WideOvershoot = 2.5949095f;

// Every family is written once, as its ease-in. The other two members are that curve mirrored.
float Quadratic(float k) {
    return k * k;
}

float Cubic(float k) {
    return k * k * k;
}

float Quartic(float k) {
    return Cubic(k) * k;
}

float Quintic(float k) {
    return Quartic(k) * k;
}

float Sinusoidal(float k) {
    return 1 - std::cos(k * Pi / 2);
}

// The power alone would give 1/1024 at k = 0, not 0.
float Exponential(float k) {
    return k == 0 ? 0 : std::pow(1024.0f, k - 1);
}

float Circular(float k) {
    return 1 - std::sqrt(1 - k * k);
}

float Spring(float k) {
    const float m = k - 1;
    return -std::exp2(10 * m) * std::sin((m - 0.1f) * 2 * Pi / 0.4f);
}

// Spring starts at about -1/1024, so the ends are pinned here.
float Elastic(float k) {
    return k == 0 || k == 1 ? k : Spring(k);
}

float Back(float k) {
    return k * k * ((Overshoot + 1) * k - Overshoot);
}

float WideBack(float k) {
    return k * k * ((WideOvershoot + 1) * k - WideOvershoot);
}

// Works on the time left, `fall`, and picks one of four parabolas. At k = 0 the last one gives 1 -
// (0.015625 + 0.984375) = 0.
float Bounce(float k) {
    const float fall = 1 - k;
    const auto arc = [fall](float peak, float height) {
        return 1 - (7.5625f * Quadratic(fall - peak / 2.75f) + height);
    };
    if (fall < 1 / 2.75f) {
        return arc(0, 0);
    }
    if (fall < 2 / 2.75f) {
        return arc(1.5f, 0.75f);
    }
    return fall < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// Turns the curve round its middle: Out<Quadratic> at 0.25 is 1 - 0.5625 = 0.4375.
template <float (*In)(float)>
float Out(float k) {
    return 1 - In(1 - k);
}

// Each half is the ease-in at double speed and half height, the second one turned round.
// InOut<Quadratic> at 0.75 is 1 - 0.25 / 2 = 0.875.
template <float (*In)(float)>
float InOut(float k) {
    return k < 0.5f ? In(2 * k) / 2 : 1 - In(2 - 2 * k) / 2;
}

// clang-format off
constexpr std::array<float (*)(float), 31> Curves{
    Easing::Linear,
    Quadratic, Out<Quadratic>, InOut<Quadratic>,
    Cubic, Out<Cubic>, InOut<Cubic>,
    Quartic, Out<Quartic>, InOut<Quartic>,
    Quintic, Out<Quintic>, InOut<Quintic>,
    Sinusoidal, Out<Sinusoidal>, InOut<Sinusoidal>,
    Exponential, Out<Exponential>, InOut<Exponential>,
    Circular, Out<Circular>, InOut<Circular>,
    Elastic, Out<Elastic>, InOut<Spring>,
    Back, Out<Back>, InOut<WideBack>,
    Bounce, Out<Bounce>, InOut<Bounce>};
// clang-format on

} // namespace

float Easing::Ease(EaseType type, float k) {
    const auto curve = static_cast<std::size_t>(type);
    return curve < Curves.size() ? Curves[curve](k) : k;
}

} // namespace quayvale::inline engine
