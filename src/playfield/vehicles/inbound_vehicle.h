#pragma once

#include "cargo/core/cargo_holder.h"
#include "playfield/vehicles/vehicle.h"

namespace quayvale::state {
class IOfferFactory;
struct TruckVehicleStateCollection;
} // namespace quayvale::state

namespace quayvale::cargo {
class ICargoController;
} // namespace quayvale::cargo

namespace quayvale::playfield {

class IVehicleSlotProvider;
struct InboundVehicleConfiguration;

/// A truck or ship. The player may take its cargo at any time, a crane only while it is parked.
class IInboundVehicleModel : public virtual IVehicleModel {
public:
    virtual cargo::CargoHolder& CargoHolder() = 0;
    virtual const InboundVehicleConfiguration& Configuration() const = 0;
    virtual int EngineLevelVariant() const = 0;
    /// Decides its paint, and is saved with it.
    virtual int ViewSeed() const = 0;
};

/// The trucks of a yard or the ships of a harbor, one for each bought slot. To cranes and drones they are one holder.
class IVehicleController : public economy::IIdleGainsProvider,
                           public state::IOfferProvider,
                           public cargo::ICargoHolder {
public:
    using CargoTypesGetter = std::function<std::vector<std::string>()>;

    /// `ProgressionCompleted` is raised from here if the saved segment is full already.
    virtual void Initialize(state::TruckVehicleStateCollection& states,
                            const InboundVehicleConfiguration& configuration, IVehicleSlotProvider& slotProvider,
                            int segmentIndex, CargoTypesGetter deliverableCargoTypes,
                            cargo::ICargoController& cargoController, state::IOfferFactory& offerFactory) = 0;
    virtual void Update(float deltaTime) = 0;

    virtual const std::vector<IInboundVehicleModel*>& Models() const = 0;
    /// Once, when every slot has its vehicle.
    virtual Event<>& ProgressionCompleted() = 0;
};

} // namespace quayvale::playfield
