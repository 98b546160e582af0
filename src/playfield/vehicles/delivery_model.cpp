/*
 * Steps one vehicle through its delivery phases and writes the phase and its elapsed time straight
 * into the saved state. The model does not move on by itself: its owner adds time, asks whether
 * the phase is over and then calls `AdvancePhase`.
 */
#include "playfield/vehicles/delivery_model.h"

#include "state/model/entity_states.h"

namespace quayvale::playfield {
namespace {

using enum state::DeliveryPhase;

constexpr double AccelerationSeconds = 1;

// `Acceleration` stands in for the rest of an arrival and skips `Parked`. `OffSite` falls to the
// default and closes the round.
state::DeliveryPhase PhaseAfter(state::DeliveryPhase phase) {
    switch (phase) {
    case WaitingForParkingSlot: return Arriving;
    case Arriving: return Parked;
    case Parked:
    case Acceleration: return Departure;
    case Departure: return OffSite;
    default: return WaitingForParkingSlot;
    }
}

} // namespace

DeliveryModel::DeliveryModel(state::DeliveryState& deliveryState, const DeliveryConfiguration& configuration)
    : _state(deliveryState), _configuration(configuration) {
    if (Phase() != OffSite) {
        SetPhase(state::DeliveryState::DefaultState);
    }
}

state::DeliveryPhase DeliveryModel::Phase() const {
    return _state.Phase;
}

void DeliveryModel::SetPhase(state::DeliveryPhase phase) {
    // Phase and time are replaced together, before the event, so listeners already see the new
    // phase at time 0.
    _state = {phase, 0};
    // Cleared on departure so that the vehicle can be accelerated again in its next round.
    if (phase == Departure) {
        _isAccelerated = false;
    }
    _phaseChanged.Raise(phase);
}

void DeliveryModel::AdvancePhase() {
    SetPhase(PhaseAfter(Phase()));
}

bool DeliveryModel::IsOnSite() const {
    return Phase() != OffSite && Phase() != WaitingForParkingSlot && Phase() != None;
}

bool DeliveryModel::IsTimed() const {
    return Phase() != WaitingForParkingSlot && Phase() != Parked;
}

void DeliveryModel::AddTime(double seconds) {
    _state.PhaseTime += seconds;
}

double DeliveryModel::PhaseDuration() const {
    switch (Phase()) {
    case Arriving: return _configuration.DeliveryArriveDuration.at(_activeConfigurationIndex);
    case Departure: return _configuration.DeliveryDepartureDuration.at(_activeConfigurationIndex);
    case OffSite: return _configuration.DeliveryOffSiteDuration.at(_activeConfigurationIndex);
    case Acceleration: return AccelerationSeconds;
    default: return 0;
    }
}

// Also true at once for phases without a duration, since 0 >= 0. `IsTimed` has to be asked first
// to tell a parked vehicle from one whose time is up.
bool DeliveryModel::TimeCompleted() const {
    return _state.PhaseTime >= PhaseDuration();
}

float DeliveryModel::PhaseNormalizedTime() const {
    const double duration = PhaseDuration();
    return duration > 0 ? static_cast<float>(std::min(_state.PhaseTime / duration, 1.0)) : 0;
}

void DeliveryModel::SetIsAccelerated(bool isAccelerated) {
    // A repeated call with true does not set the time back to 0. Turning it off leaves the phase
    // as it is.
    if (isAccelerated && !_isAccelerated) {
        _state = {Acceleration, 0};
    }
    _isAccelerated = isAccelerated;
}

} // namespace quayvale::playfield
