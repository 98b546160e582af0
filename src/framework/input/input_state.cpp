/*
 * Searches a frame's interpreted actions for the readers, and refills a state object that can be
 * reused from one frame to the next.
 */
#include "framework/input/input_state.h"

#include <algorithm>

namespace quayvale::inline framework {

bool IInputState::HasAction(InterpretedAction::Type type) const {
    const std::span<const InterpretedAction> actions = InterpretedActions();
    return std::ranges::find(actions, type, &InterpretedAction::type) != actions.end();
}

InterpretedAction IInputState::FirstAction() const {
    return InterpretedActions().empty() ? InterpretedAction{} : InterpretedActions().front();
}

void InputState::Set(const engine::Touch& touch, int touchIndex, std::span<const InterpretedAction> actions,
                     float deltaTime, std::span<const KeyCode> keysDown) {
    _touch = touch;
    _touchIndex = touchIndex;
    // The values are copied, so the caller's arrays may go afterwards. Spans that were read from
    // this state earlier must not be used any more, and `actions` must not be a view of `_actions`
    // itself.
    _actions.assign(actions.begin(), actions.end());
    _deltaTime = deltaTime;
    _keysDown.assign(keysDown.begin(), keysDown.end());
    _isConsumed = false;
}

} // namespace quayvale::inline framework
