#pragma once

#include <vector>

namespace quayvale::inline framework {
class MVCSSContext;
}

namespace quayvale::playfield {
class ILocationContextFacade;
}

namespace quayvale::shell {

class IWorldContextFacade;

/// The world and the locations, of which exactly one is on screen.
class IContextController {
public:
    virtual ~IContextController() = default;

    /// In the order of their indices.
    virtual const std::vector<playfield::ILocationContextFacade*>& LocationContexts() const = 0;
    virtual IWorldContextFacade* WorldContext() const = 0;
    /// A context that is neither the world nor a location is ignored.
    virtual void Add(MVCSSContext& context) = 0;

    /// Simulates every location, shown or not.
    virtual void OnUpdate(float deltaTime) = 0;
    /// Goes to the location on screen, or else to the world.
    virtual void OnLateUpdate(float deltaTime) = 0;
    virtual void DisableContexts() = 0;
};

} // namespace quayvale::shell
