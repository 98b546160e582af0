#pragma once

#include "state/config/level_index_collection.h"
#include "state/model/currency.h"

#include <string>
#include <vector>

namespace quayvale::cargo {

/// What a centre's sheet says about its storages, in the columns that begin with "Receiver".
struct CargoStorageConfiguration {
    int PlatformModelCount = 0;
    /// By storage.
    std::vector<std::string> ReceiverCargoTypes;

    // By level.
    state::LevelIndexCollection PlatformIndexCollection;
    std::vector<std::vector<state::Currency>> PlatformUpdateCost;
    std::vector<int> CargoCapacity;
    std::vector<int> PlatformLevelVariant;
};

} // namespace quayvale::cargo
