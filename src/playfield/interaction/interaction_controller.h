#pragma once

namespace quayvale::inline framework {
class IInputState;
} // namespace quayvale::inline framework

namespace quayvale::playfield {

/// Takes the touches that no screen has used: first as a tap, then as a drag of cargo, and last as a camera move.
class IInteractionController {
public:
    virtual ~IInteractionController() = default;

    virtual void UpdateInput(IInputState& inputState) = 0;
};

} // namespace quayvale::playfield
