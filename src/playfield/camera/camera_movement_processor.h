#pragma once

#include "playfield/camera/camera.h"
#include "playfield/camera/pointer_processor.h"
#include "playfield/camera/swipe_processor.h"
#include "playfield/camera/tween_processor.h"

namespace quayvale::playfield {

/// Everything that moves the camera along the row: drags or swipes, the keyboard and the game's own flights. It keeps
/// the camera inside its movement zone, and lets the player's input break off a flight that is not locked.
class CameraMovementProcessor {
public:
    /// The camera and the configuration must outlive it.
    CameraMovementProcessor(Camera& camera, const CameraConfiguration& configuration, CameraStops stops);

    CameraMovementType ActiveMovementType() const { return _activeMovementType; }
    void SetActiveMovementType(CameraMovementType type) { _activeMovementType = type; }
    void SetMovementZone(float left, float right);
    /// Brings the camera back inside its zone at once, unless a locked flight is under way, which does so as it ends.
    void KeepInsideZone();

    void UpdateInput(const IInputState& input);
    void Update(float deltaTime) { _tweenProcessor.Update(deltaTime); }

    /// While a locked flight lasts there is no dragging, no keyboard and no limit. Swipes still work.
    void MoveCamera(const Vec3& target, float seconds, bool animate, bool lockInteractions);

private:
    bool MoveByKeyboard();
    /// Answers whether the camera had to be put back.
    bool TryLimit();
    void UnlockInteractions();

    SceneObject& _camera;
    PointerProcessor _pointerProcessor;
    SwipeProcessor _swipeProcessor;
    TweenProcessor _tweenProcessor;
    CameraMovementType _activeMovementType;
    float _zoneLeft = 0;
    float _zoneRight = 0;
    bool _isLocked = false;
};

} // namespace quayvale::playfield
