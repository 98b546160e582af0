/*
 * Joins slots, cranes and a drone into one segment that starts with its first bought slot. Connect
 * passes slot, crane and vehicle events on as the segment's own, and the start switches the
 * machines on. Idle income comes from the composite that Connect adds to, but only while a crane
 * is unlocked; otherwise callers get the fallback array.
 */
#include "playfield/segments/vehicle_segment.h"

#include "cargo/cranes/crane.h"
#include "cargo/drones/drone.h"
#include "playfield/slots/vehicle_slot.h"
#include "state/model/segment_states.h"

namespace quayvale::playfield {

std::vector<state::Currency> VehicleSegment::GetIdleCurrency() const {
    return _cranes->HasUnlockedCrane() ? _idleGains->GetIdleCurrency() : state::Currency::FallbackCurrencyArray();
}

std::vector<state::Currency> VehicleSegment::GetIdleCurrency(economy::UpgradedModels upgraded) const {
    return _cranes->HasUnlockedCrane() ? _idleGains->GetIdleCurrency(upgraded)
                                       : state::Currency::FallbackCurrencyArray();
}

cargo::ICargoController& VehicleSegment::WrapCargoController(const cargo::CargoConfiguration& configuration) {
    // The segment owns the wrapper, so the returned reference is good until the next call replaces
    // it.
    _cargoController = cargo::WithManualDeliveryBonus(*_locationCargoController, configuration);
    return *_cargoController;
}

state::CargoCraneStateCollection& VehicleSegment::CraneStates(state::VehicleSegmentPersistentState& segmentState) {
    if (segmentState.CargoCraneStateCollection.States.empty()) {
        // This is a copy: later changes to the single state don't reach the list.
        segmentState.CargoCraneStateCollection.States.push_back(segmentState.CargoCraneState);
    }
    return segmentState.CargoCraneStateCollection;
}

void VehicleSegment::Connect(economy::IIdleGainsProvider& vehicles,
                             std::initializer_list<state::IOfferProvider*> offerProviders) {
    SetIsLocked(IsLocked() && _slots->UnlockedSlotCount() == 0);
    for (state::IOfferProvider* provider : offerProviders) {
        OfferComposite().Add(*provider);
    }
    _idleGains->Add(vehicles);

    _idleGains->IdleValueChanged().Subscribe(this, [this] { IdleValueChanged().Raise(); });
    // The first crane switches GetIdleCurrency from the fallback to the real gains, so the value
    // changes though no vehicle did.
    _cranes->FirstCraneUnlocked().Subscribe(this, [this] { IdleValueChanged().Raise(); });
    _slots->FirstSlotUnlocked().Subscribe(this, [this] { Started().Raise(); });
    Started().Subscribe(this, &VehicleSegment::UnlockEntities);
    // Slots restored as bought raise no event, so an open segment has to switch its machines on
    // here.
    if (!IsLocked()) {
        UnlockEntities();
    }
}

std::shared_ptr<state::IOffer> VehicleSegment::FreeFirstSlotOffer() const {
    const auto offer = _slots->Slots().empty() ? nullptr : _slots->Slots().front()->UnlockOffer();
    // The emptiness check guards front(); an offer without a currency does not count as free.
    const bool isFree = offer && !offer->RequiredCurrencies().empty() && offer->RequiredCurrencies().front().Value == 0;
    return isFree ? offer : nullptr;
}

void VehicleSegment::UnlockEntities() {
    _drone->SetUnlocked(true);
    _cranes->SetIsUnlocked(true);
}

} // namespace quayvale::playfield
