#pragma once

#include "cargo/core/cargo.h"

#include <functional>
#include <span>

namespace quayvale::cargo {

struct CargoTransferConveyorConfiguration;

/// One place on the step conveyor. It takes only containers that come from a producing platform, and never becomes
/// their holder, so nothing can take one off again.
class CargoTransferConveyorSlot final : public ICargoReceiver {
public:
    explicit CargoTransferConveyorSlot(std::span<const std::string> acceptedCargoTypes);

    const CargoPtr& AssignedModel() const { return _assignedModel; }
    bool IsEmpty() const { return _assignedModel == nullptr; }
    CargoPtr RemoveModel();

    bool CanReceiveCargo(const CargoPtr& cargo, state::DragType dragType) const override;
    bool TryReceive(const CargoPtr& cargo, state::DragType dragType) override;

    /// Raised for a container that is new on the conveyor, before it is on the slot. `CargoReceived` is also
    /// raised for one that moves on from the slot before.
    Event<CargoPtr, state::DragType>& NewCargoReceived() { return _newCargoReceived; }
    Event<CargoPtr>& CargoRemoved() { return _cargoRemoved; }

private:
    std::span<const std::string> _acceptedCargoTypes;
    CargoPtr _assignedModel;
    Event<CargoPtr, state::DragType> _newCargoReceived;
    Event<CargoPtr> _cargoRemoved;
};

/// The conveyor that carries finished containers to the centre's exit, one slot at each step.
class ICargoTransferConveyorModel : public ClosedCargoHolder, public ICargoReceiver {
public:
    /// From the entry to the exit. Cranes and drags put containers on these, not on the conveyor as a whole.
    virtual std::span<CargoTransferConveyorSlot* const> CargoSlots() const = 0;
    /// Seconds since the last step.
    virtual float StepTimeLeft() const = 0;
    virtual float OneStepDuration() const = 0;
    /// It is crowded enough for a warning.
    virtual bool IsIssueExisting() const = 0;
};

/// Steps the conveyors of one logistics centre and pays for the containers put on them.
class ICargoTransferConveyorController {
public:
    /// Offers the container at the exit to whoever comes next, and answers whether it was taken.
    using TryFinishWithCargo = std::function<bool(const CargoPtr&)>;

    virtual ~ICargoTransferConveyorController() = default;

    virtual void Initialize(const CargoTransferConveyorConfiguration& configuration, TryFinishWithCargo tryFinish) = 0;
    virtual void Update(float deltaTime) = 0;

    virtual std::span<ICargoTransferConveyorModel* const> Models() const = 0;
    /// Raised once for each container, as it is put on a conveyor.
    virtual Event<CargoPtr, state::DragType>& CargoReceived() = 0;
};

} // namespace quayvale::cargo
