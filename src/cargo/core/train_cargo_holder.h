#pragma once

#include "cargo/core/cargo_holder.h"

namespace quayvale::playfield {
class TrainSlot;
} // namespace quayvale::playfield

namespace quayvale::state {
class IBoosterController;
} // namespace quayvale::state

namespace quayvale::cargo {

/// The wagons of one train: a row of slots for one piece each, which grows with the train's level.
/// Drones may inspect what is on board, but it leaves only by `ClearSlots`.
class TrainCargoHolder final : public ICargoHolder {
public:
    static constexpr int MaxCargoCountInSlot = 1;

    /// It has no slots until `UpdateHoldersCapacity`.
    TrainCargoHolder(const CargoHolderConfiguration& configuration, std::string acceptedCargoType,
                     state::IBoosterController& boosterController, CargoReleasePredicate releasePredicate);
    ~TrainCargoHolder() override;

    int ActiveConfigurationIndex() const { return _activeConfigurationIndex; }
    void SetActiveConfigurationIndex(int index) { _activeConfigurationIndex = index; }
    const std::vector<std::unique_ptr<playfield::TrainSlot>>& CargoSlots() const { return _slots; }
    const std::string& AcceptedCargoType() const { return _acceptedCargoType; }
    bool IsFull() const;
    bool CanAcceptCargo() const { return !IsFull(); }

    /// Raised whichever slot took the cargo, also one that was given it directly.
    Event<CargoPtr, state::DragType>& CargoReceived() { return _cargoReceived; }
    Event<>& CapacityChanged() { return _capacityChanged; }

    void UpdateHoldersCapacity();
    bool CanReceive(const CargoPtr& cargo) const;
    bool TryAddCargo(const CargoPtr& cargo, state::DragType dragType);
    /// Destroys all cargo on board.
    void ClearSlots();

    int Capacity() const override;
    CargoList Cargo() const override;
    bool CanReleaseCargo(state::DragType dragType) const override;
    bool TryRemoveCargo(state::DragType dragType, const CargoPtr& cargo) override;
    CargoList GetReleasebleCargo(state::DragType dragType) const override;

private:
    playfield::TrainSlot* FindSlotFor(const CargoPtr& cargo, state::DragType dragType) const;

    const CargoHolderConfiguration& _configuration;
    std::string _acceptedCargoType;
    state::IBoosterController& _boosterController;
    CargoReleasePredicate _releasePredicate;
    std::vector<std::unique_ptr<playfield::TrainSlot>> _slots;
    int _activeConfigurationIndex = 0;
    Event<CargoPtr, state::DragType> _cargoReceived;
    Event<> _capacityChanged;
};

} // namespace quayvale::cargo
