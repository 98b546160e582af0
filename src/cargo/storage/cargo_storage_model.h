#pragma once

#include "cargo/storage/cargo_storage.h"
#include "economy/upgrades/upgradable_entity.h"
#include "playfield/vehicles/entity_level_model.h"
#include "state/offers/offer_factory.h"

namespace quayvale::state {
struct CargoStorageState;
}

namespace quayvale::cargo {

class CargoStorageModel;

/// A storage's card on the upgrade screen.
class CargoStorageUpgradableEntity final : public economy::IUpgradableEntity {
public:
    CargoStorageUpgradableEntity(CargoStorageModel& model, const CargoStorageConfiguration& configuration);

    std::shared_ptr<state::IOffer> UpgradeOffer() const override;
    std::string EntityId() const override { return "CargoStorage"; }
    std::span<const playfield::UpdateItemParam> UpgradeProperties() const override { return {&_capacityRow, 1}; }
    const playfield::EntityLevelModel& LevelModel() const override;

private:
    void RefreshRow();

    CargoStorageModel& _model;
    const CargoStorageConfiguration& _configuration;
    playfield::UpdateItemParam _capacityRow{"Capacity"};
};

/// One storage, with its crates in the order they came. Only its level is saved.
class CargoStorageModel final : public ICargoStorageModel {
public:
    CargoStorageModel(state::CargoStorageState& storageState, const CargoStorageConfiguration& configuration,
                      state::IOfferFactory& offerFactory);

    const std::shared_ptr<state::IOffer>& CurrentOffer() const { return _offer; }

    const std::string& AcceptedCargoType() const override;
    playfield::EntityLevelModel& LevelModel() override { return _levelModel; }
    economy::IUpgradableEntity& UpgradableData() override { return _upgradableData; }
    int PlatformLevelVariant() const override;
    bool CanReceiveCargo() const override { return std::ssize(_cargo) < Capacity(); }
    bool TryReceiveCargo(const CargoPtr& cargo) override;
    Event<CargoPtr>& CargoReceived() override { return _cargoReceived; }

    int Capacity() const override;
    CargoList Cargo() const override { return _cargo; }
    bool CanReleaseCargo(state::DragType /*dragType*/) const override { return true; }
    bool TryRemoveCargo(state::DragType dragType, const CargoPtr& cargo) override;
    CargoList GetReleasebleCargo(state::DragType /*dragType*/) const override {
        return {_cargo.rbegin(), _cargo.rend()};
    }

    state::OfferList Offers() const override { return {_offer}; }
    state::OfferList AllRegistredOffers() const override { return Offers(); }
    Event<>& OfferCreated() override { return _offerCreated; }

    Event<> ModelRemovedCargo;

private:
    void CreateNewOffer();
    void Upgrade();

    const state::CargoStorageState& _state;
    const CargoStorageConfiguration& _configuration;
    playfield::EntityLevelModel _levelModel;
    CargoStorageUpgradableEntity _upgradableData;
    state::OfferFactoryDecorator _offerFactory;
    std::shared_ptr<state::IOffer> _offer;
    CargoList _cargo;
    Event<CargoPtr> _cargoReceived;
    Event<> _offerCreated;
};

} // namespace quayvale::cargo
