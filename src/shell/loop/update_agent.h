#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace quayvale::shell {

/// Turns the scene's frame callbacks into events, for services and commands that are no components themselves.
/// An agent made during a frame raises its first events in the next.
class TavikUpdateAgent final : public Component {
public:
    static constexpr float TimeSkipTolerance = 10;
    static constexpr float FixedStep = 0.02f;

    static TavikUpdateAgent& Create(SceneObject* parent = nullptr);

    /// No event is raised after this, even in the present frame.
    void Destroy();

    Event<> OnStart;
    Event<float> OnUpdate;
    Event<float> OnFixedUpdate;
    Event<float> OnLateUpdate;
    /// Follows `OnUpdate` when the real time since the last frame, which it carries, reaches `TimeSkipTolerance`.
    Event<float> OnApplicationTimeJump;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;

    float _lastFrameTime = 0;
    float _unsteppedTime = 0;
};

} // namespace quayvale::shell
