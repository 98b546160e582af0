#pragma once

#include "engine/core/color.h"

#include <vector>

namespace quayvale::inline engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A value over time: cubic between its keys, held at its ends, and 0 everywhere if it has no keys.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }

private:
    std::vector<Keyframe> _keys;
};

/// Colours over time: blended between its keys, held at its ends, and white if it has no keys.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    explicit Gradient(std::vector<Key> keys);

    Color Evaluate(float time) const;

private:
    std::vector<Key> _keys;
};

/// "0:0 0.5:1.2 1:1" has flat tangents; a key may give its own as "time:value:slope" or "time:value:in:out".
/// A leading "linear" joins the keys with straight lines, and "smooth" with a curve that flows through them.
bool ParseField(std::string_view text, AnimationCurve& value);
/// "0:#FF0000 1:#0000FF".
bool ParseField(std::string_view text, Gradient& value);

} // namespace quayvale::inline engine
