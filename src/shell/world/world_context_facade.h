#pragma once

namespace quayvale::shell {

/// What the root context sees of the world. Being on screen means that the world map is open.
class IWorldContextFacade {
public:
    virtual ~IWorldContextFacade() = default;

    /// Creates the locations, which have yet to start their own sessions.
    virtual void StartSession() = 0;
    virtual void OnLateUpdate(float deltaTime) = 0;
    virtual void DisableView() = 0;
    virtual void EnableView() = 0;
};

} // namespace quayvale::shell
