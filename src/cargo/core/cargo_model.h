/*
 * Stores the state of one piece of cargo. The setters for type and special status change their
 * field silently, whereas a new holder and destruction raise events. An instance must be owned by
 * a shared pointer before Destroy is called, because that passes shared_from_this to the
 * listeners.
 */
#pragma once

#include "cargo/core/cargo.h"
#include "state/model/currency.h"

namespace quayvale::cargo {

/// A piece of cargo as its factory knows it, which alone may change its type or make it ordinary.
class CargoModel final : public ICargoModel, public std::enable_shared_from_this<CargoModel> {
public:
    explicit CargoModel(std::string cargoType) : _cargoType(std::move(cargoType)) {}

    // Raises no event: a CargoView goes on showing the old colour and emblem until ShowChangedType
    // is called on it.
    void SetCargoType(std::string cargoType) { _cargoType = std::move(cargoType); }
    void SetIsSpecial(bool isSpecial) { _isSpecial = isSpecial; }

    const std::string& CargoType() const override { return _cargoType; }
    ICargoHolder* Holder() const override { return _holder.Get(); }
    bool IsSpecial() const override { return _isSpecial; }
    bool IsMarked() const override { return _isMarked; }
    void SetIsMarked(bool isMarked) override { _isMarked = isMarked; }
    // Hands out the list itself, so a station that a caller adds here is found by HasPassed.
    std::vector<CargoTransferTypes>& CargoTransfers() override { return _transfers; }
    bool HasPassed(CargoTransferTypes station) const override;

    Event<>& HolderChanged() override { return _holderChanged; }
    Event<CargoPtr>& Destroyed() override { return _destroyed; }

    void AddValue(const state::CurrencyModifier& modifier) override { _values.push_back(modifier); }
    std::vector<state::CurrencyModifier> GetValues(std::string_view currencyCode) const override;
    // Refers to the live list, which AddValue and ClearRewardList change under the caller;
    // GetValues returns copies.
    const std::vector<state::CurrencyModifier>& GetAllValues() const override { return _values; }
    void ClearRewardList() override { _values.clear(); }
    std::vector<state::Currency> GetReward(bool isManualDrag) const override;

    void AssignHolder(ICargoHolder* holder) override;
    void Destroy() override;

private:
    std::string _cargoType;
    std::vector<state::CurrencyModifier> _values;
    std::vector<CargoTransferTypes> _transfers;
    Handle<ICargoHolder> _holder;
    bool _isMarked = false;
    bool _isSpecial = false;
    bool _isDestroyed = false;
    Event<> _holderChanged;
    Event<CargoPtr> _destroyed;
};

} // namespace quayvale::cargo
