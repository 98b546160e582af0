#include "cargo/drones/drone_configuration.h"

#include "state/config/columns.h"

namespace quayvale::cargo {

void DroneConfiguration::Describe(state::Columns& columns) {
    columns("DroneModelCount", DroneModelCount);
    columns("DroneUnlockCost", DroneUnlockPrice);
    columns("DroneType", DroneType);
    columns("DroneScanningReward", DroneScanningReward);
    columns("DroneMovingSpeed", DroneMovingSpeed);
    columns("DroneScanningTime", DroneScanningTime);
}

} // namespace quayvale::cargo
