#pragma once

namespace quayvale::shell {

/// One context's share of a frame.
class IUpdateLoopController {
public:
    virtual ~IUpdateLoopController() = default;

    virtual void Start() = 0;
    /// The simulation, which runs whether or not the context is shown.
    virtual void Update(float deltaTime) = 0;
    /// Input and views, late in the frame and only for the context that is shown.
    virtual void InputUpdate(float deltaTime) = 0;
};

} // namespace quayvale::shell
