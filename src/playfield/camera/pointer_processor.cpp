/*
 * Turns a dragging finger into sideways camera movement along the x axis. Each unconsumed input
 * starts, follows or ends a drag, and while none is active the leftover speed shrinks and the
 * camera glides on. Both paths move the camera through the one `_inertia`, so a glide sets out
 * from the speed of the last followed frame.
 */
#include "playfield/camera/pointer_processor.h"

#include "engine/render/camera.h"
#include "framework/input/input_state.h"
#include "playfield/camera/camera_configuration.h"

namespace quayvale::playfield {
namespace {

constexpr float FullPullDistance = 0.75f;
constexpr float StrongestPull = 0.5f;

/// The share of the way to the finger that the camera makes up in one frame.
float Pull(float distance) {
    // Small offsets are followed softly: at 0.375 the smoothstep gives 0.5 and the pull is 0.25,
    // and from 0.75 on it stays at 0.5.
    return StrongestPull * glm::smoothstep(0.0f, FullPullDistance, distance);
}

} // namespace

PointerProcessor::PointerProcessor(Camera& camera, const CameraConfiguration& configuration)
    : _camera(camera), _configuration(configuration) {}

bool PointerProcessor::UpdateMovement(const IInputState& input) {
    if (input.IsConsumed()) {
        return false;
    }
    // Another finger needs its own starting points, so the old drag ends here and a `Moved` touch
    // can begin a new one below.
    if (std::exchange(_lastTouchIndex, input.TouchIndex()) != input.TouchIndex()) {
        _isDragActive = false;
    }

    const TouchPhase phase = input.Touch().phase;
    const Vec3 screenPoint(input.Touch().position, 0);
    if (phase == TouchPhase::Began || (phase == TouchPhase::Moved && !_isDragActive)) {
        BeginDrag(screenPoint);
    } else if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
        // A mouse that is released over a button is never seen to end, only to be cancelled.
        _isDragActive = false;
    } else if (_isDragActive) {
        Follow(screenPoint);
    }

    if (!_isDragActive) {
        _inertia = MoveTowards(_inertia, 0.0f, input.DeltaTime() * _configuration.InertiaDumping);
        MoveByInertia();
    }
    return _isDragActive;
}

void PointerProcessor::BeginDrag(const Vec3& screenPoint) {
    _isDragActive = true;
    _dragInitialPos = _camera.ScreenToWorldPoint(screenPoint);
    _touchInitialPosition = _camera.ScreenToViewportPoint(screenPoint);
}

void PointerProcessor::Follow(const Vec3& screenPoint) {
    const Vec3 fingerTravel = _touchInitialPosition - _camera.ScreenToViewportPoint(screenPoint);
    // The world point is taken through the camera as it stands now, so each step the camera makes
    // shortens what is left to travel.
    const Vec3 cameraTravel = _dragInitialPos - _camera.ScreenToWorldPoint(screenPoint);
    const Vec3 offset = _configuration.MovementSensitivity * fingerTravel + cameraTravel;
    _inertia = Pull(glm::length(offset)) * offset.x;
    MoveByInertia();
}

void PointerProcessor::MoveByInertia() {
    if (_inertia != 0) {
        _camera.Object().SetPosition(_camera.Object().Position() + RightAxis * _inertia);
    }
}

} // namespace quayvale::playfield
