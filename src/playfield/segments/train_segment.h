#pragma once

#include "playfield/segments/segment.h"

namespace quayvale::cargo {
class ICargoProviderConveyorController;
class ICraneController;
class IDroneController;
} // namespace quayvale::cargo

namespace quayvale::playfield {

class ITrainVehicleController;
class IVehicleSlotController;

/// The parts of a train station. Its `Configuration` is a `TrainSegmentConfiguration`.
class ITrainSegment : public virtual ISegment {
public:
    virtual IVehicleSlotController& VehicleSlotController() const = 0;
    virtual ITrainVehicleController& TrainVehicleController() const = 0;
    virtual cargo::ICargoProviderConveyorController& CargoProviderConveyorController() const = 0;
    virtual cargo::IDroneController& DroneController() const = 0;
    virtual cargo::ICraneController& CraneController() const = 0;

    /// The belt is full and holds up what comes after it.
    virtual bool IsProviderFull() const = 0;
    /// The cargo type that the trains are shortest of, counting what is already on the belt.
    virtual std::string GetTrainTypesCounter() = 0;
};

} // namespace quayvale::playfield
