#pragma once

#include "state/model/currency.h"

namespace quayvale::playfield {

/// What a segment's sheet says about its lanes, berths or tracks.
struct VehicleSlotConfiguration {
    /// The number of slots, and so of vehicles.
    int VehicleModelCount = 0;
    /// Buying one slot opens them all.
    bool IsSlotUnlockedTogether = false;
    /// By slot.
    std::vector<std::vector<state::Currency>> VehicleSlotUnlockCostSC;
};

} // namespace quayvale::playfield
