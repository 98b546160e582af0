#pragma once

#include "state/config/level_index_collection.h"
#include "state/model/currency.h"

namespace quayvale::cargo {

/// The columns of a truck yard's or harbor's sheet that describe its receiver conveyors. Lists go by a conveyor's
/// level.
struct CargoReceiverConfiguration {
    int CargoReceiverModelCount = 0;
    state::LevelIndexCollection CargoReceiverIndexCollection;
    std::vector<std::vector<state::Currency>> CargoReceiverUpgradeCost;
    /// Seconds.
    std::vector<float> CargoReceiverConsumptionDuration;
    /// By the conveyor's place in its row.
    std::vector<std::string> CargoReceiverReceivableTypes;
    /// How far, from 0 to 1, the latest cargo must have gone in before the next is taken.
    std::vector<float> CargoReceiverConsumptionBeforeNext;
    std::vector<int> CargoReceiverModelVariant;
};

/// The columns of a station's sheet that describe its belt. Lists go by the belt's level.
struct CargoProviderConveyorConfiguration {
    /// Whether the belt makes cargo itself, beside passing on what it is sent.
    bool IsCreatingCargo = false;
    /// Steps from one making to the next.
    std::vector<int> CargoConveyorSpawnDuration;
    /// Seconds that a step takes.
    std::vector<float> OneTickTime;
    state::LevelIndexCollection CargoConveyorIndexCollection;
    std::vector<std::vector<state::Currency>> CargoConveyorUpgradeCost;
    std::vector<int> CargoConveyorGatesCount;
    /// Places in all, gates included.
    std::vector<int> CargoConveyorCapacity;
};

} // namespace quayvale::cargo
