#pragma once

#include "cargo/core/cargo_fwd.h"
#include "cargo/core/cargo_services.h"
#include "playfield/segments/segment_base.h"

namespace quayvale::state {
struct CargoCraneStateCollection;
struct VehicleSegmentPersistentState;
} // namespace quayvale::state

namespace quayvale::cargo {
class ICraneController;
class IDroneController;
} // namespace quayvale::cargo

namespace quayvale::playfield {

class IVehicleSlotController;

/// What a truck yard, a harbor and a station have in common: slots with vehicles, a crane and a drone.
/// It starts with its first slot, and its vehicles earn idle income only once it has a crane to serve them.
class VehicleSegment : public SegmentBase {
public:
    using SegmentBase::GetIdleCurrency;
    std::vector<state::Currency> GetIdleCurrency() const final;
    std::vector<state::Currency> GetIdleCurrency(economy::UpgradedModels upgraded) const final;

protected:
    IVehicleSlotController& Slots() const { return *_slots; }
    cargo::ICraneController& Cranes() const { return *_cranes; }
    cargo::IDroneController& Drones() const { return *_drone; }

    /// The segment's own cargo factory, whose cargo carries its bonus for a delivery by hand.
    cargo::ICargoController& WrapCargoController(const cargo::CargoConfiguration& configuration);
    /// Older profiles keep their one crane outside the list.
    static state::CargoCraneStateCollection& CraneStates(state::VehicleSegmentPersistentState& segmentState);

    /// The last thing for `Initialize` to do. A segment with a bought slot counts as unlocked, whatever was saved.
    void Connect(economy::IIdleGainsProvider& vehicles, std::initializer_list<state::IOfferProvider*> offerProviders);
    /// The first slot's offer, if that slot costs nothing.
    std::shared_ptr<state::IOffer> FreeFirstSlotOffer() const;
    /// Lets the machines work.
    virtual void UnlockEntities();

private:
    Inject<IVehicleSlotController> _slots{this};
    Inject<cargo::ICraneController> _cranes{this};
    Inject<cargo::IDroneController> _drone{this};
    Inject<cargo::ICargoController> _locationCargoController{this};
    Inject<economy::IIdleGainsComposite> _idleGains{this};

    std::unique_ptr<cargo::ICargoController> _cargoController;
};

} // namespace quayvale::playfield
