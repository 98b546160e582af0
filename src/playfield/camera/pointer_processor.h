#pragma once

#include "engine/core/math.h"

namespace quayvale::inline engine {
class Camera;
}

namespace quayvale::inline framework {
class IInputState;
}

namespace quayvale::playfield {

struct CameraConfiguration;

/// The free drag: the camera eases after the finger, and glides on when it is let go.
class PointerProcessor {
public:
    PointerProcessor(Camera& camera, const CameraConfiguration& configuration);

    /// Answers whether a drag is in progress.
    bool UpdateMovement(const IInputState& input);
    void CancelInertia() { _inertia = 0; }

private:
    void BeginDrag(const Vec3& screenPoint);
    void Follow(const Vec3& screenPoint);
    void MoveByInertia();

    Camera& _camera;
    const CameraConfiguration& _configuration;
    Vec3 _dragInitialPos{};
    Vec3 _touchInitialPosition{};
    int _lastTouchIndex = 0;
    /// World units for each frame, not each second.
    float _inertia = 0;
    bool _isDragActive = false;
};

} // namespace quayvale::playfield
