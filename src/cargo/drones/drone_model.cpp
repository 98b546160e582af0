/*
 * Joins a slot's saved state to the row of the segment's sheet that describes the drone it
 * carries. The row is looked up at construction and at each change of identity, and the reward,
 * speed and scanning time are then read through it. A locked slot also holds an offer, whose
 * purchase unlocks it and tells the subscribers.
 */
#include "cargo/drones/drone_model.h"

#include "cargo/drones/drone_configuration.h"
#include "engine/core/log.h"
#include "state/config/rows.h"
#include "state/model/drone_state.h"
#include "state/model/enumerations.h"

namespace quayvale::cargo {

// The row is found in the initializer list, which works because the state and the configuration
// are declared, and so initialized, before it. An offer exists only for a slot that starts locked.
DroneModel::DroneModel(state::DroneState& droneState, const DroneConfiguration& configuration,
                       state::IOfferFactory& offerFactory)
    : _state(droneState), _configuration(configuration), _offerFactory(offerFactory), _row(FindRowOfKind()) {
    ReportRepeatedKinds();
    _offerFactory.AddMetaInformation("Drone");
    if (!_state.IsUnlocked) {
        _offer = _offerFactory.CreateOffer(UnlockPrice(), {this, &DroneModel::SuccessfulPurchase});
        _offer->AddMetaInformation("Unlock");
    }
}

const state::DroneIdentity& DroneModel::Identity() const {
    return _state.Identity;
}

void DroneModel::SetIdentity(const state::DroneIdentity& identity) {
    if (identity == _state.Identity) {
        return;
    }
    _state.Identity = identity;
    // The row must follow the identity before the event is raised, or subscribers would read the
    // previous drone's figures.
    _row = FindRowOfKind();
    _identityChanged.Raise();
}

bool DroneModel::IsUnlocked() const {
    return _state.IsUnlocked;
}

std::vector<CargoPtr> DroneModel::CargoTargets() const {
    if (_holder == nullptr) {
        return {};
    }
    CargoList targets = _holder->GetReleasebleCargo(state::DragType::Automatic);
    std::erase_if(targets, [](const CargoPtr& cargo) { return cargo->IsMarked(); });
    return targets;
}

std::span<const state::Currency> DroneModel::ScanReward() const {
    const auto& rewards = _configuration.DroneScanningReward;
    // A sheet with too few reward rows gives no reward: with three rows, row 3 yields an empty
    // span.
    return _row < std::ssize(rewards) ? rewards[_row] : std::span<const state::Currency>();
}

float DroneModel::MovingSpeed() const {
    return state::RowOrLast(_configuration.DroneMovingSpeed, _row);
}

float DroneModel::ScanningTime() const {
    return state::RowOrLast(_configuration.DroneScanningTime, _row);
}

std::vector<state::Currency> DroneModel::UnlockPrice() const {
    if (_configuration.DroneUnlockPrice.empty()) {
        Log::Error("DroneModel: Unlock price is null");
        return state::Currency::FallbackCurrencyArray();
    }
    // The price is that of the first row, whichever kind the slot carries.
    return _configuration.DroneUnlockPrice.front();
}

int DroneModel::FindRowOfKind() const {
    const std::vector<std::string>& kinds = _configuration.DroneType;
    auto found = std::ranges::find(kinds, _state.Identity.ConfigurationId());
    if (found == kinds.end()) {
        Log::Error("DroneModel: the segment's sheet does not list drone {}", _state.Identity.ConfigurationId());
        // Only the row falls back to the default kind; the saved identity is untouched. If the
        // default is not listed either, the result is 0, so the row is never negative.
        found = std::ranges::find(kinds, state::DroneIdentity::DefaultConfgirationId);
    }
    return found != kinds.end() ? static_cast<int>(found - kinds.begin()) : 0;
}

// A kind is found by its first row, so a later row of the same kind can never apply.
void DroneModel::ReportRepeatedKinds() const {
    const std::vector<std::string>& kinds = _configuration.DroneType;
    for (auto kind = kinds.begin(); kind != kinds.end(); ++kind) {
        // The first search succeeds only at a kind's first appearance, so A, B, A, A is reported
        // once, at index 0.
        if (std::find(kinds.begin(), kind, *kind) == kind && std::find(kind + 1, kinds.end(), *kind) != kinds.end()) {
            Log::Error("DroneModel: DroneType {} is listed more than once; its first row is used", *kind);
        }
    }
}

void DroneModel::SuccessfulPurchase() {
    // The offer is dropped and the slot marked unlocked before the event, because subscribers read
    // the unlocked state again. An offer must still exist here.
    std::exchange(_offer, nullptr)->SetIsActual(false);
    _state.IsUnlocked = true;
    _unlocked.Raise(this);
}

} // namespace quayvale::cargo
