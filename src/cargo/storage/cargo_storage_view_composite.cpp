/*
 * Presents one storage on the playfield and answers for its upgrades and its warning. AttachTo
 * sets the model, which most of the other methods use without a check. From then on a level change
 * picks the look to show, and the crates pass from the old look to the new one. Taps go out as an
 * event, while drags are answered by the shown look.
 */
#include "cargo/storage/cargo_storage_view_composite.h"

#include "cargo/core/cargo_emblem.h"
#include "cargo/core/cargo_view.h"
#include "cargo/core/cargo_view_configuration.h"
#include "cargo/storage/cargo_storage.h"
#include "cargo/storage/cargo_storage_view.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "playfield/vehicles/entity_level_model.h"
#include "state/offers/offer.h"

namespace quayvale::cargo {
namespace {

const ComponentType<CargoStorageViewComposite> cargoStorageViewCompositeType;

constexpr Vec3 WarningOffset{-1.5f, 0, -1.5f};

} // namespace

void CargoStorageViewComposite::Describe(Fields& fields) {
    fields("platformVariants", _platformVariants);
    fields.Required("upgradeArrowTransform", _upgradeArrowTransform);
}

void CargoStorageViewComposite::AttachTo(ICargoStorageModel& model) {
    _platformModel = &model;
    model.LevelModel().LevelChanged().Subscribe(this, &CargoStorageViewComposite::UpdateActiveReceiver);
    ShowCargoType();
    // Registering comes after the model is set, because the answers given through the registered
    // interfaces read it.
    _viewRegistry->Register(this);
    UpdateActiveReceiver();
}

void CargoStorageViewComposite::OnUpdate() {
    if (_activeVariant) {
        _activeVariant->OnUpdate();
    }
}

playfield::IDraggableObject* CargoStorageViewComposite::ProvideDraggable(const Vec3& touchWorldPosition) {
    return _activeVariant ? _activeVariant->FindNearestCargo(touchWorldPosition) : nullptr;
}

void CargoStorageViewComposite::Interact() {
    if (!_platformModel) {
        return;
    }
    // A storage without an offer still reacts to the tap. Only an offer whose inner requirements
    // fail blocks it.
    if (const auto offer = UpgradeOffer(); !offer || offer->InnerRequirements()) {
        StorageInteracted.Raise(this);
    }
}

bool CargoStorageViewComposite::IsLevelMaxed() const {
    return _platformModel->LevelModel().IsLevelMaxed();
}

std::shared_ptr<state::IOffer> CargoStorageViewComposite::UpgradeOffer() const {
    return _platformModel->UpgradableData().UpgradeOffer();
}

bool CargoStorageViewComposite::IsWarningShown() const {
    return !_platformModel->CanReceiveCargo();
}

Vec3 CargoStorageViewComposite::WarningWorldPosition() const {
    // The offset is added in world axes, so turning the storage does not move the warning around
    // it: a storage at (10, 0, 4) gets it at (8.5, 0, 2.5).
    return Object().Position() + WarningOffset;
}

void CargoStorageViewComposite::ShowCargoType() {
    const CargoGroupConfiguration& group = _cargoLooks->GetGroupConfiguration(_platformModel->AcceptedCargoType());
    for (const Handle<CargoStorageView>& variant : _platformVariants) {
        // Inactive objects are included because at most one look is active at a time; the others
        // would otherwise appear uncoloured after an upgrade.
        if (auto* renderer = variant->Object().GetComponentInChildren<MeshRenderer>(Inactive::Include)) {
            renderer->MainMaterial().color = group.UsualColor;
        }
    }
    for (CargoEmblem* emblem : Object().GetComponentsInChildren<CargoEmblem>(Inactive::Include)) {
        emblem->Show(group);
    }
}

void CargoStorageViewComposite::UpdateActiveReceiver() {
    const int wanted = _platformModel->PlatformLevelVariant();
    const int count = static_cast<int>(_platformVariants.size());
    if (wanted >= count) {
        Log::Error("CargoStorageViewComposite: the level calls for look {}, but there are only {}", wanted, count);
    }
    if (count == 0) {
        return;
    }
    // A look out of range falls back to the nearest one: with 3 looks, a wanted 3 is logged and
    // shows look 2.
    const Handle<CargoStorageView>& shown = _platformVariants[Clamp(wanted, 0, count - 1)];
    // Many levels can share a look, and then the crates keep their slots instead of being stacked
    // anew.
    if (shown == _activeVariant) {
        return;
    }
    if (_activeVariant) {
        // The old look lets go first, so that two looks never place the same crates.
        _activeVariant->DetachModel();
    }
    _activeVariant = shown;
    for (const Handle<CargoStorageView>& variant : _platformVariants) {
        variant->Object().SetActive(variant == shown);
    }
    shown->AttachModel(*_platformModel);
}

} // namespace quayvale::cargo
