/*
 * Moves the camera along a loaded easing curve for a given time and then runs an action. `MoveTo`
 * only records the flight; `Update` has to be called with the frame time to carry it out.
 */
#include "playfield/camera/tween_processor.h"

#include "framework/common/animation_curve_config.h"

namespace quayvale::playfield {
namespace {

constexpr std::string_view CurvePath = "PlayField/Camera/TargetMovementProcessorAnimation";

} // namespace

TweenProcessor::TweenProcessor(SceneObject& camera)
    : _camera(camera),
      _curve(AnimationCurveConfig::LoadCurveConfig(CurvePath).value_or(AnimationCurve({{0, 0}, {1, 1}}))) {}

void TweenProcessor::MoveTo(const Vec3& target, float seconds, std::function<void()> onComplete) {
    // `ResetTarget` also zeroes the clock, so a flight that has ended or been stopped does not
    // shorten the next one to the same place.
    if (!NearlyEqual(target, _targetPosition)) {
        _elapsed = 0;
    }
    _startPosition = _camera.Position();
    _targetPosition = target;
    _duration = seconds;
    _onComplete = std::move(onComplete);
    _isRunning = true;
}

void TweenProcessor::ResetTarget() {
    _onComplete = {};
    _elapsed = 0;
    _isRunning = false;
}

void TweenProcessor::Update(float deltaTime) {
    if (!_isRunning) {
        return;
    }
    _elapsed += deltaTime;
    if (_elapsed < _duration) {
        _camera.SetPosition(Lerp(_startPosition, _targetPosition, _curve.Evaluate(_elapsed / _duration)));
        return;
    }
    if (_onComplete) {
        _onComplete();
    }
    ResetTarget();
}

} // namespace quayvale::playfield
