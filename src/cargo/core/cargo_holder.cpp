/*
 * Implements a vehicle's hold and a composite that presents several holders as one. CargoHolder
 * checks room or permission first, changes its list next and raises its event last, so subscribers
 * see the updated contents. The composite stores no cargo: it gathers the members' answers and
 * passes a removal to the member that has the piece. It keeps plain pointers, so members must
 * outlive it.
 */
#include "cargo/core/cargo_holder.h"

#include "cargo/core/cargo_configuration.h"
#include "state/config/rows.h"

#include <algorithm>

namespace quayvale::cargo {

using state::DragType;

CargoHolder::CargoHolder(const CargoHolderConfiguration& configuration, CargoReleasePredicate releasePredicate)
    : _configuration(configuration), _releasePredicate(std::move(releasePredicate)) {}

int CargoHolder::Capacity() const {
    // Read on each call, so a new configuration index counts at once; cargo already aboard stays
    // even if the capacity shrinks.
    return state::RowOrLast(_configuration.CargoCapacity, _activeConfigurationIndex);
}

bool CargoHolder::TryAddCargo(const CargoPtr& cargo) {
    if (IsFull()) {
        return false;
    }
    cargo->AssignHolder(this);
    _cargo.push_back(cargo);
    _cargoAdded.Raise(cargo);
    return true;
}

bool CargoHolder::CanReleaseCargo(DragType dragType) const {
    return !IsEmpty() && (!_releasePredicate || _releasePredicate(dragType));
}

bool CargoHolder::TryRemoveCargo(DragType dragType, const CargoPtr& cargo) {
    // The argument may be the very entry that is erased, so the copy keeps it alive.
    const CargoPtr leaving = cargo; // NOLINT(performance-unnecessary-copy-initialization)
    // Permission is tested first, so a refused drag leaves the list untouched; a piece that is not
    // aboard also gives false and no event.
    if (!CanReleaseCargo(dragType) || std::erase(_cargo, leaving) == 0) {
        return false;
    }
    _cargoRemoved.Raise(leaving);
    return true;
}

CargoList CargoHolder::GetReleasebleCargo(DragType dragType) const {
    return CanReleaseCargo(dragType) ? _cargo : CargoList{};
}

CargoHolderComposite& CargoHolderComposite::AddCargoHolder(ICargoHolder& holder) {
    _holders.push_back(&holder);
    return *this;
}

int CargoHolderComposite::Capacity() const {
    int capacity = 0;
    for (const ICargoHolder* holder : _holders) {
        capacity += holder->Capacity();
    }
    return capacity;
}

CargoList CargoHolderComposite::Cargo() const {
    CargoList cargo;
    for (const ICargoHolder* holder : _holders) {
        // Cargo returns a copy, so moving from it leaves the member's own list intact.
        std::ranges::move(holder->Cargo(), std::back_inserter(cargo));
    }
    return cargo;
}

bool CargoHolderComposite::CanReleaseCargo(DragType dragType) const {
    // One empty CargoHolder is enough to make this false; with no members it is true.
    return std::ranges::all_of(_holders, [&](const ICargoHolder* holder) { return holder->CanReleaseCargo(dragType); });
}

bool CargoHolderComposite::TryRemoveCargo(DragType dragType, const CargoPtr& cargo) {
    for (ICargoHolder* holder : _holders) {
        if (std::ranges::count(holder->Cargo(), cargo) > 0) {
            // The first holder that has the piece decides, and its refusal is final.
            return holder->TryRemoveCargo(dragType, cargo);
        }
    }
    return false;
}

CargoList CargoHolderComposite::GetReleasebleCargo(DragType dragType) const {
    CargoList cargo;
    for (const ICargoHolder* holder : _holders) {
        std::ranges::move(holder->GetReleasebleCargo(dragType), std::back_inserter(cargo));
    }
    return cargo;
}

} // namespace quayvale::cargo
