#pragma once

#include "engine/animation/tween.h"
#include "engine/core/ticks.h"

namespace quayvale::inline framework {
class IInputState;
}

namespace quayvale::playfield {

struct CameraConfiguration;

/// Answers the x of every place at which the camera may stop.
using CameraStops = std::function<std::vector<float>()>;

/// The swipe: a quick sideways stroke sends the camera to the next stop, so that the playfield follows the finger.
class SwipeProcessor {
public:
    SwipeProcessor(SceneObject& camera, const CameraConfiguration& configuration, CameraStops stops);

    void UpdateMovement(const IInputState& input);

private:
    struct Stroke {
        Vec2 start{};
        Ticks startTime = 0;
    };

    bool IsSwipe(const Vec2& travel, double seconds) const;
    void MoveToNextStop(int direction);

    SceneObject& _camera;
    const CameraConfiguration& _configuration;
    CameraStops _stops;
    std::optional<Stroke> _stroke;
    /// Counts only while the move runs. A further swipe goes on from here.
    std::optional<float> _targetX;
    Tween _movement;
};

} // namespace quayvale::playfield
