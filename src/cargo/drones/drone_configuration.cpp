/*
 * Ties the drone columns of a segment's sheet to their fields and sets the limits for their
 * values.
 */
#include "cargo/drones/drone_configuration.h"

#include "state/config/columns.h"

namespace quayvale::cargo {

namespace {

/// Each segment's template has one drone.
constexpr ColumnRules<int> OneDrone{.clampMin = 1, .clampMax = 1};
constexpr float TopSpeed = 20000;

} // namespace

void DroneConfiguration::Describe(state::Columns& columns) {
    columns.Count("DroneModelCount", DroneModelCount, OneDrone);
    columns("DroneUnlockCost", DroneUnlockPrice);
    columns("DroneType", DroneType);
    columns("DroneScanningReward", DroneScanningReward);
    // A speed of 25000 is cut to 20000. A speed of 0 passes the clamp but lies outside the
    // meaningful range.
    columns("DroneMovingSpeed", DroneMovingSpeed,
            {.clampMin = 0, .clampMax = TopSpeed, .meaningfulMin = 0, .isMeaningfulMinExcluded = true});
    columns("DroneScanningTime", DroneScanningTime, NotNegative<float>);
}

} // namespace quayvale::cargo
