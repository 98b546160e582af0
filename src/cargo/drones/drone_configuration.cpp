#include "cargo/drones/drone_configuration.h"

#include "state/config/columns.h"

namespace quayvale::cargo {

namespace {

/// Each segment's template has one drone.
constexpr ColumnRules<int> OneDrone{.min = 1, .max = 1};
constexpr float TopSpeed = 20000;

} // namespace

void DroneConfiguration::Describe(state::Columns& columns) {
    columns.Count("DroneModelCount", DroneModelCount, OneDrone);
    columns("DroneUnlockCost", DroneUnlockPrice);
    columns("DroneType", DroneType);
    columns("DroneScanningReward", DroneScanningReward);
    columns("DroneMovingSpeed", DroneMovingSpeed, {.min = 0, .max = TopSpeed, .least = 0, .isLeastExcluded = true});
    columns("DroneScanningTime", DroneScanningTime, NotNegative<float>);
}

} // namespace quayvale::cargo
