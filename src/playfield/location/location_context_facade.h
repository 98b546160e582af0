#pragma once

namespace quayvale::playfield {

/// What the rest of the game sees of one location. Every location simulates in every frame, but only the active one
/// reads input and moves its views.
class ILocationContextFacade {
public:
    virtual ~ILocationContextFacade() = default;

    /// True from `EnableView` until `DisableView`.
    virtual bool IsActive() const = 0;
    virtual int LocationIndex() const = 0;

    /// When it returns, the segments stand and the location runs.
    virtual void StartSession() = 0;
    virtual void OnUpdate(float deltaTime) = 0;
    virtual void OnLateUpdate(float deltaTime) = 0;
    virtual void EnableView() = 0;
    virtual void DisableView() = 0;
};

} // namespace quayvale::playfield
