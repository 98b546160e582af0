#pragma once

#include "cargo/conveyors/cargo_consumption_process.h"
#include "engine/core/event.h"

#include <span>

namespace quayvale::cargo {

/// The cargo that is in a hand-over tube or waiting to enter it.
class ICargoTransferModel {
public:
    virtual ~ICargoTransferModel() = default;

    /// The cargo in the tube, in the order it entered.
    virtual std::span<const CargoConsumptionProcess> ConsumptionProcesses() const = 0;
};

/// The tube that carries what a segment's conveyors have consumed on to the rest of the location.
/// It takes everything, and lets the pieces through at a fixed pace.
class ICargoTransferController {
public:
    virtual ~ICargoTransferController() = default;

    virtual void Initialize(bool isSpawnable, bool isShortTransfer) = 0;
    virtual void Update(float deltaTime) = 0;
    virtual void TryReceiveCargo(const CargoPtr& cargo) = 0;

    virtual const ICargoTransferModel& Model() const = 0;
    /// Whether the segment shows a tube.
    virtual bool IsActive() const = 0;
    virtual bool IsShortTransfer() const = 0;

    /// The cargo has arrived, and has no holder.
    virtual Event<CargoPtr>& FinishWithCargo() = 0;
};

} // namespace quayvale::cargo
