/*
 * Looks for one key in the state's pressed keys and, on a match, raises the event, then invokes
 * the bound operation.
 */
#include "framework/input/input_key_event_watcher.h"

#include "engine/assets/registry.h"

#include <algorithm>

namespace quayvale::inline framework {
namespace {

const ComponentType<InputKeyEventWatcher> inputKeyEventWatcherType;

} // namespace

void InputKeyEventWatcher::Describe(Fields& fields) {
    fields("keyDownCode", _keyDownCode);
    Bind(fields, "onKeyDown", _onKeyDown);
}

void InputKeyEventWatcher::UpdateInput(IInputState& state) {
    if (!state.IsConsumed() && std::ranges::count(state.KeysDown(), _keyDownCode) > 0) {
        OnKeyDown.Raise();
        _onKeyDown.Invoke();
        // Marks the whole state, not just this key, so a watcher that gets it later does nothing,
        // even for another key.
        state.SetAsConsumed();
    }
}

} // namespace quayvale::inline framework
