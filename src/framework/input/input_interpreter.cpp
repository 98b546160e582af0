/*
 * Compares the phase of a state's touch with what it remembers of the press, and raises the
 * matching events. A press stores its viewport position, and a release is measured against it to
 * tell a click from a drag. Clicks come before `InputEnded`.
 */
#include "framework/input/input_interpreter.h"

#include "engine/input/input.h"
#include "engine/platform/time.h"
#include "engine/render/camera.h"
#include "framework/input/input_state.h"

namespace quayvale::inline framework {
namespace {

/// In viewport units.
constexpr float InputMapClickPositionTolerance = 0.035f;
constexpr float DoubleClickTimeFrame = 0.5f;

} // namespace

InputInterpreter::InputInterpreter(Camera& camera) : _camera(&camera) {}

void InputInterpreter::ProcessInput(IInputState& state) {
    const Touch touch = state.Touch();
    const Ray ray = _camera->ScreenPointToRay(touch.position);
    // A hovering mouse reports `Canceled` between presses, which readies the flag for the next
    // `Began`. While the flag is set, a further `Began` does not move the stored position.
    if (touch.phase == TouchPhase::Canceled) {
        _touchBegan = false;
    } else if (touch.phase == TouchPhase::Began && !_touchBegan) {
        _initialTouchPosition = ToViewport(touch.position);
        _touchBegan = true;
        InputBegan.Raise(&state, ray);
    } else if (touch.phase == TouchPhase::Ended) {
        RaiseClicks(state, ray);
        InputEnded.Raise(&state, ray);
    } else if (touch.phase == TouchPhase::Moved) {
        InputDrag.Raise(&state, ray);
    }
    InputHover.Raise(&state, ray);
}

void InputInterpreter::RaiseClicks(IInputState& state, const Ray& ray) {
    const Vec2 released = ToViewport(Input::Current().PointerPosition());
    // Viewport units make the tolerance independent of resolution: moving from 0.50 to 0.53 across
    // still clicks, moving to 0.54 does not.
    if (glm::distance(released, _initialTouchPosition) > InputMapClickPositionTolerance) {
        return;
    }
    InputClick.Raise(&state, ray);
    if (Time::RealSeconds() - _lastClickTime <= DoubleClickTimeFrame) {
        InputDoubleClick.Raise(&state, ray);
        // Forgetting the time stops a third click from pairing with the second: clicks at 10.0,
        // 10.3 and 10.6 seconds give one double click, at 10.3.
        _lastClickTime = 0;
    } else {
        _lastClickTime = Time::RealSeconds();
    }
}

Vec2 InputInterpreter::ToViewport(const Vec2& screenPoint) const {
    return Vec2(_camera->ScreenToViewportPoint({screenPoint, 0}));
}

} // namespace quayvale::inline framework
