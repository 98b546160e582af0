#pragma once

#include "playfield/segments/segment.h"

namespace quayvale::cargo {
class ICargoReceiverController;
class ICargoTransferController;
class ICraneController;
class IDroneController;
} // namespace quayvale::cargo

namespace quayvale::playfield {

class ISpecialSlotController;
class IVehicleController;
class IVehicleSlotController;

/// The parts of a segment where cargo comes into the location. Its `Configuration` is an `InboundSegmentConfiguration`.
class IInboundSegment : public virtual ISegment {
public:
    virtual IVehicleSlotController& VehicleSlotController() const = 0;
    virtual IVehicleController& VehicleController() const = 0;
    virtual cargo::ICargoTransferController& CargoTransferController() const = 0;
    /// Its models are the segment's conveyors.
    virtual cargo::ICargoReceiverController& CargoReceiverController() const = 0;
    virtual cargo::IDroneController& Drone() const = 0;
    virtual cargo::ICraneController& Crane() const = 0;
    virtual ISpecialSlotController& SpecialTruck() const = 0;
};

class ITrucksSegment : public virtual IInboundSegment {};
class IHarborSegment : public virtual IInboundSegment {};

} // namespace quayvale::playfield
