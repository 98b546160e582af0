#pragma once

#include "framework/mvc/context.h"
#include "shell/gui/activatable_context.h"
#include "shell/world/world_context_facade.h"

namespace quayvale::shell {

class IUpdateLoopController;

/// Stands between the root and the locations. It holds the world map and the features that span all locations: offers,
/// idle gains, reputation, objectives, the tutorial and the drones in stock.
class WorldContext final : public MVCSSContext, public IWorldContextFacade, public IActivatableContext {
public:
    bool IsActive() const override { return _isActive; }
    void StartSession() override;
    void OnLateUpdate(float deltaTime) override;
    void DisableView() override;
    void EnableView() override;

private:
    void MapBindings() override;

    IUpdateLoopController* _updateLoopController = nullptr;
    bool _isActive = false;
};

} // namespace quayvale::shell
