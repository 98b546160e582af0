/*
 * Applies the player's input in a fixed order: swipes, then a drag, then the keyboard, and last
 * the zone's limit. A drag or key press that moves the camera drops the flight's target, so the
 * two do not pull against each other. A locked flight sets `_isLocked`, which ends `UpdateInput`
 * after the swipes until the tween's callback clears it.
 */
#include "playfield/camera/camera_movement_processor.h"

#include "engine/input/input.h"
#include "engine/platform/time.h"
#include "engine/render/camera.h"
#include "playfield/camera/camera_configuration.h"

namespace quayvale::playfield {
namespace {

constexpr float KeyboardSpeed = 1;
constexpr float LongestKeyboardStepSeconds = 0.2f;

} // namespace

CameraMovementProcessor::CameraMovementProcessor(Camera& camera, const CameraConfiguration& configuration,
                                                 CameraStops stops)
    : _camera(camera.Object()), _pointerProcessor(camera, configuration),
      _swipeProcessor(_camera, configuration, std::move(stops)), _tweenProcessor(_camera),
      _activeMovementType(configuration.AvailableCameraMovementTypes().front()) {}

// Only stores the limits; the camera is held to them at the next `TryLimit`. `left` must not
// exceed `right`.
void CameraMovementProcessor::SetMovementZone(float left, float right) {
    _zoneLeft = left;
    _zoneRight = right;
}

void CameraMovementProcessor::KeepInsideZone() {
    if (!_isLocked) {
        TryLimit();
    }
}

void CameraMovementProcessor::UpdateInput(const IInputState& input) {
    const bool usesSwipes = _activeMovementType == CameraMovementType::Swipe;
    if (usesSwipes) {
        _swipeProcessor.UpdateMovement(input);
    }
    if (_isLocked) {
        return;
    }
    const bool isDragged = !usesSwipes && _pointerProcessor.UpdateMovement(input);
    // The keyboard is read only if no drag moved the camera.
    if (isDragged || MoveByKeyboard()) {
        _tweenProcessor.ResetTarget();
    }
    // Inertia or a flight left running would push the camera out of the zone again.
    if (TryLimit()) {
        _pointerProcessor.CancelInertia();
        _tweenProcessor.ResetTarget();
    }
}

void CameraMovementProcessor::MoveCamera(const Vec3& target, float seconds, bool animate, bool lockInteractions) {
    // An immediate move neither checks the zone nor changes the lock.
    if (!animate) {
        _camera.SetPosition(target);
        return;
    }
    // A flight that takes over from a locked one also takes over the duty to unlock.
    _isLocked |= lockInteractions;
    _tweenProcessor.MoveTo(target, seconds, [this] { UnlockInteractions(); });
}

bool CameraMovementProcessor::MoveByKeyboard() {
    const float axis = Input::Current().HorizontalAxis();
    if (axis == 0) {
        return false;
    }
    // A frame of one second counts as 0.2, so a long pause cannot make the camera leap.
    const float seconds = Clamp(Time::Delta(), 0.0f, LongestKeyboardStepSeconds);
    _camera.SetPosition(_camera.Position() + _camera.Right() * (axis * seconds * KeyboardSpeed));
    return true;
}

bool CameraMovementProcessor::TryLimit() {
    Vec3 position = _camera.Position();
    if (position.x >= _zoneLeft && position.x <= _zoneRight) {
        return false;
    }
    position.x = Clamp(position.x, _zoneLeft, _zoneRight);
    _camera.SetPosition(position);
    return true;
}

void CameraMovementProcessor::UnlockInteractions() {
    // Cleared first, then limited: the flight may have ended outside the zone.
    _isLocked = false;
    TryLimit();
}

} // namespace quayvale::playfield
