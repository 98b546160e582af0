#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace quayvale::inline engine {
class Camera;
}

namespace quayvale::inline framework {

class IInputState;

/// Turns a run of input states into pointer events, each with the camera's ray through the touch.
class InputInterpreter {
public:
    using InterpretedActionEvent = Event<IInputState*, Ray>;

    explicit InputInterpreter(Camera& camera);

    void ProcessInput(IInputState& state);

    InterpretedActionEvent InputBegan;
    InterpretedActionEvent InputClick;
    InterpretedActionEvent InputDoubleClick;
    InterpretedActionEvent InputEnded;
    InterpretedActionEvent InputDrag;
    /// Raised for every state, after the others.
    InterpretedActionEvent InputHover;

private:
    void RaiseClicks(IInputState& state, const Ray& ray);
    Vec2 ToViewport(const Vec2& screenPoint) const;

    Handle<Camera> _camera;
    bool _touchBegan = false;
    Vec2 _initialTouchPosition{};
    float _lastClickTime = 0;
};

} // namespace quayvale::inline framework
