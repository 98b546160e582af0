#pragma once

#include "state/model/currency.h"

#include <vector>

namespace quayvale::cargo {

/// What a segment's sheet says about the cargo that the segment creates.
struct CargoConfiguration {
    state::Currency CargoManualDragReward;
};

/// The hold of a vehicle, by the vehicle's level.
struct CargoHolderConfiguration {
    std::vector<int> CargoCapacity;
    std::vector<state::Currency> CargoValueBonus;
};

} // namespace quayvale::cargo
