/*
 * Declares the model of one storage, which joins a saved level, the sheet's rows and an unsaved
 * list of crates. The upgrade data supplies the capacity, which in turn decides whether another
 * crate is accepted.
 */
#pragma once

#include "cargo/core/machine_upgrades.h"
#include "cargo/storage/cargo_storage.h"

namespace quayvale::state {
struct CargoStorageState;
}

namespace quayvale::cargo {

/// One storage, with its crates in the order they came. Only its level is saved.
class CargoStorageModel final : public ICargoStorageModel {
public:
    CargoStorageModel(state::CargoStorageState& storageState, const CargoStorageConfiguration& configuration,
                      state::IOfferFactory& offerFactory);

    const std::string& AcceptedCargoType() const override;
    playfield::EntityLevelModel& LevelModel() override { return _upgrades.LevelModel(); }
    economy::IUpgradableEntity& UpgradableData() override { return _card; }
    int PlatformLevelVariant() const override;
    // Room is worked out from the list and the present level on each call, so a level that raises
    // the capacity opens places at once. With capacity 6, the sixth crate is accepted and the
    // seventh refused.
    bool CanReceiveCargo() const override { return std::ssize(_cargo) < Capacity(); }
    bool TryReceiveCargo(const CargoPtr& cargo) override;
    Event<CargoPtr>& CargoReceived() override { return _cargoReceived; }

    int Capacity() const override;
    CargoList Cargo() const override { return _cargo; }
    bool CanReleaseCargo(state::DragType /*dragType*/) const override { return true; }
    bool TryRemoveCargo(state::DragType dragType, const CargoPtr& cargo) override;
    CargoList GetReleasebleCargo(state::DragType /*dragType*/) const override {
        // Newest first, the reverse of Cargo().
        return {_cargo.rbegin(), _cargo.rend()};
    }

    state::OfferList Offers() const override { return {_upgrades.Offer()}; }
    state::OfferList AllRegistredOffers() const override { return Offers(); }
    Event<>& OfferCreated() override { return _offerCreated; }

    // Raised after the crate has left the list, so a listener that asks for room gets the new
    // answer.
    Event<> ModelRemovedCargo;

private:
    const state::CargoStorageState& _state;
    const CargoStorageConfiguration& _configuration;
    // The order of these members matters: the upgrades are constructed with this decorator, and
    // the card with the upgrades.
    state::OfferFactoryDecorator _offerFactory;
    MachineUpgrades _upgrades;
    MachineCard _card{"CargoStorage", _upgrades};
    CargoList _cargo;
    Event<CargoPtr> _cargoReceived;
    Event<> _offerCreated;
};

} // namespace quayvale::cargo
