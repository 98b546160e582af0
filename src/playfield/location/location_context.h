#pragma once

#include "framework/mvc/context.h"
#include "playfield/location/location_context_facade.h"
#include "shell/gui/activatable_context.h"

namespace quayvale::state {
struct LocationConfiguration;
} // namespace quayvale::state

namespace quayvale::shell {
class IUpdateLoopController;
} // namespace quayvale::shell

namespace quayvale::playfield {

class ISegmentController;

/// One location, with its own segments, cargo, camera, screens and view registry.
/// `Start` only composes it; nothing in it runs before `StartSession`.
class LocationContext final : public MVCSSContext, public ILocationContextFacade, public shell::IActivatableContext {
public:
    /// The index is the location's place among the saved playfields. The configuration must outlive the context.
    LocationContext(int locationIndex, const state::LocationConfiguration& configuration);

    /// There from `Start` on, and empty until `StartSession`.
    ISegmentController& SegmentController() const;

    bool IsActive() const override { return _isActive; }
    int LocationIndex() const override { return _locationIndex; }
    void StartSession() override;
    void OnUpdate(float deltaTime) override;
    void OnLateUpdate(float deltaTime) override;
    void EnableView() override;
    void DisableView() override;

private:
    void MapBindings() override;
    void AddInterface();
    void AddSimulation();

    int _locationIndex;
    const state::LocationConfiguration& _configuration;
    shell::IUpdateLoopController* _updateLoop = nullptr;
    bool _isActive = false;
};

} // namespace quayvale::playfield
