#pragma once

#include "engine/core/enum.h"

namespace quayvale::inline engine {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(EaseType, Linear,
    QuadraticIn, QuadraticOut, QuadraticInOut,
    CubicIn, CubicOut, CubicInOut,
    QuarticIn, QuarticOut, QuarticInOut,
    QuinticIn, QuinticOut, QuinticInOut,
    SinusoidalIn, SinusoidalOut, SinusoidalInOut,
    ExponentialIn, ExponentialOut, ExponentialInOut,
    CircularIn, CircularOut, CircularInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut)
// clang-format on

/// The usual easing curves, from 0 at k = 0 to 1 at k = 1. Back and Elastic overshoot, and `k` is not clamped.
/// A type that names no curve leaves `k` as it is.
class Easing {
public:
    static float Ease(EaseType type, float k);
    static float Linear(float k) { return k; }
};

} // namespace quayvale::inline engine
