#pragma once

#include "state/config/configuration.h"

#include <vector>

namespace quayvale::state {

/// The columns of "Boosters_Config". Row 0 is the profit booster that a video buys, and row 2 the tutorial's.
struct IBoosterConfiguration final : IConfigurationSingleton {
    void Describe(Columns& columns) override;

    std::vector<double> BoosterProfitMultiplier;
    /// Seconds.
    std::vector<double> BoosterProfitDuration;
    /// No more are offered while this many boosters, of any kind, are started.
    std::vector<int> BoosterProfitMaxCount;
    std::vector<std::string> BoosterCurrencyCode;
};

} // namespace quayvale::state
