/*
 * Works out which drones of the saved stock are free, which of them can fuse, and carries the
 * fusions out. Who carries a drone is read afresh from the segments' controllers and subtracted
 * from a copy of the stock. Pairing questions all go through one partner test against the
 * catalogue. An auto-fuse signal uses up pairs, adds each result to the stock with a state-changed
 * signal, and lastly requests a new drone for the slot if its own is gone.
 */
#include "cargo/drones/drone_inventory_controller.h"

#include "cargo/drones/drone.h"
#include "cargo/drones/drone_inventory_configuration.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "playfield/segments/inbound_segment.h"
#include "playfield/segments/train_segment.h"
#include "shell/world/location_query.h"

#include <algorithm>

namespace quayvale::cargo {
namespace {

using state::DroneIdentity;

constexpr std::size_t FamilyNameLength = 4;

// Ids that share their first four characters are one family. A shorter id is compared whole, since
// substr stops at its end.
std::string FamilyOf(const DroneIdentity& drone) {
    return drone.ConfigurationId().substr(0, FamilyNameLength);
}

IDroneController* DroneOf(const playfield::ISegment& segment) {
    if (const auto* inbound = dynamic_cast<const playfield::IInboundSegment*>(&segment)) {
        return &inbound->Drone();
    }
    const auto* station = dynamic_cast<const playfield::ITrainSegment*>(&segment);
    return station != nullptr ? &station->DroneController() : nullptr;
}

} // namespace

void DroneInventoryController::PostConstruct() {
    _autoFuse->AddListener(this, &DroneInventoryController::AutoFuse);
}

std::vector<DroneIdentity> DroneInventoryController::DroneIdsAvailableToAssign() const {
    return FreeDrones(nullptr);
}

std::span<const std::string> DroneInventoryController::DroneIdsInConfig() const {
    return _catalogue->DroneId;
}

std::vector<IDroneController*> DroneInventoryController::DroneControllers() const {
    using enum state::SegmentType;
    const std::vector<playfield::ISegment*> segments = _locations->Segments();
    std::vector<IDroneController*> drones;
    // The outer loop fixes the order of the result: trucks, then trains, then harbor, and within a
    // type the order of the segments.
    for (const state::SegmentType type : {Trucks, Trains, Harbor}) {
        for (const playfield::ISegment* segment : segments) {
            if (IDroneController* drone = segment->SegmentType() == type ? DroneOf(*segment) : nullptr) {
                drones.push_back(drone);
            }
        }
    }
    return drones;
}

bool DroneInventoryController::IsReadyToFuse() const {
    const std::vector<DroneIdentity> drones = DroneIdsAvailableToAssign();
    for (auto first = drones.begin(); first != drones.end(); ++first) {
        // Each pair is tried once with the earlier drone first, which is also the order in
        // AutoFuse. For the last drone the range is empty.
        if (std::any_of(first + 1, drones.end(),
                        [&](const DroneIdentity& other) { return ArePartners(*first, other); })) {
            return true;
        }
    }
    return false;
}

bool DroneInventoryController::AssignedDroneCanBeFused(const IDroneModel& drone) const {
    return std::ranges::any_of(DroneIdsAvailableToAssign(),
                               [&](const DroneIdentity& other) { return ArePartners(drone.Identity(), other); });
}

void DroneInventoryController::AddDrone(const std::string& id) {
    if (!_catalogue->DroneIdIndexMap(id)) {
        Log::Error("Trying to add to inventory non-existent drone id!");
        return;
    }
    std::vector<DroneIdentity>& stock = _state->DroneIdsInStock;
    // Serials continue from the highest in stock: 4, 9 and 7 give 10, and an empty stock gives 1.
    // Adding 1.0 makes the sum a double, so it cannot overflow int before it is converted back.
    const int highestSerial = stock.empty() ? 0 : std::ranges::max(stock, {}, &DroneIdentity::Id).Id;
    stock.emplace_back(id, Saturate<int>(highestSerial + 1.0));
    _stateChanged->Dispatch();
}

std::vector<DroneIdentity> DroneInventoryController::FreeDrones(const IDroneModel* except) const {
    std::vector<DroneIdentity> drones = _state->DroneIdsInStock;
    for (const IDroneController* controller : DroneControllers()) {
        // Slots are told apart by address, so null exempts none of them.
        if (&controller->Model() != except) {
            std::erase(drones, controller->Model().Identity());
        }
    }
    return drones;
}

bool DroneInventoryController::ArePartners(const DroneIdentity& first, const DroneIdentity& second) const {
    // The optional is tested for presence, so row 0 is a valid row.
    const std::optional<int> row = _catalogue->DroneIdIndexMap(first.ConfigurationId());
    return row && _catalogue->DroneCanBeFuzedWith[*row] == second.ConfigurationId() &&
           _catalogue->DroneIdIndexMap(second.ConfigurationId());
}

bool DroneInventoryController::TryFuzeDrones(const DroneIdentity& first, const DroneIdentity& second) {
    if (!ArePartners(first, second)) {
        return false;
    }
    const std::string& result =
        _catalogue->DroneFuzedResultId[_catalogue->DroneIdIndexMap(first.ConfigurationId()).value()];
    // Checked before anything is erased, so that a missing result costs no drones.
    if (!_catalogue->DroneIdIndexMap(result)) {
        Log::Error("Fuze result drone not exists!");
        return false;
    }
    std::erase(_state->DroneIdsInStock, first);
    std::erase(_state->DroneIdsInStock, second);
    AddDrone(result);
    return true;
}

void DroneInventoryController::AutoFuse(IDroneModel* drone) {
    if (drone == nullptr) {
        return;
    }
    // The results are not among these, so nothing is fused twice in one go.
    std::vector<DroneIdentity> candidates = FreeDrones(drone);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        for (std::size_t j = i + 1; j < candidates.size(); ++j) {
            if (TryFuzeDrones(candidates[i], candidates[j])) {
                // The partner is spent and must not be tried again; it lies after i, so i stays
                // valid. With three drones of a kind that fuses with itself, 0 and 1 fuse, the
                // third moves to index 1 and finds no partner left.
                candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(j));
                break;
            }
        }
    }
    ReplaceIfFusedAway(*drone);
}

void DroneInventoryController::ReplaceIfFusedAway(IDroneModel& drone) {
    if (std::ranges::count(_state->DroneIdsInStock, drone.Identity()) > 0) {
        return;
    }
    const std::vector<DroneIdentity> drones = DroneIdsAvailableToAssign();
    // Takes the first free relative in stock order, or the default identity if there is none. It
    // goes out as a signal because the assigning command also clears other slots that hold the
    // same drone.
    const auto relative = std::ranges::find(drones, FamilyOf(drone.Identity()), FamilyOf);
    _assignDrone->Dispatch(&drone, relative != drones.end() ? *relative : DroneIdentity());
}

} // namespace quayvale::cargo
