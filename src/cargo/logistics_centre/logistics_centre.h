#pragma once

#include "engine/core/ticks.h"
#include "playfield/segments/segment.h"

namespace quayvale::cargo {

class ICargoStorageController;
class ICargoTransferConveyorController;
class ICraneController;
class IProducingPlatformController;

/// The segment that turns loose crates into containers: from its storages by box crane onto the producing platforms,
/// by container crane onto the step conveyor, and from there to the trains of its group.
class ILogisticsCentre : public virtual playfield::ISegment {
public:
    virtual ICargoStorageController& CargoStorage() const = 0;
    virtual IProducingPlatformController& ProducingPlatformController() const = 0;
    virtual ICargoTransferConveyorController& CargoTransferConveyor() const = 0;
    virtual ICraneController& BoxCraneController() const = 0;
    virtual ICraneController& ContainerCraneController() const = 0;

    /// A bought box crane stands still for want of operating time.
    virtual bool IsCargoCraneIdle() const = 0;
    /// Spends the box cranes' operating time for a period that the player was away.
    virtual void UpdateIdleTime(Ticks idleTime) = 0;
};

} // namespace quayvale::cargo
