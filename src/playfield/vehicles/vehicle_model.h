#pragma once

#include "economy/upgrades/upgradable_entity.h"
#include "playfield/vehicles/entity_level_model.h"
#include "playfield/vehicles/vehicle.h"
#include "playfield/vehicles/vehicle_configuration.h"
#include "state/offers/offer_factory.h"

namespace quayvale::state {
struct VehicleState;
} // namespace quayvale::state

namespace quayvale::playfield {

/// What trucks, ships and trains have in common: a slot, a place in the delivery round, and a level with the offer of
/// the next. A new level has taken effect on the model before anyone else hears of it.
class VehicleModel : public virtual IVehicleModel {
public:
    IVehicleSlotModel& Slot() const final { return _slot; }
    const playfield::DeliveryModel& DeliveryModel() const final { return _deliveryModel; }
    EntityLevelModel& LevelModel() final { return _levelModel; }
    const EntityLevelModel& LevelModel() const final { return _levelModel; }
    std::shared_ptr<state::IOffer> UpgradeOffer() const final { return _upgradeOffer; }

    state::OfferList Offers() const final;
    state::OfferList AllRegistredOffers() const final { return Offers(); }
    Event<>& OfferCreated() final { return _offerCreated; }

    Event<>& IdleValueChanged() final { return _idleValueChanged; }
    std::vector<state::Currency> GetIdleCurrency() const final { return IdleIncomeAt(Row()); }
    std::vector<state::Currency> GetIdleCurrency(economy::UpgradedModels upgraded) const final;
    /// Still per minute: the segment multiplies.
    std::vector<state::Currency> GetIdleCurrency(Ticks /*idleTime*/) const final { return GetIdleCurrency(); }

protected:
    /// Its offers are named after `offerName` and the slot's number.
    VehicleModel(state::VehicleState& vehicleState, const VehicleConfiguration& configuration, IVehicleSlotModel& slot,
                 state::IOfferFactory& offerFactory, std::string_view offerName);

    int Row() const { return _levelModel.CurrentIndex(); }
    playfield::DeliveryModel& Delivery() { return _deliveryModel; }
    /// What a piece of cargo gains by travelling on this vehicle.
    state::CurrencyModifier VehicleBonus() const;

    virtual void FitHoldToLevel() = 0;
    virtual std::vector<state::Currency> IdleIncomeAt(int row) const;

private:
    void OnLevelChanged();
    void Upgrade();
    void CreateNewOffer();

    const VehicleConfiguration& _configuration;
    IVehicleSlotModel& _slot;
    EntityLevelModel _levelModel;
    playfield::DeliveryModel _deliveryModel;
    state::OfferFactoryDecorator _offerFactory;
    std::shared_ptr<state::IOffer> _upgradeOffer;
    Event<> _offerCreated;
    Event<> _idleValueChanged;
};

/// A vehicle's card on the upgrade screen: how quickly it leaves and how much it holds.
class VehicleUpgradableEntity : public economy::IUpgradableEntity {
public:
    VehicleUpgradableEntity(IVehicleModel& vehicle, const VehicleConfiguration& configuration, std::string entityId,
                            std::string capacityIconId);

    std::shared_ptr<state::IOffer> UpgradeOffer() const final { return _vehicle.UpgradeOffer(); }
    std::string EntityId() const final { return _entityId; }
    std::span<const UpdateItemParam> UpgradeProperties() const final { return _rows; }
    const EntityLevelModel& LevelModel() const final { return _vehicle.LevelModel(); }

private:
    void Refresh();

    const IVehicleModel& _vehicle;
    const VehicleConfiguration& _configuration;
    std::string _entityId;
    std::array<UpdateItemParam, 2> _rows;
};

} // namespace quayvale::playfield
