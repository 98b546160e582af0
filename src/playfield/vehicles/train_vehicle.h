#pragma once

#include "cargo/core/cargo_counts.h"
#include "cargo/core/train_cargo_holder.h"
#include "playfield/vehicles/vehicle.h"

namespace quayvale::state {
class IOfferFactory;
struct TrainVehicleStateCollection;
} // namespace quayvale::state

namespace quayvale::economy {
struct CompanyConfiguration;
} // namespace quayvale::economy

namespace quayvale::playfield {

class IVehicleSlotProvider;
struct TrainVehicleConfiguration;

/// A company's train. It waits at its track until every wagon is full, and pays as it leaves.
/// Cranes may load it only while it is parked, the player whenever it is there.
class ITrainVehicleModel : public virtual IVehicleModel, public cargo::ICargoReceiver {
public:
    /// The wagons, from the engine backwards.
    virtual const std::vector<std::unique_ptr<TrainSlot>>& TrolleySlots() const = 0;
    virtual cargo::TrainCargoHolder& CargoHolder() = 0;
    virtual const economy::CompanyConfiguration& CompanyConfiguration() const = 0;

    virtual bool IsArrivingOrParked() const = 0;
    /// Whether its departures earn reputation at its present level.
    virtual bool IsReputationRewardable() const = 0;
    /// The reputation for one departure.
    virtual state::Currency CompanyReward() const = 0;
};

/// The trains of a station, one for each bought track. To a drone they are one holder, which never gives anything up.
class ITrainVehicleController : public economy::IIdleGainsProvider,
                                public state::IOfferProvider,
                                public cargo::ICargoHolder {
public:
    virtual void Initialize(state::TrainVehicleStateCollection& states, IVehicleSlotProvider& slotProvider,
                            const TrainVehicleConfiguration& configuration, int segmentIndex,
                            state::IOfferFactory& offerFactory) = 0;
    virtual void Update(float deltaTime) = 0;

    virtual const std::vector<ITrainVehicleModel*>& Models() const = 0;
    /// The same trains as a crane sees them. The list grows in place.
    virtual const std::vector<cargo::ICargoReceiver*>& Receivers() const = 0;
    /// The empty wagons for each cargo type.
    virtual cargo::CargoCounts CountCargoSlotsTypes() const = 0;
    /// Once, when every track has its train.
    virtual Event<>& ProgressionCompleted() = 0;
};

} // namespace quayvale::playfield
