#pragma once

#include "economy/upgrades/upgrade_signals.h"
#include "framework/mvc/view.h"

namespace quayvale::cargo {

class CargoStorageViewComposite;
class ICargoStorageController;

/// Ties a centre's storages to their views, and opens the upgrade screen on the one that is tapped.
class CargoStorageMediator final : public View {
public:
    void Describe(Fields& fields) override;
    void Initialize(ICargoStorageController& controller);
    void OnUpdate();

private:
    void HandleGroupInteraction(CargoStorageViewComposite* tapped);

    Inject<economy::EntityGroupInteractedSignal> _groupInteracted{this};

    std::vector<Handle<CargoStorageViewComposite>> _storageViewComposites;
    std::vector<economy::IUpgradableEntity*> _upgradeGroup;
};

} // namespace quayvale::cargo
