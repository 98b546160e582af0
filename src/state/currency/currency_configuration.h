#pragma once

#include "state/config/configuration.h"

#include <vector>

namespace quayvale::state {

/// The columns of "Currency_Config", with a row for each currency.
struct ICurrencyConfigurationCollection final : IConfigurationSingleton {
    void Describe(Columns& columns) override;
    int CurrencyCount() const { return static_cast<int>(CurrencyName.size()); }

    std::vector<std::string> CurrencyCode;
    std::vector<std::string> CurrencyName;
    /// Not applied: a new player has nothing.
    std::vector<int> CurrencyStartMoney;
    std::vector<std::string> CurrencyIconId;
    std::vector<std::string> CurrencyIconIdBoosted;
    std::vector<bool> CurrencyIsReputation;
};

} // namespace quayvale::state
