#pragma once

#include <vector>

namespace quayvale::cargo {
class ICargoProviderConveyorModel;
class ICargoReceiverConveyorModel;
class ICraneController;
class IDroneController;
class ILogisticsCentre;
} // namespace quayvale::cargo

namespace quayvale::playfield {

class IInboundVehicleModel;
class ISpecialSlotController;
class ITrainSegment;
class ITrainVehicleModel;
class IVehicleSlotController;

/// Lists what stands in a location, in layout order and as it is at the moment of asking.
/// No answer covers a harbor, and drones and cranes are those of the truck yards alone.
class ISegmentQuery {
public:
    virtual ~ISegmentQuery() = default;

    /// Those of the truck yards, then those of the stations.
    virtual std::vector<IVehicleSlotController*> VehicleSlotControllers() const = 0;
    virtual std::vector<IInboundVehicleModel*> TruckVehicles() const = 0;
    virtual std::vector<ITrainVehicleModel*> TrainVehicles() const = 0;
    virtual std::vector<cargo::IDroneController*> Drones() const = 0;
    virtual std::vector<cargo::ICraneController*> Cranes() const = 0;
    virtual std::vector<cargo::ICargoReceiverConveyorModel*> ReceiverConveyors() const = 0;
    virtual std::vector<cargo::ICargoProviderConveyorModel*> ProviderConveyors() const = 0;
    virtual std::vector<ISpecialSlotController*> SpecialTrucks() const = 0;

    virtual const std::vector<cargo::ILogisticsCentre*>& LogisticCentres() const = 0;
    virtual const std::vector<ITrainSegment*>& TrainSegment() const = 0;
};

} // namespace quayvale::playfield
