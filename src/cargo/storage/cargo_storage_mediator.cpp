/*
 * Pairs a centre's storage models with the views placed in the scene and passes the per-frame
 * update on to those views. Initialize links them by position and collects the upgrade entries,
 * which a later tap sends out as one group together with the tapped storage.
 */
#include "cargo/storage/cargo_storage_mediator.h"

#include "cargo/storage/cargo_storage.h"
#include "cargo/storage/cargo_storage_view_composite.h"
#include "engine/assets/registry.h"
#include "engine/core/log.h"

namespace quayvale::cargo {

const ComponentType<CargoStorageMediator> cargoStorageMediatorType;

void CargoStorageMediator::Describe(Fields& fields) {
    fields("storageViewComposites", _storageViewComposites);
}

void CargoStorageMediator::Initialize(ICargoStorageController& controller) {
    const auto models = controller.Models();
    if (models.size() != _storageViewComposites.size()) {
        Log::Error("CargoStorageMediator: Mediator implements {} views, but controller requires {}",
                   _storageViewComposites.size(), models.size());
    }
    // View i shows storage i, so the order of the views in the scene data matters. On a mismatch
    // only the common part is linked: with 3 models and 2 views, the third storage works unseen
    // and is left out of the upgrade group.
    for (std::size_t i = 0; i < std::min(models.size(), _storageViewComposites.size()); ++i) {
        _storageViewComposites[i]->AttachTo(*models[i]);
        _storageViewComposites[i]->StorageInteracted.Subscribe(this, &CargoStorageMediator::HandleGroupInteraction);
        _upgradeGroup.push_back(&models[i]->UpgradableData());
    }
}

void CargoStorageMediator::OnUpdate() {
    for (const Handle<CargoStorageViewComposite>& storage : _storageViewComposites) {
        storage->OnUpdate();
    }
}

void CargoStorageMediator::HandleGroupInteraction(CargoStorageViewComposite* tapped) {
    _groupInteracted->Dispatch(&tapped->PlatformModel().UpgradableData(), _upgradeGroup);
}

} // namespace quayvale::cargo
