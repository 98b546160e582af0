#pragma once

#include "engine/animation/animated_property.h"
#include "engine/animation/tween.h"

namespace quayvale::inline engine {

/// A tween written in a template: one property of its own object, from one value to another.
/// An end that is left out is the value that the object has before the first run.
class TweenAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Jumps to the start and runs again, delay included.
    void Restart();
    /// Restarts each one that is on this object.
    static void RestartAll(const SceneObject& object);

    AnimatedProperty Property() const { return _property; }
    bool IsAutoplay() const { return _autoplay; }
    // Both also change a run that is under way.
    void SetFrom(const Vec3& value) { _from = Vec4(value, 0); }
    void SetTo(const Vec3& value) { _to = Vec4(value, 0); }

private:
    void OnEnabled() override;
    void OnDisabled() override { _tween.Kill(); }
    void Apply(float progress) const;

    AnimatedProperty _property = AnimatedProperty::Position;
    std::optional<Vec4> _from;
    std::optional<Vec4> _to;
    float _duration = 0.3f;
    float _delay = 0;
    EaseType _ease = EaseType::QuadraticOut;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _autoplay = true;

    std::optional<PropertyAccess> _access;
    Tween _tween;
};

} // namespace quayvale::inline engine
