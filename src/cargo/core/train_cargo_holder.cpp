/*
 * Holds a train's cargo in a row of single-piece slots, whose number follows the capacity column
 * at the active configuration index. Setting that index alone adds no slots:
 * `UpdateHoldersCapacity` has to be called afterwards. New cargo goes to the first slot that
 * accepts it, and each slot's own event is passed on through the holder's.
 */
#include "cargo/core/train_cargo_holder.h"

#include "cargo/core/cargo_configuration.h"
#include "playfield/vehicles/train_slot.h"
#include "state/config/rows.h"
#include "state/model/enumerations.h"

#include <algorithm>

namespace quayvale::cargo {

using playfield::TrainSlot;
using state::DragType;

TrainCargoHolder::TrainCargoHolder(const CargoHolderConfiguration& configuration, std::string acceptedCargoType,
                                   state::IBoosterController& boosterController, CargoReleasePredicate releasePredicate)
    : _configuration(configuration), _acceptedCargoType(std::move(acceptedCargoType)),
      _boosterController(boosterController), _releasePredicate(std::move(releasePredicate)) {}

// Defaulted here because destroying the slots needs the complete `TrainSlot`, which the header
// only forward-declares.
TrainCargoHolder::~TrainCargoHolder() = default;

int TrainCargoHolder::Capacity() const {
    return state::RowOrLast(_configuration.CargoCapacity, _activeConfigurationIndex);
}

bool TrainCargoHolder::IsFull() const {
    // Counts the occupied slots, those for which `IsEmpty` is false.
    return std::ranges::count(_slots, false, &TrainSlot::IsEmpty) >= Capacity();
}

void TrainCargoHolder::UpdateHoldersCapacity() {
    // Slots are only ever added, so a smaller capacity leaves the row as it is and raises nothing.
    if (std::ssize(_slots) >= Capacity()) {
        return;
    }
    // With 2 slots and a capacity of 4, this adds those of index 2 and 3. Slots already there keep
    // their cargo and subscriptions.
    for (int index = static_cast<int>(_slots.size()); index < Capacity(); ++index) {
        _slots.push_back(std::make_unique<TrainSlot>(index, _acceptedCargoType, _boosterController));
        _slots.back()->CargoReceived().Subscribe(
            this, [this](const CargoPtr& cargo, DragType dragType) { _cargoReceived.Raise(cargo, dragType); });
    }
    _capacityChanged.Raise();
}

bool TrainCargoHolder::CanReceive(const CargoPtr& cargo) const {
    // Asks as for a drag by hand, so the answer may differ from that for an automatic one.
    return FindSlotFor(cargo, DragType::Manual) != nullptr;
}

bool TrainCargoHolder::TryAddCargo(const CargoPtr& cargo, DragType dragType) {
    TrainSlot* slot = IsFull() ? nullptr : FindSlotFor(cargo, dragType);
    if (slot == nullptr) {
        return false;
    }
    slot->TryReceive(cargo, dragType);
    cargo->AssignHolder(this);
    return true;
}

void TrainCargoHolder::ClearSlots() {
    for (const auto& slot : _slots) {
        slot->ClearSlot();
    }
}

CargoList TrainCargoHolder::Cargo() const {
    CargoList cargo;
    for (const auto& slot : _slots) {
        if (!slot->IsEmpty()) {
            cargo.push_back(slot->Load());
        }
    }
    return cargo;
}

bool TrainCargoHolder::CanReleaseCargo(DragType dragType) const {
    // One slot that can release is enough, and `GetReleasebleCargo` then lists the cargo of all
    // occupied slots.
    return _releasePredicate(dragType) &&
           std::ranges::any_of(_slots, [&](const auto& slot) { return slot->CanReleaseCargo(dragType); });
}

bool TrainCargoHolder::TryRemoveCargo(DragType /*dragType*/, const CargoPtr& /*cargo*/) {
    return false;
}

CargoList TrainCargoHolder::GetReleasebleCargo(DragType dragType) const {
    return CanReleaseCargo(dragType) ? Cargo() : CargoList{};
}

TrainSlot* TrainCargoHolder::FindSlotFor(const CargoPtr& cargo, DragType dragType) const {
    const auto slot =
        std::ranges::find_if(_slots, [&](const auto& it) { return it->CanReceiveCargo(cargo, dragType); });
    return slot != _slots.end() ? slot->get() : nullptr;
}

} // namespace quayvale::cargo
