#pragma once

#include "economy/idle_gains/idle_gains_provider.h"
#include "state/offers/offer_provider.h"

namespace quayvale::economy {
class IUpgradableEntity;
} // namespace quayvale::economy

namespace quayvale::playfield {

class DeliveryModel;
class EntityLevelModel;
class IVehicleSlotModel;

/// A truck, ship or train. It keeps its slot for life, goes round the delivery cycle, and offers its next level.
class IVehicleModel : public economy::IIdleGainsProvider, public state::IOfferProvider {
public:
    virtual IVehicleSlotModel& Slot() const = 0;
    virtual const playfield::DeliveryModel& DeliveryModel() const = 0;
    virtual EntityLevelModel& LevelModel() = 0;
    virtual const EntityLevelModel& LevelModel() const = 0;
    virtual economy::IUpgradableEntity& UpgradableData() = 0;
    /// Empty at the last level.
    virtual std::shared_ptr<state::IOffer> UpgradeOffer() const = 0;
};

} // namespace quayvale::playfield
