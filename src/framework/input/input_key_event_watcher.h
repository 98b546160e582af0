#pragma once

#include "engine/binding/bindable.h"
#include "engine/core/event.h"
#include "framework/input/input_state.h"

namespace quayvale::inline framework {

/// Lets a screen react to one key, which it then keeps from the screens below.
class InputKeyEventWatcher final : public Bindable, public IInputReader {
public:
    void Describe(Fields& fields) override;
    void UpdateInput(IInputState& state) override;

    Event<> OnKeyDown;

private:
    KeyCode _keyDownCode = KeyCode::None;
    BoundOperation _onKeyDown;
};

} // namespace quayvale::inline framework
