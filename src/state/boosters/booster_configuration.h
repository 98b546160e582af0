#pragma once

#include "engine/core/ticks.h"
#include "state/config/configuration.h"

#include <optional>
#include <vector>

namespace quayvale::state {

enum class BoosterType;

/// A profit booster as the boost menu gives it.
struct ProfitBooster {
    double Multiplier = 1;
    Ticks Duration = 0;
    BoosterType Type{};
};

/// The columns of "Boosters_Config", a row for each booster: row 0 is the profit booster that a video buys, and row 2
/// the tutorial's. A row that does not pay (a blank, unreadable or non-positive cell, a multiplier of 1 or less, or a
/// currency other than "SC" and "HC") is reported once and not offered.
struct IBoosterConfiguration final : IConfigurationSingleton {
    void Describe(Columns& columns) override;

    std::vector<std::optional<double>> BoosterProfitMultiplier;
    /// Seconds.
    std::vector<std::optional<double>> BoosterProfitDuration;
    /// No more are offered while this many boosters, of any kind, are started.
    std::vector<std::optional<int>> BoosterProfitMaxCount;
    std::vector<std::optional<std::string>> BoosterCurrencyCode;

    std::optional<ProfitBooster> VideoBooster;
    std::optional<ProfitBooster> TutorialBooster;
    /// Of row 0; 0 where the row does not say.
    int MaxCount = 0;

private:
    std::optional<ProfitBooster> BoosterOfRow(const Columns& columns, int row) const;
};

} // namespace quayvale::state
