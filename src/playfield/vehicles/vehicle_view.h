#pragma once

#include "economy/upgrades/upgradable_entity.h"
#include "engine/core/event.h"
#include "framework/mvc/view.h"
#include "playfield/interaction/interactable.h"
#include "state/offers/currency_load_entity_view.h"

namespace quayvale::cargo {
class ICargoModel;
class ICargoViewLookup;
} // namespace quayvale::cargo

namespace quayvale::playfield {

class IVehicleModel;
class VehicleSlotView;

/// What the views of trucks, ships and trains have in common. Only the body is hidden while the vehicle is away: the
/// view itself, which can still be tapped, waits with its cargo at the start of its path, so that must be out of sight.
class VehicleView : public View,
                    public IInteractable,
                    public economy::IUpgradableEntityView,
                    public state::ICurrencyLoadEntityView {
public:
    void Describe(Fields& fields) override;

    IVehicleModel& Vehicle() const { return *_vehicle; }
    Event<VehicleView*>& EntityInteracted() { return _entityInteracted; }
    void Interact() final { _entityInteracted.Raise(this); }

    IInteractable* Entity() final { return this; }
    bool IsUnlocked() const final { return true; }
    bool IsLevelMaxed() const final;
    std::shared_ptr<state::IOffer> UpgradeOffer() const final;
    Vec3 UpgradeOverlayWorldSpacePosition() const final { return _upgradeArrowPoint->Position(); }
    Vec3 CurrencyLoadOverlayWorldSpacePosition() const final { return _cargoLoadPoint->Position(); }

protected:
    void Attach(IVehicleModel& vehicle, VehicleSlotView& slotView);

    VehicleSlotView& SlotView() const { return *_slotView; }
    SceneObject& Body() const { return *_bodyRoot; }
    const cargo::ICargoViewLookup& CargoViews() const { return *_cargoViews; }
    void PlaceCargo(const std::shared_ptr<cargo::ICargoModel>& cargo, const SceneObject& spot,
                    const Vec3& raise = {}) const;

private:
    Inject<cargo::ICargoViewLookup> _cargoViews{this};

    Handle<SceneObject> _bodyRoot;
    Handle<SceneObject> _upgradeArrowPoint;
    Handle<SceneObject> _cargoLoadPoint;

    Handle<IVehicleModel> _vehicle;
    Handle<VehicleSlotView> _slotView;
    Event<VehicleView*> _entityInteracted;
};

} // namespace quayvale::playfield
