#pragma once

#include "state/model/currency.h"

#include <string>
#include <vector>

namespace quayvale::cargo {

/// What a centre's sheet says about its producing platforms, in the columns that begin with "Provider".
struct ProducingPlatformConfiguration {
    int ProviderModelCount = 0;
    /// By platform.
    std::vector<std::vector<state::Currency>> UnlockPrices;
    state::Currency CargoRewardPlatformBonus;
    state::Currency CargoRewardManualBonus;
    int ProviderRequiredCargoCount = 0;
    float ProviderLoadingDuration = 0;

    /// The crate types that a recipe may ask for.
    std::vector<std::string> ReceiverCargoTypes;
    /// The container types. Each is "Container", or any other nine letters, and the ending of its main crate's type.
    std::vector<std::string> ProviderCargoTypes;
};

} // namespace quayvale::cargo
