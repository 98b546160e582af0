/*
 * Recognises a sideways swipe by its length, time and slant, and eases the camera to the next stop
 * on that side. A stroke is kept from `Began` to an unconsumed `Ended`, and a running move is
 * replaced only when a further stop is found.
 */
#include "playfield/camera/swipe_processor.h"

#include "engine/platform/time.h"
#include "framework/input/input_state.h"
#include "playfield/camera/camera_configuration.h"

namespace quayvale::playfield {
namespace {

constexpr float MinimumStopDistance = 0.5f;
constexpr float MoveSeconds = 0.3f;

} // namespace

SwipeProcessor::SwipeProcessor(SceneObject& camera, const CameraConfiguration& configuration, CameraStops stops)
    : _camera(camera), _configuration(configuration), _stops(std::move(stops)) {}

void SwipeProcessor::UpdateMovement(const IInputState& input) {
    if (input.IsConsumed()) {
        return;
    }
    const Touch& touch = input.Touch();
    if (touch.phase == TouchPhase::Began) {
        _stroke = Stroke{touch.position, Time::UtcNow()};
    } else if (touch.phase == TouchPhase::Ended && _stroke) {
        const Vec2 travel = touch.position - _stroke->start;
        const double seconds = TicksToSeconds(Time::UtcNow() - _stroke->startTime);
        _stroke.reset();
        if (IsSwipe(travel, seconds)) {
            // A finger that goes right has a positive travel, so the camera goes towards lower x.
            MoveToNextStop(-Sign(travel.x));
        }
    }
}

bool SwipeProcessor::IsSwipe(const Vec2& travel, double seconds) const {
    const float slant = glm::degrees(std::atan2(std::abs(travel.y), std::abs(travel.x)));
    return seconds > _configuration.ControlsCameraSwipeSwipeMinDuration &&
           seconds < _configuration.ControlsCameraSwipeSwipeMaxDuration &&
           std::abs(travel.x) > _configuration.ControlsCameraSwipeSwipeThreshold &&
           slant < _configuration.ControlsCameraSwipeMaxAngle;
}

void SwipeProcessor::MoveToNextStop(int direction) {
    // A swipe during a move counts from where that move would end, so two quick swipes pass two
    // stops.
    const float from = _targetX && _movement.IsPlaying() ? *_targetX : _camera.Position().x;
    const auto distanceTo = [&](float x) { return (x - from) * static_cast<float>(direction); };
    _targetX.reset();
    for (const float x : _stops()) {
        // Distances are positive only on the side the camera is heading for. From 10 with
        // direction -1, stops at 9.8, 7 and 4 lie 0.2, 3 and 6 away: 9.8 is too close to count,
        // and 7 wins.
        if (distanceTo(x) > MinimumStopDistance && (!_targetX || distanceTo(x) < distanceTo(*_targetX))) {
            _targetX = x;
        }
    }
    if (_targetX) {
        _movement.Kill();
        _movement = Tween::MoveX(_camera, *_targetX, MoveSeconds).SetEase(EaseType::QuadraticOut);
    }
}

} // namespace quayvale::playfield
