#pragma once

#include "state/model/currency.h"

#include <string>
#include <vector>

namespace quayvale::state {
class Columns;
}

namespace quayvale::cargo {

/// What a trucks, harbor or train sheet says about the segment's drone.
struct DroneConfiguration {
    void Describe(state::Columns& columns);

    int DroneModelCount = 0;
    /// Only the first row is used.
    std::vector<std::vector<state::Currency>> DroneUnlockPrice;

    // A row for each kind of drone.
    std::vector<std::string> DroneType;
    std::vector<std::vector<state::Currency>> DroneScanningReward;
    std::vector<float> DroneMovingSpeed;
    std::vector<float> DroneScanningTime;
};

} // namespace quayvale::cargo
