#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/scene_object.h"

namespace quayvale::playfield {

/// The camera's flight to a place that the game wants to show.
class TweenProcessor {
public:
    explicit TweenProcessor(SceneObject& camera);

    /// A flight to the same target keeps its elapsed time. The action replaces any that is pending.
    void MoveTo(const Vec3& target, float seconds, std::function<void()> onComplete);
    /// Stops where the camera stands, without completing.
    void ResetTarget();
    void Update(float deltaTime);

private:
    SceneObject& _camera;
    AnimationCurve _curve;
    Vec3 _startPosition{};
    Vec3 _targetPosition{};
    float _duration = 0;
    float _elapsed = 0;
    std::function<void()> _onComplete;
    bool _isRunning = false;
};

} // namespace quayvale::playfield
