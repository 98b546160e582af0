#pragma once

#include "cargo/core/cargo.h"

#include <functional>

namespace quayvale::cargo {

struct CargoHolderConfiguration;

using CargoReleasePredicate = std::function<bool(state::DragType)>;

/// The hold of a truck or ship: cargo in order of arrival, up to the capacity of the vehicle's level.
class CargoHolder final : public ICargoHolder {
public:
    /// Without a predicate it releases to everyone.
    explicit CargoHolder(const CargoHolderConfiguration& configuration, CargoReleasePredicate releasePredicate = {});

    int ActiveConfigurationIndex() const { return _activeConfigurationIndex; }
    void SetActiveConfigurationIndex(int index) { _activeConfigurationIndex = index; }
    int CargoCount() const { return static_cast<int>(_cargo.size()); }
    bool IsFull() const { return CargoCount() >= Capacity(); }
    bool IsEmpty() const { return _cargo.empty(); }
    bool CanAcceptCargo() const { return !IsFull(); }
    /// The list itself, for those who read it every frame and move nothing meanwhile.
    const CargoList& Contents() const { return _cargo; }

    Event<CargoPtr>& CargoAdded() { return _cargoAdded; }
    Event<CargoPtr>& CargoRemoved() { return _cargoRemoved; }

    bool TryAddCargo(const CargoPtr& cargo);

    int Capacity() const override;
    CargoList Cargo() const override { return _cargo; }
    bool CanReleaseCargo(state::DragType dragType) const override;
    bool TryRemoveCargo(state::DragType dragType, const CargoPtr& cargo) override;
    CargoList GetReleasebleCargo(state::DragType dragType) const override;

private:
    const CargoHolderConfiguration& _configuration;
    CargoReleasePredicate _releasePredicate;
    CargoList _cargo;
    int _activeConfigurationIndex = 0;
    Event<CargoPtr> _cargoAdded;
    Event<CargoPtr> _cargoRemoved;
};

/// Several holders seen as one, in the order they were added. No cargo ever names the composite as its holder.
class CargoHolderComposite final : public ICargoHolder {
public:
    CargoHolderComposite& AddCargoHolder(ICargoHolder& holder);

    int Capacity() const override;
    CargoList Cargo() const override;
    /// Only if every member can.
    bool CanReleaseCargo(state::DragType dragType) const override;
    bool TryRemoveCargo(state::DragType dragType, const CargoPtr& cargo) override;
    CargoList GetReleasebleCargo(state::DragType dragType) const override;

private:
    std::vector<ICargoHolder*> _holders;
};

} // namespace quayvale::cargo
