/*
 * Counts, for one segment, how much has been bought and how much there is to buy, as one tally for
 * each kind of object. The interface of the segment decides which function builds the list.
 * Current amounts come from the live models and totals from the segment's configuration, so both
 * sides of a tally must count the same things: unlocks, level steps or both. Nothing is kept
 * between calls.
 */
#include "location_ui/overview/segment_tallies.h"

#include "cargo/conveyors/provider_conveyor.h"
#include "cargo/conveyors/receiver_conveyor.h"
#include "cargo/cranes/crane.h"
#include "cargo/cranes/crane_configuration.h"
#include "cargo/drones/drone.h"
#include "cargo/drones/drone_configuration.h"
#include "cargo/logistics_centre/logistics_centre.h"
#include "cargo/logistics_centre/logistics_centre_configuration.h"
#include "cargo/production/producing_platform.h"
#include "cargo/storage/cargo_storage.h"
#include "economy/upgrades/upgradable_entity.h"
#include "playfield/segments/inbound_segment.h"
#include "playfield/segments/segment_configurations.h"
#include "playfield/segments/train_segment.h"
#include "playfield/slots/vehicle_slot.h"
#include "playfield/special_slots/special_slot.h"
#include "playfield/vehicles/entity_level_model.h"
#include "playfield/vehicles/inbound_vehicle.h"
#include "playfield/vehicles/train_vehicle.h"
#include "playfield/vehicles/vehicle.h"

namespace quayvale::location_ui {

namespace {

using Kind = state::SegmentObjectType;

// Lets truck yards and harbors share one counting function that differs only in the kinds it
// reports.
struct InboundKinds {
    Kind vehicle;
    Kind conveyor;
    Kind crane;
    Kind drone;
    Kind specialSlot;
};

// Filled by position, and all fields have the same type: two swapped values would still compile
// and put amounts under the wrong kind.
constexpr InboundKinds YardKinds{Kind::TruckVehicle, Kind::TruckConveyor, Kind::TruckCrane, Kind::TruckDrone,
                                 Kind::TruckSpecialSlot};
constexpr InboundKinds HarborKinds{Kind::HarborVehicle, Kind::HarborConveyor, Kind::HarborCrane, Kind::HarborDrone,
                                   Kind::HarborSpecialSlot};

// Signed on purpose: callers subtract 1, and for an empty list that gives -1 instead of wrapping
// round to a huge unsigned number.
int Length(const auto& list) {
    return static_cast<int>(list.size());
}

int Sum(const auto& models, auto amountOf) {
    int sum = 0;
    for (auto* model : models) {
        sum += amountOf(*model);
    }
    return sum;
}

int LevelOf(auto& model) {
    const playfield::EntityLevelModel& level = model.LevelModel();
    return level.CurrentIndex();
}

// The lambda is needed because `LevelOf` is a template and cannot be passed by its bare name.
int LevelsOf(const auto& models) {
    return Sum(models, [](auto& model) { return LevelOf(model); });
}

// The unlock is read from the slot and the level from the vehicle itself. An unlocked slot counts
// as 1, so with a vehicle at level index 3 it makes 4.
int VehicleAmount(playfield::IVehicleModel& vehicle) {
    const playfield::IVehicleSlotModel& slot = vehicle.Slot();
    return slot.IsUnlocked() + LevelOf(vehicle);
}

int CraneAmount(const cargo::ICraneController& cranes) {
    return Sum(cranes.Models(), [](cargo::ICraneModel& crane) { return crane.IsUnlock() + LevelOf(crane); });
}

int SpecialSlotAmount(playfield::ISpecialSlotModel& slot) {
    economy::IUpgradableEntity& upgrades = slot.UpgradableData();
    return slot.IsUnlocked() + LevelOf(upgrades);
}

// The total has one unlock for each crane but a single run of level steps: 2 cranes and 5 costs
// give 2 + 5 - 1 = 6.
Tally CraneTally(Kind kind, const cargo::ICraneController& cranes, const cargo::CraneConfiguration& sheet) {
    return {kind, CraneAmount(cranes), sheet.ModelCount + Length(sheet.CraneUpdateCost) - 1};
}

// Here the total has a full run of levels for each crane, its unlock taking the place of the
// first: 2 cranes and 5 costs give 2 * 5 = 10.
Tally CentreCraneTally(Kind kind, const cargo::ICraneController& cranes, const cargo::CraneConfiguration& sheet) {
    return {kind, CraneAmount(cranes), sheet.ModelCount * Length(sheet.CraneUpdateCost)};
}

// There is one drone model and its level is not counted, so the current amount is 0 or 1.
Tally DroneTally(Kind kind, const cargo::IDroneController& drone, const cargo::DroneConfiguration& sheet) {
    return {kind, drone.Model().IsUnlocked(), sheet.DroneModelCount};
}

std::vector<Tally> InboundTallies(const playfield::IInboundSegment& segment, const InboundKinds& kinds) {
    // A cast to a reference throws `std::bad_cast` if the configuration is of another type, so a
    // segment must come with the sheet of its own kind.
    const auto& sheet = dynamic_cast<const playfield::InboundSegmentConfiguration&>(segment.Configuration());
    const playfield::IVehicleController& vehicles = segment.VehicleController();
    const cargo::ICargoReceiverController& conveyors = segment.CargoReceiverController();
    // Vehicles count an unlock and levels, so 3 vehicles with 10 costs make 30. Conveyors count
    // levels only, which is why 1 is taken off for each: 2 conveyors with 5 costs make 2 * (5 - 1)
    // = 8.
    return {
        {kinds.vehicle, Sum(vehicles.Models(), VehicleAmount), sheet.VehicleModelCount * Length(sheet.LevelUpCostSC)},
        {kinds.conveyor, LevelsOf(conveyors.Models()),
         sheet.CargoReceiverModelCount * (Length(sheet.CargoReceiverUpgradeCost) - 1)},
        CraneTally(kinds.crane, segment.Crane(), sheet.CraneConfiguration),
        DroneTally(kinds.drone, segment.Drone(), sheet),
        {kinds.specialSlot, Sum(segment.SpecialTruck().Models(), SpecialSlotAmount),
         Length(sheet.SpecialSlotLevelUpCostSC) + sheet.SpecialSlotModelCount - 1}};
}

std::vector<Tally> StationTallies(const playfield::ITrainSegment& station) {
    const auto& sheet = dynamic_cast<const playfield::TrainSegmentConfiguration&>(station.Configuration());
    const playfield::ITrainVehicleController& trains = station.TrainVehicleController();
    const cargo::ICargoProviderConveyorController& belt = station.CargoProviderConveyorController();
    // The station has a single belt, so its level stands for the whole tally and the total is not
    // multiplied by a count.
    return {{Kind::TrainVehicle, Sum(trains.Models(), VehicleAmount),
             sheet.VehicleModelCount * Length(sheet.LevelUpCostSC)},
            {Kind::TrainConveyor, LevelOf(belt.Model()), Length(sheet.CargoConveyorUpgradeCost) - 1},
            CraneTally(Kind::TrainCrane, station.CraneController(), sheet.CraneConfiguration),
            DroneTally(Kind::TrainDrone, station.DroneController(), sheet)};
}

std::vector<Tally> CentreTallies(const cargo::ILogisticsCentre& centre) {
    const auto& sheet = dynamic_cast<const cargo::LogisticsCentreConfiguration&>(centre.Configuration());
    const cargo::IProducingPlatformController& platforms = centre.ProducingPlatformController();
    const cargo::ICargoStorageController& storages = centre.CargoStorage();
    // Platforms count by unlocks alone and storages by levels alone, while both crane tallies mix
    // the two.
    return {{Kind::LogisticProducingPlatform, platforms.UnlockedModelsCount(), sheet.Platforms.ProviderModelCount},
            CentreCraneTally(Kind::LogisticContainerCrane, centre.ContainerCraneController(), sheet.ContainerCranes),
            {Kind::LogisticCargoStorage, LevelsOf(storages.Models()),
             sheet.Storages.PlatformModelCount * (Length(sheet.Storages.PlatformUpdateCost) - 1)},
            CentreCraneTally(Kind::LogisticBoxCrane, centre.BoxCraneController(), sheet.BoxCranes)};
}

} // namespace

// Harbors and truck yards have the same interface, so the segment type tells them apart; any
// inbound segment that is not a harbor is reported with the truck kinds.
std::vector<Tally> TalliesOf(const playfield::ISegment& segment) {
    if (const auto* inbound = dynamic_cast<const playfield::IInboundSegment*>(&segment)) {
        return InboundTallies(*inbound, segment.SegmentType() == state::SegmentType::Harbor ? HarborKinds : YardKinds);
    }
    if (const auto* station = dynamic_cast<const playfield::ITrainSegment*>(&segment)) {
        return StationTallies(*station);
    }
    if (const auto* centre = dynamic_cast<const cargo::ILogisticsCentre*>(&segment)) {
        return CentreTallies(*centre);
    }
    // An empty list means there is nothing to count, and the overview then leaves the segment out.
    return {};
}

} // namespace quayvale::location_ui
