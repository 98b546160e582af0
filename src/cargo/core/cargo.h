#pragma once

#include "cargo/core/cargo_fwd.h"
#include "cargo/core/cargo_transfer_types.h"
#include "engine/core/event.h"

#include <span>
#include <string>

namespace quayvale::state {
struct Currency;
struct CurrencyModifier;
} // namespace quayvale::state

namespace quayvale::cargo {

/// The type of a container that a producing platform has not filled yet.
inline constexpr std::string_view UnassignedContainerType = "ContainerUnasigned";

/// One crate or container on its way through a location. It has no position: its holder's view places its view.
/// It gathers value as it travels, and the stations that consume it pay that value out.
class ICargoModel {
public:
    virtual ~ICargoModel() = default;

    virtual const std::string& CargoType() const = 0;
    /// None between two holders, and on the stations that keep cargo without becoming its holder.
    virtual ICargoHolder* Holder() const = 0;
    virtual bool IsSpecial() const = 0;
    /// Whether a drone has scanned it.
    virtual bool IsMarked() const = 0;
    virtual void SetIsMarked(bool isMarked) = 0;

    /// The stations passed so far, oldest first. A station appends itself.
    virtual std::vector<CargoTransferTypes>& CargoTransfers() = 0;
    virtual bool HasPassed(CargoTransferTypes station) const = 0;

    virtual Event<>& HolderChanged() = 0;
    virtual Event<CargoPtr>& Destroyed() = 0;

    virtual void AddValue(const state::CurrencyModifier& modifier) = 0;
    virtual std::vector<state::CurrencyModifier> GetValues(std::string_view currencyCode) const = 0;
    virtual const std::vector<state::CurrencyModifier>& GetAllValues() const = 0;
    virtual void ClearRewardList() = 0;
    /// The value to pay, one sum for each currency. Manual bonuses count only for a delivery by hand.
    virtual std::vector<state::Currency> GetReward(bool isManualDrag) const = 0;

    virtual void AssignHolder(ICargoHolder* holder) = 0;
    /// Ends the cargo and its view, once. Whoever calls this takes it out of their own lists.
    virtual void Destroy() = 0;
};

/// A place that cargo lies in and may be taken from.
class ICargoHolder : public virtual Trackable {
public:
    virtual int Capacity() const = 0;
    virtual CargoList Cargo() const = 0;
    /// Raised only by holders whose cargo can overtake what a crane is already heading for.
    virtual Event<ICargoHolder*>& CargoSetChanged() { return _cargoSetChanged; }
    virtual bool CanReleaseCargo(state::DragType dragType) const = 0;
    /// A refusal changes nothing. The cargo's own `Holder` is left to the caller.
    virtual bool TryRemoveCargo(state::DragType dragType, const CargoPtr& cargo) = 0;
    /// What a move of this kind may take or inspect now, in the order it should be served.
    virtual CargoList GetReleasebleCargo(state::DragType dragType) const = 0;

private:
    Event<ICargoHolder*> _cargoSetChanged;
};

/// A holder that cargo leaves only when the holder is done with it, never by crane, drone or hand.
class ClosedCargoHolder : public ICargoHolder {
public:
    int Capacity() const override { return static_cast<int>(Cargo().size()); }
    bool CanReleaseCargo(state::DragType /*dragType*/) const final { return false; }
    bool TryRemoveCargo(state::DragType /*dragType*/, const CargoPtr& /*cargo*/) final { return false; }
    CargoList GetReleasebleCargo(state::DragType /*dragType*/) const final { return {}; }
};

/// A place that cargo can be put. Receivers are compared by their address as this interface.
class ICargoReceiver : public virtual Trackable {
public:
    /// Must succeed whenever `CanReceiveCargo` has just said yes: by then the cargo has left its old holder.
    virtual bool TryReceive(const CargoPtr& cargo, state::DragType dragType) = 0;
    virtual bool CanReceiveCargo(const CargoPtr& cargo, state::DragType dragType) const = 0;
    virtual Event<CargoPtr, state::DragType>& CargoReceived() { return _cargoReceived; }

private:
    Event<CargoPtr, state::DragType> _cargoReceived;
};

} // namespace quayvale::cargo
